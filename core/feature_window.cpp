/*
 * Routes a feature window's messages through host, skin and dialog in turn, and ties the dialog's
 * lifetime to Destroy.
 */
#include "core/feature_window.h"

#include "core/zoom_dialog.h"

template <class TDialog>
void CFeatureWindow<TDialog>::Destroy() {
    // Makes this module's MFC state current, since the host calls in from outside.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    this->DestroyWindow();
    // The object must come from new, and nothing may touch it afterwards. The window goes first,
    // while the derived overrides still exist.
    delete this;
}

template <class TDialog>
BOOL CFeatureWindow<TDialog>::CreateAsChild(HWND parent, UINT dialogId) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return TDialog::Create(dialogId & 0xffff, CWnd::FromHandle(parent));
}

template <class TDialog>
BOOL CFeatureWindow<TDialog>::PreTranslateMessage(MSG* msg) {
    LRESULT result = 0;
    IAddinPort* host = m_services.m_pHost;
    if (host && host->PreTranslateHook(this->m_hWnd, msg, nullptr, 0, &result))
        return static_cast<BOOL>(result);
    return TDialog::PreTranslateMessage(msg);
}

template <class TDialog>
LRESULT CFeatureWindow<TDialog>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Tested before the host hook, so these two commands reach neither host nor dialog.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) return 0;
    HWND hwnd = this->m_hWnd;
    LRESULT result = 0;
    IAddinPort* host = m_services.m_pHost;
    if (host && host->WindowHook(hwnd, message, wParam, lParam, &result)) return result;

    IKxSkinUtility* skin = m_services.m_pSkin;
    switch (message) {
        case WM_ERASEBKGND:
            if (skin && skin->EraseBackground(hwnd, reinterpret_cast<HDC>(wParam))) return 1;
            break;
        case WM_CTLCOLOR: {
            // MFC folds the WM_CTLCOLOR family into this message, with lParam pointing to an
            // AFX_CTLCOLOR.
            const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
            HBRUSH brush = nullptr;
            if (skin && request &&
                skin->CtlColor(request->hWnd, request->hDC, request->nCtlType, &brush))
                return reinterpret_cast<LRESULT>(brush);
            break;
        }
        case UM_FEATUREREFRESH:
        case UM_SESSIONCHANGED: {
            const LRESULT handled = TDialog::WindowProc(message, wParam, lParam);
            // Comes after the dialog's handler, which can thus still detect the change itself.
            CheckSessionChanged();
            return handled;
        }
    }
    return TDialog::WindowProc(message, wParam, lParam);
}

// The two feature-dialog bases.
template class CFeatureWindow<CDialog>;
// The member bodies live in this source, so another dialog base needs its own instantiation here.
template class CFeatureWindow<CZoomDialog>;
