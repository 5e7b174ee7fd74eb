/*
 * Wraps the common controls' image list, header and list view. The header and list view methods
 * turn their arguments into a window message, send it to the control and return its answer, so
 * they keep no copy of the control's items. Image list handles that come back from a control pass
 * through wrapperOf, which hands out one shared wrapper per handle. CImageList itself holds a
 * single handle, which Attach fills and Detach empties.
 */
#include "afx/list_controls.h"

#include "afx/gdi.h"
#include "control_messages.h"

#include <map>

using mfc::PointerParam;
using mfc::Send;

namespace {

// Image lists handed back by a control: wrappers kept until the module unloads. They only
// name the control's list, so they let go of it instead of destroying it.
class ImageListWrappers {
public:
    ImageListWrappers() = default;
    ImageListWrappers(const ImageListWrappers&) = delete;
    ImageListWrappers& operator=(const ImageListWrappers&) = delete;
    ~ImageListWrappers() {
        for (auto& [list, wrapper] : m_wrappers) {
            wrapper->Detach();
            delete wrapper;
        }
    }

    CImageList* Of(HIMAGELIST list) {
        // operator[] adds a null entry for a handle seen for the first time, and w refers to that
        // entry, so the assignment below stores the new wrapper in the map. Later calls with the
        // same handle return the same pointer.
        CImageList*& w = m_wrappers[list];
        if (!w) {
            w = new CImageList;
            w->m_hImageList = list;
        }
        return w;
    }

private:
    std::map<HIMAGELIST, CImageList*> m_wrappers;
};

// Callers must not delete the result, as the map deletes it at unload. A null handle, the
// control's answer when it has no image list, gives null and does not reach the map.
CImageList* wrapperOf(HIMAGELIST list) {
    if (!list) return nullptr;
    static ImageListWrappers wrappers;
    return wrappers.Of(list);
}

}  // namespace

// --- Image list -------------------------------------------------------------------------------

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}
BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    // Detach clears the handle before the list is destroyed, so the object is not left with a dead
    // handle and a second call returns FALSE.
    return ImageList_Destroy(Detach());
}
BOOL CImageList::Attach(HIMAGELIST hImageList) {
    // A held list is not replaced: the call fails until Detach or DeleteImageList has emptied the
    // object.
    if (m_hImageList || !hImageList) return FALSE;
    m_hImageList = hImageList;
    return TRUE;
}
HIMAGELIST CImageList::Detach() {
    const HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
    return ImageList_Add(m_hImageList, pbmImage ? static_cast<HBITMAP>(*pbmImage) : nullptr,
                         pbmMask ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}
int CImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_hImageList);
}
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}
BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
    return ImageList_Draw(m_hImageList, nImage, pDC ? pDC->GetSafeHdc() : nullptr, pt.x, pt.y,
                          nStyle);
}

// --- Header -----------------------------------------------------------------------------------

const CRuntimeClass CHeaderCtrl::classCHeaderCtrl = {"CHeaderCtrl", sizeof(CHeaderCtrl), 0xFFFF,
                                                     nullptr, nullptr};
const CRuntimeClass* CHeaderCtrl::GetRuntimeClass() const {
    return &classCHeaderCtrl;
}

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_HEADERA, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CHeaderCtrl::GetItemCount() const {
    return Send<int>(this, HDM_GETITEMCOUNT);
}
int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi) {
    return Send<int>(this, HDM_INSERTITEMA, static_cast<WPARAM>(nPos), PointerParam(phdi));
}
BOOL CHeaderCtrl::DeleteItem(int nPos) {
    return Send<BOOL>(this, HDM_DELETEITEM, static_cast<WPARAM>(nPos));
}
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const {
    return Send<BOOL>(this, HDM_GETITEMA, static_cast<WPARAM>(nPos), PointerParam(pHeaderItem));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem) {
    return Send<BOOL>(this, HDM_SETITEMA, static_cast<WPARAM>(nPos), PointerParam(pHeaderItem));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return Send<BOOL>(this, HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), PointerParam(lpRect));
}
int CHeaderCtrl::OrderToIndex(int nOrder) const {
    // Order counts the columns from left to right as shown, which differs from their indexes once
    // the user has dragged one elsewhere.
    return Send<int>(this, HDM_ORDERTOINDEX, static_cast<WPARAM>(nOrder));
}
BOOL CHeaderCtrl::Layout(HDLAYOUT* pHeaderLayout) {
    return Send<BOOL>(this, HDM_LAYOUT, 0, PointerParam(pHeaderLayout));
}
CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList) {
    // The message returns the list used before, so the caller gets the old list's wrapper, or null
    // if there was none. A null pImageList leaves the control without a list.
    return wrapperOf(Send<HIMAGELIST>(
        this, HDM_SETIMAGELIST, 0, PointerParam(pImageList ? pImageList->m_hImageList : nullptr)));
}
CImageList* CHeaderCtrl::GetImageList() const {
    return wrapperOf(Send<HIMAGELIST>(this, HDM_GETIMAGELIST));
}
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// --- List view --------------------------------------------------------------------------------

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn) {
    return Send<int>(this, LVM_INSERTCOLUMNA, static_cast<WPARAM>(nCol), PointerParam(pColumn));
}
// A value of -1 for nWidth or nSubItem means not given: the field's mask bit stays clear, so the
// control ignores the field. With nWidth 80 and nSubItem -1 the mask is text, format and width.
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth,
                            int nSubItem) {
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = const_cast<LPSTR>(lpszColumnHeading);
    column.fmt = nFormat;
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}
BOOL CListCtrl::DeleteColumn(int nCol) {
    return Send<BOOL>(this, LVM_DELETECOLUMN, static_cast<WPARAM>(nCol));
}
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
    return Send<BOOL>(this, LVM_GETCOLUMNA, static_cast<WPARAM>(nCol), PointerParam(pColumn));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn) {
    return Send<BOOL>(this, LVM_SETCOLUMNA, static_cast<WPARAM>(nCol), PointerParam(pColumn));
}
int CListCtrl::GetColumnWidth(int nCol) const {
    return Send<int>(this, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol));
}
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    // The width travels in the low 16 bits, so the autosize value -1 is sent as 0xFFFF.
    return Send<BOOL>(this, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0));
}
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    return static_cast<CHeaderCtrl*>(CWnd::FromHandle(Send<HWND>(this, LVM_GETHEADER)));
}

int CListCtrl::GetItemCount() const {
    return Send<int>(this, LVM_GETITEMCOUNT);
}
int CListCtrl::InsertItem(const LVITEM* pItem) {
    return Send<int>(this, LVM_INSERTITEMA, 0, PointerParam(pItem));
}
// Returns the index the item really got, which in a sorted list can differ from nItem, or -1 on
// failure.
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&item);
}
BOOL CListCtrl::DeleteItem(int nItem) {
    return Send<BOOL>(this, LVM_DELETEITEM, static_cast<WPARAM>(nItem));
}
BOOL CListCtrl::DeleteAllItems() {
    return Send<BOOL>(this, LVM_DELETEALLITEMS);
}
BOOL CListCtrl::GetItem(LVITEM* pItem) const {
    return Send<BOOL>(this, LVM_GETITEMA, 0, PointerParam(pItem));
}
BOOL CListCtrl::SetItem(const LVITEM* pItem) {
    return Send<BOOL>(this, LVM_SETITEMA, 0, PointerParam(pItem));
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    // The row goes in the message's WPARAM and this message needs no mask, so only the subitem and
    // the text are filled in. Subitem 0 is the item's own label.
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return Send<BOOL>(this, LVM_SETITEMTEXTA, static_cast<WPARAM>(nItem), PointerParam(&item));
}
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const {
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return Send<int>(this, LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), PointerParam(&item));
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // Grows the buffer until the text fits, as the framework does.
    for (int size = 256;; size *= 2) {
        CString text;
        const int n = GetItemText(nItem, nSubItem, text.GetBuffer(size), size);
        text.ReleaseBuffer(n);
        // A result of size - 1 may be an exact fit or a cut-off text, so it is tried again. A text
        // of 255 characters fills the first buffer of 256 and returns 255, which is not below 255;
        // the round with 512 returns 255 again, and that is accepted.
        if (n < size - 1) return text;
    }
}
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // A result of 0 stands for a failed read as well as for a stored 0; callers that must tell
    // them apart use GetItem.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEM item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return Send<UINT>(this, LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask);
}
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEM item{};
    // Only the bits in nMask change. To clear a bit, name it in nMask and leave it out of nState:
    // LVIS_SELECTED as nMask with nState 0 deselects the item. An nItem of -1 applies the change
    // to all items.
    item.state = nState;
    item.stateMask = nMask;
    return Send<BOOL>(this, LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), PointerParam(&item));
}
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    // The search starts after nItem, which is not itself checked, so -1 includes the first item. A
    // loop over the selection passes each result back in until -1 comes out.
    return Send<int>(this, LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0));
}
UINT CListCtrl::GetSelectedCount() const {
    return Send<UINT>(this, LVM_GETSELECTEDCOUNT);
}
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    if (!lpRect) return FALSE;
    // The control reads the wanted part of the item from left before it writes the rectangle over
    // it.
    lpRect->left = static_cast<LONG>(nCode);
    return Send<BOOL>(this, LVM_GETITEMRECT, static_cast<WPARAM>(nItem), PointerParam(lpRect));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
    // The message takes its input in the result rectangle: the area in left, the subitem in top. A
    // local one is used so that ref changes only on success.
    RECT r{nArea, iSubItem, 0, 0};
    const BOOL done =
        Send<BOOL>(this, LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), PointerParam(&r));
    if (done) ref = r;
    return done;
}
int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const {
    return Send<int>(this, LVM_HITTEST, 0, PointerParam(pHitTestInfo));
}
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO info{};
    info.pt = pt;
    // The control writes the flags into info as well as returning the row, which is -1 when no
    // item lies at the point.
    const int row = HitTest(&info);
    if (pFlags) *pFlags = info.flags;
    return row;
}
int CListCtrl::SubItemHitTest(LPLVHITTESTINFO pInfo) {
    return Send<int>(this, LVM_SUBITEMHITTEST, 0, PointerParam(pInfo));
}
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
    // The control hands dwData to pfnCompare unchanged, along with the lParam values of the two
    // items, not their indexes. The comparison can therefore tell items apart only by the data
    // stored with them, as by SetItemData.
    return Send<BOOL>(this, LVM_SORTITEMS, static_cast<WPARAM>(dwData),
                      reinterpret_cast<LPARAM>(pfnCompare));
}
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    return Send<BOOL>(this, LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast);
}
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return Send<BOOL>(this, LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK);
}
int CListCtrl::GetTopIndex() const {
    return Send<int>(this, LVM_GETTOPINDEX);
}
int CListCtrl::GetCountPerPage() const {
    return Send<int>(this, LVM_GETCOUNTPERPAGE);
}

COLORREF CListCtrl::GetBkColor() const {
    return Send<COLORREF>(this, LVM_GETBKCOLOR);
}
BOOL CListCtrl::SetBkColor(COLORREF cr) {
    return Send<BOOL>(this, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr));
}
COLORREF CListCtrl::GetTextColor() const {
    return Send<COLORREF>(this, LVM_GETTEXTCOLOR);
}
BOOL CListCtrl::SetTextColor(COLORREF cr) {
    return Send<BOOL>(this, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr));
}
DWORD CListCtrl::GetExtendedStyle() const {
    return Send<DWORD>(this, LVM_GETEXTENDEDLISTVIEWSTYLE);
}
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    // A WPARAM of 0 means no mask, so the whole extended style is replaced. To add one flag,
    // combine it with GetExtendedStyle first. The previous style is returned.
    return Send<DWORD>(this, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle));
}
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    return wrapperOf(
        Send<HIMAGELIST>(this, LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                         PointerParam(pImageList ? pImageList->m_hImageList : nullptr)));
}
CImageList* CListCtrl::GetImageList(int nImageListType) const {
    return wrapperOf(Send<HIMAGELIST>(this, LVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType)));
}
