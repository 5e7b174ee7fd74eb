// Attaching window objects to windows, creating and destroying them, and the framework's window
// procedure that routes a window's messages to its object.
#include <utility>

#include "afx/wnd.h"
#include "control_site.h"
#include "handle_maps.h"
#include "module_lifetime.h"
#include "thread_state.h"
#include "window_creation.h"

namespace {

const char kFrameworkWindowClass[] = "AfxWnd";

LPCTSTR frameworkWindowClass() {
    // The static initialiser registers the class once, on first use; later calls just return the
    // name.
    static const bool registered = [] {
        WNDCLASSA wc{};
        // Without this style the system sends no double-click messages to the window.
        wc.style = CS_DBLCLKS;
        // Creation replaces this procedure with AfxWndProc and keeps it in m_pfnSuper, so it ends
        // up as the window's default handling.
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = kFrameworkWindowClass;
        return ::RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    return kFrameworkWindowClass;
}

}  // namespace

void afx::CloseModuleWindows() {
    // Destroying a window destroys its children too, so a handle later in the list may already be
    // dead when its turn comes. The class is unregistered last because that fails while a window
    // of the class exists.
    for (HWND hWnd : mfc::WindowHandles().PermanentHandles())
        if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    ::UnregisterClassA(kFrameworkWindowClass, AfxGetInstanceHandle());
}

namespace mfc {

WindowCreation::WindowCreation(CWnd* pWnd) {
    ThreadState& ts = CurrentThreadState();
    ts.pWndInit = pWnd;
    // A creation started from within another one reuses the thread's hook instead of stacking a
    // second.
    if (!ts.creationHook)
        ts.creationHook = ::SetWindowsHookExA(WH_CBT, &hook, nullptr, ::GetCurrentThreadId());
}

// If creation failed before the hook ran, pWndInit is still set and must not be left to claim the
// thread's next window. The hook may already be gone when a nested creation ended first, hence the
// test.
WindowCreation::~WindowCreation() {
    ThreadState& ts = CurrentThreadState();
    ts.pWndInit = nullptr;
    if (ts.creationHook) ::UnhookWindowsHookEx(ts.creationHook);
    ts.creationHook = nullptr;
}

LRESULT CALLBACK WindowCreation::hook(int code, WPARAM wParam, LPARAM lParam) {
    ThreadState& ts = CurrentThreadState();
    if (code == HCBT_CREATEWND && ts.pWndInit) {
        CWnd* pWnd = ts.pWndInit;
        ts.pWndInit = nullptr;  // the windows it creates in turn are not its own
        // From here on AfxWndProc receives the window's messages, so the ones sent during creation
        // already reach the object.
        pWnd->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(ts.creationHook, code, wParam, lParam);
}

}  // namespace mfc

// --- Handle maps ----------------------------------------------------------------------------

CWnd* CWnd::FromHandle(HWND hWnd) {
    // A window without an object gets a temporary one, which is valid only for the message being
    // handled. Keep the HWND, not this pointer.
    return mfc::WindowHandles().FromHandle(hWnd, [] { return new CWnd; });
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    return mfc::WindowHandles().FindPermanent(hWnd);
}

void CWnd::DeleteTempMap() {
    mfc::WindowHandles().DeleteTemporaries();
}

BOOL CWnd::Attach(HWND hWndNew) {
    return mfc::WindowHandles().Attach(this, hWndNew);
}

HWND CWnd::Detach() {
    return mfc::WindowHandles().Detach(this);
}

// The object is attached before the procedure is swapped, because AfxWndProc finds it by handle,
// and PreSubclassWindow can already use m_hWnd.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
    PreSubclassWindow();
    const auto old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // AfxWndProc is never stored as the earlier procedure: DefWindowProc would call it, it would
    // come back here to the same object, and the message would circle without end.
    if (old != &AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    return pParent && SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}

// The procedure is put back while m_hWnd is still known; Detach comes last.
HWND CWnd::UnsubclassWindow() {
    if (m_pfnSuper)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// --- Creation and destruction ---------------------------------------------------------------

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam) {
    if (m_hWnd) return FALSE;
    HWND hWnd;
    {
        // The inner scope limits the hook to this one call.
        mfc::WindowCreation creation(this);
        hWnd = ::CreateWindowExA(dwExStyle, lpszClassName ? lpszClassName : frameworkWindowClass(),
                                 lpszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                                 nIDorHMenu, AfxGetInstanceHandle(), lpParam);
    }
    // Success also requires that the hook attached this very window. The null test comes first: a
    // creation that fails late can destroy the window and, through PostNcDestroy, the object,
    // whose members must then not be read.
    return hWnd != nullptr && m_hWnd == hWnd;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // The system takes a size, not a corner: left 10 and right 110 give a width of 100. For a
    // child window the menu argument carries the control id.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, AfxHandleOf(pParentWnd),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    const HWND hWnd = m_hWnd;
    const bool permanent = FromHandlePermanent(hWnd) == this;
    const BOOL result = ::DestroyWindow(hWnd);
    // An object that deletes itself with its window (PostNcDestroy) is gone by now: only the
    // map tells whether it is still attached, when WM_NCDESTROY did not pass through here.
    if (permanent && FromHandlePermanent(hWnd) == this) Detach();
    return result;
}

// Only a window permanently mapped to this object is destroyed; one that is merely wrapped is just
// detached. Derived overrides no longer run here, so cleanup that depends on them needs
// DestroyWindow to be called earlier.
CWnd::~CWnd() {
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
    if (m_hWnd) Detach();
    DestroyControlSite();
}

BOOL CWnd::CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID) {
    if (m_hWnd || !pParentWnd || !pParentWnd->m_hWnd) return FALSE;
    m_pCtrlSite = mfc::ControlSite::Create(this, clsid, dwStyle, rect, pParentWnd->m_hWnd, nID);
    if (!m_pCtrlSite) return FALSE;
    if (lpszWindowName) ::SetWindowTextA(m_hWnd, lpszWindowName);
    return TRUE;
}

LPUNKNOWN CWnd::GetControlUnknown() {
    return m_pCtrlSite ? m_pCtrlSite->control() : nullptr;
}

void CWnd::DestroyControlSite() {
    // The pointer is cleared before Destroy runs, so a second call arriving meanwhile, such as
    // from WM_NCDESTROY, finds nothing left to do.
    if (mfc::ControlSite* site = std::exchange(m_pCtrlSite, nullptr)) site->Destroy();
}

// --- The framework's window procedure -------------------------------------------------------

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd) return ::DefWindowProcA(hWnd, message, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, message, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    mfc::ThreadState& ts = mfc::CurrentThreadState();
    // Messages nest when a handler sends another one. The outer message is kept on the stack and
    // put back at the end, so Default still acts on the right one afterwards.
    const MSG outer = ts.lastSent;
    ts.lastSent = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
    ++ts.handlingDepth;

    LRESULT result;
    // The seven colour messages are consecutive, so the distance from the first gives the control
    // type: WM_CTLCOLOREDIT, 0x0133, less 0x0132 gives 1, CTLCOLOR_EDIT.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        // The control-colour messages reach the object as the one framework request.
        AFX_CTLCOLOR request{reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
                             message - WM_CTLCOLORMSGBOX};
        result = pWnd->WindowProc(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&request));
    } else {
        result = pWnd->WindowProc(message, wParam, lParam);
    }
    // This is the last message a window gets. The site, the saved procedure and the map entry go
    // first, since the object may not exist after PostNcDestroy; only ts and locals are used
    // below.
    if (message == WM_NCDESTROY && pWnd->m_hWnd == hWnd) {
        pWnd->DestroyControlSite();
        pWnd->m_pfnSuper = nullptr;
        pWnd->Detach();
        pWnd->PostNcDestroy();  // may delete the object
    }

    --ts.handlingDepth;
    ts.lastSent = outer;
    // Temporaries must outlive nested messages. A handler at depth 1 that sends a message raises
    // the depth to 2, and on return to 1 its temporary pointers still hold.
    if (ts.handlingDepth == 0) mfc::DeleteTemporaryObjects();
    return result;
}

// The pointer refers to the thread's single record: a nested message changes what it shows until
// that message returns.
const MSG* CWnd::GetCurrentMessage() {
    return &mfc::CurrentThreadState().lastSent;
}

LRESULT CWnd::Default() {
    const MSG& m = mfc::CurrentThreadState().lastSent;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Reverses the packing done in AfxCallWndProc: type 1 becomes 0x0133 again, with the device
    // context in wParam and the control in lParam.
    if (message == WM_CTLCOLOR && lParam) {
        const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
        message = WM_CTLCOLORMSGBOX + request->nCtlType;
        wParam = reinterpret_cast<WPARAM>(request->hDC);
        lParam = reinterpret_cast<LPARAM>(request->hWnd);
    }
    if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}
