/*
 * Builds and arranges the buy form: binds its controls, puts host controls in place of dialog
 * items, and sets up the product list, the account combo and the end date. OnInitDialog drives the
 * sequence. The mode flag comes first, because the list function, the account tables, the date
 * plan and the layout rules all take it; the layout rules then run in two passes around the date
 * set-up, which may also fill the account combo. The broker number g_nQSID picks the variant in
 * most of these steps. Later size messages move the list, once it exists.
 */
#include "features/quoted_repo_trading/lc_buy.h"

#include <cstring>

#include "core/feature_class.h"
#include "core/settings.h"
#include "features/common/feature_code.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_trading/lc_buy_codes.h"
#include "features/quoted_repo_trading/lc_buy_dates.h"
#include "features/quoted_repo_trading/lc_buy_layout.h"
#include "res/resource.h"

namespace {

using namespace lc_buy;

// A COLORREF holds red in its lowest byte (0x00BBGGRR), so this is pure red, not blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr const char* kDateFormat = "yyyy-MM-dd";

// The account combos: which market types get a line, and with which text, per broker.
constexpr HolderLine kShenzhenAB[] = {{0, 30162}, {2, 30163}};
constexpr HolderLine kShenzhenAShanghaiA[] = {{0, 30162}, {1, 30164}};
constexpr HolderLine kShenzhenA[] = {{0, 30162}};
constexpr HolderLine kShanghaiAB[] = {{1, 10068}, {3, 10069}};
constexpr HolderLine kShenzhenShanghaiA[] = {{0, 10066}, {1, 10068}};
constexpr HolderLine kTradingMarkets[] = {{0, 10066}, {1, 10068},  {2, 10067},
                                          {3, 10069}, {12, 10070}, {13, 10071}};

// Rows are tried in order, so the row without brokers must stand last: it matches whatever reaches
// it, and a row after it would never be looked at.
struct AccountComboRow {
    int brokers[3];  // 0 ends the list; none: every other broker
    HolderComboPolicy policy;
};

constexpr bool kSkipNonzero281 = true;
// For Shenzhen mode: broker 53 gets lines for market types 0 and 2, broker 42 for types 0 and 1,
// and a broker not named here for type 0 alone.
const AccountComboRow kShenzhenCombos[] = {
    {{27, 53, 47}, MakeHolderComboPolicy(kShenzhenAB, kSkipNonzero281)},
    {{12, 42}, MakeHolderComboPolicy(kShenzhenAShanghaiA, kSkipNonzero281)},
    {{}, MakeHolderComboPolicy(kShenzhenA, kSkipNonzero281)},
};
// For the other mode. Broker 47 is named in the table above but not here, so outside Shenzhen mode
// it falls to the last row with its six market types.
const AccountComboRow kCombos[] = {
    {{27, 53}, MakeHolderComboPolicy(kShanghaiAB)},
    {{12, 42}, MakeHolderComboPolicy(kShenzhenShanghaiA)},
    {{}, MakeHolderComboPolicy(kTradingMarkets)},
};

// Finds the first row that names the broker, or the catch-all row before that. With kCombos,
// broker 42 fails {27, 53, 0}, matches in {12, 42, 0} and gets market types 0 and 1; broker 1
// passes both rows and stops at the empty one. The returned reference points into the table, which
// lives as long as the module.
template <size_t N>
const HolderComboPolicy& PolicyOf(const AccountComboRow (&rows)[N], int broker) {
    for (const AccountComboRow& row : rows) {
        if (row.brokers[0] == 0) return row.policy;
        // Unused places in the array are 0 and are skipped, so a broker number of 0 cannot match
        // them by accident.
        for (int b : row.brokers)
            if (b != 0 && b == broker) return row.policy;
    }
    // Reached only with a table that has no catch-all row; its last row then serves every
    // unmatched broker.
    return rows[N - 1].policy;
}

}  // namespace

IFeature* CDlg_LC_BUY::CreateObject() {
    return new CDlg_LC_BUY;
}

IMPLEMENT_FEATURE_CLASS(CDlg_LC_BUY)

CDlg_LC_BUY::CDlg_LC_BUY()
    : m_strRollPeriods("--"),
      m_btnOrder("ButtonEx"),
      m_lblNotice("Label"),
      m_lblHint("Label"),
      m_lblMinAmount("Label"),
      m_btnProductInfo("ButtonEx"),
      m_road(*this, kDefaultRoadTexts) {}

CDlg_LC_BUY::~CDlg_LC_BUY() = default;

CString CDlg_LC_BUY::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

// Works in both directions: UpdateData(TRUE) copies the form into the members, UpdateData(FALSE)
// copies the members back to the form. A handler that changes one member should therefore read the
// form first, or its write-back replaces what the user has typed or ticked elsewhere with older
// values.
void CDlg_LC_BUY::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BUY_ACCOUNT, m_cmbAccount);
    DDX_Control(pDX, IDC_BUY_END_DATE, m_dtpEndDate);
    DDX_Control(pDX, IDC_BUY_AMOUNT, m_edtAmount);
    DDX_Control(pDX, IDC_BUY_PRODUCT, m_cmbProduct);
    DDX_Control(pDX, IDC_BUY_SEGMENT, m_cmbSegment);
    DDX_Text(pDX, IDC_BUY_UNIT, m_strTradeUnit);
    DDX_Text(pDX, IDC_BUY_AVAILABLE, m_strAvailable);
    DDX_Text(pDX, IDC_BUY_TERM, m_strTerm);
    DDX_Text(pDX, IDC_BUY_YIELD, m_strYield);
    DDX_Text(pDX, IDC_BUY_EARLY, m_strEarlyYield);
    DDX_Text(pDX, IDC_BUY_ROLL_PERIODS, m_strRollPeriods);
    DDX_Text(pDX, IDC_BUY_NAME, m_strProductName);
    DDX_Text(pDX, IDC_BUY_MIN, m_strMinAmount);
    DDX_Text(pDX, IDC_BUY_MAX_AMOUNT, m_strMaxBuyAmount);
    // The amount box is bound twice: above as a control, which the input filter works on, and here
    // as text for the calculations.
    DDX_Text(pDX, IDC_BUY_AMOUNT, m_strAmount);
    DDX_Check(pDX, IDC_BUY_RENEW, m_bRenew);
    DDX_Text(pDX, IDC_BUY_MAX_QTY, m_strMaxQty);
    DDX_Text(pDX, IDC_BUY_APPROX_QTY, m_strApproxQty);
    DDX_Check(pDX, IDC_BUY_RENEW_SAME_TERM, m_bRenewSameTerm);
    DDX_Check(pDX, IDC_BUY_RENEW_ONE_DAY, m_bRenewOneDay);
    DDX_Control(pDX, IDC_BUY_RENEW_MODE, m_cmbRenewMode);
    DDX_Text(pDX, IDC_BUY_QUANTITY, m_strQuantity);
    DDX_Text(pDX, IDC_BUY_RENEW_FLAG, m_strRenewFlag);
    DDX_Check(pDX, IDC_BUY_RENEW_BOX, m_bRenewBox);
    DDX_Check(pDX, IDC_BUY_ENDLESS_RENEW, m_bEndlessRenew);
    DDX_Control(pDX, IDC_BUY_CALCULATOR, m_btnCalc);
    DDX_Text(pDX, IDC_BUY_VARIETY, m_strVarietyCode);
    DDX_Text(pDX, IDC_BUY_END_DATE_TEXT, m_strRenewEndText);
    DDX_Text(pDX, IDC_BUY_QUOTA, m_strDailyQuota);

    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnOrder, IDC_BUY_ORDER},
                      {m_lblNotice, IDC_BUY_NOTICE},
                      {m_lblHint, IDC_BUY_HINT},
                      {m_lblMinAmount, IDC_BUY_MIN},
                      {m_btnProductInfo, IDC_BUY_PRODUCT_INFO}});
}

BEGIN_MESSAGE_MAP(CDlg_LC_BUY, CZoomFeatureDlg)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_BUY_PRODUCT, &CDlg_LC_BUY::OnSelchangeProduct)
ON_EN_CHANGE(IDC_BUY_AMOUNT, &CDlg_LC_BUY::OnChangeAmount)
ON_NOTIFY(UDN_DELTAPOS, IDC_BUY_AMOUNT_SPIN, &CDlg_LC_BUY::OnDeltaposAmountSpin)
ON_BN_CLICKED(IDC_BUY_ORDER, &CDlg_LC_BUY::OnOrder)
ON_BN_CLICKED(IDC_BUY_RENEW, &CDlg_LC_BUY::OnRenewCheck)
ON_BN_CLICKED(IDC_BUY_CALCULATOR, &CDlg_LC_BUY::OnIncomeCalculator)
ON_BN_CLICKED(IDC_BUY_RENEW_SAME_TERM, &CDlg_LC_BUY::OnRenewSameTerm)
ON_BN_CLICKED(IDC_BUY_RENEW_ONE_DAY, &CDlg_LC_BUY::OnRenewOneDay)
ON_CONTROL(0, IDC_BUY_RENEW_MODE, &CDlg_LC_BUY::OnRenewModeNotify)
ON_BN_CLICKED(IDC_BUY_PRODUCT_INFO, &CDlg_LC_BUY::OnProductInfo)
ON_BN_CLICKED(IDC_BUY_ENDLESS_RENEW, &CDlg_LC_BUY::OnEndlessRenew)
ON_MESSAGE(UM_JOBANSWER, &CDlg_LC_BUY::OnJobAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_LC_BUY::OnActivate)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_LC_BUY::OnRefresh)
ON_MESSAGE(UM_LISTSELECT, &CDlg_LC_BUY::OnListRowChosen)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_LC_BUY::OnUserChanged)
ON_MESSAGE(UM_LISTCONFIRM, &CDlg_LC_BUY::OnListRowMarked)
ON_MESSAGE(UM_LISTLINK, &CDlg_LC_BUY::OnListLinkClick)
ON_MESSAGE(UM_LISTCONTRACT, &CDlg_LC_BUY::OnListContractClick)
END_MESSAGE_MAP()

BOOL CDlg_LC_BUY::OnInitDialog() {
    // Must come first: the base initialisation runs the first data exchange, which attaches the
    // control members used below.
    CZoomFeatureDlg::OnInitDialog();
    // One bitmap serves as both the normal and the pressed picture, so the button looks the same
    // when pressed. SizeToContent takes its size from the loaded bitmap and has to follow.
    m_btnCalc.LoadBitmaps(IDB_LC_BUY_CALCULATOR, IDB_LC_BUY_CALCULATOR);
    m_btnCalc.SizeToContent();
    const CString code = FeatureCode();
    // Set before anything below reads it. The comparison is case-sensitive, and any other code, an
    // empty one included, leaves the window outside Shenzhen mode.
    m_bShenzhen = code == kShenzhenCode || code == kContractCode;

    SetupLayout();
    if (CWnd* calculator = GetDlgItem(IDC_BUY_CALCULATOR))
        calculator->ShowWindow(g_nQSID == 27 ? SW_SHOW : SW_HIDE);
    // A label that yields no typed interface is passed over and keeps its own colour.
    for (CLabel* label : {&m_lblNotice, &m_lblHint})
        if (ILabel* typed = label->GetTyped()) typed->SetTextColor(kRed);

    // A provisional rectangle: placeList gives the list its real place at a later size message.
    RECT listRect = {0, 0, 100, 100};
    m_bListCreated = m_wndList.Create(m_services.m_pHost, m_hWnd, &listRect, IDC_BUY_LIST,
                                      WS_CHILD | WS_VISIBLE, "");
    PrimeProductList();

    m_dtpEndDate.SetFormat(kDateFormat);
    SetUpEndDate();
    m_dtpEndDate.SetFormat(kDateFormat);
    SetupLayoutAfterDates();
    // Done after both layout passes, so the segment combo and its label end up hidden whatever a
    // rule did to them.
    for (int id : {IDC_BUY_SEGMENT_LBL, IDC_BUY_SEGMENT})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlg_LC_BUY::OnSize(UINT nType, int cx, int cy) {
    // The base class handles the size first, because placeList measures the form's controls as
    // they stand afterwards.
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // Size messages can arrive while the dialog is still being created; the flag keeps them from
    // moving a list that has no window yet.
    if (m_bListCreated) placeList();
}

void CDlg_LC_BUY::PrimeProductList() {
    const CString code = FeatureCode();
    HWND list = m_wndList.m_hWnd;
    if (m_bShenzhen)
        if (CWnd* hint = GetDlgItem(IDC_BUY_HINT)) hint->ShowWindow(SW_HIDE);
    // The function is 2008 outside Shenzhen mode and 2050 in it, except for broker 32, which gets
    // 2294 for WY_BUY_SZ and 2076 for LC_BUY_SZ. The first flag holds for broker 32 with LC_BUY_SZ
    // in any letter case, the second for broker 49.
    PrimeTradingList(list, m_services.m_pHost, ProductListFunction(code, m_bShenzhen, g_nQSID),
                     g_nQSID == 32 && code.CompareNoCase(kShenzhenCode) == 0, g_nQSID == 49);
}

void CDlg_LC_BUY::SetUpEndDate() {
    const EndDatePlan plan = PlanEndDate({g_nQSID, m_bShenzhen != 0, g_Settings.bHaveGDDM != 0,
                                          g_Settings.ZZRQJG, COleDateTime::GetCurrentTime()});
    if (plan.fillsAccounts) {
        if (m_bShenzhen)
            FillAccountComboSZ();
        else
            FillAccountCombo();
    }
    // Broker 39's plan can leave the date unset; the picker then keeps its own date, but still
    // gets the new range.
    if (plan.shows) m_dtpEndDate.SetTime(plan.shown);
    m_dtpEndDate.SetRange(&plan.lower, &plan.upper);
}

void CDlg_LC_BUY::SetupLayout() {
    applyLayout(ApplyBuyLayoutRules);
}

void CDlg_LC_BUY::SetupLayoutAfterDates() {
    applyLayout(ApplyBuyLayoutRulesAfterDates);
}

// Gathers what the rules work on into one object. The initialisers go by position, so their order
// must follow BuyLayout. The form editor and the layout are locals: a rule must not keep a
// reference to either after it returns.
void CDlg_LC_BUY::applyLayout(void (*rules)(BuyLayout&)) {
    CFormEditor form(*this);
    BuyLayout layout{form,           g_nQSID,        FeatureCode(), m_bShenzhen != 0, g_Settings,
                     m_strMinAmount, m_lblMinAmount, m_lblHint,     m_cmbRenewMode};
    rules(layout);
}

void CDlg_LC_BUY::LoadHolderAccounts() {
    if (!g_Settings.bHaveGDDM && !m_bShenzhen) return;
    ::LoadHolderAccounts(m_services.m_pHost, m_accounts);
}

void CDlg_LC_BUY::FillAccountComboSZ() {
    if (!g_Settings.bHaveGDDM && !m_bShenzhen) return;
    LoadHolderCombo(m_services.m_pHost, m_accounts, m_cmbAccount,
                    PolicyOf(kShenzhenCombos, g_nQSID));
}

// SetUpEndDate calls this outside Shenzhen mode, where the guard comes down to bHaveGDDM. Brokers
// 27 and 53 are planned to fill accounts even without that setting; the guard then leaves their
// combo as it is.
void CDlg_LC_BUY::FillAccountCombo() {
    if (!g_Settings.bHaveGDDM && !m_bShenzhen) return;
    LoadHolderCombo(m_services.m_pHost, m_accounts, m_cmbAccount, PolicyOf(kCombos, g_nQSID));
}

// The list fills the window's right part, from beside the form (or below the notice or the
// product-information button) to the client area's corner.
void CDlg_LC_BUY::placeList() {
    CFormEditor form(*this);
    CRect client;
    GetClientRect(&client);
    // The gap is six fifths of the account combo's height: a combo ending at 200 and 20 high puts
    // the list's left edge at 224.
    const int besideAccounts = form.Right(IDC_BUY_ACCOUNT) + 6 * form.Height(IDC_BUY_ACCOUNT) / 5;
    CRect rect(besideAccounts, client.top + 5, client.right, client.bottom);
    const int broker = g_nQSID;
    // These brokers keep the left edge beside the accounts and only lower the top to clear the
    // notice.
    if (broker == 1 || broker == 27 || broker == 53) {
        rect.top = form.Bottom(IDC_BUY_NOTICE) + 5;
    } else if (broker == 32 && FeatureCode() == kShenzhenCode) {
        rect.left = form.Left(IDC_BUY_PRODUCT_INFO);
        rect.top = form.Bottom(IDC_BUY_PRODUCT_INFO) + 3;
    } else if (broker == 42) {
        // The gap equals the minimum-unit label's height: a label ending at 300 and 14 high gives
        // a left edge of 314. The top stays at 5, and 5 pixels stay free on the right.
        rect.left = form.Right(IDC_BUY_MIN_UNIT) + form.Height(IDC_BUY_MIN_UNIT);
        rect.right = client.right - 5;
    }
    m_wndList.MoveWindow(&rect, TRUE);
}
