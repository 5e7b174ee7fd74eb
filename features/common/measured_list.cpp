/*
 * Fills a report list while tracking the widest text of each column. The constructor empties the
 * list and stops its redrawing, Cell or Row measures each text before storing it, and Finish
 * applies the widths. Finish has to end every fill, because the destructor restores only the
 * device context's font and does not turn redrawing back on. Rows are stored with their row number
 * as data.
 */
#include "features/common/measured_list.h"

#include <algorithm>
#include <cstring>

#include "ui/report_list_messages.h"

int MeasureText(CDC& dc, const char* text) {
    return dc.GetTextExtent(text, static_cast<int>(std::strlen(text))).cx;
}

int InsertMeasuredColumn(CReportListCtrl& list, int column, const char* title, CFont* font) {
    CClientDC dc(&list);
    CFont* old = dc.SelectObject(font);
    const int width = MeasureText(dc, title);
    // The old font goes back before the device context is destroyed, so the caller's font is not
    // left selected in it.
    dc.SelectObject(old);
    CString text = title;
    LVCOLUMN descriptor{};
    descriptor.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    descriptor.fmt = LVCFMT_CENTER;
    descriptor.cx = width;
    // The descriptor wants a writable pointer, hence the copy of the title; the buffer is released
    // only after the insertion has used it.
    descriptor.pszText = text.GetBuffer();
    descriptor.iSubItem = column;
    list.InsertColumnInfo(column, &descriptor);
    text.ReleaseBuffer();
    list.GetHeader().SetColumnSort(column, CXHeaderCtrl::kTypeText, 0, 0, 1);
    return width;
}

namespace {
// The list's own font, which a zoom sets apart from the one its window was given.
HGDIOBJ FontHandle(CReportListCtrl& list) {
    return list.GetFont()->GetSafeHandle();
}
}  // namespace

CMeasuredFill::CMeasuredFill(CReportListCtrl& list, const int* widths, int columns,
                             COLORREF textColor, COLORREF backColor)
    : m_list(list),
      m_dc(&list),
      m_oldFont(m_dc.SelectObject(FontHandle(list))),
      m_widths(widths, widths + std::max(columns, 0)),
      m_last(m_widths.size()),
      m_textColor(textColor),
      m_backColor(backColor) {
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllRows();
}

CMeasuredFill::~CMeasuredFill() {
    m_dc.SelectObject(m_oldFont);
}

void CMeasuredFill::measure(int column, const char* text, size_t length) {
    LastMeasured& last = m_last[static_cast<size_t>(column)];
    // Equal lengths are checked first, so memcmp reads only stored bytes. "600001" in two
    // successive rows is measured once; a 70-byte text sets kNone, which forces the next text to
    // be measured.
    if (length != last.length || std::memcmp(last.text, text, length) != 0) {
        last.width = m_dc.GetTextExtent(text, static_cast<int>(length)).cx;
        last.length = length < LastMeasured::kTextSize ? length : LastMeasured::kNone;
        if (last.length != LastMeasured::kNone) std::memcpy(last.text, text, length);
    }
    int& width = m_widths[static_cast<size_t>(column)];
    width = std::max(width, last.width);
}

void CMeasuredFill::Cell(int row, int column, const char* text, size_t length) {
    measure(column, text, length);
    // Column 0 creates the row, so it must be written before the row's other cells.
    if (column == 0) {
        m_list.InsertRowOfLength(row, text, length, m_textColor, m_backColor, FALSE);
        m_list.SetRowData(row, row);
    } else {
        m_list.SetCellTextOfLength(row, column, text, length, m_textColor, m_backColor);
    }
}

void CMeasuredFill::Row(int row, const char* const* texts, const size_t* lengths) {
    const int columns = static_cast<int>(m_widths.size());
    if (columns < 1) return;
    for (int column = 0; column < columns; ++column)
        measure(column, texts[column], lengths[column]);
    m_list.InsertFilledRow(row, texts, lengths, columns, m_textColor, m_backColor);
    m_list.SetRowData(row, row);
}

void CMeasuredFill::Finish(int margin) {
    for (size_t column = 0; column < m_widths.size(); ++column)
        m_list.SetColumnWidth(static_cast<int>(column), m_widths[column] + margin);
    // Posted, not sent, so the sort waits in the queue until messages are next processed. A widest
    // text of 48 pixels with margin 20 makes a column of 68.
    m_list.PostMessage(UM_LISTSORT, 0, 0);
    m_list.SetRedraw(TRUE);
}
