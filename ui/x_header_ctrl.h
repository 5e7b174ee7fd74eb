// The report list's header: paints its titles through a memory context with the sort mark
// (a red triangle up for ascending, a green one down for descending) and, when several keys
// sort, each key's priority in blue; holds the sort state that the list's comparison reads;
// asks the list to sort (UM_LISTSORT) when a title is clicked, and refuses further clicks
// until the list has done so.
#pragma once

#include <afxcmn.h>

#include <array>
#include <vector>

class CReportListCtrl;

class CXHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNCREATE(CXHeaderCtrl)

public:
    static constexpr int kMaxColumns = 40;
    enum ColumnType { kTypeInteger = 1, kTypeText = 2, kTypeDecimal = 3 };
    enum Direction { kAscending = 1, kDescending = 2, kKeyAscending = 3, kKeyDescending = 4 };

    // What the comparison reads: one column and direction, or (multiColumn) a list of keys.
    struct SortState {
        int multiColumn;
        int keyCount;
        int sortColumn;
        int keys[kMaxColumns];
        int colValue1[kMaxColumns];
        int colValue2[kMaxColumns];
        int colValue3[kMaxColumns];
        int colType[kMaxColumns];
        int priority[kMaxColumns];
        int inSort[kMaxColumns];
        int direction[kMaxColumns];
        int sortDirection;
        CReportListCtrl* list;
    };

    CXHeaderCtrl();
    ~CXHeaderCtrl() override;

    void SetBackColor(COLORREF color);
    void SetTextColor(COLORREF color);
    // Type 1 or 3 stands, any other is text; a column beyond the items is ignored.
    void SetColumnSort(int column, int type, int value1, int value2, int value3);
    CFont* GetFont() { return &m_font; }
    // Sorts by one column at once (the request is posted to the list).
    void SetSortColumn(int column, int direction);
    void ClearSortColumn();
    int ResetSortState();
    // Several keys in priority order, each with kKeyAscending or kKeyDescending; count 0 goes
    // back to single-column mode. Keys beyond kMaxColumns are dropped.
    void SetSortKeys(const int* columns, const int* directions, int count);
    int GetColumnType(int column) const;
    BOOL ColumnArgDiffers(int column, int value) const;
    BOOL HasColumnArg(int value) const;
    int GetColumnArg2(int column) const;
    int GetColumnArg3(int column) const;
    // 1 text margin, 2 two 16-bit values kept for the owner, 3 layout widening, 4 a value kept
    // for the owner; 0 for any other.
    BOOL SetMetric(int which, int value);
    void SetListWindow(HWND list) { m_listWindow = list; }
    void SetNotifyWindow(HWND owner) { m_ownerWindow = owner; }
    void EnableMenu(BOOL enable) { m_menuEnabled = enable; }
    void SetBusy(BOOL busy) { m_busy = busy; }
    BOOL IsBusy() const { return m_busy; }
    void SetHeaderFontHeight(int height);
    void ApplyFont(int value);
    void RemoveAllItems();
    BOOL DeleteItemAt(int index);
    void SetOwnerValue(int value) { m_ownerValue = value; }

    SortState& GetSortState() { return m_sort; }
    const std::vector<std::array<int, 4>>& GetColumnRecords() const { return m_columnRecords; }

    // Answers the width drawn.
    virtual int DrawItemText(CDC* pDC, CRect rect, const HDITEM& item);
    int DrawItemImage(CDC* pDC, CRect rect, const HDITEM& item, BOOL rightAligned);
    int DrawItemBitmap(CDC* pDC, CRect rect, HBITMAP bitmap, CSize size, BOOL rightAligned);

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void DrawHeader(CDC* pDC);

    afx_msg LRESULT OnInsertItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnHeaderMenuCommand();
    DECLARE_MESSAGE_MAP()

private:
    void drawSortMark(CDC* pDC, const CRect& rect, int q, bool up);
    void restoreSystemColors();
    void createFont(int height);

    int m_doubleBuffer = 1;
    int m_textMargin = 0;
    CSize m_imageSize{0, 0};
    int m_widenLayout = 0;
    std::vector<std::array<int, 4>> m_columnRecords;
    COLORREF m_highlightColor;
    COLORREF m_shadowColor;
    COLORREF m_backColor;
    COLORREF m_textColor;
    int m_busy = 0;
    SortState m_sort;
    HWND m_listWindow = nullptr;
    HWND m_ownerWindow = nullptr;
    int m_menuEnabled = 0;
    CFont m_font;
    // Kept for the owner; the header does not read them.
    WORD m_metricLow = 0;
    WORD m_metricHigh = 0;
    int m_metric4 = 0;
    int m_fontValue = 0;
    int m_ownerValue = 0;
};
