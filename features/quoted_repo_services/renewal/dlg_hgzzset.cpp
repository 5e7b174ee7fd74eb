/*
 * Switches one dialog between a list view and an agreement view as the state answer directs.
 * Initialisation and a session change both untick the box and send the state query. Its answer
 * comes back through OnJobAnswer and s_routes to OnStateAnswer, which stores the risk page address
 * and picks the view. OnApply depends on that answer: m_bAgreementShown and m_bAgreed decide
 * whether it may go on, and m_strRiskPage feeds the risk dialog. A successful order ends in the
 * list view, which sends its own query.
 */
#include "features/quoted_repo_services/renewal/dlg_hgzzset.h"

#include "core/feature_class.h"
#include "features/common/host_items.h"
#include "features/quoted_repo_services/common/holder_markets.h"
#include "features/quoted_repo_services/renewal/renewal_road.h"
#include "ui/browser_ctrl.h"
#include "ui/dialog_items.h"
#include "ui/dlg_contract_confirm.h"
#include "ui/dlg_proxy_right_prompt.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kAnchor = 3013;
constexpr UINT kAgreementPage = 3100;
constexpr UINT kApply = 3208;
constexpr UINT kCancel = 3108;
constexpr UINT kAgreement = 3210;

// Values of the state answer that choose a view. Any other value leaves the view as it stands.
constexpr int kListState = 1;
constexpr int kAgreementState = 2;
constexpr int kButtonGap = 10;

constexpr UINT kSubmitted = 30514;  // "请求已提交"

// The risk disclosure: a page whose box the user must tick before confirming it.
constexpr RECT kRiskWindow = {0, 0, 600, 400};
constexpr int kRiskMode = 7;
constexpr int kRiskVariant = 4;

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_HGZZSet)

IFeature* CDlg_HGZZSet::CreateObject() {
    return new CDlg_HGZZSet;
}

CDlg_HGZZSet::CDlg_HGZZSet() : m_road(*this, kRenewalRoadTexts) {}

CDlg_HGZZSet::~CDlg_HGZZSet() = default;

void CDlg_HGZZSet::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    // The items are replaced before DDX_Check runs, so the tick is exchanged with the control that
    // then holds the id.
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnApply, kApply},
                      {m_btnCancel, kCancel},
                      {m_lblAnchor, kAnchor},
                      {m_chkAgreement, kAgreement}});
    DDX_Check(pDX, kAgreement, m_bAgreed);
}

const CFeatureRoad::Route<CDlg_HGZZSet> CDlg_HGZZSet::s_routes[3] = {
    {kRenewalListFunction, &CDlg_HGZZSet::OnListAnswer},
    {kRenewalStateFunction, &CDlg_HGZZSet::OnStateAnswer},
    {kRenewalOrderFunction, &CDlg_HGZZSet::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_HGZZSet, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kApply, &CDlg_HGZZSet::OnApply)
ON_BN_CLICKED(kAgreement, &CDlg_HGZZSet::OnAgreementClicked)
ON_MESSAGE(UM_JOBANSWER, &CDlg_HGZZSet::OnJobAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_HGZZSet::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_HGZZSet::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_HGZZSet::OnFeatureInit)
END_MESSAGE_MAP()

BOOL CDlg_HGZZSet::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // Kept for OnApply, which sends it as field 123.
    m_strHolderCode = LastHolderCodeOfMarket(m_services.m_pHost, 0);
    // The page replaces its placeholder first, so that it starts hidden as the placeholder.
    if (!m_pAgreementPage) {
        m_pAgreementPage = std::make_unique<CBrowserCtrl>(TRUE);
        m_pAgreementPage->Create(this, kAgreementPage);
    }
    ClearAnchor();
    ShowItem(this, kAnchor, false);
    ShowItem(this, kAgreementPage, false);
    ShowItem(this, kAgreement, false);
    EnableItem(this, kApply, false);
    EnableItem(this, kCancel, true);
    // A hidden item keeps its rectangle, so the anchor can still position the buttons after being
    // hidden above.
    PlaceButtonsBelow(kAnchor);
    m_bListCreated = CreateRenewalList(m_list, m_services.m_pHost, m_hWnd);
    return TRUE;
}

void CDlg_HGZZSet::PlaceButtonsBelow(UINT id) {
    // Left edge and size stay the same, so the buttons keep their places in the row. An item whose
    // bottom is at 240 puts both tops at 250.
    const int top = ItemRect(this, id).bottom + kButtonGap;
    for (UINT button : {kCancel, kApply}) {
        const RECT rect = ItemRect(this, button);
        MoveItem(this, button, rect.left, top, WidthOf(rect), HeightOf(rect));
    }
}

// The list takes the anchor's place and height, out to the right edge.
void CDlg_HGZZSet::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being set up, before the list exists.
    if (!m_bListCreated) return;
    const RECT anchor = ItemRect(this, kAnchor);
    CRect client;
    GetClientRect(&client);
    // The client's left is 0, so an anchor at 20 in a client area 500 wide gives the list a width
    // of 480.
    m_list.MoveWindow(anchor.left, anchor.top, client.right - anchor.left - client.left,
                      HeightOf(anchor));
}

void CDlg_HGZZSet::ClearAnchor() {
    if (ILabel* anchor = m_lblAnchor.m_hWnd ? m_lblAnchor.GetTyped() : nullptr) anchor->SetText("");
}

void CDlg_HGZZSet::RepaintAnchor() {
    const RECT anchor = ItemRect(this, kAnchor);
    InvalidateRect(&anchor);
}

LRESULT CDlg_HGZZSet::OnFeatureInit(WPARAM, LPARAM) {
    ClearAnchor();
    // Cleared before UpdateData(FALSE), which copies the member to the box. A tick given before a
    // session change therefore does not carry over.
    m_bAgreed = FALSE;
    UpdateData(FALSE);
    RepaintAnchor();
    QueryRenewalState(m_road, 1);
    return 0;
}

LRESULT CDlg_HGZZSet::OnFeatureRefresh(WPARAM, LPARAM) {
    // A refresh sends nothing, so the current view and a tick already given survive it.
    return 0;
}

void CDlg_HGZZSet::OnAgreementClicked() {
    // The member is flipped and then written back to the box, so the two agree after the click.
    // Reading the box first as well would count the click twice.
    m_bAgreed = !m_bAgreed;
    EnableItem(this, kApply, m_bAgreed);
    UpdateData(FALSE);
}

LRESULT CDlg_HGZZSet::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

LRESULT CDlg_HGZZSet::OnListAnswer(IKxJob& job, LPARAM) {
    ShowRenewalListAnswer(m_road, m_list.m_hWnd, job);
    return 0;
}

LRESULT CDlg_HGZZSet::OnStateAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return 0;
    const RenewalState answer = ReadRenewalState(job);
    // Stored for either state, because OnApply needs the address long after this answer has been
    // handled.
    m_strRiskPage = answer.riskPage;
    if (answer.state == kListState)
        ShowListState();
    else if (answer.state == kAgreementState)
        ShowAgreementState(answer.agreementPage);
    UpdateData(FALSE);
    RepaintAnchor();
    return 0;
}

void CDlg_HGZZSet::ShowListState() {
    for (UINT id : {kAnchor, kAgreementPage, kAgreement, kApply}) ShowItem(this, id, false);
    m_list.ShowWindow(SW_SHOW);
    QueryRenewalList(m_road);
    // Lifts the agreement condition in OnApply, which applies while the agreement is on view.
    m_bAgreementShown = FALSE;
}

// The pointer belongs to a string in the caller's local answer, so it must not be kept beyond this
// call.
void CDlg_HGZZSet::ShowAgreementState(const char* agreementPage) {
    ShowItem(this, kAnchor, false);
    m_pAgreementPage->Navigate2(agreementPage);
    m_list.ShowWindow(SW_HIDE);
    ShowItem(this, kAgreementPage, true);
    ShowItem(this, kAgreement, true);
    // Enabled although the box may be empty: a press then leads to the prompt in OnApply. From the
    // first click on the box, the button follows the tick.
    EnableItem(this, kApply, true);
    ShowItem(this, kApply, true);
    EnableItem(this, kCancel, false);
    PlaceButtonsBelow(kAgreement);
    m_bAgreementShown = TRUE;
}

LRESULT CDlg_HGZZSet::OnOrderAnswer(IKxJob& job, LPARAM) {
    // A failed order leaves the agreement view in place, so the user can apply again.
    if (m_road.Failed(job)) return 0;
    m_road.Show(m_road.FirstRowMessage(job, GetResString(nullptr, kSubmitted)), kRenewalPrompt);
    ShowListState();
    return 0;
}

void CDlg_HGZZSet::OnApply() {
    if (m_bAgreementShown && !m_bAgreed) {
        m_road.Show("请先阅读并确认报价回购交易客户协议", kRenewalPrompt);
        return;
    }
    // Refusing the disclosure ends the application before anything is sent.
    if (!RiskDisclosureConfirmed()) return;
    const bool proxyRight = ProxyRightWanted();
    UpdateData(TRUE);
    CFeatureRequest order = RenewalOrder();
    // Declining the proxy right does not stop the order; it changes field 234 from "2" to "3".
    order.Text(234, proxyRight ? "2" : "3").Text(123, m_strHolderCode);
    m_road.Send(order, kRenewalOrderFunction);
}

bool CDlg_HGZZSet::RiskDisclosureConfirmed() {
    HWND owner = m_services.m_pHost->GetOwnerHwnd();
    // Without an owner window the disclosure cannot be shown, which counts as not confirmed.
    if (!owner) return false;
    CDlgContractConfirm disclosure(GetAddin(), CWnd::FromHandle(owner));
    disclosure.m_strUrl = m_strRiskPage;
    disclosure.m_strTitle = "风险揭示书";
    disclosure.m_rcWindow = kRiskWindow;
    disclosure.m_bCenter = TRUE;
    disclosure.m_nMode = kRiskMode;
    disclosure.m_nSubType = kRiskVariant;
    disclosure.m_nSeconds = 0;
    if (disclosure.DoModal() == IDOK) return true;
    m_list.ShowWindow(SW_HIDE);
    return false;
}

bool CDlg_HGZZSet::ProxyRightWanted() {
    CDlgProxyRightPrompt prompt(this, this);
    // Closing the prompt with OK is not enough; its own result must be set too.
    return prompt.DoModal() == IDOK && prompt.m_bResult;
}
