/*
 * Sets the initial-trade dialog up for its feature code and broker, ties its controls to member
 * texts and passes messages, answers and keys to their handlers. OnInitDialog works out m_window
 * early, because the accounts, tabs and layout all follow its rules; OnActivate then clears the
 * form and asks for products or lending parties. Answers arrive as UM_JOBANSWER and reach a
 * handler through the tags in s_routes. The member texts are the shared state: UpdateData(TRUE)
 * brings them in from the controls and UpdateData(FALSE) writes them all back, so a handler that
 * skips the first can overwrite typed text.
 */
#include "features/pledge_financing/initial_trade/dlg_cssq.h"

#include "core/feature_class.h"
#include "core/shared_helpers.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/host_items.h"
#include "features/common/tab_width.h"
#include "features/pledge_financing/initial_trade/cssq_ids.h"
#include "features/pledge_financing/initial_trade/cssq_layout.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

using namespace cssq;

namespace {

constexpr int kCodeLength = 6;
constexpr const char* kDateFormat = "yyyy-MM-dd";

// Broker 122's "GPZYHG_CSSQ" lists the Shenzhen and Shanghai A accounts only.
constexpr HolderLine kAShareLines[] = {{0, 10066}, {1, 10068}};
constexpr HolderComboPolicy kEveryAccount = MakeHolderComboPolicy(kEveryMarketLine);
constexpr HolderComboPolicy kAShareAccounts = MakeHolderComboPolicy(kAShareLines);

// The tab titles and the pixels the strip adds to them.
constexpr UINT kPositionsTab = 30209;   // "持仓列表"
constexpr UINT kSecuritiesTab = 30155;  // "标的证券"
constexpr UINT kContractsTab = 30402;   // "合同查询"
constexpr UINT kProductsTab = 30403;    // "产品信息"
constexpr UINT kTermRatesTab = 30210;   // "期限利率"
constexpr int kTabsExtra = 45;
constexpr int kTwoTabsExtra = 32;

constexpr UINT kAutoRepurchase = 30401;  // "到期自动购回"

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

// The focus chains of Tab, Down and Enter, and where Enter orders; a step leaves the key to
// the dialog's own handling.
constexpr FocusStep kFinancingSteps[] = {
    {kTermType, kCode}, {kCode, kQuantity}, {kQuantity, kAmount}};
constexpr int kFinancingOrderKeys[] = {kAmount, kOrder};
constexpr FocusStep kProductSteps[] = {
    {kAccount, kLender}, {kLender, kCode},        {kCode, kQuantity},   {kQuantity, kAmount},
    {kAmount, kPurpose}, {kPurpose, kAgentRadio}, {kAgentRadio, kOrder}};
constexpr int kProductOrderKeys[] = {kPurpose, kAgentRadio};
constexpr FocusStep kPledgeSteps[] = {{kAccount, kLender},  {kLender, kCode}, {kCode, kQuantity},
                                      {kQuantity, kAmount}, {kAmount, kDate}, {kDate, kAgentRadio},
                                      {kAgentRadio, kOrder}};
constexpr int kPledgeOrderKeys[] = {kAmount, kAgentRadio};
// PreTranslateMessage picks one of these three chains for each message, by variant first and
// broker second.
constexpr FocusChain kFinancingChain{kFinancingSteps, kFinancingOrderKeys};
constexpr FocusChain kProductChain{kProductSteps, kProductOrderKeys};
constexpr FocusChain kPledgeChain{kPledgeSteps, kPledgeOrderKeys};

// The lookup, maximum, product and trial queries share back-end functions, so a function number
// could not tell their answers apart; routing by tag can.
const RoadTexts kRoadTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.routeByTag = true;
    return texts;
}();

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_CSSQ)

IFeature* CDlg_CSSQ::CreateObject() {
    return new CDlg_CSSQ;
}

CDlg_CSSQ::CDlg_CSSQ() : m_cache(*this), m_road(*this, kRoadTexts) {}

CDlg_CSSQ::~CDlg_CSSQ() = default;

void CDlg_CSSQ::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    // This method runs at every UpdateData, not only when the dialog is created. DDX_Control
    // attaches a control the first time only, while the texts are moved each time.
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnOrder, kOrder}, {m_btnRefill, kRefill}, {m_radioAgent, kAgentRadio}});
    DDX_Control(pDX, kAccount, m_cbAccount);
    DDX_Control(pDX, kLender, m_cbLender);
    DDX_Control(pDX, kProduct, m_cbProduct);
    DDX_Control(pDX, kTermType, m_cbTermType);
    DDX_Control(pDX, kTermList, m_cbTermList);
    DDX_Control(pDX, kPurposeList, m_cbPurpose);
    DDX_Control(pDX, kPurposeListOther, m_cbPurposeOther);
    DDX_Control(pDX, kTerm122, m_cbTerm122);
    DDX_Control(pDX, kDate, m_dtDate);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Text(pDX, kCode, m_strCode);
    // Has to follow the DDX_Text of the same edit directly, since it acts on the control exchanged
    // last. It holds the code to the six characters that OnCodeChanged and TrialReady wait for.
    DDV_MaxChars(pDX, m_strCode, kCodeLength);
    // A text that belongs to a control needs a row here, and usually a place in ClearForm's two
    // lists as well, or it will survive a clear.
    const struct {
        int id;
        CString CDlg_CSSQ::*member;
    } texts[] = {
        {kName, &CDlg_CSSQ::m_strName},
        {kAvailable, &CDlg_CSSQ::m_strAvailable},
        {kQuantity, &CDlg_CSSQ::m_strQuantity},
        {kAmount, &CDlg_CSSQ::m_strAmount},
        {kPrice, &CDlg_CSSQ::m_strPrice},
        {kDiscount, &CDlg_CSSQ::m_strDiscount},
        {kFees, &CDlg_CSSQ::m_strFees},
        {kReceivable, &CDlg_CSSQ::m_strReceivable},
        {kTermDays, &CDlg_CSSQ::m_strTermDays},
        {kRate, &CDlg_CSSQ::m_strRate},
        {kInterest, &CDlg_CSSQ::m_strInterest},
        {kPayable, &CDlg_CSSQ::m_strPayable},
        {kRatio, &CDlg_CSSQ::m_strRatio},
        {kPurpose, &CDlg_CSSQ::m_strPurpose},
        {kDateText, &CDlg_CSSQ::m_strDateText},
        {kMaxAmount, &CDlg_CSSQ::m_strMaxAmount},
        {kProductAnswer, &CDlg_CSSQ::m_strProductAnswer},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
    DDX_Radio(pDX, kAgentRadio, m_nAgentRadio);
}

// The keys are request tags, and several lists share one handler. The array size is written out,
// so a new tag needs both a row and a larger size, here and in the class declaration.
const CFeatureRoad::Route<CDlg_CSSQ> CDlg_CSSQ::s_routes[15] = {
    {1114, &CDlg_CSSQ::OnListAnswer},     {1804, &CDlg_CSSQ::OnListAnswer},
    {1808, &CDlg_CSSQ::OnListAnswer},     {1818, &CDlg_CSSQ::OnListAnswer},
    {1872, &CDlg_CSSQ::OnListAnswer},     {1876, &CDlg_CSSQ::OnListAnswer},
    {1890, &CDlg_CSSQ::OnListAnswer},     {1812, &CDlg_CSSQ::OnLenderAnswer},
    {1824, &CDlg_CSSQ::OnLenderAnswer},   {809, &CDlg_CSSQ::OnLookupAnswer},
    {810, &CDlg_CSSQ::OnMaxAmountAnswer}, {820, &CDlg_CSSQ::OnProductAnswer},
    {1826, &CDlg_CSSQ::OnTrialAnswer},    {1800, &CDlg_CSSQ::OnOrderAnswer},
    {1884, &CDlg_CSSQ::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_CSSQ, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_CSSQ::OnActivate)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_CSSQ::OnRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_CSSQ::OnJobAnswer)
ON_WM_SIZE()
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlg_CSSQ::OnTabChanged)
ON_CBN_SELCHANGE(kAccount, &CDlg_CSSQ::OnAccountChanged)
ON_CBN_SELCHANGE(kLender, &CDlg_CSSQ::OnLendingPartyChanged)
ON_CBN_SELCHANGE(kTerm122, &CDlg_CSSQ::OnTermRowChanged)
ON_CBN_SELCHANGE(kTermType, &CDlg_CSSQ::OnTermTypeChanged)
ON_EN_KILLFOCUS(kQuantity, &CDlg_CSSQ::OnQuantityKillFocus)
ON_EN_KILLFOCUS(kAmount, &CDlg_CSSQ::OnAmountKillFocus)
ON_BN_CLICKED(kOrder, &CDlg_CSSQ::OnOrder)
ON_BN_CLICKED(kRefill, &CDlg_CSSQ::OnRefill)
ON_EN_CHANGE(kCode, &CDlg_CSSQ::OnCodeChanged)
ON_EN_CHANGE(kQuantity, &CDlg_CSSQ::OnQuantityChanged)
ON_EN_CHANGE(kAmount, &CDlg_CSSQ::OnAmountChanged)
ON_NOTIFY(DTN_DATETIMECHANGE, kDate, &CDlg_CSSQ::OnDateChanged)
ON_WM_TIMER()
ON_CBN_SELCHANGE(kTermList, &CDlg_CSSQ::OnTermChanged)
ON_CBN_SELCHANGE(kProduct, &CDlg_CSSQ::OnProductChanged)
ON_MESSAGE(UM_LISTSELECT, &CDlg_CSSQ::OnListRowChosen)
END_MESSAGE_MAP()

BOOL CDlg_CSSQ::OnInitDialog() {
    // The base class call comes first, as its first data exchange attaches the combo, picker and
    // tab members used below.
    CFeatureDlg::OnInitDialog();
    // The size is only a placeholder; OnSize moves the list under the tab strip.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kList, WS_CHILD | WS_VISIBLE, "");
    // Index 0 checks the first button of the radio group at the UpdateData(FALSE) further down.
    m_nAgentRadio = 0;
    // Everything after this line that asks m_window a question depends on it; before it, the
    // variant is kNoVariant and no rule tied to a variant holds.
    m_window = {CssqVariantOf(FeatureCode()), g_nQSID};
    FillAccountCombo();
    // The picker starts at tomorrow, so a trial sent before the user touches it already has a
    // later date than today.
    const CTime tomorrow = AddCalendarDays(CTime::GetCurrentTime(), 1);
    m_dtDate.SetTime(&tomorrow);
    m_dtDate.SetFormat(kDateFormat);
    // Together the two tests mean "GPZYHG_CSSQ" at brokers 40 and 76; the other plain codes keep
    // the button's own text.
    if (m_window.variant == kPledgeVariant && m_window.TermChoice())
        m_radioAgent.SetWindowText(GetResString(nullptr, kAutoRepurchase));
    if (m_window.TermTypes()) QueryTermRates();
    InsertTabs();
    QueryList();
    m_radioAgent.EnableWindow(FALSE);
    UpdateData(FALSE);
    CFormEditor form(*this);
    const HolderAccount* account = SelectedAccount();
    // A market of -1 tells the layout that no account is selected.
    ArrangeCssqLayout({form, m_window, m_cbTermList, m_cbPurpose, m_cbPurposeOther,
                       account ? account->nMarket : -1});
    // FALSE keeps the dialog manager from setting the default focus.
    return FALSE;
}

void CDlg_CSSQ::InsertTabs() {
    // Broker 122's pledge window has two tabs, positions and term rates; all others have three, so
    // tab 1 does not mean the same list everywhere.
    const bool twoTabs = m_window.TermFromLender();
    m_tabs.DeleteAllItems();
    m_tabs.InsertItem(0, GetResString(nullptr, kPositionsTab));
    if (twoTabs) {
        m_radioAgent.ShowWindow(SW_HIDE);
        m_tabs.InsertItem(1, GetResString(nullptr, kTermRatesTab));
    } else {
        // The last tab shows products for broker 25 outside financing, and term rates for the
        // rest.
        const bool products = m_window.broker == 25 && !m_window.Financing();
        m_tabs.InsertItem(
            1, GetResString(nullptr, m_window.Financing() ? kContractsTab : kSecuritiesTab));
        m_tabs.InsertItem(2, GetResString(nullptr, products ? kProductsTab : kTermRatesTab));
    }
    const int broker = m_window.broker;
    // Broker 12 outside financing, for example, opens on tab 1, the securities, while in a
    // financing window it opens on the positions.
    const bool positionsFirst = m_window.Financing() || twoTabs || broker == 40 || broker == 25 ||
                                broker == 3 || broker == 76;
    // SetCurSel sends no TCN_SELCHANGE, so OnTabChanged does not run; OnInitDialog calls QueryList
    // itself afterwards.
    m_tabs.SetCurSel(positionsFirst ? 0 : 1);

    // The strip is as wide as the plain variant's titles, whatever this variant's read.
    if (twoTabs)
        FitTabStripToTexts(
            *this, kTabs,
            {GetResString(nullptr, kPositionsTab), GetResString(nullptr, kTermRatesTab)},
            kTwoTabsExtra);
    else
        FitTabStripToTexts(
            *this, kTabs,
            {GetResString(nullptr, kPositionsTab), GetResString(nullptr, kSecuritiesTab),
             GetResString(nullptr, kTermRatesTab)},
            kTabsExtra);
}

void CDlg_CSSQ::FillAccountCombo() {
    LoadHolderCombo(m_services.m_pHost, m_holders, m_cbAccount,
                    m_window.TermFromLender() ? kAShareAccounts : kEveryAccount);
}

// May give null when no line is chosen, which is why the callers test it and pass market -1
// instead.
const HolderAccount* CDlg_CSSQ::SelectedAccount() {
    return ChosenHolder(m_cbAccount, m_holders.records, m_holders.count);
}

CString CDlg_CSSQ::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

LRESULT CDlg_CSSQ::OnActivate(WPARAM, LPARAM) {
    if (m_window.TermFromLender()) {
        CString notice = GetResString(nullptr, IDS_CSSQ_SH_NOTICE);
        notice += GetResString(nullptr, IDS_CSSQ_T0_NOTICE);
        m_road.Show(notice, kPrompt);
    }
    // Clearing comes before the queries, so figures from an earlier visit do not stand beside the
    // new lists.
    ClearForm();
    QueryList();
    m_cbTermList.SetCurSel(0);
    if (m_window.ProductForm()) {
        QueryProducts();
        // The product's purpose text is put together by OnProductChanged, so the edit is closed to
        // typing for this variant.
        if (m_window.variant == kPledgeVariant)
            static_cast<CEdit*>(GetDlgItem(kPurpose))->SetReadOnly(TRUE);
    } else {
        QueryLendingParties();
    }
    return 0;
}

LRESULT CDlg_CSSQ::OnRefresh(WPARAM, LPARAM) {
    QueryList();
    return 0;
}

void CDlg_CSSQ::OnTabChanged(NMHDR*, LRESULT* pResult) {
    QueryList();
    *pResult = 0;
}

LRESULT CDlg_CSSQ::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

void CDlg_CSSQ::OnAccountChanged() {
    // The term types depend on the market here, so another account needs a new query.
    if (m_window.TermTypesByMarket()) QueryTermRates();
    if (m_window.TermFromLender()) {
        const HolderAccount* account = SelectedAccount();
        ShowPurposeListOf(account ? account->nMarket : -1);
    }
}

void CDlg_CSSQ::ShowPurposeListOf(int market) {
    CFormEditor form(*this);
    ShowCssqPurposeListOf(form, market);
}

void CDlg_CSSQ::OnLendingPartyChanged() {
    const int line = m_cbLender.GetCurSel();
    // The lender list and the term list run line for line. SetCurSel sends no CBN_SELCHANGE, so
    // the two handlers do not set each other off.
    m_cbTerm122.SetCurSel(line);
    // With no selection, or a line beyond the array, the earlier extra text is kept.
    if (line >= 0 && line < kMaxLenders) m_strLenderExtra = m_lenderExtras[line];
}

void CDlg_CSSQ::OnTermRowChanged() {
    m_cbLender.SetCurSel(m_cbTerm122.GetCurSel());
}

void CDlg_CSSQ::OnQuantityKillFocus() {
    // Brings the typed text into the members, which TrialReady and the requests read instead of
    // the controls.
    UpdateData(TRUE);
}

void CDlg_CSSQ::OnAmountKillFocus() {
    UpdateData(TRUE);
}

void CDlg_CSSQ::OnRefill() {
    ClearForm();
}

void CDlg_CSSQ::ClearForm() {
    for (CString* text :
         {&m_strCode, &m_strName, &m_strAvailable, &m_strQuantity, &m_strAmount, &m_strPrice,
          &m_strDiscount, &m_strFees, &m_strReceivable, &m_strTermDays, &m_strInterest,
          &m_strPayable, &m_strRatio, &m_strPurpose, &m_strDateText, &m_strMaxAmount})
        text->Empty();
    // A financing window keeps its rate through a clear; its lookup, maximum and trial answers do
    // not fill m_strRate again.
    if (!m_window.Financing()) m_strRate.Empty();
    // Notifications are held back during the exchange, so emptying the edits starts neither
    // OnCodeChanged nor a typing timer.
    UpdateData(FALSE);
    repaint({kCode, kName, kAvailable, kQuantity, kAmount, kPrice, kDiscount, kFees, kReceivable,
             kTermDays, kRate, kInterest, kPayable, kRatio, kPurpose, kDateText, kMaxAmount});
}

void CDlg_CSSQ::repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

void CDlg_CSSQ::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // Size messages can arrive while the dialog is still being built, before the list exists or
    // the tab control is attached.
    if (!m_bListCreated || !m_tabs.m_hWnd) return;
    CFormEditor form(*this);
    const CRect tabs = form.Rect(kTabs);
    CRect client;
    GetClientRect(&client);
    // The list takes the space from the strip's lower left corner to the client's right and bottom
    // edges. With the strip's left at 10 and bottom at 200 in a client of 800 by 600, it becomes
    // 790 wide and 400 high.
    m_list.MoveWindow(tabs.left, tabs.bottom, client.right - tabs.left,
                      client.bottom - tabs.bottom);
    ArrangeCssqSizeRows(form, m_window);
}

BOOL CDlg_CSSQ::PreTranslateMessage(MSG* pMsg) {
    // Financing is tested first, so broker 25's financing window uses the financing chain. The
    // second test is the broker alone, not ProductForm, so it covers broker 25's remaining
    // variants too.
    const FocusChain& chain = m_window.Financing()    ? kFinancingChain
                              : m_window.broker == 25 ? kProductChain
                                                      : kPledgeChain;
    if (StepFocus(*this, *pMsg, chain) == FocusKeyResult::RunOrder) {
        OnOrder();
        // TRUE marks the key as handled, so the Enter that placed the order does not also reach
        // the dialog's default handling.
        return TRUE;
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
