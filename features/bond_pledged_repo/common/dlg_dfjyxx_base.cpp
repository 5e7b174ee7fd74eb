/*
 * Copies the opening window's services and entry, tracks in m_bHostBusy whether this picker holds
 * the host busy, and gives that state back on window destruction or, at the latest, in the
 * destructor.
 */
#include "features/bond_pledged_repo/common/dlg_dfjyxx_base.h"

CDlgDfjyxxBase::CDlgDfjyxxBase(UINT templateId, CFeatureImpl* caller, CWnd* parent)
    : CZoomDialog(templateId, parent), m_pEntry(nullptr), m_bHostBusy(0) {
    if (!caller) return;
    m_hostServices = caller->GetServices();
    m_pEntry = caller->GetEntry();
}

CDlgDfjyxxBase::~CDlgDfjyxxBase() {
    // Named with its class because a destructor does not reach a derived override.
    CDlgDfjyxxBase::EndHostModal();
}

void CDlgDfjyxxBase::BeginHostModal() {
    ChangeHostBusy(m_hostServices.m_pHost, m_bHostBusy, 1);
}

void CDlgDfjyxxBase::EndHostModal() {
    ChangeHostBusy(m_hostServices.m_pHost, m_bHostBusy, 0);
}

LRESULT CDlgDfjyxxBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Done before the host's hook, which may consume the message and return early.
    if (message == WM_DESTROY) EndHostModal();
    IAddinPort* host = m_hostServices.m_pHost;
    LRESULT result = 0;
    if (host && host->WindowHook(m_hWnd, message, wParam, lParam, &result)) return result;
    return CZoomDialog::WindowProc(message, wParam, lParam);
}
