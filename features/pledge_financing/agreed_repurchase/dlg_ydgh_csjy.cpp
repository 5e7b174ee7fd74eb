/*
 * Builds and drives the window of agreed-repurchase trades, from binding the template's items to
 * routing keys, messages and answers. OnInitDialog creates the list and arranges the form before
 * any query; OnFeatureInit then shows the notice, sends the selected tab's query and clears the
 * form. Answers return through OnJobAnswer, where m_road picks the handler from s_routes. The
 * trade, read from the feature code, and the broker in g_nQSID together decide the tabs and the
 * default dates.
 */
#include "features/pledge_financing/agreed_repurchase/dlg_ydgh_csjy.h"

#include <cstring>

#include "core/feature_class.h"
#include "core/shared_helpers.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/focus_step.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/pledge_financing/agreed_repurchase/ydgh_csjy_ids.h"
#include "xml/res_string_table.h"

using namespace ydgh;

namespace {

// A step ends the key: handled again, Tab would skip a field and Down would change a date.
constexpr unsigned kTabEnter = kStepTab | kStepEnter;
// The date steps leave Down to the picker. The last step takes Tab alone and wraps to the account,
// since Enter there sends the order.
constexpr FocusStep kInitialSteps[] = {
    {kAccount, kCode},
    {kCode, kQuantity},
    {kQuantity, kInitial},
    {kInitial, kRepurchase, kTabEnter},
    {kRepurchase, kAmount, kTabEnter},
    {kAmount, kPurpose},
    {kPurpose, kAccount, kStepTab},
};
constexpr int kInitialOrderOn[] = {kPurpose};
constexpr FocusChain kInitialChain{kInitialSteps, kInitialOrderOn, true};
// The repurchase date and the amount are missing here because ArrangeForm disables both for the
// guarantee trade, so the initial date ends the chain.
constexpr FocusStep kGuaranteeSteps[] = {
    {kAccount, kCode},
    {kCode, kQuantity},
    {kQuantity, kInitial},
    {kInitial, kAccount, kStepTab},
};
constexpr int kGuaranteeOrderOn[] = {kInitial};
constexpr FocusChain kGuaranteeChain{kGuaranteeSteps, kGuaranteeOrderOn, true};

constexpr int kListGap = 5;

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDLG_YDGH_CSJY)

IFeature* CDLG_YDGH_CSJY::CreateObject() {
    return new CDLG_YDGH_CSJY;
}

namespace {

// The back end's errors of a trial or an order say so with the stop icon under "提示信息".
const RoadTexts kRoadTexts = {
    {}, {}, {10013, 10014, MB_ICONSTOP}, {0, 30159, MB_ICONSTOP}, false,
};

}  // namespace

CDLG_YDGH_CSJY::CDLG_YDGH_CSJY() : m_cache(*this), m_road(*this, kRoadTexts) {}

CDLG_YDGH_CSJY::~CDLG_YDGH_CSJY() = default;

// Runs when the dialog is created and again at each UpdateData, in the direction pDX gives.
void CDLG_YDGH_CSJY::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnOrder, kOrder}});
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Control(pDX, kCode, m_editCode);
    DDX_Control(pDX, kQuantity, m_editQuantity);
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Control(pDX, kPurpose, m_editPurpose);
    DDX_Control(pDX, kAccount, m_cbAccount);
    DDX_Control(pDX, kPurposeList, m_cbPurpose);
    DDX_Control(pDX, kInitial, m_dtInitial);
    DDX_Control(pDX, kRepurchase, m_dtRepurchase);
    DDX_Text(pDX, kCode, m_strCode);
    // Must directly follow the code's DDX_Text: MFC applies the limit to the control exchanged
    // last. That is why the code is not in the table below.
    DDV_MaxChars(pDX, m_strCode, 6);
    const struct {
        int id;
        CString CDLG_YDGH_CSJY::*member;
    } texts[] = {
        {kName, &CDLG_YDGH_CSJY::m_strName},
        {kQuantity, &CDLG_YDGH_CSJY::m_strQuantity},
        {kDiscount, &CDLG_YDGH_CSJY::m_strDiscountRate},
        {kMarketPrice, &CDLG_YDGH_CSJY::m_strMarketPrice},
        {kAgreed, &CDLG_YDGH_CSJY::m_strAgreedPrice},
        {kProductTerm, &CDLG_YDGH_CSJY::m_strProductTerm},
        {kTerm, &CDLG_YDGH_CSJY::m_strRepurchaseTerm},
        {kRate, &CDLG_YDGH_CSJY::m_strRepurchaseRate},
        {kAmount, &CDLG_YDGH_CSJY::m_strAmount},
        {kRepurchaseAmount, &CDLG_YDGH_CSJY::m_strRepurchaseAmount},
        {kPurpose, &CDLG_YDGH_CSJY::m_strPurpose},
        {kMaxAmount, &CDLG_YDGH_CSJY::m_strMaxAmount},
    };
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
    DDX_Check(pDX, kConsent, m_bConsent);
}

// The handler is chosen by the answer's function number. The list functions share one handler, and
// 2098 brings both trials and orders, which OnAgreedAnswer tells apart. The size is repeated in
// the header: more entries than it allows do not compile, fewer leave empty ones.
const CFeatureRoad::Route<CDLG_YDGH_CSJY> CDLG_YDGH_CSJY::s_routes[6] = {
    {2070, &CDLG_YDGH_CSJY::OnListAnswer}, {1114, &CDLG_YDGH_CSJY::OnListAnswer},
    {2072, &CDLG_YDGH_CSJY::OnListAnswer}, {2090, &CDLG_YDGH_CSJY::OnListAnswer},
    {2092, &CDLG_YDGH_CSJY::OnListAnswer}, {2098, &CDLG_YDGH_CSJY::OnAgreedAnswer},
};

BEGIN_MESSAGE_MAP(CDLG_YDGH_CSJY, CZoomFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDLG_YDGH_CSJY::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDLG_YDGH_CSJY::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDLG_YDGH_CSJY::OnClientChanged)
ON_MESSAGE(UM_JOBANSWER, &CDLG_YDGH_CSJY::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDLG_YDGH_CSJY::OnListRowChosen)
ON_WM_SIZE()
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDLG_YDGH_CSJY::OnTabChanged)
ON_CBN_SELCHANGE(kAccount, &CDLG_YDGH_CSJY::OnAccountChanged)
ON_EN_CHANGE(kCode, &CDLG_YDGH_CSJY::OnCodeChanged)
ON_BN_CLICKED(kOrder, &CDLG_YDGH_CSJY::OnOrder)
ON_EN_CHANGE(kQuantity, &CDLG_YDGH_CSJY::OnQuantityChanged)
ON_EN_KILLFOCUS(kQuantity, &CDLG_YDGH_CSJY::OnQuantityKillFocus)
ON_EN_CHANGE(kAmount, &CDLG_YDGH_CSJY::OnAmountChanged)
ON_EN_SETFOCUS(kAmount, &CDLG_YDGH_CSJY::OnAmountSetFocus)
ON_NOTIFY(DTN_DATETIMECHANGE, kInitial, &CDLG_YDGH_CSJY::OnInitialDateChange)
ON_NOTIFY(DTN_DATETIMECHANGE, kRepurchase, &CDLG_YDGH_CSJY::OnRepurchaseDateChange)
ON_NOTIFY(NM_KILLFOCUS, kInitial, &CDLG_YDGH_CSJY::OnInitialDateKillFocus)
ON_NOTIFY(NM_KILLFOCUS, kRepurchase, &CDLG_YDGH_CSJY::OnRepurchaseDateKillFocus)
ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CDLG_YDGH_CSJY::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the controls; the steps below
    // need them attached.
    CZoomFeatureDlg::OnInitDialog();
    RECT rect = {0, 0, 100, 100};
    // The rectangle is a placeholder until OnSize places the list. If creation fails, m_hList
    // stays null and OnSize leaves the layout alone.
    if (m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, ""))
        m_hList = m_list.m_hWnd;
    ArrangeForm();
    // The list lays out the columns of the first tab's list before any answer.
    SetListMode(m_hList, kListModeAnswer);
    // Takes the first tab's function because InsertTabs selects tab 0; front() needs the trade and
    // broker to have at least one tab.
    PrimeList(m_hList, m_services.m_pHost, AgreedTradeTabs(Trade(), g_nQSID).front().function,
              kListModePending);
    InsertTabs();
    const COleDateTime first(1983, 1, 1, 0, 0, 0), last(2037, 1, 1, 0, 0, 0);
    for (CDateTimeCtrl* picker : {&m_dtInitial, &m_dtRepurchase}) {
        picker->SetRange(&first, &last);
        picker->SetFormat("yyyy-MM-dd");
    }
    return TRUE;
}

CString CDLG_YDGH_CSJY::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

void CDLG_YDGH_CSJY::InsertTabs() {
    m_tabs.DeleteAllItems();
    int n = 0;
    // Tabs go in by table order, so a tab's position is its index in AgreedTradeTabs; TabFunction
    // relies on that.
    for (const AgreedTab& tab : AgreedTradeTabs(Trade(), g_nQSID))
        m_tabs.InsertItem(n++, GetResString(nullptr, tab.title));
    // Selecting by code sends no TCN_SELCHANGE, so no query starts here; OnFeatureInit sends the
    // first one.
    m_tabs.SetCurSel(0);
}

int CDLG_YDGH_CSJY::TabFunction() const {
    const std::span<const AgreedTab> tabs = AgreedTradeTabs(Trade(), g_nQSID);
    const int tab = m_tabs.GetCurSel();
    // A position outside the table falls back to the first tab: with three tabs, 2 gives the third
    // one's function, while -1 (nothing selected) gives the first one's.
    return tabs[tab >= 0 && tab < static_cast<int>(tabs.size()) ? tab : 0].function;
}

LRESULT CDLG_YDGH_CSJY::OnFeatureInit(WPARAM, LPARAM) {
    ShowDisposalNotice();
    // The guarantee trade's combo holds contracts instead, which OnListAnswer fills in once their
    // list arrives.
    if (!Guarantee()) FillHolderCombo();
    QueryTabList();
    ResetForm();
    SetUpZoom(ZoomLevels::OneAndTwo);
    return 0;
}

LRESULT CDLG_YDGH_CSJY::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // A zoom change only rescales the window; any other refresh queries the selected tab again and
    // keeps what was typed.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    QueryTabList();
    return 0;
}

LRESULT CDLG_YDGH_CSJY::OnClientChanged(WPARAM, LPARAM) {
    if (!Guarantee()) FillHolderCombo();
    return 0;
}

void CDLG_YDGH_CSJY::OnTabChanged(NMHDR*, LRESULT* pResult) {
    QueryTabList();
    *pResult = 0;
}

LRESULT CDLG_YDGH_CSJY::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

// Empties the texts, ticks the consent and sets the default dates. The combo selections, the
// order's account and the chosen contract's record stay as they are.
void CDLG_YDGH_CSJY::ResetForm() {
    for (CString* member :
         {&m_strCode, &m_strName, &m_strQuantity, &m_strDiscountRate, &m_strAgreedPrice,
          &m_strMarketPrice, &m_strProductTerm, &m_strRepurchaseTerm, &m_strRepurchaseRate,
          &m_strAmount, &m_strRepurchaseAmount, &m_strPurpose, &m_strMaxAmount})
        member->Empty();
    m_bConsent = 1;
    // MFC holds back control notifications during UpdateData, so emptying the edits does not run
    // their change handlers.
    UpdateData(FALSE);
    repaint({kName, kDiscount, kAgreed, kMarketPrice, kProductTerm, kTerm, kRate, kRepurchaseAmount,
             kMaxAmount});
    const CTime now = CTime::GetCurrentTime();
    m_dtInitial.SetTime(&now);
    // The guarantee trade starts with both dates on today; the initial trade puts the repurchase
    // date the broker's number of days ahead.
    const CTime repurchase = Guarantee() ? now : AddCalendarDays(now, RepurchaseDaysAhead(g_nQSID));
    m_dtRepurchase.SetTime(&repurchase);
}

void CDLG_YDGH_CSJY::repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

void CDLG_YDGH_CSJY::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before the list and the tabs exist.
    if (!m_hList || !m_tabs.m_hWnd) return;
    const CRect tabs = CFormEditor(*this).Rect(kTabs);
    CRect client;
    GetClientRect(&client);
    // The list fills the area below the tabs to the client's right and bottom edges: with the tabs
    // ending at 40 and a client height of 600, it starts at 45 and is 555 high.
    m_list.MoveWindow(tabs.left, tabs.bottom + kListGap, client.right - tabs.left,
                      client.bottom - tabs.bottom - kListGap);
}

BOOL CDLG_YDGH_CSJY::PreTranslateMessage(MSG* pMsg) {
    // The chains hold for their codes written exactly so.
    const CString code = FeatureCode();
    const FocusChain* chain = code == "YDGH_CSJY"   ? &kInitialChain
                              : code == "YDGH_LYJY" ? &kGuaranteeChain
                                                    : nullptr;
    // A key the chain handles stops here, so the dialog does not act on it a second time. With any
    // other feature code there is no chain and the key goes straight on.
    if (chain && StepFocusOrOrder(*this, *pMsg, *chain, [this] { OnOrder(); })) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
