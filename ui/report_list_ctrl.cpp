// The report list's rows, cells and settings. Its window side (painting, clicks, sorting, the
// menu and the zoom) is in report_list_ctrl_window.cpp.
#include "ui/report_list_ctrl.h"

#include <algorithm>
#include <cstring>

#include "res/resource.h"

namespace {

constexpr int kCheckBoxWidening = 8;  // column 0 with check boxes
constexpr int kColumnPadding = 9;     // added to a new column's width
constexpr int kDefaultFontHeight = 13;
// SelectRow passes these bits as both state and mask, so it sets exactly these two and leaves the
// row's other state bits alone.
constexpr UINT kSelectedFocused = LVIS_SELECTED | LVIS_FOCUSED;

// As a COLORREF, -1 is 0xFFFFFFFF. RGB() leaves the top byte zero, so no real colour is taken for
// it: white, 0x00FFFFFF, passes through unchanged.
COLORREF colorOr(COLORREF color, int systemColor) {
    return color == static_cast<COLORREF>(-1) ? ::GetSysColor(systemColor) : color;
}

// A fixed field: at most size - 1 bytes and a terminator, the rest cleared.
template <size_t N>
void copyInto(char (&field)[N], LPCTSTR text) {
    std::memset(field, 0, N);
    // A null text leaves the field empty. In a 20-byte field a 25-byte text keeps its first 19
    // bytes, and the last byte stays the zero set above.
    if (text) std::strncpy(field, text, N - 1);
}

}  // namespace

CReportListCtrl::CReportListCtrl() : m_title("查询") {
    createFont(kDefaultFontHeight);
}

CReportListCtrl::~CReportListCtrl() {
    releaseSpareBlocks();
}

void CReportListCtrl::createFont(int height) {
    CString face;
    face.LoadString(IDS_TOOLKIT_FONT_FACE);
    // CreateFont attaches a new handle, so the old font object has to go first. A window told of
    // the old handle by WM_SETFONT must be sent the new one.
    m_font.DeleteObject();
    m_font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

// --- Records ----------------------------------------------------------------------------------

// The list answers no data for a row it does not have.
CReportListCtrl::RowRecord* CReportListCtrl::recordOf(int row) const {
    // Answered before the remembered row is compared, because -1 is also the mark for "nothing
    // remembered".
    if (row < 0) return nullptr;
    // A null record is remembered too, so a row without one is not looked up again for each of its
    // cells.
    if (row != m_rememberedRow) rememberRecord(row, itemRecord(row));
    return m_rememberedRecord;
}

// The item's data straight from the list view's own procedure, as the control's walks over
// every row (emptying, sorting) ask once a row; the message would only come back here.
CReportListCtrl::RowRecord* CReportListCtrl::itemRecord(int row) const {
    // Until the window is subclassed there is no list view procedure to call directly, so the
    // ordinary message is used.
    if (!m_pfnSuper) return reinterpret_cast<RowRecord*>(GetItemData(row));
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    const LRESULT found =
        ::CallWindowProc(m_pfnSuper, m_hWnd, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    return found ? reinterpret_cast<RowRecord*>(item.lParam) : nullptr;
}

// A fill sends these once a cell: they go to the list view's own procedure, as itemRecord's
// reads do, since this class handles neither.
int CReportListCtrl::listViewInsert(LVITEM& item) {
    if (!m_pfnSuper) return CListCtrl::InsertItem(&item);
    // The direct call below bypasses this window's own message handling, so the memory is cleared
    // by hand: after an insert at 3, the old row 3 is row 4.
    rememberRecord(-1, nullptr);  // the rows move
    return static_cast<int>(
        ::CallWindowProc(m_pfnSuper, m_hWnd, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CReportListCtrl::listViewSetText(int row, int column, LPCTSTR text) {
    if (!m_pfnSuper) return CListCtrl::SetItemText(row, column, text);
    LVITEM item{};
    // LVM_SETITEMTEXT takes the row in its WPARAM and reads only the subitem and the text from the
    // structure. Rows stay in place, so the remembered record remains valid.
    item.iSubItem = column;
    item.pszText = const_cast<LPTSTR>(text);
    return static_cast<BOOL>(::CallWindowProc(m_pfnSuper, m_hWnd, LVM_SETITEMTEXT,
                                              static_cast<WPARAM>(row),
                                              reinterpret_cast<LPARAM>(&item)));
}

void CReportListCtrl::rememberRecord(int row, RowRecord* record) const {
    m_rememberedRow = row;
    m_rememberedRecord = record;
}

// Messages that leave every item's place and data as they were.
bool CReportListCtrl::keepsRecords(UINT message) {
    // Leaving a message out costs only another lookup. Listing one that moves, deletes or
    // re-points items would leave a pointer to the wrong record or to a freed one.
    return message == LVM_SETITEMTEXTA || message == LVM_GETITEMTEXTA || message == LVM_GETITEMA;
}

// For setters only, since it allocates. Getters go through givenExtras, so that reading a row
// never makes extras for it.
CReportListCtrl::RowExtras* CReportListCtrl::extrasOf(int row) {
    RowRecord* record = recordOf(row);
    if (!record) return nullptr;
    if (!record->extras) record->extras = new RowExtras;
    return record->extras;
}

const CReportListCtrl::RowExtras* CReportListCtrl::givenExtras(int row) const {
    const RowRecord* record = recordOf(row);
    return record ? record->extras : nullptr;
}

CReportListCtrl::Cell* CReportListCtrl::cellIn(RowRecord* record, int column) {
    // Passes a null record through as a null cell, so callers can chain it to recordOf without a
    // check of their own.
    if (!record || column < 0 || column >= record->cellCount) return nullptr;
    return &record->cells()[column];
}

CReportListCtrl::RowRecord* CReportListCtrl::newRecord(int cells, COLORREF textColor,
                                                       COLORREF backColor) {
    void* block;
    // Spare blocks are all sized for m_spareCells cells, so only an exact match may take one; a
    // row with any other column count gets a fresh block.
    if (cells == m_spareCells && !m_spareBlocks.empty()) {
        block = m_spareBlocks.back();
        m_spareBlocks.pop_back();
    } else {
        // One allocation holds the record and, directly behind it, its cells; cells() relies on
        // this layout.
        block = ::operator new(sizeof(RowRecord) + static_cast<size_t>(cells) * sizeof(Cell));
    }
    auto* record = new (block) RowRecord;
    Cell* first = record->cells();
    for (int column = 0; column < cells; ++column) {
        // A reused block still holds old bytes, so each cell is constructed anew. The two colours
        // have no initial value of their own and must be set here.
        Cell* cell = new (first + column) Cell;
        cell->textColor = textColor;
        cell->backColor = backColor;
    }
    record->cellCount = cells;
    return record;
}

// A row whose texts all stayed in place leaves nothing to free in its cells: they are not read.
void CReportListCtrl::destroyRecord(RowRecord* record) {
    // This relies on keepText raising longTexts before a text leaves its place in the cell.
    // Another path that assigned a long text without raising it would leak that text's block.
    if (record->longTexts) {
        Cell* cells = record->cells();
        for (int column = 0; column < record->cellCount; ++column) cells[column].~Cell();
    }
    record->~RowRecord();
}

// The block was obtained as raw memory, so it is destroyed and released in two steps; a plain
// delete expression would not destroy the cells. Null is accepted for rows without a record.
void CReportListCtrl::deleteRecord(RowRecord* record) {
    if (!record) return;
    destroyRecord(record);
    ::operator delete(record);
}

// These blocks hold no live record or cell, so releasing the memory is enough and no destructor is
// due.
void CReportListCtrl::releaseSpareBlocks() {
    for (void* block : m_spareBlocks) ::operator delete(block);
    m_spareBlocks.clear();
}

void CReportListCtrl::freeRecord(int row) {
    // The item's data is the way to the record, so it is read before it is zeroed. Zeroing then
    // keeps the item, which is still in the list, from pointing at freed memory.
    deleteRecord(recordOf(row));
    CListCtrl::SetItemData(row, 0);
}

void CReportListCtrl::freeRecords() {
    for (int row = 0, rows = GetItemCount(); row < rows; ++row) freeRecord(row);
}

// --- What the feature windows use -------------------------------------------------------------

int CReportListCtrl::InsertRowOfLength(int row, LPCTSTR text, size_t length, COLORREF textColor,
                                       COLORREF backColor, BOOL noCheckBox) {
    if (row < 0) return -1;
    // Without columns a record would have no cells, and the first cell filled below would not
    // exist. The item therefore goes in bare.
    if (m_columnCount < 1) {
        CListCtrl::InsertItem(row, text);
        return -1;
    }
    // The given colours go to the first cell only; the others start in the window colours until
    // they are given a text.
    const COLORREF blankText = ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF blankBack = ::GetSysColor(COLOR_WINDOW);
    RowRecord* record = newRecord(m_columnCount, blankText, blankBack);
    Cell& first = record->cells()[0];
    setCell(*record, first, text, length, textColor, backColor);
    // New cells start at -1, meaning no box. Going to 0 gives this one an unchecked box, and only
    // such a cell can later be changed by SetCheck.
    if (m_checkBoxes && !noCheckBox) first.check = 0;
    // The record comes in with the item, in one message.
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<LPTSTR>(text);
    item.lParam = reinterpret_cast<LPARAM>(record);
    const int inserted = listViewInsert(item);
    if (inserted < 0) {
        // No item took the record over, so it is still owned here.
        deleteRecord(record);
        return -1;
    }
    // The returned index is used because it can differ from the one asked for: a list view with 4
    // rows asked to insert at 10 appends the item and answers 4.
    rememberRecord(inserted, record);
    return inserted;
}

void CReportListCtrl::setCell(RowRecord& record, Cell& cell, LPCTSTR text, size_t length,
                              COLORREF textColor, COLORREF backColor) const {
    cell.textColor = textColor;
    cell.backColor = backColor;
    cell.textSet = 1;
    // With keeping off, only the list view has the new text; the cell's kept copy stays as it was.
    if (m_keepCellText) keepText(record, cell, text, length);
}

void CReportListCtrl::keepText(RowRecord& record, Cell& cell, LPCTSTR text, size_t length) {
    // The cut leaves room for a terminator in a kKeptTextSize buffer: a length of 300 keeps 255
    // bytes. length must not exceed the text's real length by more than the cut hides, since that
    // many bytes are read.
    const size_t kept = text ? std::min(length, static_cast<size_t>(kKeptTextSize - 1)) : 0;
    if (!CKeptCellText::InPlace(kept)) record.longTexts = 1;
    cell.text.Assign(text ? text : "", kept);
}

BOOL CReportListCtrl::SetCellTextOfLength(int row, int column, LPCTSTR text, size_t length,
                                          COLORREF textColor, COLORREF backColor) {
    if (row < 0) return FALSE;
    // The result is the list view's answer alone. A row without a record, or a column without a
    // cell, skips the attributes below but does not turn it to FALSE.
    const BOOL result = text ? listViewSetText(row, column, text) : TRUE;
    RowRecord* record = recordOf(row);
    if (Cell* cell = cellIn(record, column))
        setCell(*record, *cell, text, length, colorOr(textColor, COLOR_WINDOWTEXT),
                colorOr(backColor, COLOR_WINDOW));
    return result;
}

void CReportListCtrl::InsertFilledRow(int row, const LPCTSTR* texts, const size_t* lengths,
                                      int count, COLORREF textColor, COLORREF backColor) {
    if (count < 1) return;
    InsertRowOfLength(row, texts[0], lengths[0], textColor, backColor, FALSE);
    if (row < 0) return;
    // Fetched once for the whole row: setting texts neither moves nor deletes items, so the
    // pointer holds through the loop.
    RowRecord* record = recordOf(row);
    const COLORREF text = colorOr(textColor, COLOR_WINDOWTEXT);
    const COLORREF back = colorOr(backColor, COLOR_WINDOW);
    for (int column = 1; column < count; ++column) {
        // A column beyond the row's cells still gets its text in the list view; only its colours
        // and kept copy are left out.
        listViewSetText(row, column, texts[column]);
        if (Cell* cell = cellIn(record, column))
            setCell(*record, *cell, texts[column], lengths[column], text, back);
    }
}

BOOL CReportListCtrl::DeleteAllRows() {
    // The items go next, so their data is not cleared one by one first. A long list's records
    // lie all over the heap: each record, with its cells, is fetched a few turns ahead.
    std::vector<RowRecord*> records(static_cast<size_t>(std::max(GetItemCount(), 0)));
    // All the pointers are collected while the items are intact, so the loop below can look ahead
    // without asking the list view.
    for (size_t row = 0; row < records.size(); ++row)
        records[row] = recordOf(static_cast<int>(row));
    // The earlier spares go before m_spareCells changes, as they may be of another size. This also
    // limits the stock to the rows of one emptied list.
    releaseSpareBlocks();
    m_spareCells = m_columnCount;
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < records.size(); ++i) {
        // Two distances are used because the cells' fetch depends on a field of the record. At i =
        // 0 record 8 is requested, and record 4, requested four turns earlier once the loop is
        // running, is read to see whether its cells are needed.
        if (i + 2 * kAhead < records.size() && records[i + 2 * kAhead])
            __builtin_prefetch(records[i + 2 * kAhead]);
        if (i + kAhead < records.size() && records[i + kAhead] && records[i + kAhead]->longTexts)
            __builtin_prefetch(records[i + kAhead]->cells());
        RowRecord* record = records[i];
        if (!record) continue;
        // Read before destroyRecord ends the record's life. Rows inserted under a different column
        // count do not fit and are released instead of kept.
        const bool fits = record->cellCount == m_spareCells;
        destroyRecord(record);
        if (fits)
            m_spareBlocks.push_back(record);
        else
            ::operator delete(record);
    }
    // The next fill takes its first row's block first, where the first row's was.
    std::reverse(m_spareBlocks.begin(), m_spareBlocks.end());
    // Until this call the items still point at destroyed records, so nothing may ask for a row's
    // record between the loop and here.
    return CListCtrl::DeleteAllItems();
}

int CReportListCtrl::GetSelectedRow() const {
    // The search starts after the index given, so -1 includes row 0. With several rows selected
    // the topmost is answered, with none -1.
    return GetNextItem(-1, LVNI_SELECTED);
}

BOOL CReportListCtrl::SetRowData(int row, int value) {
    RowRecord* record = recordOf(row);
    if (!record) return FALSE;
    record->rowData = value;
    return TRUE;
}

void CReportListCtrl::SetOwnerWindow(HWND owner) {
    m_owner = owner;
    // Needs the window to exist already. The list only borrows the font handle; m_font goes on
    // owning it and must outlive its use.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
    m_header.SetListWindow(m_hWnd);
    m_header.SetNotifyWindow(owner);
}

void CReportListCtrl::SetTitle(LPCTSTR title, int number) {
    m_title = title;
    m_title.TrimLeft();
    m_titleNumber = number;
}

BOOL CReportListCtrl::SetColumnWidth(int column, int width) {
    // The widening is added before the scaling, so it is scaled too. A width of 100 becomes (900 +
    // 81) / 10 = 98, and for column 0 with check boxes (972 + 81) / 10 = 105.
    if (m_checkBoxes && column == 0) width += kCheckBoxWidening;
    return CListCtrl::SetColumnWidth(column, static_cast<short>((9 * width + 81) / 10));
}

int CReportListCtrl::InsertColumnInfo(int column, LVCOLUMN* descriptor) {
    // The caller's structure grows with each call: reused without setting cx again, a width of 100
    // becomes 109, then 118.
    descriptor->cx += kColumnPadding;
    if (m_checkBoxes && column == 0) descriptor->cx += kCheckBoxWidening;
    const int index = CListCtrl::InsertColumn(column, descriptor);
    // Taken from the latest index, so it is the number of columns when they are added from left to
    // right. Rows already inserted keep the cell count they were made with.
    m_columnCount = index + 1;
    return index;
}

CString CReportListCtrl::GetCellText(int row, int column) const {
    // Reads the list view's own text, which is there whether or not texts are kept; GetKeptText
    // reads the record's copy, cut to 255 bytes.
    return CListCtrl::GetItemText(row, column);
}

// --- Rows and cells ---------------------------------------------------------------------------

int CReportListCtrl::InsertRowDefault(int row, LPCTSTR text) {
    return InsertRow(row, text, ::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_WINDOW),
                     FALSE);
}

BOOL CReportListCtrl::SetRowTexts(int row, int count, const RowText* entries) {
    if (row < 0) return FALSE;
    for (int i = 0; i < count; ++i) {
        // Column 0 is the item's own text, given when the row is inserted, so entries for it are
        // passed over without counting as failures.
        if (entries[i].column <= 0) continue;
        // The entry's text need not end within its 30 bytes.
        const CString text(entries[i].text,
                           static_cast<int>(strnlen(entries[i].text, sizeof entries[i].text)));
        // Only the list view's text changes; the cell's kept copy and colours do not. On a failure
        // the entries already written stay.
        if (!CListCtrl::SetItemText(row, entries[i].column, text)) return FALSE;
    }
    return TRUE;
}

CString CReportListCtrl::GetKeptText(int row, int column) const {
    const Cell* cell = cellOf(row, column);
    return cell ? CString(cell->text.Text()) : CString();
}

int CReportListCtrl::CopyKeptText(int row, int column, LPTSTR buffer, int size) const {
    if (!buffer || size <= 0) return 0;
    // A row with a record is in the list; only a bare one needs the count.
    RowRecord* record = recordOf(row);
    // A row outside the list returns 0 with the buffer untouched, while a row in the list without
    // a record or cell gets an empty, terminated text.
    if (!record && (row < 0 || row >= GetItemCount())) return 0;
    const Cell* cell = cellIn(record, column);
    // One byte is set aside for the terminator: a 256-byte buffer takes up to 255 bytes, and a
    // size of 1 gives just the terminator.
    const size_t n = cell ? std::min(cell->text.Length(), static_cast<size_t>(size - 1)) : 0;
    if (n) std::memcpy(buffer, cell->text.Text(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

BOOL CReportListCtrl::DeleteRow(int row) {
    if (row < 0 || row >= GetItemCount()) return FALSE;
    // The record has to be freed while the item still leads to it. Once the item is deleted, its
    // pointer is lost and the next row has its index.
    freeRecord(row);
    return CListCtrl::DeleteItem(row);
}

void CReportListCtrl::DeleteAllColumns() {
    m_header.ResetSortState();
    // Index 0 each time, because the remaining columns move one to the left after a deletion;
    // counting upwards would skip every second one.
    for (int i = 0; i < m_columnCount; ++i) CListCtrl::DeleteColumn(0);
}

BOOL CReportListCtrl::SetCheck(int row, int column, int state) {
    Cell* cell = cellOf(row, column);
    if (!cell) return FALSE;
    // A cell without a box stays without one, and the call still answers TRUE because the cell
    // exists.
    if (cell->check != -1) cell->check = state;
    return TRUE;
}

int CReportListCtrl::GetCheck(int row, int column) const {
    const Cell* cell = cellOf(row, column);
    // No box, an unchecked box and a missing cell all answer 0, so the result cannot tell them
    // apart.
    return cell && cell->check != -1 ? cell->check : 0;
}

void CReportListCtrl::SetRowEnabled(int row, int value) {
    RowRecord* record = recordOf(row);
    if (!record) return;
    record->enabled = value;
    const CRect bounds = rowRect(row);
    InvalidateRect(&bounds, FALSE);
    // Paints at once instead of waiting for the message queue to run empty, unlike RepaintRow,
    // which only marks the area.
    UpdateWindow();
}

int CReportListCtrl::GetRowEnabled(int row) const {
    const RowRecord* record = recordOf(row);
    // A row without a record answers 0, the same as a disabled one, although a new record starts
    // enabled.
    return record ? record->enabled : 0;
}

void CReportListCtrl::SetCellFlag(int row, int column, int value) {
    if (Cell* cell = cellOf(row, column)) cell->textSet = value;
}

int CReportListCtrl::GetCellFlag(int row, int column) const {
    const Cell* cell = cellOf(row, column);
    return cell ? cell->textSet : 0;
}

void CReportListCtrl::SelectRow(int row) {
    SetItemState(row, kSelectedFocused, kSelectedFocused);
}

int CReportListCtrl::SetAllBackColor(COLORREF color) {
    const COLORREF back = colorOr(color, COLOR_WINDOW);
    // Rows without a record are counted in the result but have no cells to colour.
    const int rows = GetItemCount();
    for (int row = 0; row < rows; ++row)
        if (RowRecord* record = recordOf(row))
            for (int column = 0; column < record->cellCount; ++column)
                record->cells()[column].backColor = back;
    return rows;
}

void CReportListCtrl::HighlightRow(int row) {
    if (RowRecord* record = recordOf(row)) {
        record->highlighted = 1;
        RepaintRow(row);
    }
}

void CReportListCtrl::DimRow(int row) {
    if (RowRecord* record = recordOf(row)) {
        record->dimmed = 1;
        RepaintRow(row);
    }
}

void CReportListCtrl::RepaintRow(int row) {
    if (row < 0) return;
    const CRect bounds = rowRect(row);
    // Only marks the row's area, without erasing it first, so changes to several rows can be
    // painted together later.
    InvalidateRect(&bounds, FALSE);
}

COLORREF CReportListCtrl::GetRowTextColor(int row) const {
    const Cell* first = cellOf(row, 0);
    // The 0 for a missing row is also the value of black, so it does not by itself show that the
    // row is absent.
    return first ? first->textColor : 0;
}

void CReportListCtrl::SetRowBox(int row, int a, int b, int c, int d) {
    if (RowExtras* extras = extrasOf(row)) {
        extras->box[0] = a;
        extras->box[1] = b;
        extras->box[2] = c;
        extras->box[3] = d;
    }
}

void CReportListCtrl::GetRowBox(int row, int* box) const {
    // Without a record the caller's array is left as it was; with a record but no extras it is
    // filled with zeros. box must have room for four values.
    if (!recordOf(row)) return;
    const RowExtras* extras = givenExtras(row);
    if (extras)
        std::copy(extras->box, extras->box + 4, box);
    else
        std::fill(box, box + 4, 0);
}

void CReportListCtrl::SetRowCode(int row, LPCTSTR text) {
    // Even a null text makes the row's extras; it then leaves the field empty.
    if (RowExtras* extras = extrasOf(row)) copyInto(extras->code, text);
}

CString CReportListCtrl::GetRowCode(int row) const {
    const RowExtras* extras = givenExtras(row);
    return extras ? CString(extras->code) : CString();
}

void CReportListCtrl::SetRowNote(int row, LPCTSTR text) {
    if (RowExtras* extras = extrasOf(row)) copyInto(extras->note, text);
}

void CReportListCtrl::SetRowTag(int row, LPCTSTR text) {
    if (RowExtras* extras = extrasOf(row)) copyInto(extras->tag, text);
}

void CReportListCtrl::SetCellAlign(int row, int column, int format) {
    if (Cell* cell = cellOf(row, column)) cell->align = format;
}

// --- Settings ---------------------------------------------------------------------------------

void CReportListCtrl::ClearClickColumns() {
    // The first click notice is switched off together with its columns, so it must be enabled
    // again after new ones are added. ClearClickColumns2 leaves its own switch alone.
    m_cellClickNotify = 0;
    m_clickColumns.clear();
}

int CReportListCtrl::AddClickColumn(int column) {
    // A column past the limit is dropped, and the answer stays at 20: an unchanged count tells the
    // caller it was not added.
    if (m_clickColumns.size() < kMaxClickColumns) m_clickColumns.push_back(column);
    return static_cast<int>(m_clickColumns.size());
}

int CReportListCtrl::AddClickColumn2(int column) {
    if (m_clickColumns2.size() < kMaxClickColumns) m_clickColumns2.push_back(column);
    return static_cast<int>(m_clickColumns2.size());
}

int CReportListCtrl::GetRowHeight() const {
    // The height is measured on row 0, so an empty list has nothing to measure.
    if (GetItemCount() == 0) return 0;
    return cellRect(0, 0).Height() + 1;
}

void CReportListCtrl::Lock(BOOL lock) {
    m_lock.Lock();
    // The critical section keeps reading and writing the count together when threads overlap.
    // Stopping at 0 means a surplus unlock does not cancel a later lock.
    m_lockCount = lock ? m_lockCount + 1 : std::max(0, m_lockCount - 1);
    m_lock.Unlock();
}

void CReportListCtrl::SetPrintText1(LPCTSTR text) {
    // Up to 255 bytes are kept. GetPrintText1 hands out a pointer to this field, so a text
    // obtained earlier changes with the next call here.
    copyInto(m_printText1, text);
}
void CReportListCtrl::SetPrintText2(LPCTSTR text) {
    copyInto(m_printText2, text);
}
void CReportListCtrl::SetPrintText3(LPCTSTR text) {
    copyInto(m_printText3, text);
}

void CReportListCtrl::SetPrintLabels(LPCTSTR label1, LPCTSTR label2) {
    m_printLabel1 = label1;
    m_printLabel2 = label2;
}

void CReportListCtrl::SetKeptValue(int index, int value) {
    // An index outside the array is ignored without notice to the caller.
    if (index >= 0 && index < static_cast<int>(std::size(m_keptValues)))
        m_keptValues[index] = value;
}

void CReportListCtrl::SetKeptBlock(const DWORD* block) {
    // The length is not passed, so block must point at as many DWORDs as m_keptBlock holds, 49;
    // null leaves the kept ones unchanged.
    if (block) std::copy(block, block + std::size(m_keptBlock), m_keptBlock);
}
