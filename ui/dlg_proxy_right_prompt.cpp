/*
 * Shows one check box with an OK button and copies the check into m_bResult when OK is pressed.
 */
#include "ui/dlg_proxy_right_prompt.h"

#include "res/resource.h"

CDlgProxyRightPrompt::CDlgProxyRightPrompt(CFeatureImpl* feature, CWnd* parent)
    : CSkinDialog(IDD_PROXY_RIGHT_PROMPT, parent), m_bOpenProxy(0), m_bResult(0) {
    CopyFeatureContext(feature);
}

void CDlgProxyRightPrompt::DoDataExchange(CDataExchange* pDX) {
    CSkinDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PROXY_OPEN_PROXY, m_bOpenProxy);
    IAddinPort* host = m_services.m_pHost;
    // UpdateData comes through here again on OK, so the handle tests keep a control from being
    // replaced twice.
    if (!m_btnOK.m_hWnd) m_btnOK.ReplaceDlgItem(host, m_hWnd, IDOK);
    if (!m_chkOpenProxy.m_hWnd) m_chkOpenProxy.ReplaceDlgItem(host, m_hWnd, IDC_PROXY_OPEN_PROXY);
}

BEGIN_MESSAGE_MAP(CDlgProxyRightPrompt, CSkinDialog)
ON_MESSAGE(UM_FEATUREINIT, &CDlgProxyRightPrompt::OnFeatureInit)
END_MESSAGE_MAP()

BOOL CDlgProxyRightPrompt::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    return TRUE;
}

void CDlgProxyRightPrompt::OnOK() {
    // The exchange fills m_bOpenProxy, so it must run before the copy below; if it fails, the
    // dialog stays open.
    if (!UpdateData(TRUE)) return;
    m_bResult = m_bOpenProxy;
    EndDialog(IDOK);
}

LRESULT CDlgProxyRightPrompt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return SkinnedWindowProc(message, wParam, lParam);
}

LRESULT CDlgProxyRightPrompt::OnFeatureInit(WPARAM, LPARAM) {
    return 0;
}
