#include "features/quoted_repo_services/common/record_list.h"

#include <algorithm>
#include <cstring>

#include "core/field_text.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kRecordField = 149;
constexpr int kRecordSize = 512;
constexpr int kColumnMargin = 20;
constexpr DWORD kListStyles = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT;
constexpr COLORREF kHeaderBack = 0xC0C0C0;
constexpr UINT kResort = 0x2365;

// Blanks never trail a double-byte character, so bytes are cut without walking characters.
const char* SkipBlanks(const char* text) {
    while (*text == ' ') ++text;
    return text;
}

// The piece without its blanks on either side, cut in place.
const char* Trimmed(char* piece) {
    while (*piece == ' ') ++piece;
    char* end = piece + std::strlen(piece);
    while (end > piece && end[-1] == ' ') --end;
    *end = '\0';
    return piece;
}

}  // namespace

int CRecordList::measure(CDC& dc, const char* text) const {
    return dc.GetTextExtent(text, static_cast<int>(std::strlen(text))).cx;
}

void CRecordList::SetUp(CWnd& owner, UINT firstTitle, int columns) {
    m_columns = std::min(columns, kMaxColumns);
    m_list.SetHeaderBackColor(kHeaderBack);
    m_list.GetHeader().SetTextColor(0);
    m_list.SetBkColor(kBackColor);
    m_list.SetExtendedStyle(kListStyles);
    m_list.SetOwnerWindow(owner.m_hWnd);
    m_list.SetKeepCellText(TRUE);
    m_list.EnableCheckBoxes(TRUE);
    CClientDC dc(&m_list);
    CFont* old = dc.SelectObject(m_list.GetFont());
    for (int column = 0; column < m_columns; ++column) {
        CString title = GetResString(nullptr, firstTitle + column);
        m_titleWidths[column] = measure(dc, title);
        LVCOLUMN descriptor{};
        descriptor.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
        descriptor.fmt = LVCFMT_CENTER;
        descriptor.cx = m_titleWidths[column];
        descriptor.pszText = title.GetBuffer();
        m_list.InsertColumnInfo(column, &descriptor);
        title.ReleaseBuffer();
        m_list.GetHeader().SetColumnSort(column, CXHeaderCtrl::kTypeText, 0, 0, 1);
    }
    dc.SelectObject(old);
}

int CRecordList::Fill(IKxJob& answer, int ownColumn, const char* ownText) {
    answer.Rewind();
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllRows();
    int widths[kMaxColumns];
    std::copy(m_titleWidths, m_titleWidths + kMaxColumns, widths);
    CClientDC dc(&m_list);
    CFont* old = dc.SelectObject(m_list.GetFont());
    const char* own = ownText ? ownText : "";
    const int rows = answer.GetRowCount();
    for (int row = 0; row < rows && answer.NextRow(); ++row) {
        char record[kRecordSize] = "";
        answer.GetField(kRecordField, record, sizeof record, 0);
        // The padding of the last field stays: stripped, it would leave that field short of a
        // whole piece and drop it.
        const char* text = SkipBlanks(record);
        if (!*text) break;
        FixedPieceSlot pieces[kMaxColumns];
        for (FixedPieceSlot& piece : pieces) piece[0] = '\0';  // the pieces a short record lacks
        SplitFixed(text, pieces, kPieceLength, m_columns);
        for (int column = 0; column < m_columns; ++column) {
            const char* cell = column == ownColumn ? own : Trimmed(pieces[column]);
            widths[column] = std::max(widths[column], measure(dc, cell));
            if (column == 0) {
                m_list.InsertRow(row, cell, kTextColor, kBackColor, FALSE);
                m_list.SetRowData(row, row);
            } else {
                m_list.SetCellText(row, column, cell, kTextColor, kBackColor);
            }
        }
    }
    dc.SelectObject(old);
    for (int column = 0; column < m_columns; ++column)
        m_list.SetColumnWidth(column, widths[column] + kColumnMargin);
    m_list.PostMessage(kResort, 0, 0);
    m_list.SetRedraw(TRUE);
    return rows;
}
