// The owner-painted report grid of the feature windows: a list view in report view whose rows
// each carry a record of per-cell attributes (kept text, colours, alignment, check state) and
// per-row values the owner stores and reads back. It paints every cell itself, sorts through
// its header (CXHeaderCtrl), tells its owner about clicks on chosen cells and on check boxes,
// offers a context menu and follows its dialog's font zoom.
//
// Rows are 0-based item indices, columns 0-based. Operations check the row and the presence of
// a record and answer 0, -1, an empty text or the documented default instead of failing.
#pragma once

#include <afxcmn.h>
#include <afxmt.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "ui/kept_cell_text.h"
#include "ui/x_header_ctrl.h"

class CReportListCtrl : public CListCtrl {
public:
    static constexpr int kKeptTextSize = 256;
    static constexpr int kMaxClickColumns = 20;

    // An entry of SetRowTexts.
    struct RowText {
        int column;
        char text[30];
    };

    CReportListCtrl();
    ~CReportListCtrl() override;

    // --- What the feature windows use ---------------------------------------------------------
    // The new row's index; -1 for a negative row, and, leaving the item without record, when
    // there are no columns.
    int InsertRow(int row, LPCTSTR text, COLORREF textColor, COLORREF backColor, BOOL noCheckBox) {
        return InsertRowOfLength(row, text, keptLength(text), textColor, backColor, noCheckBox);
    }
    // A null text leaves the item's text; -1 colours are the system's window colours.
    BOOL SetCellText(int row, int column, LPCTSTR text, COLORREF textColor = (COLORREF)-1,
                     COLORREF backColor = (COLORREF)-1) {
        return SetCellTextOfLength(row, column, text, keptLength(text), textColor, backColor);
    }
    // As InsertRow and SetCellText, for a fill that knows its texts' lengths: length is the
    // text's, or at least kKeptTextSize - 1 where the text is longer.
    int InsertRowOfLength(int row, LPCTSTR text, size_t length, COLORREF textColor,
                          COLORREF backColor, BOOL noCheckBox);
    BOOL SetCellTextOfLength(int row, int column, LPCTSTR text, size_t length, COLORREF textColor,
                             COLORREF backColor);
    // A whole row at once (count texts, none null): as InsertRowOfLength of the first text,
    // then SetCellTextOfLength of each other one at row, in column order.
    void InsertFilledRow(int row, const LPCTSTR* texts, const size_t* lengths, int count,
                         COLORREF textColor, COLORREF backColor);
    BOOL DeleteAllRows();
    int GetSelectedRow() const;
    BOOL SetRowData(int row, int value);
    // The owner of the notices; the list's font goes to the list, and the header sends its
    // sort requests here and its menu's notice to the owner.
    void SetOwnerWindow(HWND owner);
    void EnableCellClickNotify(BOOL enable) { m_cellClickNotify = enable; }
    CFont* GetFont() { return &m_font; }
    // Kept texts are what painting and sorting read.
    void SetKeepCellText(BOOL keep) { m_keepCellText = keep; }
    void SetTitle(LPCTSTR title, int number);
    // New rows get a check box in column 0, which is 8 pixels wider.
    void EnableCheckBoxes(BOOL enable) { m_checkBoxes = enable; }
    // Greys the context menu's output command.
    void DisableExport(BOOL disable) { m_exportDisabled = disable; }
    // The list's width is (9 * width + 81) / 10, as a 16-bit value.
    BOOL SetColumnWidth(int column, int width);
    // Widens the descriptor by 9 (and 8 more for column 0 with check boxes) and writes it back.
    int InsertColumnInfo(int column, LVCOLUMN* descriptor);
    CString GetCellText(int row, int column) const;

    // --- Rows and cells -----------------------------------------------------------------------
    int InsertRowDefault(int row, LPCTSTR text);
    int InsertItemRaw(const LVITEM* item) { return CListCtrl::InsertItem(item); }
    BOOL SetItemTextRaw(int row, int column, LPCTSTR text) {
        return CListCtrl::SetItemText(row, column, text);
    }
    BOOL SetRowTexts(int row, int count, const RowText* entries);
    CString GetKeptText(int row, int column) const;
    int CopyKeptText(int row, int column, LPTSTR buffer, int size) const;
    BOOL DeleteRow(int row);
    BOOL DeleteColumn(int column) { return CListCtrl::DeleteColumn(column); }
    void DeleteAllColumns();
    BOOL SetCheck(int row, int column, int state);
    int GetCheck(int row, int column) const;
    void SetRowEnabled(int row, int value);
    int GetRowEnabled(int row) const;
    void SetCellFlag(int row, int column, int value);
    int GetCellFlag(int row, int column) const;
    void SelectRow(int row);
    int GetColumnCount() const { return m_columnCount; }
    BOOL HeaderColumnArgDiffers(int column, int value) const {
        return m_header.ColumnArgDiffers(column, value);
    }
    BOOL HeaderHasColumnArg(int value) const { return m_header.HasColumnArg(value); }
    void SetHeaderBackColor(COLORREF color) { m_header.SetBackColor(color); }
    // -1 is the system's window colour; the row count, without repainting.
    int SetAllBackColor(COLORREF color);
    void HighlightRow(int row);
    void DimRow(int row);
    void RepaintRow(int row);
    void SetRowPosition(int row, int value) { setRowField(row, &RowRecord::position, value); }
    void SetRowData2(int row, int value) { setRowField(row, &RowExtras::rowData2, value); }
    int GetRowData(int row) const { return rowField(row, &RowRecord::rowData); }
    int GetRowData2(int row) const { return rowField(row, &RowExtras::rowData2); }
    void SetRowValue(int row, int value) { setRowField(row, &RowExtras::rowValue, value); }
    int GetRowValue(int row) const { return rowField(row, &RowExtras::rowValue); }
    void SetRowNumber(int row, double value, int index) {
        setRowElement(row, &RowExtras::numbers, index, value);
    }
    double GetRowNumber(int row, int index) const {
        return rowElement(row, &RowExtras::numbers, index);
    }
    void SetRowInteger(int row, int value, int index) {
        setRowElement(row, &RowExtras::integers, index, value);
    }
    int GetRowInteger(int row, int index) const {
        return rowElement(row, &RowExtras::integers, index);
    }
    void SetRowRatio(int row, float value) { setRowField(row, &RowExtras::ratio, value); }
    float GetRowRatio(int row) const { return rowField(row, &RowExtras::ratio); }
    COLORREF GetRowTextColor(int row) const;
    void SetRowValue5(int row, int value) { setRowField(row, &RowExtras::value5, value); }
    int GetRowValue5(int row) const { return rowField(row, &RowExtras::value5); }
    void SetRowValue6(int row, int value) { setRowField(row, &RowExtras::value6, value); }
    int GetRowValue6(int row) const { return rowField(row, &RowExtras::value6); }
    void SetRowValue7(int row, int value) { setRowField(row, &RowExtras::value7, value); }
    int GetRowValue7(int row) const { return rowField(row, &RowExtras::value7); }
    void SetRowValue8(int row, int value) { setRowField(row, &RowExtras::value8, value); }
    int GetRowValue8(int row) const { return rowField(row, &RowExtras::value8); }
    void SetRowValue9(int row, int value) { setRowField(row, &RowExtras::value9, value); }
    int GetRowValue9(int row) const { return rowField(row, &RowExtras::value9); }
    void SetRowValue10(int row, int value) { setRowField(row, &RowExtras::value10, value); }
    int GetRowValue10(int row) const { return rowField(row, &RowExtras::value10); }
    void SetRowValue11(int row, int value) { setRowField(row, &RowExtras::value11, value); }
    int GetRowValue11(int row) const { return rowField(row, &RowExtras::value11); }
    void SetRowBox(int row, int a, int b, int c, int d);
    void GetRowBox(int row, int* box) const;
    void SetRowCode(int row, LPCTSTR text);
    CString GetRowCode(int row) const;
    void SetRowNote(int row, LPCTSTR text);
    void SetRowTag(int row, LPCTSTR text);
    void SetCellAlign(int row, int column, int format);
    int GetItemTextInto(int row, int column, LPTSTR buffer, int size) const {
        return CListCtrl::GetItemText(row, column, buffer, size);
    }

    // --- Looks, clicks and the rest -----------------------------------------------------------
    void SetGridColor(COLORREF color) { m_gridColor = color; }
    void EnableCellClickNotify2(BOOL enable) { m_cellClickNotify2 = enable; }
    void ClearClickColumns();
    int AddClickColumn(int column);
    int AddClickColumn2(int column);
    void ClearClickColumns2() { m_clickColumns2.clear(); }
    void SetSingleCheck(BOOL single) { m_singleCheck = single; }
    void SetLastCheckedRow(int row) { m_lastCheckedRow = row; }
    int GetRowHeight() const;
    // 1 counts up, 0 down (not below 0); sorting is refused while the count is above 0.
    void Lock(BOOL lock);
    void SetPrintText1(LPCTSTR text);
    void SetPrintText2(LPCTSTR text);
    void SetPrintText3(LPCTSTR text);
    LPCTSTR GetPrintText1() const { return m_printText1; }
    LPCTSTR GetPrintText2() const { return m_printText2; }
    LPCTSTR GetPrintText3() const { return m_printText3; }
    void SetPrintLabels(LPCTSTR label1, LPCTSTR label2);
    CString GetPrintLabel1() const { return m_printLabel1; }
    CString GetPrintLabel2() const { return m_printLabel2; }
    CString GetTitle() const { return m_title; }
    // Several sort keys at once (CXHeaderCtrl::SetSortKeys), then the sort.
    void SortByKeys(const int* columns, const int* directions, int count);
    CXHeaderCtrl& GetHeader() { return m_header; }

    // Kept for the owner; the control does not read them.
    void SetKeptValue(int index, int value);
    void SetKeptWord(WORD value) { m_keptWord = value; }
    void SetKeptBlock(const DWORD* block);

protected:
    void PreSubclassWindow() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSort(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOutput();
    afx_msg void OnParentCommand(UINT nID);
    afx_msg void OnSummary();
    afx_msg void OnRefresh();
    afx_msg void OnAskParent();
    DECLARE_MESSAGE_MAP()

private:
    // One cell: its colours, alignment, check box and the kept copy of its text.
    struct Cell {
        int textSet = 0;
        COLORREF textColor;
        COLORREF backColor;
        int check = -1;  // -1 no box, 0 unchecked, 1 checked
        int align = DT_RIGHT;
        CKeptCellText text;
    };
    static_assert(CKeptCellText::kMaxLength == kKeptTextSize - 1);
    // The values a row carries for its owner that the control itself never reads and few
    // windows give: made when a row is first given one; until then the getters answer these
    // initial values.
    struct RowExtras {
        int rowValue = 0;
        int rowData2 = 0;
        double numbers[3] = {};
        int integers[7] = {};
        float ratio = 0;
        int value5 = 0;
        int box[4] = {};
        int value6 = 0, value7 = 0, value8 = 2, value9 = 0, value10 = 0, value11 = 120;
        char code[20] = {};
        char note[66] = {};
        char tag[20] = {};
    };
    // A row's cells (one per column when it was inserted) and what the control reads of it;
    // the list item's data points at it, and the control owns it. The cells follow the record
    // in its one heap block (newRecord, deleteRecord).
    struct RowRecord {
        RowRecord() = default;
        RowRecord(const RowRecord&) = delete;  // a copy would leave the cells behind
        RowRecord& operator=(const RowRecord&) = delete;
        ~RowRecord() { delete extras; }
        int enabled = 1;   // 0 greys the row and makes clicks on it do nothing
        int position = 0;  // the row's index before the last sort
        int rowData = 0;
        int highlighted = 0;
        int dimmed = 0;
        int cellCount = 0;
        int longTexts = 0;  // whether a cell's text was ever kept in a block of its own
        RowExtras* extras = nullptr;
        Cell* cells() { return std::launder(reinterpret_cast<Cell*>(this + 1)); }
    };
    static_assert(alignof(Cell) <= alignof(RowRecord));
    // From a spare block where one of the size is kept.
    RowRecord* newRecord(int cells, COLORREF textColor, COLORREF backColor);
    // Destroys the record and its cells, leaving the block.
    static void destroyRecord(RowRecord* record);
    static void deleteRecord(RowRecord* record);
    void releaseSpareBlocks();

    // The sort's columns and every row's keys in them, read once before the rows are compared.
    struct SortPass;
    SortPass sortPass(const CXHeaderCtrl::SortState& sort);
    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM pass);

    // Remembers the row's record until the next message that could change the list's items:
    // a fill asks for the same row's record once per cell.
    RowRecord* recordOf(int row) const;
    RowRecord* itemRecord(int row) const;
    void rememberRecord(int row, RowRecord* record) const;
    int listViewInsert(LVITEM& item);
    BOOL listViewSetText(int row, int column, LPCTSTR text);
    static bool keepsRecords(UINT message);
    // A column added after the row was inserted has no cell in it.
    static Cell* cellIn(RowRecord* record, int column);
    Cell* cellOf(int row, int column) const { return cellIn(recordOf(row), column); }
    // A row-level field; outside the list or without record a getter answers the field's
    // initial value.
    template <typename T>
    void setRowField(int row, T RowRecord::*field, T value) {
        if (RowRecord* record = recordOf(row)) record->*field = value;
    }
    template <typename T>
    T rowField(int row, T RowRecord::*field) const {
        const RowRecord* record = recordOf(row);
        return record ? record->*field : RowRecord().*field;
    }
    template <typename T>
    void setRowField(int row, T RowExtras::*field, T value) {
        if (RowExtras* extras = extrasOf(row)) extras->*field = value;
    }
    template <typename T>
    T rowField(int row, T RowExtras::*field) const {
        const RowExtras* extras = givenExtras(row);
        return extras ? extras->*field : RowExtras().*field;
    }
    // The row's extras, made on first use; none outside the list or without record.
    RowExtras* extrasOf(int row);
    // The row's extras if it was ever given one.
    const RowExtras* givenExtras(int row) const;
    static size_t keptLength(LPCTSTR text) { return text ? strnlen(text, kKeptTextSize - 1) : 0; }
    // length is the text's; a longer one than the kept size is cut.
    static void keepText(RowRecord& record, Cell& cell, LPCTSTR text, size_t length);
    // A cell given its text, in the colours it is shown in; the text kept where texts are.
    void setCell(RowRecord& record, Cell& cell, LPCTSTR text, size_t length, COLORREF textColor,
                 COLORREF backColor) const;
    // An element of a row-level array; 0 outside the list, the record or the array.
    template <typename T, size_t N>
    void setRowElement(int row, T (RowExtras::*array)[N], int index, T value) {
        if (index < 0 || index >= static_cast<int>(N)) return;
        if (RowExtras* extras = extrasOf(row)) (extras->*array)[index] = value;
    }
    template <typename T, size_t N>
    T rowElement(int row, T (RowExtras::*array)[N], int index) const {
        const RowExtras* extras = givenExtras(row);
        return extras && index >= 0 && index < static_cast<int>(N) ? (extras->*array)[index] : T();
    }
    void freeRecord(int row);
    void freeRecords();
    void attachHeader();
    CRect cellRect(int row, int column) const;
    CRect rowRect(int row) const;
    void toggleCheck(int row);
    int rowAt(CPoint point);
    void paintBackground(CDC* pDC);
    void paintCell(CDC* pDC, int row, int column, COLORREF textColor, COLORREF backColor);
    void rowColors(int row, const RowRecord& record, bool firstSelectedOnly, COLORREF& text,
                   COLORREF& back) const;
    void drawGrid(CDC* pDC, const CRect& rect, int column);
    void drawKeptText(CDC* pDC, CRect rect, const Cell& cell, COLORREF text, COLORREF back,
                      bool selectFont);
    void createFont(int height);

    CXHeaderCtrl m_header;
    CImageList m_imageList;
    int m_headerSubclassed = 0;
    COLORREF m_gridColor = RGB(0x9C, 0x9C, 0x9C);
    int m_checkBoxes = 0;
    int m_cellClickNotify = 0;
    int m_cellClickNotify2 = 0;
    HWND m_owner = nullptr;
    int m_keepCellText = 0;
    CString m_title;
    int m_titleNumber = 0;
    std::vector<int> m_clickColumns;
    std::vector<int> m_clickColumns2;
    int m_singleCheck = 0;
    int m_lastCheckedRow = -1;
    CFont m_font;
    int m_lockCount = 0;
    CCriticalSection m_lock;
    int m_columnCount = 0;
    // The blocks of the rows the last DeleteAllRows emptied, for the next fill (a list is mostly
    // refilled to about the size it had): each for m_spareCells cells, the next one taken from
    // the back. They go with the window, or as the list is emptied again.
    std::vector<void*> m_spareBlocks;
    int m_spareCells = 0;
    mutable int m_rememberedRow = -1;
    mutable RowRecord* m_rememberedRecord = nullptr;
    char m_printText1[kKeptTextSize] = {};
    char m_printText2[kKeptTextSize] = {};
    char m_printText3[kKeptTextSize] = {};
    CString m_printLabel1;
    CString m_printLabel2;
    int m_exportDisabled = 0;
    int m_keptValues[5] = {};
    WORD m_keptWord = 0;
    DWORD m_keptBlock[49] = {};
};
