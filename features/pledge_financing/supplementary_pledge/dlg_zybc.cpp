/*
 * Builds and drives the window: it fixes the mode and broker once, sets tabs and layout from them,
 * and starts the list query that fills the right side. Answers come back through m_road to the
 * handler listed for their tag. The form's values live in string members tied to the controls by
 * DoDataExchange, so code that changes a member must call UpdateData(FALSE) before anything reads
 * the controls again. OnSize places the list and, in the financing mode, lays out the figures
 * anew.
 */
#include "features/pledge_financing/supplementary_pledge/dlg_zybc.h"

#include "core/feature_class.h"
#include "core/shared_helpers.h"
#include "features/common/feature_code.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/common/tab_width.h"
#include "features/pledge_financing/supplementary_pledge/zybc_ids.h"
#include "xml/res_string_table.h"

using namespace zybc;

namespace {

constexpr int kCodeLength = 6;

constexpr UINT kContractsTab = 30213;           // "初始交易合同"
constexpr UINT kPositionsTab = 30156;           // "股票持仓"
constexpr UINT kSecuritiesTab = 30155;          // "标的证券"
constexpr UINT kFinancingContractsTab = 30411;  // "合同查询"
constexpr UINT kFinancingHoldingsTab = 30412;   // "标的持仓"
constexpr int kTwoTabsExtra = 32, kThreeTabsExtra = 45;

constexpr UINT kMinimumLabel = 30413;  // "最低补充质押数量:"
constexpr UINT kSharesUnit = 30238;    // "股"
constexpr UINT kCodeLabelText = 30414, kPledgeableLabel = 30415, kNewRatioLabelText = 30416;

constexpr int kShortFormButtonGap = 3;  // below the pledge quantity
constexpr int kButtonGap = 10;
constexpr int kRowGap = 10;        // between stacked rows, beyond a label's height
constexpr int kEditRaise = 4;      // edits above their labels
constexpr int kBroker76Rise = 23;  // into the hidden existing-ratio row

// Each row is label, edit, unit in this order; OnSize places them by index and raises only the
// middle one.
constexpr int kPayableRow[] = {kPayableLabel, kPayable, kPayableUnit};
constexpr int kRatioRow[] = {kRatioLabel, kRatio, kRatioUnit};
constexpr int kFeeRow[] = {kFeeLabel, kFee, kFeeUnit};
constexpr int kNewRatioRow[] = {kNewRatioLabel, kNewRatio, kNewRatioUnit};

constexpr FocusStep kSteps[] = {{kContract, kCode}, {kCode, kQuantity}};
// Enter in one of these runs the order instead of moving the focus.
constexpr int kOrderKeys[] = {kQuantity};
constexpr FocusChain kChain{kSteps, kOrderKeys};

// Tags, not function numbers, choose the handler: the contract query is function 1886 but travels
// under tag 816.
const RoadTexts kRoadTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.routeByTag = true;
    return texts;
}();

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_ZYBC)

IFeature* CDlg_ZYBC::CreateObject() {
    return new CDlg_ZYBC;
}

CDlg_ZYBC::CDlg_ZYBC() : m_road(*this, kRoadTexts) {}

CDlg_ZYBC::~CDlg_ZYBC() = default;

// Runs on every UpdateData, not only at creation; DDX_Control attaches a control the first time
// and leaves it alone afterwards.
void CDlg_ZYBC::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnOrder, kOrder}, {m_btnRefill, kRefill}});
    DDX_Control(pDX, kContract, m_cbContract);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Text(pDX, kCode, m_strCode);
    // Must directly follow the DDX_Text of the code, since MFC applies the limit to the control
    // exchanged last. That is why the code is not in the table below.
    DDV_MaxChars(pDX, m_strCode, kCodeLength);
    const struct {
        int id;
        CString CDlg_ZYBC::*member;
    } texts[] = {
        {kName, &CDlg_ZYBC::m_strName},         {kAvailable, &CDlg_ZYBC::m_strAvailable},
        {kQuantity, &CDlg_ZYBC::m_strQuantity}, {kDay, &CDlg_ZYBC::m_strDay},
        {kPayable, &CDlg_ZYBC::m_strPayable},   {kRatio, &CDlg_ZYBC::m_strRatio},
        {kFee, &CDlg_ZYBC::m_strFee},           {kNewRatio, &CDlg_ZYBC::m_strNewRatio},
    };
    // UpdateData(TRUE) overwrites all these members from the controls, so a value set in a member
    // but not yet shown is lost.
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
}

// The five list queries use their own function number as the tag and share one handler, which
// tells them apart by the answer's function.
const CFeatureRoad::Route<CDlg_ZYBC> CDlg_ZYBC::s_routes[9] = {
    {1804, &CDlg_ZYBC::OnListAnswer},    {1114, &CDlg_ZYBC::OnListAnswer},
    {1818, &CDlg_ZYBC::OnListAnswer},    {1872, &CDlg_ZYBC::OnListAnswer},
    {1890, &CDlg_ZYBC::OnListAnswer},    {815, &CDlg_ZYBC::OnSecurityAnswer},
    {816, &CDlg_ZYBC::OnContractAnswer}, {1826, &CDlg_ZYBC::OnTrialAnswer},
    {1800, &CDlg_ZYBC::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_ZYBC, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_ZYBC::OnActivated)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_ZYBC::OnRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_ZYBC::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_ZYBC::OnRowChosen)
ON_WM_SIZE()
ON_WM_TIMER()
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlg_ZYBC::OnTabChanged)
ON_CBN_SELCHANGE(kContract, &CDlg_ZYBC::OnContractChanged)
ON_EN_CHANGE(kCode, &CDlg_ZYBC::OnCodeChanged)
ON_EN_CHANGE(kQuantity, &CDlg_ZYBC::OnQuantityChanged)
ON_EN_KILLFOCUS(kQuantity, &CDlg_ZYBC::OnQuantityKillFocus)
ON_BN_CLICKED(kOrder, &CDlg_ZYBC::OnOrder)
ON_BN_CLICKED(kRefill, &CDlg_ZYBC::OnRefill)
END_MESSAGE_MAP()

BOOL CDlg_ZYBC::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // Comes before the calls below because tabs, layout and list query all branch on m_window.
    m_window = {ZybcModeOf(FeatureCodeOf(m_pEntry)), g_nQSID};
    // Only a starting size; OnSize moves the list under the tab strip.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kList, WS_CHILD | WS_VISIBLE, "");
    InsertTabs();
    ArrangeLayout();
    QueryCurrentTab();
    // FALSE tells Windows not to put the focus on the default control.
    return FALSE;
}

// The positions are fixed by ListFunction, which maps tab 0 to contracts, 1 to positions or
// holdings and 2 to securities. A title moved here needs the same move there.
void CDlg_ZYBC::InsertTabs() {
    std::vector<UINT> titles;
    if (m_window.Financing())
        titles = {kFinancingContractsTab, kFinancingHoldingsTab};
    else if (m_window.ShortForm())
        titles = {kContractsTab, kPositionsTab};
    else
        titles = {kContractsTab, kPositionsTab, kSecuritiesTab};
    m_tabs.DeleteAllItems();
    for (size_t n = 0; n < titles.size(); ++n)
        m_tabs.InsertItem(static_cast<int>(n), GetResString(nullptr, titles[n]));
    m_tabs.SetCurSel(0);
    const CString first = GetResString(nullptr, titles[0]);
    const CString second = GetResString(nullptr, titles[1]);
    if (titles.size() == 2)
        FitTabStripToTexts(*this, kTabs, {first, second}, kTwoTabsExtra);
    else
        FitTabStripToTexts(*this, kTabs, {first, second, GetResString(nullptr, kSecuritiesTab)},
                           kThreeTabsExtra);
}

void CDlg_ZYBC::ArrangeLayout() {
    CFormEditor form(*this);
    if (m_window.ShortForm()) {
        // With these rows hidden, the order button moves up to 3 below the quantity.
        form.Hide(Ctrls(kDayLabel, kDay, kPayableRow, kRatioRow, kFeeRow, kNewRatioRow));
        form.MoveTo(kOrder, form.Left(kOrder), form.Bottom(kQuantity) + kShortFormButtonGap);
    }
    if (m_window.MinimumForm()) {
        form.Hide(Ctrls(kNewRatioRow));
        // The fee row is kept and relabelled to carry the minimum pledge quantity in shares.
        form.SetString({kFeeLabel}, kMinimumLabel);
        form.SetString({kFeeUnit}, kSharesUnit);
        form.MoveTo(kOrder, form.Left(kOrder), form.Bottom(kFeeLabel) + kButtonGap);
    }
}

void CDlg_ZYBC::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is being created, before the tab control is attached.
    if (!m_tabs.m_hWnd) return;
    CFormEditor form(*this);
    if (m_bListCreated) {
        const CRect tabs = form.Rect(kTabs);
        CRect client;
        GetClientRect(&client);
        // The list takes the space from the bottom of the tab strip to the right and lower edges
        // of the client area.
        m_list.MoveWindow(tabs.left, tabs.bottom, client.right - tabs.left,
                          client.bottom - tabs.bottom);
    }
    // The financing layout is redone on each resize. It starts from the day label, which is never
    // moved here, so repeating it does not shift the rows further.
    if (!m_window.Financing()) return;
    form.Show({kRefill});
    form.Hide(Ctrls(kPayableRow));
    form.SetString({kCodeLabel}, kCodeLabelText);
    form.SetString({kAvailableLabel}, kPledgeableLabel);
    form.SetString({kNewRatioLabel}, kNewRatioLabelText);
    // The figures' rows close up under the repurchase day, edits a little above their labels.
    const int pitch = form.Height(kDayLabel) + kRowGap;
    // With a day label at 100 and 12 high the pitch is 22: labels and units land at 122, 144 and
    // 166, edits at 118, 140 and 162.
    int top = form.Top(kDayLabel);
    for (const int* row : {kRatioRow, kFeeRow, kNewRatioRow}) {
        top += pitch;
        form.MoveTo(row[0], form.Left(row[0]), top);
        form.MoveTo(row[1], form.Left(row[1]), top - kEditRaise);
        form.MoveTo(row[2], form.Left(row[2]), top);
    }
    // Measured after the loop, because the new-ratio edit has just been moved.
    const int buttons = form.Bottom(kNewRatio) + kButtonGap;
    form.MoveTo(kOrder, form.Left(kOrder), buttons);
    form.MoveTo(kRefill, form.Left(kRefill), buttons);
    if (m_window.broker == 76) {
        form.Hide(Ctrls(kRatioRow));
        // A relative move, correct only because the same controls were given absolute places just
        // above; without that they would climb 23 at each resize.
        form.MoveBy(Ctrls(kFeeRow, kNewRatioRow, kRefill, kOrder), 0, -kBroker76Rise);
    }
}

LRESULT CDlg_ZYBC::OnActivated(WPARAM, LPARAM) {
    // Emptied on screen as well, so the UpdateData(TRUE) in QueryCurrentTab reads back empty
    // strings.
    ClearForm();
    m_tabs.SetCurSel(0);
    QueryCurrentTab();
    return 0;
}

// The form is not emptied here, but a good contract list still chooses its first line and takes
// over that contract's data. SetCurSel sends no TCN_SELCHANGE, so the query is called directly.
LRESULT CDlg_ZYBC::OnRefresh(WPARAM, LPARAM) {
    m_tabs.SetCurSel(0);
    QueryCurrentTab();
    return 0;
}

void CDlg_ZYBC::OnTabChanged(NMHDR*, LRESULT* pResult) {
    QueryCurrentTab();
    *pResult = 0;
}

LRESULT CDlg_ZYBC::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

void CDlg_ZYBC::OnQuantityKillFocus() {
    // Brings m_strQuantity and the other members up to date with what was typed.
    UpdateData(TRUE);
}

void CDlg_ZYBC::OnRefill() {
    ClearForm();
}

// The contract combo, the kept contract record, its key and the market are left alone, so the
// chosen contract survives a refill.
void CDlg_ZYBC::ClearForm() {
    for (CString* text : {&m_strCode, &m_strName, &m_strAvailable, &m_strQuantity, &m_strDay,
                          &m_strPayable, &m_strRatio, &m_strFee, &m_strNewRatio})
        text->Empty();
    UpdateData(FALSE);
    repaint({kCode, kName, kAvailable, kQuantity, kDay, kPayable, kRatio, kFee, kNewRatio});
}

void CDlg_ZYBC::repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

BOOL CDlg_ZYBC::PreTranslateMessage(MSG* pMsg) {
    if (StepFocus(*this, *pMsg, kChain) == FocusKeyResult::RunOrder) {
        OnOrder();
        // The key is used up here, so the dialog does not handle Enter a second time.
        return TRUE;
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
