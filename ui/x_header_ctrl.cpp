/*
 * Paints a list header and turns clicks on it into sort requests. m_sort links the two halves: the
 * setters and OnLButtonDown write it, DrawHeader reads it for the marks, and the owner reaches it
 * through GetSortState. A click updates m_sort, posts UM_LISTSORT to the list window and leaves
 * m_busy set, so SetBusy(FALSE) has to follow before another click counts. The insert and delete
 * messages are intercepted to keep one entry in m_columnRecords for each item. SetListWindow and
 * SetNotifyWindow supply the targets of the posted messages.
 */
#include "ui/x_header_ctrl.h"

#include <algorithm>
#include <cstring>

#include "res/resource.h"
#include "ui/mem_dc.h"
#include "ui/report_list_messages.h"

namespace {

constexpr int kTitleBufferSize = 80;
constexpr int kDividerSlack = 3;  // a click this close to a divider does not sort
constexpr int kMarkWidth = 8;     // a sort mark pushes the title this far right
constexpr COLORREF kAscendingMark = RGB(255, 0, 0);
constexpr COLORREF kDescendingMark = RGB(0, 128, 0);
constexpr COLORREF kPriorityColor = RGB(0, 0, 255);
constexpr int kDefaultFontHeight = 12;
// Differs from the zero that the other column values start with, so a first value of 0 can be told
// from one that was never set.
constexpr int kDefaultColumnValue1 = -1;

}  // namespace

IMPLEMENT_DYNCREATE(CXHeaderCtrl, CHeaderCtrl)

CXHeaderCtrl::CXHeaderCtrl() {
    restoreSystemColors();
    ResetSortState();
    createFont(kDefaultFontHeight);
}

CXHeaderCtrl::~CXHeaderCtrl() = default;

BEGIN_MESSAGE_MAP(CXHeaderCtrl, CHeaderCtrl)
ON_MESSAGE(HDM_INSERTITEMA, &CXHeaderCtrl::OnInsertItem)
ON_MESSAGE(HDM_DELETEITEM, &CXHeaderCtrl::OnDeleteItem)
ON_MESSAGE(HDM_SETIMAGELIST, &CXHeaderCtrl::OnSetImageList)
ON_MESSAGE(HDM_LAYOUT, &CXHeaderCtrl::OnLayout)
ON_WM_SYSCOLORCHANGE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_HEADER_COLUMNS, &CXHeaderCtrl::OnHeaderMenuCommand)
END_MESSAGE_MAP()

// --- State ------------------------------------------------------------------------------------

void CXHeaderCtrl::restoreSystemColors() {
    m_highlightColor = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_shadowColor = ::GetSysColor(COLOR_BTNSHADOW);
    m_backColor = ::GetSysColor(COLOR_BTNFACE);
    m_textColor = ::GetSysColor(COLOR_BTNTEXT);
}

// The old font has to be deleted first, because a CFont object holds one handle at a time and
// CreateFont attaches a new one.
void CXHeaderCtrl::createFont(int height) {
    CString face;
    face.LoadString(IDS_TOOLKIT_FONT_FACE);
    m_font.DeleteObject();
    m_font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

void CXHeaderCtrl::SetBackColor(COLORREF color) {
    m_backColor = color;
    if (m_hWnd) Invalidate(TRUE);
}

void CXHeaderCtrl::SetTextColor(COLORREF color) {
    m_textColor = color;
    if (m_hWnd) Invalidate(TRUE);
}

// The column must already exist, so insert the items before describing them. A type of 5, for
// example, is stored as kTypeText.
void CXHeaderCtrl::SetColumnSort(int column, int type, int value1, int value2, int value3) {
    if (column < 0 || column >= kMaxColumns || column >= GetItemCount()) return;
    m_sort.colType[column] = type == kTypeInteger || type == kTypeDecimal ? type : kTypeText;
    m_sort.colValue1[column] = value1;
    m_sort.colValue2[column] = value2;
    m_sort.colValue3[column] = value3;
}

// Clearing multiColumn makes painting go by sortColumn again. Unlike a click, this does not set
// m_busy.
void CXHeaderCtrl::SetSortColumn(int column, int direction) {
    m_sort.sortDirection = direction;
    m_sort.multiColumn = 0;
    m_sort.sortColumn = column;
    ::PostMessageA(m_listWindow, UM_LISTSORT, 0, 0);
}

// No display position equals -1, so no mark is drawn. The direction is kept, and the next click
// still flips it.
void CXHeaderCtrl::ClearSortColumn() {
    m_sort.sortColumn = -1;
}

// Clears the list pointer along with everything else. Column 0 becomes the sort column but with
// direction 0, which is neither ascending nor descending, so no mark appears until a sort is
// chosen. Column types also become 0 until SetColumnSort gives them a value.
int CXHeaderCtrl::ResetSortState() {
    std::memset(&m_sort, 0, sizeof m_sort);
    std::fill(std::begin(m_sort.colValue1), std::end(m_sort.colValue1), kDefaultColumnValue1);
    return -1;
}

// Stores the keys twice: keys lists the columns in priority order, while priority, inSort and
// direction are indexed by column so that painting needs no search. Columns {3, 1} with directions
// {4, 3} give keys[0] = 3, priority[3] = 0 with a descending mark, and priority[1] = 1 with an
// ascending one; they are painted as 1 and 2. sortColumn is left alone, so a count of 0 returns to
// the earlier single column.
void CXHeaderCtrl::SetSortKeys(const int* columns, const int* directions, int count) {
    count = std::clamp(count, 0, static_cast<int>(kMaxColumns));
    m_sort.multiColumn = count > 0;
    m_sort.keyCount = count;
    std::fill(std::begin(m_sort.keys), std::end(m_sort.keys), -1);
    std::fill(std::begin(m_sort.priority), std::end(m_sort.priority), 0);
    std::fill(std::begin(m_sort.inSort), std::end(m_sort.inSort), 0);
    std::fill(std::begin(m_sort.direction), std::end(m_sort.direction), 0);
    for (int i = 0; i < count; ++i) {
        const int column = columns[i];
        m_sort.keys[i] = column;
        // The key stays in the list, but a column outside the arrays must not be used as an index
        // into them.
        if (column < 0 || column >= kMaxColumns) continue;
        m_sort.priority[column] = i;
        m_sort.inSort[column] = 1;
        m_sort.direction[column] = directions[i] == kKeyDescending ? kKeyDescending : kKeyAscending;
    }
    if (m_hWnd) Invalidate(TRUE);
}

int CXHeaderCtrl::GetColumnType(int column) const {
    return column >= 0 && column < kMaxColumns && column < GetItemCount() ? m_sort.colType[column]
                                                                          : kTypeText;
}

// An out-of-range column answers FALSE, the same as a column whose value matches. The item count
// is not consulted, so a column not yet inserted compares with its default of -1.
BOOL CXHeaderCtrl::ColumnArgDiffers(int column, int value) const {
    return column >= 0 && column < kMaxColumns && m_sort.colValue1[column] != value;
}

// Searches the second value of the existing columns. That value is 0 until SetColumnSort changes
// it, so asking for 0 also finds columns that were never described.
BOOL CXHeaderCtrl::HasColumnArg(int value) const {
    const int count = std::min(GetItemCount(), static_cast<int>(kMaxColumns));
    for (int c = 0; c < count; ++c)
        if (m_sort.colValue2[c] == value) return TRUE;
    return FALSE;
}

int CXHeaderCtrl::GetColumnArg2(int column) const {
    const int count = GetItemCount();
    return count > 0 && column >= 0 && column < count && column < kMaxColumns
               ? m_sort.colValue2[column]
               : 0;
}

int CXHeaderCtrl::GetColumnArg3(int column) const {
    const int count = GetItemCount();
    return count > 0 && column >= 0 && column < count && column < kMaxColumns
               ? m_sort.colValue3[column]
               : 0;
}

// For metric 2 the value packs two words: 0x00030005 stores 5 as the low one and 3 as the high
// one.
BOOL CXHeaderCtrl::SetMetric(int which, int value) {
    switch (which) {
        case 1:
            m_textMargin = value;
            break;
        case 2:
            m_metricLow = LOWORD(value);
            m_metricHigh = HIWORD(value);
            break;
        case 3:
            m_widenLayout = value;
            break;
        case 4:
            m_metric4 = value;
            break;
        default:
            return FALSE;
    }
    if (m_hWnd) Invalidate(TRUE);
    return TRUE;
}

// Replaces m_font and destroys the old handle. Painting uses the new font directly, but the
// control itself learns of it only from ApplyFont, which should therefore follow.
void CXHeaderCtrl::SetHeaderFontHeight(int height) {
    createFont(height);
}

// The value is only remembered; the font sent to the control is m_font, whatever the value.
void CXHeaderCtrl::ApplyFont(int value) {
    m_fontValue = value;
    if (m_hWnd) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
}

void CXHeaderCtrl::RemoveAllItems() {
    // Deleting index 0 shifts the rest down, so the same index serves each time. Each deletion
    // passes through OnDeleteItem, which drops the matching record. Counting down from the initial
    // count ends the loop even if a deletion fails.
    for (int n = GetItemCount(); n > 0; --n) DeleteItem(0);
}

BOOL CXHeaderCtrl::DeleteItemAt(int index) {
    return DeleteItem(index);
}

// --- Items and their records ------------------------------------------------------------------

LRESULT CXHeaderCtrl::OnInsertItem(WPARAM wParam, LPARAM) {
    // A negative index becomes 0 and one past the end becomes an append: with three records, index
    // 10 gives position 3.
    const size_t at = std::min(static_cast<size_t>(static_cast<int>(wParam) < 0 ? 0 : wParam),
                               m_columnRecords.size());
    m_columnRecords.insert(m_columnRecords.begin() + static_cast<long>(at), {0, 0, -1, -1});
    const LRESULT inserted = Default();
    // The control answers -1 when it refuses the item, and the record added in advance is then
    // taken out again to keep both in step.
    if (inserted < 0) m_columnRecords.erase(m_columnRecords.begin() + static_cast<long>(at));
    return inserted;
}

LRESULT CXHeaderCtrl::OnDeleteItem(WPARAM wParam, LPARAM) {
    if (wParam < m_columnRecords.size())
        m_columnRecords.erase(m_columnRecords.begin() + static_cast<long>(wParam));
    return Default();
}

LRESULT CXHeaderCtrl::OnSetImageList(WPARAM, LPARAM lParam) {
    const auto images = reinterpret_cast<HIMAGELIST>(lParam);
    int cx = 0, cy = 0;
    // Remembers the icon size for DrawItemImage. A null or empty list leaves the previous size in
    // place.
    if (images && ImageList_GetImageCount(images) > 0 && ImageList_GetIconSize(images, &cx, &cy))
        m_imageSize = CSize(cx, cy);
    return Default();
}

LRESULT CXHeaderCtrl::OnLayout(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
    // The rectangle is widened before the default handling, which computes the header's position
    // from it.
    if (m_widenLayout && layout && layout->prc)
        layout->prc->right += 2 * ::GetSystemMetrics(SM_CXBORDER);
    return Default();
}

void CXHeaderCtrl::OnSysColorChange() {
    CHeaderCtrl::OnSysColorChange();
    // This also replaces colours set through SetBackColor and SetTextColor, so an owner with its
    // own colours has to set them again.
    restoreSystemColors();
}

BOOL CXHeaderCtrl::OnEraseBkgnd(CDC*) {
    // DrawHeader fills the whole clip area itself; erasing here as well would only cause flicker.
    return TRUE;
}

// --- Painting ---------------------------------------------------------------------------------

void CXHeaderCtrl::OnPaint() {
    CPaintDC dc(this);
    if (m_doubleBuffer) {
        // The memory context lives inside this block, so it is destroyed before dc ends the
        // painting.
        CMemDC memDC(&dc);
        DrawHeader(&memDC);
    } else {
        DrawHeader(&dc);
    }
}

// Draws a triangle 6 pixels wide, which fits in the kMarkWidth pixels the caller reserves. With a
// top of 0, a bottom of 20 and q = 5, an upward mark has its base at y = 15 and its apex at y = 5;
// a downward one swaps the two.
void CXHeaderCtrl::drawSortMark(CDC* pDC, const CRect& r, int q, bool up) {
    CPen pen(PS_SOLID, 1, up ? kAscendingMark : kDescendingMark);
    CPen* old = pDC->SelectObject(&pen);
    const int base = up ? r.bottom - q : r.top + q;
    const int apex = up ? r.top + q : r.bottom - q;
    pDC->MoveTo(r.left + 1, base);
    pDC->LineTo(r.left + 7, base);
    pDC->LineTo(r.left + 4, apex);
    pDC->LineTo(r.left + 1, base);
    // The pen must leave the context before it is destroyed at the end of the method.
    pDC->SelectObject(old);
}

void CXHeaderCtrl::DrawHeader(CDC* pDC) {
    CRect clip;
    if (pDC->GetClipBox(&clip) == ERROR) return;
    pDC->FillSolidRect(&clip, m_backColor);
    CPen highlight(PS_SOLID, 1, m_highlightColor);
    CPen shadow(PS_SOLID, 1, m_shadowColor);
    CFont* oldFont = pDC->SelectObject(&m_font);
    CPen* oldPen = pDC->SelectObject(&shadow);
    pDC->SetBkColor(m_backColor);
    pDC->SetTextColor(m_textColor);

    const int count = GetItemCount();
    int totalWidth = 0;
    for (int i = 0; i < count; ++i) {
        // Goes through the columns in display order, from left to right, so that the last pass is
        // the rightmost column even after the user has dragged columns around.
        const int index = OrderToIndex(i);
        char title[kTitleBufferSize] = "";
        HDITEM item{};
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_BITMAP | HDI_IMAGE;
        item.pszText = title;
        // The size includes the terminator, so at most 79 characters of a title are shown.
        item.cchTextMax = kTitleBufferSize;
        GetItem(index, &item);
        CRect rect;
        GetItemRect(index, &rect);
        totalWidth += item.cxy;
        // A quarter of the height is left free above and below the marks and dividers.
        const int q = rect.Height() / 4;

        if (item.fmt & HDF_OWNERDRAW) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_HEADER;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
            dis.itemID = static_cast<UINT>(index);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.hwndItem = m_hWnd;
            dis.hDC = pDC->GetSafeHdc();
            dis.rcItem = rect;
            DrawItem(&dis);
        } else {
            CRect text = rect;
            text.DeflateRect(m_textMargin, 0);
            // The sort arrays hold kMaxColumns entries; positions beyond them are painted without
            // a key mark.
            const bool key = i < kMaxColumns;
            if (m_sort.multiColumn) {
                if (!key || !m_sort.inSort[i]) {
                    pDC->FillSolidRect(text.left, text.top + q, 6, text.Height() - 2 * q,
                                       m_backColor);
                } else {
                    const bool up = m_sort.direction[i] == kKeyAscending;
                    if (up || m_sort.direction[i] == kKeyDescending) {
                        drawSortMark(pDC, text, q, up);
                        text.left += kMarkWidth;
                    }
                    CString number;
                    // Priorities are stored from 0 and shown from 1.
                    number.Format("%d", m_sort.priority[i] + 1);
                    const int width = pDC->GetTextExtent(number).cx;
                    pDC->SetTextColor(kPriorityColor);
                    pDC->TextOut(text.right - width - 1, text.top + q, number);
                    // Narrows the title's space so that it cannot run under the number, as the
                    // left edge was moved past the mark.
                    text.right -= width + 1;
                }
            } else if (i == m_sort.sortColumn && (m_sort.sortDirection == kAscending ||
                                                  m_sort.sortDirection == kDescending)) {
                drawSortMark(pDC, text, q, m_sort.sortDirection == kAscending);
                text.left += kMarkWidth;
            }
            DrawItemText(pDC, text, item);
        }

        // A shadow line beside a highlight line looks like a groove. The last column gets none,
        // because the frame below closes it.
        if (i < count - 1) {
            pDC->SelectObject(&shadow);
            pDC->MoveTo(rect.right - 1, rect.top + q);
            pDC->LineTo(rect.right - 1, rect.bottom - q);
            pDC->SelectObject(&highlight);
            pDC->MoveTo(rect.right, rect.top + q);
            pDC->LineTo(rect.right, rect.bottom - q);
        }
    }
    if (totalWidth > 0) {
        CRect client;
        GetClientRect(&client);
        // The frame ends where the columns end, not at the edge of the window: widths of 100 and
        // 60 put its right side 160 pixels from the left.
        client.right = client.left + totalWidth;
        pDC->Draw3dRect(&client, m_highlightColor, m_shadowColor);
    }
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldFont);
}

int CXHeaderCtrl::DrawItemText(CDC* pDC, CRect rect, const HDITEM& item) {
    // Sets the colour again because the caller may have just painted a priority number in blue.
    pDC->SetTextColor(m_textColor);
    if (rect.Width() <= 0 || !item.pszText || !*item.pszText) return 0;
    const int extent =
        pDC->GetTextExtent(item.pszText, static_cast<int>(std::strlen(item.pszText))).cx;
    // A title that fits is centred and a longer one starts at the left and ends in an ellipsis. In
    // a width of 80, a 50-pixel title is centred and answers 50, while a 120-pixel title is cut
    // and answers 80.
    const UINT align = extent <= rect.Width() ? DT_CENTER : DT_LEFT;
    pDC->DrawText(item.pszText, -1, &rect, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    return std::min(rect.Width(), extent);
}

// Relies on the size recorded by OnSetImageList and centres the image vertically: a 16-pixel image
// in a height of 20 starts 2 pixels down. An index of -1 means that the item has no image.
int CXHeaderCtrl::DrawItemImage(CDC* pDC, CRect rect, const HDITEM& item, BOOL rightAligned) {
    CImageList* images = GetImageList();
    if (item.iImage == -1 || !images || rect.IsRectEmpty()) return 0;
    const int width = std::min<int>(m_imageSize.cx, rect.Width());
    const int x = rightAligned ? rect.right - m_imageSize.cx : rect.left;
    const int y = rect.top + (rect.Height() - m_imageSize.cy) / 2;
    images->Draw(pDC, item.iImage, CPoint(x, y), ILD_TRANSPARENT);
    return width;
}

int CXHeaderCtrl::DrawItemBitmap(CDC* pDC, CRect rect, HBITMAP bitmap, CSize size,
                                 BOOL rightAligned) {
    // A bitmap too wide for the space is left out entirely and takes up no width.
    if (!bitmap || size.cx > rect.Width()) return 0;
    CDC source;
    source.CreateCompatibleDC(pDC);
    HGDIOBJ old = source.SelectObject(static_cast<HGDIOBJ>(bitmap));
    const int x = rightAligned ? rect.right - size.cx : rect.left;
    const int y = rect.top + (rect.Height() - size.cy) / 2;
    pDC->BitBlt(x, y, size.cx, size.cy, &source, 0, 0, SRCCOPY);
    // Takes the caller's bitmap out of the context before the context is destroyed; the bitmap
    // itself still belongs to the caller.
    source.SelectObject(old);
    return size.cx;
}

// An owner-drawn column shows just background and divider unless a derived class overrides this.
void CXHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// --- Mouse and menu ---------------------------------------------------------------------------

void CXHeaderCtrl::OnLButtonDown(UINT, CPoint point) {
    if (m_busy) return;
    m_busy = 1;
    if (!m_sort.multiColumn) {
        int hit = -1;
        for (int i = 0, n = GetItemCount(); i < n && hit < 0; ++i) {
            CRect rect;
            GetItemRect(i, &rect);
            rect.DeflateRect(kDividerSlack, 0);
            if (rect.PtInRect(point)) hit = i;
        }
        if (hit < 0) {
            // No sort was requested, so nothing would release the flag later. The default handling
            // still runs, which lets the user drag the divider.
            m_busy = 0;
            Default();
            return;
        }
        // One direction serves all columns. The first click after a reset gives ascending, and the
        // next one gives descending, whichever column it hits.
        m_sort.sortDirection = m_sort.sortDirection == kAscending ? kDescending : kAscending;
        m_sort.sortColumn = hit;
    }
    ::PostMessageA(m_listWindow, UM_LISTSORT, 0, 0);
    Default();
}

// The last argument of 1 tells the list that this was a double click; single clicks send 0. m_busy
// is neither checked nor set.
void CXHeaderCtrl::OnLButtonDblClk(UINT, CPoint) {
    ::PostMessageA(m_listWindow, UM_LISTSORT, 0, 1);
    Default();
}

void CXHeaderCtrl::OnRButtonDown(UINT, CPoint) {
    Default();
    if (!m_menuEnabled) return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_HEADER_MENU)) return;
    // Submenus count from 0, so this is the fourth one in the menu resource.
    CMenu* popup = menu.GetSubMenu(3);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The menu needs screen coordinates, hence the cursor position and not the message's point.
    // With this window as owner, the chosen command comes back to OnHeaderMenuCommand.
    if (popup) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CXHeaderCtrl::OnHeaderMenuCommand() {
    ::PostMessageA(m_ownerWindow, UM_HEADERMENU, 0, 0);
}
