#include "ui/host_ctrl_wnd.h"

CHostCtrlWnd::CHostCtrlWnd(const char* typeName) : m_strType(typeName) {}

CHostCtrlWnd::~CHostCtrlWnd() {
    DestroyControl();
}

BOOL CHostCtrlWnd::Create(IAddinPort* host, HWND parent, RECT* rect, UINT id, DWORD style,
                          const char* text) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (!host) return FALSE;
    m_pHost = host;
    if (m_pControl) {
        m_hWnd = nullptr;
        m_pHost->DestroyControl(m_pControl);
        m_pControl = nullptr;
    }
    m_pControl = m_pHost->CreateControl(m_strType, parent, rect, id, style, text);
    if (!m_pControl) return FALSE;
    m_hWnd = m_pControl->GetHwnd();
    return TRUE;
}

BOOL CHostCtrlWnd::ReplaceDlgItem(IAddinPort* host, HWND parent, UINT id) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HWND placeholder = ::GetDlgItem(parent, static_cast<int>(id));
    if (!placeholder) return FALSE;
    RECT rect;
    ::GetWindowRect(placeholder, &rect);
    ::ScreenToClient(parent, reinterpret_cast<POINT*>(&rect.left));
    ::ScreenToClient(parent, reinterpret_cast<POINT*>(&rect.right));
    if (::IsRectEmpty(&rect)) return FALSE;
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(placeholder, GWL_STYLE));
    char text[260] = {};
    ::GetWindowTextA(placeholder, text, sizeof text - 1);
    if (!Create(host, parent, &rect, id, style, text)) return FALSE;
    ::SetWindowPos(m_hWnd, placeholder, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
    if (CWnd* attached = CWnd::FromHandlePermanent(placeholder)) attached->Detach();
    ::DestroyWindow(placeholder);
    return TRUE;
}

void CHostCtrlWnd::DestroyControl() {
    if (!m_pHost || !m_pControl) return;
    m_hWnd = nullptr;
    m_pHost->DestroyControl(m_pControl);
    m_pControl = nullptr;
}
