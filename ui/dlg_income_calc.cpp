/*
 * Opens the address from g_Settings in a browser control and stretches that control to follow
 * later resizes of the window.
 */
#include "ui/dlg_income_calc.h"

#include "core/settings.h"
#include "res/resource.h"
#include "ui/browser_ctrl.h"

CDlgIncomeCalc::CDlgIncomeCalc(CWnd* pParent) : CDialog(IDD_INCOME_CALC, pParent) {}

CDlgIncomeCalc::~CDlgIncomeCalc() {
    delete m_pBrowser;
}

void CDlgIncomeCalc::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CDlgIncomeCalc, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlgIncomeCalc::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pBrowser) {
        m_pBrowser = new CBrowserCtrl(TRUE);
        m_pBrowser->Create(this, IDC_INCOME_CALC_PAGE);
        m_pBrowser->Navigate2(g_Settings.JSQWYDZURL, 0);
    }
    m_bInitialized = TRUE;
    return TRUE;
}

void CDlgIncomeCalc::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the window is still being created, before OnInitDialog has made the
    // browser; such early calls stop here.
    if (!m_bInitialized || !m_pBrowser || !m_pBrowser->m_hWnd) return;
    // The page keeps its top-left corner and reaches the client's bottom-right one.
    CRect page;
    m_pBrowser->GetWindowRect(&page);
    ScreenToClient(&page);
    m_pBrowser->MoveWindow(page.left, page.top, cx - page.left, cy - page.top);
}

void CDlgIncomeCalc::PostNcDestroy() {
    // The object must come from new, and nothing may touch it after this line.
    delete this;
}
