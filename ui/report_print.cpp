#include <algorithm>
#include <string>
#include <vector>

#include "res/resource.h"
#include "ui/report_column_title.h"
#include "ui/report_list_ctrl.h"
#include "ui/report_output.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kSlotSize = 200;  // a title or a cell text is staged in a slot of this size ...
constexpr int kSlotText = 198;  // ... and cut to this many bytes
constexpr int kMaxColumns = 50;
constexpr int kTitlePoints = 13;
constexpr int kBodyPoints = 10;
constexpr int kPenWidth = 2;
constexpr int kHeadModeFirstText = 3;
// Which page-head texts (bits 1, 2, 4) the other head modes print; nothing sets them.
constexpr int kPrintOptions = 0;

// Millimetres on the page, in device pixels along one axis.
class Scale {
public:
    explicit Scale(int dotsPerInch) : m_pixelsPerMm(dotsPerInch / kMillimetresPerInch) {}
    int operator()(double mm) const { return static_cast<int>(mm * m_pixelsPerMm); }

private:
    double m_pixelsPerMm;
};

// Where things go on a page, in device pixels. The landscape sizes mix the two axes' scales
// as the layout has always done; on a printer with square dots they agree.
struct PageLayout {
    CSize paper;
    int textLeft;
    int textRight;
    CRect titleBand;
    int firstTop[2];  // of page 1, of later pages
    int lineHeight;
    int lines[2];  // per page: page 1, later pages
    CRect footer;

    PageLayout(CDC* pDC, bool landscape) {
        const Scale x(pDC->GetDeviceCaps(LOGPIXELSX));
        const Scale y(pDC->GetDeviceCaps(LOGPIXELSY));
        textLeft = x(16);
        lineHeight = y(5);
        firstTop[0] = y(25);
        firstTop[1] = y(20);
        if (landscape) {
            paper = CSize(x(297), y(210));
            textRight = y(281);
            titleBand = CRect(0, x(10), y(297), x(20));
            lines[0] = 33;
            lines[1] = 34;
            footer.top = x(210) - y(18);
        } else {
            paper = CSize(x(210), y(297));
            textRight = x(194);
            titleBand = CRect(0, y(10), x(210), y(20));
            lines[0] = 52;
            lines[1] = 53;
            footer.top = y(297) - y(18);
        }
        footer.left = textLeft;
        footer.right = textRight;
        footer.bottom = footer.top + lineHeight;
    }
};

// Trimmed and cut as a slot holds it.
CString slotText(CString text) {
    text.Trim();
    return text.GetLength() > kSlotText ? text.Left(kSlotText) : text;
}

// The body font's face, heights by points on this device.
void createReportFont(CFont& font, CDC* pDC, int points) {
    CString face;
    face.LoadString(IDS_TOOLKIT_FONT_FACE);
    font.CreateFont(-MulDiv(points, pDC->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0,
                    0, GB2312_CHARSET, OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY,
                    VARIABLE_PITCH | FF_SWISS, face);
}

class ReportPrinter {
public:
    ReportPrinter(CDC* pDC, int pageCount, CReportListCtrl* list, int headMode, bool landscape)
        : m_dc(pDC),
          m_layout(pDC, landscape),
          m_pageCount(pageCount),
          m_list(list),
          m_headMode(headMode),
          m_pen(PS_SOLID, kPenWidth, RGB(0, 0, 0)),
          m_title(list->GetTitle()),
          m_rows(list->GetItemCount()),
          m_date(CTime::GetCurrentTime().Format("打印日期:%Y-%m-%d")) {
        createReportFont(m_titleFont, pDC, kTitlePoints);
        createReportFont(m_bodyFont, pDC, kBodyPoints);
        // Handles, not the framework's temporary wrappers: reading the list sends messages,
        // after which temporaries are gone.
        const HGDIOBJ old = m_dc->SelectObject(m_bodyFont.GetSafeHandle());
        m_unit = std::max<int>(1, m_dc->GetTextExtent(" ", 1).cx);
        CXHeaderCtrl& header = list->GetHeader();
        const int columns = std::min(header.GetItemCount(), kMaxColumns);
        for (int c = 0; c < columns; ++c) {
            CString title;
            const bool readable = ReadColumnTitle(header, c, kSlotSize, title);
            m_titles.push_back(slotText(title));
            m_widths.push_back(readable ? 0 : 4 * m_unit);
            widen(c, m_titles.back());
        }
        m_dc->SelectObject(old);
    }

    // Pages 1 to the count as one document; the owner hears of a printer that fails.
    void print(HWND owner) {
        if (m_dc->StartDoc(m_title) <= 0) {
            ::MessageBoxA(owner, "连接到打印机化败!请检查您的打印设置.", "提示",
                          MB_OK | MB_ICONSTOP);
            return;
        }
        int firstRow = 0;
        for (int page = 1; page <= m_pageCount; ++page) {
            if (m_dc->StartPage() <= 0) {
                ::MessageBoxA(owner, "打印失败!请检查您的打印设置.", "提示", MB_OK | MB_ICONSTOP);
                m_dc->AbortDoc();
                return;
            }
            firstRow = drawPage(page, firstRow);
            m_dc->EndPage();
        }
        m_dc->EndDoc();
    }

    // The paper's outline and one page, straight onto the context.
    void preview(int page) {
        const HGDIOBJ oldPen = m_dc->SelectObject(m_pen.GetSafeHandle());
        m_dc->Rectangle(0, 0, m_layout.paper.cx, m_layout.paper.cy);
        m_dc->SelectObject(oldPen);
        int firstRow = 0;
        for (int earlier = 1; earlier < page; ++earlier) firstRow += rowsOn(earlier, firstRow);
        drawPage(page, firstRow);
    }

private:
    int headLines() const {
        if (m_headMode == 0) return 0;
        if (m_headMode == kHeadModeFirstText) return 3;
        int texts = 0;
        for (int bit : {1, 2, 4}) texts += (kPrintOptions & bit) ? 1 : 0;
        return texts + 2;
    }

    // How many rows page p holds from firstRow on: its lines less, on page 1, the head lines
    // and the column titles.
    int rowsOn(int page, int firstRow) const {
        const int capacity = page == 1 ? m_layout.lines[0] - headLines() - 1 : m_layout.lines[1];
        return std::max(0, std::min(capacity, m_rows - firstRow));
    }

    void widen(int column, const CString& text) {
        const int width = m_dc->GetTextExtent(text).cx;
        int& w = m_widths[static_cast<size_t>(column)];
        if (width > w) w = (width + m_unit - 1) / m_unit * m_unit + 4 * m_unit;
    }

    CRect lineRect(int top) const {
        return CRect(m_layout.textLeft, top, m_layout.textRight, top + m_layout.lineHeight);
    }

    void drawLine(const CRect& rect, const CString& text, UINT align) {
        if (text.IsEmpty()) return;
        CRect r = rect;
        m_dc->DrawText(text, &r, align | DT_VCENTER | DT_SINGLELINE);
    }

    // One text per column, each left-aligned in its column from the text's left edge on.
    void drawColumns(int top, const std::vector<CString>& texts) {
        int left = m_layout.textLeft;
        for (size_t c = 0; c < texts.size(); ++c) {
            const CRect cell(left, top, left + m_widths[c], top + m_layout.lineHeight);
            drawLine(cell, texts[c], DT_LEFT);
            left = cell.right;
        }
    }

    void drawHeadLines(int& top) {
        const LPCTSTR texts[] = {m_list->GetPrintText1(), m_list->GetPrintText2(),
                                 m_list->GetPrintText3()};
        if (m_headMode == kHeadModeFirstText) {
            const CString first = texts[0];
            drawLine(lineRect(top), first.GetLength() < 2 ? CString() : first, DT_LEFT);
            top += m_layout.lineHeight;
        } else {
            for (int i = 0; i < 3; ++i)
                if (kPrintOptions & (1 << i)) {
                    drawLine(lineRect(top), texts[i], DT_LEFT);
                    top += m_layout.lineHeight;
                }
        }
        top += 2 * m_layout.lineHeight;
    }

    // Draws page p from firstRow on; answers the row the next page starts with.
    int drawPage(int page, int firstRow) {
        const HGDIOBJ oldPen = m_dc->SelectObject(m_pen.GetSafeHandle());
        const HGDIOBJ oldFont = m_dc->SelectObject(m_titleFont.GetSafeHandle());
        if (page == 1) drawLine(m_layout.titleBand, m_title, DT_CENTER);

        m_dc->SelectObject(&m_bodyFont);
        const int rows = rowsOn(page, firstRow);
        std::vector<std::vector<CString>> texts(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r)
            for (size_t c = 0; c < m_titles.size(); ++c) {
                texts[r].push_back(
                    slotText(m_list->GetKeptText(firstRow + r, static_cast<int>(c))));
                widen(static_cast<int>(c), texts[r].back());
            }
        int top = m_layout.firstTop[page == 1 ? 0 : 1];
        if (page == 1) {
            if (m_headMode != 0) drawHeadLines(top);
            drawColumns(top, m_titles);
            top += m_layout.lineHeight;
        }
        for (const auto& row : texts) {
            drawColumns(top, row);
            top += m_layout.lineHeight;
        }

        const int ruleY = m_layout.footer.top - 2;
        m_dc->MoveTo(m_layout.textLeft, ruleY);
        m_dc->LineTo(m_layout.textRight, ruleY);
        CString pageText;
        pageText.Format("第 %i 页/共 %i 页", page, m_pageCount);
        drawLine(m_layout.footer, m_date, DT_LEFT);
        drawLine(m_layout.footer, pageText, DT_RIGHT);

        m_dc->SelectObject(oldFont);
        m_dc->SelectObject(oldPen);
        return firstRow + rows;
    }

    CDC* m_dc;
    PageLayout m_layout;
    int m_pageCount;
    CReportListCtrl* m_list;
    int m_headMode;
    CPen m_pen;
    CFont m_titleFont;
    CFont m_bodyFont;
    CString m_title;
    int m_rows;
    CString m_date;
    int m_unit = 1;  // one space of the body font
    std::vector<CString> m_titles;
    std::vector<int> m_widths;
};

}  // namespace

void PrintReport(CDC* pDC, int pageCount, int pageNumber, BOOL print, HWND owner,
                 CReportListCtrl* list, int headMode, BOOL landscape) {
    if (!pDC || !pDC->GetSafeHdc() || !list) return;
    ReportPrinter printer(pDC, pageCount, list, headMode, landscape != FALSE);
    if (print)
        printer.print(owner);
    else
        printer.preview(pageNumber);
}
