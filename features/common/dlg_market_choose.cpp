/*
 * Runs a modal choice between two market buttons. A click, or Enter while a button has the focus,
 * stores the market and ends the dialog with IDOK, after which the caller reads m_nMarket. The
 * caller's feature context is copied in the constructor, before the data exchange uses the host
 * from it.
 */
#include "features/common/dlg_market_choose.h"

#include "features/common/host_items.h"

namespace {

constexpr UINT kTemplate = 3074;
constexpr int kShenzhen = 3355, kShanghai = 3356;

}  // namespace

CDlgMarketChoose::CDlgMarketChoose(CFeatureImpl* caller, CWnd* parent)
    : CSkinDialog(kTemplate, parent),
      m_nMarket(kChosenShanghai),
      m_hCaller(parent ? parent->m_hWnd : nullptr) {
    CopyFeatureContext(caller);
}

void CDlgMarketChoose::DoDataExchange(CDataExchange* pDX) {
    CSkinDialog::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnShenzhen, kShenzhen}, {m_btnShanghai, kShanghai}});
}

BEGIN_MESSAGE_MAP(CDlgMarketChoose, CSkinDialog)
ON_BN_CLICKED(kShenzhen, &CDlgMarketChoose::OnShenzhen)
ON_BN_CLICKED(kShanghai, &CDlgMarketChoose::OnShanghai)
END_MESSAGE_MAP()

BOOL CDlgMarketChoose::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    CenterOnParentOrHost(CWnd::FromHandle(m_hCaller));
    return TRUE;
}

void CDlgMarketChoose::OnShenzhen() {
    m_nMarket = kChosenShenzhen;
    // The market is stored first, because OnOK ends the modal loop and the caller reads the member
    // next.
    CDialog::OnOK();
}

void CDlgMarketChoose::OnShanghai() {
    m_nMarket = kChosenShanghai;
    CDialog::OnOK();
}

bool CDlgMarketChoose::HasFocus(int id) const {
    const HWND button = ::GetDlgItem(m_hWnd, id);
    const HWND focus = ::GetFocus();
    // The focus may sit in a child window of the button's control, which counts as the button too.
    return button && focus && (focus == button || ::IsChild(button, focus));
}

BOOL CDlgMarketChoose::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // With the focus on neither button nothing is chosen here, and Enter is left to the base
        // class.
        if (HasFocus(kShenzhen))
            OnShenzhen();
        else if (HasFocus(kShanghai))
            OnShanghai();
    }
    // Alt+F4 and Alt+Esc would close the dialog past the market buttons.
    if (pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_F4))
        return TRUE;
    return CSkinDialog::PreTranslateMessage(pMsg);
}
