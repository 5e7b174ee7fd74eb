// Wrappers of the list view, its header and image lists. Each window class is a CWnd whose
// operations send the control's own messages.
#pragma once

#include "afx/cstring.h"
#include "afx/gdi.h"
#include "afx/runtime_class.h"
#include "afx/wnd.h"
#include "win32/commctrl.h"

// Wraps three common controls in C++ objects whose calls go to the control or image list behind
// them. CImageList holds a handle that its destructor gives to DeleteImageList, while the header
// and list classes add no fields to CWnd, so rows, columns and order live in the control. An
// object needs Create or an attached handle before its other operations have anything to act on. A
// list reaches its header through GetHeaderCtrl and takes its pictures through SetImageList.
class CImageList {
public:
    CImageList() = default;
    // Two objects with one handle would both delete it in their destructors, so copying is barred.
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    virtual ~CImageList() { DeleteImageList(); }

    HIMAGELIST m_hImageList = nullptr;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST hImageList);
    // Releases the handle from the object; without this call the destructor deletes an attached
    // list just like a created one.
    HIMAGELIST Detach();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int GetImageCount() const;
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
};

class CHeaderCtrl : public CWnd {
public:
    DECLARE_DYNAMIC(CHeaderCtrl)

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetItemCount() const;
    int InsertItem(int nPos, HDITEM* phdi);
    BOOL DeleteItem(int nPos);
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    // Order is the position on screen, index the item's own number; they differ once columns have
    // been dragged.
    int OrderToIndex(int nOrder) const;
    BOOL Layout(HDLAYOUT* pHeaderLayout);
    // The previous list, as a temporary wrapper.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;

    // The owner-draw items' painting; the default draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // --- Columns ------------------------------------------------------------------------------
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    // The -1 defaults lie outside the usual widths and subitem numbers, and stand for a value not
    // given.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT,
                     int nWidth = -1, int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    CHeaderCtrl* GetHeaderCtrl() const;

    // --- Rows ---------------------------------------------------------------------------------
    int GetItemCount() const;
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    // Later rows move up by one: after row 2 goes, old row 3 is row 2, so delete several from the
    // bottom up.
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const;
    // Only bits in nMask change: state 0 with mask LVIS_SELECTED deselects the row and leaves its
    // focus alone.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    // The search starts after nItem, so pass -1 first, then each result, until -1 comes back.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LPLVHITTESTINFO pInfo);
    // The callback receives the rows' item data, not their indices, so set that data before
    // sorting.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;

    // --- Looks --------------------------------------------------------------------------------
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
};
