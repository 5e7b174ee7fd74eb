/*
 * Swaps a dialog's placeholder item for a control that the host makes. ReplaceDlgItem reads the
 * placeholder and passes what it finds to Create, which adopts the new control's window handle.
 * Create and the destructor both hand a held control back through DestroyControl, so the wrapper
 * holds at most one.
 */
#include "ui/host_ctrl_wnd.h"

namespace {

constexpr int kMaxPlaceholderText = 259;

}  // namespace

CHostCtrlWnd::CHostCtrlWnd(const char* typeName) : m_strType(typeName) {}

CHostCtrlWnd::~CHostCtrlWnd() {
    DestroyControl();
}

BOOL CHostCtrlWnd::Create(IAddinPort* host, HWND parent, RECT* rect, UINT id, DWORD style,
                          const char* text) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (!host) return FALSE;
    // Through the host that made it, which need not be the one given now.
    DestroyControl();
    m_pHost = host;
    m_pControl = host->CreateControl(m_strType, parent, rect, id, style, text);
    if (!m_pControl) return FALSE;
    m_hWnd = m_pControl->GetHwnd();
    return TRUE;
}

BOOL CHostCtrlWnd::ReplaceDlgItem(IAddinPort* host, HWND parent, UINT id) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HWND placeholder = ::GetDlgItem(parent, static_cast<int>(id));
    if (!placeholder) return FALSE;
    // Screen coordinates become the parent's client coordinates, which a child window is
    // positioned in.
    RECT rect;
    ::GetWindowRect(placeholder, &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    if (::IsRectEmpty(&rect)) return FALSE;

    const DWORD style = static_cast<DWORD>(::GetWindowLongA(placeholder, GWL_STYLE));
    char text[kMaxPlaceholderText + 1] = "";
    ::GetWindowTextA(placeholder, text, sizeof text);
    // The placeholder must still exist here: it marks the new window's place in the tab order
    // below.
    if (!Create(host, parent, &rect, id, style, text)) return FALSE;

    ::SetWindowPos(m_hWnd, placeholder, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
    // Detached first, so a dialog member bound to the placeholder keeps no handle to a destroyed
    // window.
    if (CWnd* object = CWnd::FromHandlePermanent(placeholder)) object->Detach();
    ::DestroyWindow(placeholder);
    return TRUE;
}

void CHostCtrlWnd::DestroyControl() {
    if (!m_pHost || !m_pControl) return;
    // Cleared first, so the window base never destroys the host's window.
    m_hWnd = nullptr;
    m_pHost->DestroyControl(m_pControl);
    m_pControl = nullptr;
}
