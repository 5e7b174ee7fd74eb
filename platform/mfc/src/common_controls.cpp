/*
 * Wraps the date picker, tab, up-down and tooltip controls: a method packs its arguments as the
 * control's message expects, sends it and converts the answer. The objects keep no copy of the
 * control's state here, so the window must exist before the calls mean anything. Most date values
 * pass through the shared picker helpers, while ranges are converted in place. Tooltip calls that
 * name a tool share toolOf, so that a tool is identified the same way when added, changed and
 * removed.
 */
#include "afx/common_controls.h"

#include "control_messages.h"
#include "date_picker_values.h"

using mfc::PointerParam;
using mfc::Send;

// --- Date-time picker -------------------------------------------------------------------------

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(DATETIMEPICK_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}
DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
    return mfc::GetPickerTime(m_hWnd, pTimeDest);
}
DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const {
    return mfc::GetPickerTime(m_hWnd, timeDest);
}
BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const {
    return mfc::GetPickerTime(m_hWnd, timeDest);
}
BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME pTimeNew) {
    // A null time puts the picker in its "no date" state, which the control accepts only with the
    // DTS_SHOWNONE style.
    return Send<BOOL>(this, DTM_SETSYSTEMTIME, pTimeNew ? GDT_VALID : GDT_NONE,
                      PointerParam(pTimeNew));
}
BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew) {
    return mfc::SetPickerTime(m_hWnd, pTimeNew);
}
BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew) {
    return mfc::SetPickerTime(m_hWnd, timeNew);
}
BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange) {
    SYSTEMTIME limits[2] = {};
    DWORD which = 0;
    // A limit counts only if it is given, valid and convertible. Otherwise its flag stays clear
    // and the control does not read the zeroed entry as a date.
    if (pMinRange && pMinRange->GetStatus() == COleDateTime::valid &&
        pMinRange->GetAsSystemTime(limits[0]))
        which |= GDTR_MIN;
    if (pMaxRange && pMaxRange->GetStatus() == COleDateTime::valid &&
        pMaxRange->GetAsSystemTime(limits[1]))
        which |= GDTR_MAX;
    return Send<BOOL>(this, DTM_SETRANGE, which, PointerParam(limits));
}
BOOL CDateTimeCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange) {
    SYSTEMTIME limits[2] = {};
    DWORD which = 0;
    // CTime is asked for no status here; the conversion alone decides whether the limit is used.
    if (pMinRange && pMinRange->GetAsSystemTime(limits[0])) which |= GDTR_MIN;
    if (pMaxRange && pMaxRange->GetAsSystemTime(limits[1])) which |= GDTR_MAX;
    return Send<BOOL>(this, DTM_SETRANGE, which, PointerParam(limits));
}
DWORD CDateTimeCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const {
    SYSTEMTIME limits[2] = {};
    const DWORD which = Send<DWORD>(this, DTM_GETRANGE, 0, PointerParam(limits));
    // A limit that is not set leaves the caller's object untouched, so the returned flags must be
    // checked before either value is used.
    if (pMinRange && (which & GDTR_MIN)) *pMinRange = COleDateTime(limits[0]);
    if (pMaxRange && (which & GDTR_MAX)) *pMaxRange = COleDateTime(limits[1]);
    return which;
}
DWORD CDateTimeCtrl::GetRange(CTime* pMinRange, CTime* pMaxRange) const {
    SYSTEMTIME limits[2] = {};
    const DWORD which = Send<DWORD>(this, DTM_GETRANGE, 0, PointerParam(limits));
    if (pMinRange && (which & GDTR_MIN)) *pMinRange = CTime(limits[0]);
    if (pMaxRange && (which & GDTR_MAX)) *pMaxRange = CTime(limits[1]);
    return which;
}
BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat) {
    // A null format returns the control to its default one.
    return Send<BOOL>(this, DTM_SETFORMATA, 0, PointerParam(pstrFormat));
}
CWnd* CDateTimeCtrl::GetMonthCalCtrl() const {
    // The calendar exists only while it is dropped down; at other times the result is null. The
    // object may be a temporary one, so it must not be kept beyond the current message.
    return CWnd::FromHandle(Send<HWND>(this, DTM_GETMONTHCAL));
}

// --- Tab control ------------------------------------------------------------------------------

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TABCONTROLA, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CTabCtrl::GetItemCount() const {
    return Send<int>(this, TCM_GETITEMCOUNT);
}
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const {
    // The caller sets the item's mask first, and for text also supplies the buffer and its size;
    // the control fills in only what the mask asks for.
    return Send<BOOL>(this, TCM_GETITEMA, static_cast<WPARAM>(nItem), PointerParam(pTabCtrlItem));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) {
    return Send<BOOL>(this, TCM_SETITEMA, static_cast<WPARAM>(nItem), PointerParam(pTabCtrlItem));
}
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) {
    return Send<LONG>(this, TCM_INSERTITEMA, static_cast<WPARAM>(nItem),
                      PointerParam(pTabCtrlItem));
}
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    TCITEM item{};
    item.mask = TCIF_TEXT;
    // The structure also serves for reading text back, so its pointer is not const; inserting only
    // reads the string.
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(nItem, &item);
}
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}
BOOL CTabCtrl::DeleteItem(int nItem) {
    return Send<BOOL>(this, TCM_DELETEITEM, static_cast<WPARAM>(nItem));
}
BOOL CTabCtrl::DeleteAllItems() {
    return Send<BOOL>(this, TCM_DELETEALLITEMS);
}
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return Send<BOOL>(this, TCM_GETITEMRECT, static_cast<WPARAM>(nItem), PointerParam(lpRect));
}
int CTabCtrl::GetCurSel() const {
    return Send<int>(this, TCM_GETCURSEL);
}
int CTabCtrl::SetCurSel(int nItem) {
    // Gives the previous selection, or -1. The control sends no selection-change notice for this
    // message, so the caller must switch the visible page itself.
    return Send<int>(this, TCM_SETCURSEL, static_cast<WPARAM>(nItem));
}
int CTabCtrl::GetRowCount() const {
    return Send<int>(this, TCM_GETROWCOUNT);
}

// --- Up-down ----------------------------------------------------------------------------------

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(UPDOWN_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) {
    // The upper limit goes in the low word and the lower in the high word: -5 to 5 is sent as
    // 0xFFFB0005.
    Send(this, UDM_SETRANGE, 0, MAKELONG(static_cast<WORD>(nUpper), static_cast<WORD>(nLower)));
}
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    Send(this, UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
DWORD CSpinButtonCtrl::GetRange() const {
    return Send<DWORD>(this, UDM_GETRANGE);
}
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    const DWORD range = GetRange();
    // The cast to short restores the sign: a high word of 0xFFFB is 65531 as it stands, but -5 as
    // a short.
    lower = static_cast<short>(HIWORD(range));
    upper = static_cast<short>(LOWORD(range));
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    // Both parameters carry addresses the control writes to, the lower limit's in wParam.
    Send(this, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), PointerParam(&upper));
}
int CSpinButtonCtrl::SetPos(int nPos) {
    // Only 16 bits of the position travel, so 70000 would arrive as 4464; SetPos32 takes the full
    // range. The result is the previous position, narrowed to short to keep its sign.
    return Send<short>(this, UDM_SETPOS, 0, MAKELONG(static_cast<WORD>(nPos), 0));
}
int CSpinButtonCtrl::SetPos32(int nPos) {
    return Send<int>(this, UDM_SETPOS32, 0, nPos);
}
int CSpinButtonCtrl::GetPos() const {
    return Send<int>(this, UDM_GETPOS);
}
int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const {
    // The flag becomes nonzero when the position could not be read, which the returned number
    // alone does not show.
    return Send<int>(this, UDM_GETPOS32, 0, PointerParam(lpbError));
}

// --- Tooltip ----------------------------------------------------------------------------------

namespace {

// The tool as the tooltip knows it: the window itself, or an area of it by id.
TOOLINFOA toolOf(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    const HWND window = AfxHandleOf(pWnd);
    if (nIDTool == 0) {
        info.hwnd = ::GetParent(window);
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(window);
    } else {
        info.hwnd = window;
        info.uId = nIDTool;
    }
    return info;
}

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    // As the tip is a popup, the parent window given here becomes its owner.
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, AfxHandleOf(pParentWnd), nullptr);
}
void CToolTipCtrl::Activate(BOOL bActivate) {
    Send(this, TTM_ACTIVATE, static_cast<WPARAM>(bActivate));
}
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFOA info = toolOf(pWnd, nIDTool);
    // The rectangle, in client coordinates, matters only for a tool with its own id; left zeroed
    // it is empty and no point falls inside it. For a whole window the control ignores it.
    if (lpRectTool) info.rect = *lpRectTool;
    info.lpszText = const_cast<LPSTR>(lpszText);
    return Send<BOOL>(this, TTM_ADDTOOLA, 0, PointerParam(&info));
}
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFOA info = toolOf(pWnd, nIDTool);
    if (lpRectTool) info.rect = *lpRectTool;
    info.hinst = AfxGetResourceHandle();
    // The pointer here holds a string resource id, not an address, so hinst must name the module
    // to load it from.
    info.lpszText = MAKEINTRESOURCEA(nIDText);
    return Send<BOOL>(this, TTM_ADDTOOLA, 0, PointerParam(&info));
}
void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    // For a whole window the parent is looked up again, so the tool has to be removed while the
    // window still exists and has the parent it was added under.
    TOOLINFOA info = toolOf(pWnd, nIDTool);
    Send(this, TTM_DELTOOLA, 0, PointerParam(&info));
}
void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA info = toolOf(pWnd, nIDTool);
    info.lpszText = const_cast<LPSTR>(lpszText);
    Send(this, TTM_UPDATETIPTEXTA, 0, PointerParam(&info));
}
int CToolTipCtrl::GetToolCount() const {
    return Send<int>(this, TTM_GETTOOLCOUNT);
}
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    // toolOf does not set TTF_SUBCLASS, so the tip sees no mouse messages of its tools by itself.
    // They must be relayed here, usually from PreTranslateMessage, or no tip appears.
    Send(this, TTM_RELAYEVENT, 0, PointerParam(lpMsg));
}
void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    // TTDT_AUTOMATIC derives all three delays from the one value: 500 gives 500 ms before the tip
    // shows, 5000 ms on display and 100 ms between tools.
    Send(this, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELONG(static_cast<WORD>(nDelay), 0));
}
void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) {
    // dwDuration selects which delay to set, a TTDT_ value, and iTime is the time in milliseconds.
    // Only the low 16 bits of it are sent, so 65536 would become 0.
    Send(this, TTM_SETDELAYTIME, dwDuration, MAKELONG(static_cast<WORD>(iTime), 0));
}
int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const {
    return Send<int>(this, TTM_GETDELAYTIME, dwDuration);
}
void CToolTipCtrl::SetTipBkColor(COLORREF clr) {
    Send(this, TTM_SETTIPBKCOLOR, clr);
}
void CToolTipCtrl::SetTipTextColor(COLORREF clr) {
    Send(this, TTM_SETTIPTEXTCOLOR, clr);
}
COLORREF CToolTipCtrl::GetTipBkColor() const {
    return Send<COLORREF>(this, TTM_GETTIPBKCOLOR);
}
COLORREF CToolTipCtrl::GetTipTextColor() const {
    return Send<COLORREF>(this, TTM_GETTIPTEXTCOLOR);
}
int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    // Setting a width is what allows a tip more than one line; -1 turns wrapping off again. The
    // result is the previous width.
    return Send<int>(this, TTM_SETMAXTIPWIDTH, 0, iWidth);
}
int CToolTipCtrl::GetMaxTipWidth() const {
    return Send<int>(this, TTM_GETMAXTIPWIDTH);
}
