// The window operations of CWnd: thin wrappers over the window model.
#include <string>

#include "afx/gdi.h"
#include "afx/wnd.h"

namespace {

// The result may be a temporary object, so callers use it at once and do not store it.
CWnd* wrap(HWND hWnd) {
    return CWnd::FromHandle(hWnd);
}

}  // namespace

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}
// Returns before the message is handled, so the parameters must not point to locals of the caller.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

// --- Relations ------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const {
    // For a top-level popup the system returns the owner here, not a parent.
    return wrap(::GetParent(m_hWnd));
}
CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    return wrap(::SetParent(m_hWnd, AfxHandleOf(pWndNewParent)));
}
CWnd* CWnd::GetOwner() const {
    // A child window has no owner, so its parent stands in for one.
    return wrap(::GetWindow(m_hWnd, GW_OWNER) ? ::GetWindow(m_hWnd, GW_OWNER)
                                              : ::GetParent(m_hWnd));
}
CWnd* CWnd::GetTopLevelParent() const {
    // This climbs parents but not owners: an owned dialog is its own top level, not its owner's.
    return wrap(::GetAncestor(m_hWnd, GA_ROOT));
}
CWnd* CWnd::GetWindow(UINT nCmd) const {
    return wrap(::GetWindow(m_hWnd, nCmd));
}
CWnd* CWnd::GetDlgItem(int nID) const {
    return wrap(::GetDlgItem(m_hWnd, nID));
}
// Gives the bare handle without making a temporary object; *phWnd is null when there is no such
// control.
void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
    *phWnd = ::GetDlgItem(m_hWnd, nID);
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}
// The id that was replaced is returned.
int CWnd::SetDlgCtrlID(int nID) {
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, nID));
}
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    return ::IsChild(m_hWnd, AfxHandleOf(pWnd));
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return wrap(::GetNextDlgTabItem(m_hWnd, AfxHandleOf(pWndCtl), bPrevious));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return wrap(::GetNextDlgGroupItem(m_hWnd, AfxHandleOf(pWndCtl), bPrevious));
}

// --- State and text -------------------------------------------------------------------------

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}
BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

namespace {

// Bits are removed before others are added, so a bit named in both ends up set. Style 0x6 with
// remove 0x2 and add 0x8 becomes 0xC.
BOOL modifyLong(HWND hWnd, int index, DWORD remove, DWORD add, UINT flags) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(hWnd, index));
    const DWORD changed = (style & ~remove) | add;
    // FALSE means there was nothing to change; the window is not touched and the flags are not
    // applied.
    if (style == changed) return FALSE;
    ::SetWindowLongA(hWnd, index, static_cast<LONG>(changed));
    // The system caches frame data, so a style that alters the border shows only after a call with
    // SWP_FRAMECHANGED in flags. Size, position, order and activation stay as they are.
    if (flags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return modifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return modifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    ::SetWindowTextA(m_hWnd, lpszString);
}
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}
// The count passed includes the terminating zero: a text of 5 characters asks for 6. The reported
// length can exceed the real one, so ReleaseBuffer measures the text that actually arrived.
void CWnd::GetWindowText(CString& rString) const {
    const int length = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(length), length + 1);
    rString.ReleaseBuffer();
}
int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}
int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return static_cast<int>(::GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount));
}
int CWnd::GetDlgItemText(int nID, CString& rString) const {
    // Emptied first, so a missing control yields an empty string and 0 rather than the string's
    // old content.
    rString.Empty();
    if (HWND item = ::GetDlgItem(m_hWnd, nID)) wrap(item)->GetWindowText(rString);
    return rString.GetLength();
}
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}
// 0 is also returned when the text is not a number; lpTrans tells the two cases apart.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}
UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}
// Checks one button and clears the others whose ids lie between the first and last, so a group
// needs consecutive ids.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}
// The control does not take ownership: the font must live as long as the control uses it. A null
// pFont brings back the system font.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}
CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

// Returns the icon that was set before, or null, so the caller can put it back or free it.
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const {
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL));
}

// --- Geometry -------------------------------------------------------------------------------

void CWnd::GetWindowRect(LPRECT lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}
void CWnd::GetClientRect(LPRECT lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    ::ScreenToClient(m_hWnd, lpPoint);
}
// left and top, like right and bottom, lie side by side in a RECT, so each corner can be converted
// in place as a POINT.
void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    ::ClientToScreen(m_hWnd, lpPoint);
}
void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, AfxHandleOf(pwndTo), lpPoint, nCount);
}
// The rectangle goes over as two points in one call, top left and bottom right.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, AfxHandleOf(pwndTo), reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    // Corners become a size: left 10, top 20, right 110, bottom 70 give a width of 100 and a
    // height of 50.
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, bRepaint);
}
// These four carry special z-order values instead of real windows, for use as the pWndInsertAfter
// argument of SetWindowPos.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // A null pWndInsertAfter equals HWND_TOP, so the window moves to the top unless nFlags
    // contains SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy,
                          nFlags);
}
void CWnd::BringWindowToTop() {
    ::BringWindowToTop(m_hWnd);
}
// Centres over the given window, else over the parent or owner, else on the primary screen.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
    RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (center) ::GetWindowRect(center, &area);
    RECT mine;
    ::GetWindowRect(m_hWnd, &mine);
    // Half the spare room goes on each side: an area from 100 to 900 and a window 300 wide give
    // 100 + (800 - 300) / 2 = 350. A window larger than the area starts before its edge.
    POINT topLeft{area.left + ((area.right - area.left) - (mine.right - mine.left)) / 2,
                  area.top + ((area.bottom - area.top) - (mine.bottom - mine.top)) / 2};
    // Child windows are positioned in the parent's client coordinates. A popup also gets a handle
    // here, its owner's, but is placed in screen coordinates, hence the style test.
    if (HWND parent = ::GetParent(m_hWnd); parent && (GetStyle() & WS_CHILD))
        ::ScreenToClient(parent, &topLeft);
    ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- Focus, painting, timers ----------------------------------------------------------------

CWnd* CWnd::SetFocus() {
    // Returns the window that had the focus before, so the caller can give it back.
    return wrap(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus() {
    return wrap(::GetFocus());
}
CWnd* CWnd::SetCapture() {
    return wrap(::SetCapture(m_hWnd));
}
CWnd* CWnd::GetCapture() {
    return wrap(::GetCapture());
}
// Marks the whole client area for repainting; the painting itself waits for the next WM_PAINT.
void CWnd::Invalidate(BOOL bErase) {
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}
void CWnd::ValidateRect(LPCRECT lpRect) {
    ::ValidateRect(m_hWnd, lpRect);
}
// Sends WM_PAINT at once if part of the window is marked, instead of waiting for the message queue
// to run empty.
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}
// Switching redraw back on does not repaint what changed meanwhile; follow it with Invalidate or
// RedrawWindow.
void CWnd::SetRedraw(BOOL bRedraw) {
    SendMessage(WM_SETREDRAW, bRedraw);
}
// Pair it with ReleaseDC on the same window; the CDC returned may be a temporary object that does
// not release the context itself.
CDC* CWnd::GetDC() {
    return CDC::FromHandle(::GetDC(m_hWnd));
}
CDC* CWnd::GetWindowDC() {
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}
int CWnd::ReleaseDC(CDC* pDC) {
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}
// With a null lpfnTimer the ticks arrive as WM_TIMER. Reusing an id that is already running on
// this window replaces that timer.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}
int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption, nType);
}

// Writes the text only when it differs, which avoids flicker, a lost caret position and a needless
// change notification. A null lpszNew counts as empty text.
void AfxSetWindowText(HWND hWndCtrl, LPCTSTR lpszNew) {
    const std::string wanted = lpszNew ? lpszNew : "";
    const int length = ::GetWindowTextLengthA(hWndCtrl);
    std::string current(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(hWndCtrl, current.data(), length + 1);
    // The place for the terminating zero is cut off before comparing; otherwise "abc" would be
    // held as four characters and never equal the wanted three.
    current.resize(static_cast<size_t>(length));
    if (current != wanted) ::SetWindowTextA(hWndCtrl, wanted.c_str());
}
