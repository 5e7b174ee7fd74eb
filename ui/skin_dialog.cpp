/*
 * Lets the host's hook answer a dialog's messages before MFC does, and ties the host's busy state
 * to the life of the window. The rest depends on m_services: with no host in it, no message is
 * offered. CopyFeatureContext or AttachToAddin fills it, and has to do so before BeginHostModal,
 * so that the end reaches the same host as the beginning.
 */
#include "ui/skin_dialog.h"

#include "core/addin_object.h"

CSkinDialog::CSkinDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent),
      m_pAddin(nullptr),
      m_pEntry(nullptr),
      m_hParent(nullptr),
      m_bHostModal(0) {
    m_services.Attach(nullptr);
}

CSkinDialog::~CSkinDialog() {
    CSkinDialog::EndHostModal();
}

void CSkinDialog::BeginHostModal() {
    ChangeHostBusy(m_services.m_pHost, m_bHostModal, 1);
}

void CSkinDialog::EndHostModal() {
    ChangeHostBusy(m_services.m_pHost, m_bHostModal, 0);
}

LRESULT CSkinDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Makes this module's MFC state current for the call, so that resource lookups go to this
    // module.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (message == WM_DESTROY) EndHostModal();
    LRESULT result = 0;
    if (OfferToHost(message, wParam, lParam, &result)) return result;
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT CSkinDialog::SkinnedWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Comes before the hook, because a host that handles WM_DESTROY makes the method return early.
    if (message == WM_DESTROY) EndHostModal();
    LRESULT result = 0;
    if (OfferToHost(message, wParam, lParam, &result)) return result;
    IKxSkinUtility* skin = m_services.m_pSkin;
    // Returning 1 tells Windows the background is done; if the skin declines, the dialog erases as
    // usual.
    if (message == WM_ERASEBKGND && skin &&
        skin->EraseBackground(m_hWnd, reinterpret_cast<HDC>(wParam)))
        return 1;
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CSkinDialog::OfferToHost(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    IAddinPort* host = m_services.m_pHost;
    return host && host->WindowHook(m_hWnd, message, wParam, lParam, result);
}

void CSkinDialog::CenterOnParentOrHost(CWnd* parent) {
    HWND centreOn = parent && parent->m_hWnd ? parent->m_hWnd : nullptr;
    if (!centreOn && m_services.m_pHost) centreOn = m_services.m_pHost->GetMainHwnd();
    CenterWindow(CWnd::FromHandle(centreOn ? centreOn : ::GetDesktopWindow()));
}

void CSkinDialog::CopyFeatureContext(CFeatureImpl* feature) {
    if (!feature) return;
    m_services = feature->GetServices();
    m_pAddin = feature->GetAddin();
    m_pEntry = feature->GetEntry();
    m_hParent = feature->GetParentHwnd();
}

void CSkinDialog::AttachToAddin(CAddinObject* addin) {
    m_pAddin = addin;
    m_services.Attach(addin ? addin->GetHost() : nullptr);
}
