/*
 * Gives feature windows their life cycle and message routing as modeless child dialogs. Messages
 * go to the host's hook first, then for painting to the skin, and last to the normal dialog
 * handling.
 */
#include "core/feature_dlg.h"

CFeatureDlg::CFeatureDlg() = default;

// Deletes the object itself, so it must come from new, and the caller must not use the pointer
// afterwards.
void CFeatureDlg::Destroy() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
    delete this;
}

BOOL CFeatureDlg::CreateAsChild(HWND parent, UINT dialogId) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CDialog::Create(dialogId & 0xffff, CWnd::FromHandle(parent));
}

BOOL CFeatureDlg::PreTranslateMessage(MSG* msg) {
    LRESULT result = 0;
    IAddinPort* host = m_services.m_pHost;
    if (host && host->PreTranslateHook(m_hWnd, msg, nullptr, 0, &result))
        return static_cast<BOOL>(result);
    return CDialog::PreTranslateMessage(msg);
}

LRESULT CFeatureDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Enter and Esc arrive as these commands. CDialog's default handlers would end the dialog,
    // which hides a modeless window, so they stop here, before the host's hook sees them.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) return 0;
    LRESULT result = 0;
    IAddinPort* host = m_services.m_pHost;
    if (host && host->WindowHook(m_hWnd, message, wParam, lParam, &result)) return result;

    IKxSkinUtility* skin = m_services.m_pSkin;
    switch (message) {
        case WM_ERASEBKGND:
            if (skin && skin->EraseBackground(m_hWnd, reinterpret_cast<HDC>(wParam))) return 1;
            break;
        case WM_CTLCOLOR: {
            // For this MFC-internal message lParam points to a record, not to a window handle as
            // in the WM_CTLCOLORSTATIC family.
            const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
            HBRUSH brush = nullptr;
            if (skin && request &&
                skin->CtlColor(request->hWnd, request->hDC, request->nCtlType, &brush))
                return reinterpret_cast<LRESULT>(brush);
            break;
        }
        case UM_FEATUREREFRESH:
        case UM_SESSIONCHANGED: {
            // The window's own handler runs first and its result is kept; the session check
            // follows it.
            const LRESULT handled = CDialog::WindowProc(message, wParam, lParam);
            CheckSessionChanged();
            return handled;
        }
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
