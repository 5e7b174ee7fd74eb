// How a window object handles a message: its message map first, reflection of control
// notifications to the control that sent them, then the window's default procedure.
#include "afx/gdi.h"
#include "afx/wnd.h"
#include "message_entry_cache.h"
#include "thread_state.h"

namespace {

template <class Pointer>
Pointer paramAs(LPARAM lParam) {
    return reinterpret_cast<Pointer>(lParam);
}

// The null test matters: the lockout window is null while no exchange runs, and a null hWnd would
// otherwise count as locked.
bool exchangingData(HWND hWnd) {
    return hWnd && mfc::CurrentThreadState().lockoutNotifyWindow == hWnd;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

BOOL CWnd::PreTranslateMessage(MSG*) {
    // FALSE lets the walk go on to the parent window.
    return FALSE;
}

// Offers the message to the target window first and then to each parent in turn, until one of them
// returns TRUE. Windows without an attached object are stepped over.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        if (CWnd* pWnd = FromHandlePermanent(hWnd); pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the call, so the stop window itself still gets its turn before the walk
        // ends.
        if (hWnd == hWndStop) break;
    }
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// TRUE means handled, with the answer in *pResult. On FALSE *pResult is left alone and WindowProc
// passes the message to the default procedure.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    switch (message) {
        case WM_COMMAND:
            if (!OnCommand(wParam, lParam)) return FALSE;
            result = 1;
            break;
        case WM_NOTIFY:
            if (!OnNotify(wParam, lParam, &result)) return FALSE;
            break;
        default: {
            const AFX_MSGMAP_ENTRY* entry = mfc::WindowMessageEntry(GetMessageMap(), message);
            if (entry)
                entry->pfn(this, wParam, lParam, &result);
            else if (message == WM_CTLCOLOR)
                result = ctlColorDefault(paramAs<const AFX_CTLCOLOR*>(lParam));
            else
                return FALSE;
        }
    }
    if (pResult) *pResult = result;
    return TRUE;
}

// The low word of wParam is the command id and the high word the notification code. For example,
// 0x030003E9 is code 0x0300 (EN_CHANGE) from control 1001. The control's own object is asked
// first; if it declines, the command is routed through OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND control = paramAs<HWND>(lParam);
    // A menu or accelerator command has no control and is never locked out.
    if (control && exchangingData(m_hWnd)) return TRUE;
    if (CWnd* child = FromHandlePermanent(control)) {
        // A null result pointer is passed because a command has no answer beyond being handled;
        // ReflectChildNotify allows for that.
        if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    }
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* header = paramAs<const NMHDR*>(lParam);
    if (!header) return FALSE;
    // The notification counts as handled and *pResult keeps the caller's value, which is 0 when
    // the call comes from OnWndMsg.
    if (exchangingData(m_hWnd)) return TRUE;
    if (CWnd* child = FromHandlePermanent(header->hwndFrom)) {
        if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    }
    // The parent's map is searched by both notification code and control id, so one code can have
    // different handlers for different controls.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), WM_NOTIFY, header->code,
                                                     static_cast<UINT>(header->idFrom));
    if (!entry) return FALSE;
    entry->pfn(this, wParam, lParam, pResult);
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks in the control's own map for the message shifted by WM_REFLECT_BASE, which keeps reflected
// entries apart from messages the control receives directly. The id is 0 since the map already
// belongs to the one control concerned.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    UINT code = 0;
    switch (message) {
        case WM_COMMAND:
            code = HIWORD(wParam);
            break;
        case WM_NOTIFY:
            code = paramAs<const NMHDR*>(lParam)->code;
            break;
        case WM_CTLCOLOR:
            break;
        default:
            return FALSE;
    }
    const AFX_MSGMAP_ENTRY* entry =
        FindMessageEntry(GetMessageMap(), message + WM_REFLECT_BASE, code, 0);
    if (!entry) return FALSE;
    // The handler always gets a real place to write to, even when the caller passed no pResult.
    LRESULT result = 0;
    entry->pfn(this, wParam, lParam, &result);
    // A reflected colour request that gives no brush leaves the parent to answer it.
    if (message == WM_CTLCOLOR && !result) return FALSE;
    if (pResult) *pResult = result;
    return TRUE;
}

// Works from the message the thread is handling now, so it is meant to be called from within the
// parent's handler for that message.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* child = FromHandlePermanent(hWndChild);
    if (!child) return FALSE;
    const MSG* m = GetCurrentMessage();
    return child->OnChildNotify(m->message, m->wParam, m->lParam, pResult);
}

// The order is control first, default second. DefWindowProc turns the request back into the
// numbered colour message that the system understands.
LRESULT CWnd::ctlColorDefault(const AFX_CTLCOLOR* request) {
    LRESULT result = 0;
    CWnd* child = FromHandlePermanent(request->hWnd);
    if (child && child->OnChildNotify(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(request), &result))
        return result;
    return DefWindowProc(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(request));
}

// Rebuilds the request from the handler's arguments, so an override that calls this base version
// still gives the control its say. The request may live on the stack because it is used up before
// the call returns.
HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const AFX_CTLCOLOR request{AfxHandleOf(pWnd), pDC->GetSafeHdc(), nCtlColor};
    return reinterpret_cast<HBRUSH>(ctlColorDefault(&request));
}

// --- Default handlers: the window's default procedure ----------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) {
    // Default sends on the message being handled, not the arguments, so values an override passes
    // down changed do not reach the window's procedure. A result of -1 makes the window creation
    // fail.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
// The object is still attached here; AfxCallWndProc detaches it after this handler has returned.
void CWnd::OnNcDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnNcPaint() {
    Default();
}
void CWnd::OnSysColorChange() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnSizing(UINT, LPRECT) {
    Default();
}
// The message holds a pointer to this structure, so changes an override makes in it before calling
// the base do reach the default procedure.
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
    Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
// The default procedure's answer is returned because it decides whether the window is activated
// and whether the click is discarded.
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
    return static_cast<int>(Default());
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
// The answer tells a dialog which keys the control wants for itself; an override usually adds its
// flags to this one.
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
