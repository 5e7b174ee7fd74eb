/*
 * Runs the form that declares a bond repo trade or renews a contract, with a host list beside it.
 * OnInitDialog fixes the mode, lays out the form and creates the list; OnFeatureInit then clears
 * the fields, fills the trader code and sends the requests, and a route table pairs their answers
 * with handlers. Text passes between members and controls through UpdateData, so a changed member
 * shows only after UpdateData(FALSE). The broker number g_nQSID decides which fields survive a
 * reset, which presets apply and how keys move the focus. Shared field handling goes to
 * m_reactions, which must exist before the base dialog starts.
 */
#include "features/bond_pledged_repo/initial_trade/dlg_zyxyhg_cs.h"

#include "core/control_layout.h"
#include "core/feature_class.h"
#include "core/input_filter.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/preset_codes.h"
#include "features/bond_pledged_repo/initial_trade/zyxyhg_ids.h"
#include "features/bond_pledged_repo/initial_trade/zyxyhg_layout.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/holder_combo.h"
#include "features/common/host_items.h"
#include "features/common/tab_width.h"
#include "host/list_messages.h"
#include "xml/res_string_table.h"

using namespace zyxyhg;

namespace {

constexpr const char* kRenewalCode = "ZYXYHG_GH";
constexpr int kTabFrames = 45, kRenewalTabGap = 20;
constexpr UINT kHoldingsTab = 30209;    // "持仓列表"
constexpr UINT kSecuritiesTab = 30155;  // "标的证券"

// Shenzhen A and B from the settings' accounts; the item height left as it is.
constexpr HolderLine kShenzhenLines[] = {{0, 30162}, {2, 30163}};
constexpr HolderComboPolicy kHolderPolicy =
    MakeHolderComboPolicy(kShenzhenLines, false, 0, HolderSource::kSettingsTable);

// A format string for ResetForm: each doubled percent sign prints as one, and the single %s takes
// the customer's name. The XX marks stay in the text as they are.
constexpr const char* kRemarkTemplate =
    "正回购方为 %s。\r\n利率在8%%以上或折算比例高于120%%的原因:XX.本协议回购正回购方为理财产品,"
    "产品委托人:XX,管理人:XX,违约时的风险处置和责任承担约定:XX。";

bool Among(int broker, std::initializer_list<int> brokers) {
    for (int b : brokers)
        if (b == broker) return true;
    return false;
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Zyxyhg_Cs)

IFeature* CDlg_Zyxyhg_Cs::CreateObject() {
    return new CDlg_Zyxyhg_Cs;
}

CDlg_Zyxyhg_Cs::CDlg_Zyxyhg_Cs()
    : m_dateRepo(CTime::GetCurrentTime()), m_road(*this, kDefaultRoadTexts) {}

CDlg_Zyxyhg_Cs::~CDlg_Zyxyhg_Cs() = default;

// The writing scope covers the whole exchange, because DDX_Text can raise EN_CHANGE when it puts
// new text in an edit. OnChangeAgreementNo tests m_writing to tell such a change from the user's
// typing.
void CDlg_Zyxyhg_Cs::DoDataExchange(CDataExchange* pDX) {
    const CFormWriting::Scope writing = m_writing.During(pDX);
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kCpTraderCombo, m_cbCpTrader);
    DDX_Control(pDX, kCpDealerCombo, m_cbCpDealer);
    DDX_Control(pDX, kAgreementNo, m_edAgreementNo);
    DDX_Control(pDX, kGrace, m_edGraceDays);
    DDX_Control(pDX, kDisposal, m_cbDisposalFlag);
    DDX_Control(pDX, kRemark, m_edRemark);
    DDX_Control(pDX, kRate, m_edRate);
    DDX_Control(pDX, kDays, m_edRepoDays);
    DDX_Control(pDX, kOwnTrader, m_cbTrader);
    DDX_Control(pDX, kNature, m_cbShareNature);
    DDX_Control(pDX, kDate, m_dtRepoDate);
    DDX_Control(pDX, kTabs, m_tab);
    DDX_Control(pDX, kSeat, m_edCpSeat);
    DDX_Control(pDX, kCode, m_edSecCode);
    DDX_Control(pDX, kQty, m_edQty);
    DDX_Control(pDX, kHolder, m_cbHolder);
    DDX_Control(pDX, kSide, m_cbSide);
    const struct {
        int id;
        CString CDlg_Zyxyhg_Cs::*member;
    } texts[] = {
        {kCode, &CDlg_Zyxyhg_Cs::m_strSecCode},
        {kQty, &CDlg_Zyxyhg_Cs::m_strQty},
        {kSeat, &CDlg_Zyxyhg_Cs::m_strCpSeat},
        {kName, &CDlg_Zyxyhg_Cs::m_strSecName},
        {kRate, &CDlg_Zyxyhg_Cs::m_strRate},
        {kAgreementNo, &CDlg_Zyxyhg_Cs::m_strAgreementNo},
        {kContract, &CDlg_Zyxyhg_Cs::m_strContractNo},
        {kContractDate, &CDlg_Zyxyhg_Cs::m_strRepoDateText},
        {kAmount, &CDlg_Zyxyhg_Cs::m_strAmount},
        {kTrader, &CDlg_Zyxyhg_Cs::m_strTraderCode},
        {kTraderName, &CDlg_Zyxyhg_Cs::m_strTraderName},
        {kDealer, &CDlg_Zyxyhg_Cs::m_strDealerCode},
        {kCpTrader, &CDlg_Zyxyhg_Cs::m_strCpTraderCode},
        {kCpDealer, &CDlg_Zyxyhg_Cs::m_strCpDealerCode},
        {kCpSubject, &CDlg_Zyxyhg_Cs::m_strCpSubjectCode},
        {kInitiator, &CDlg_Zyxyhg_Cs::m_strInitiatorName},
        {kRemark, &CDlg_Zyxyhg_Cs::m_strRemark},
        {kDays, &CDlg_Zyxyhg_Cs::m_strRepoDays},
        {kCpName, &CDlg_Zyxyhg_Cs::m_strCpSubjectName},
    };
    // The pointers to members let one loop exchange the plain strings in both directions. A new
    // text field needs a line in the table, and a line in ResetForm if it has to be cleared.
    for (const auto& text : texts) DDX_Text(pDX, text.id, this->*text.member);
    DDX_DateTimeCtrl(pDX, kDate, m_dateRepo);
    DDX_Text(pDX, kGrace, m_strGraceDays);
    DDX_Check(pDX, kTermsCheck, m_bTermsRead);
    DDX_Text(pDX, kCpType, m_strCpSubjectType);
    DDX_Text(pDX, kPledgeFace, m_strPledgeFace);
    DDX_Text(pDX, kHaircut, m_strHaircut);
    DDX_Control(pDX, kOwnerType, m_cbOwnerType);
    // LayoutForm takes both labels through GetTyped, so it has to come after the base
    // OnInitDialog, whose first data exchange gets here.
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_lblNotice, kNotice}, {m_lblTerms, kTermsLink}});
}

// Three answer numbers share OnListAnswer, since the list shown depends on the mode and the tab.
// The header repeats the array size, so a seventh route needs both places changed.
const CFeatureRoad::Route<CDlg_Zyxyhg_Cs> CDlg_Zyxyhg_Cs::s_routes[6] = {
    {1114, &CDlg_Zyxyhg_Cs::OnListAnswer},         {1866, &CDlg_Zyxyhg_Cs::OnListAnswer},
    {1868, &CDlg_Zyxyhg_Cs::OnListAnswer},         {1124, &CDlg_Zyxyhg_Cs::OnSecurityAnswer},
    {1790, &CDlg_Zyxyhg_Cs::OnCounterpartyAnswer}, {1862, &CDlg_Zyxyhg_Cs::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_Zyxyhg_Cs, CZoomFeatureDlg)
ON_WM_SIZE()
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDlg_Zyxyhg_Cs::OnTabChange)
ON_CBN_SELCHANGE(kSide, &CDlg_Zyxyhg_Cs::OnSelChangeSide)
ON_EN_CHANGE(kCode, &CDlg_Zyxyhg_Cs::OnChangeSecCode)
ON_BN_CLICKED(kOrder, &CDlg_Zyxyhg_Cs::OnOrder)
ON_EN_KILLFOCUS(kTrader, &CDlg_Zyxyhg_Cs::OnKillFocusTraderCode)
ON_EN_CHANGE(kDays, &CDlg_Zyxyhg_Cs::OnChangeRepoDays)
ON_EN_CHANGE(kRate, &CDlg_Zyxyhg_Cs::OnChangeRate)
ON_EN_CHANGE(kRemark, &CDlg_Zyxyhg_Cs::OnChangeRemark)
ON_EN_CHANGE(kAgreementNo, &CDlg_Zyxyhg_Cs::OnChangeAgreementNo)
ON_EN_CHANGE(kGrace, &CDlg_Zyxyhg_Cs::OnChangeGraceDays)
ON_EN_CHANGE(kCpTrader, &CDlg_Zyxyhg_Cs::OnChangeCpTraderCode)
ON_EN_KILLFOCUS(kAgreementNo, &CDlg_Zyxyhg_Cs::OnKillFocusAgreementNo)
ON_EN_KILLFOCUS(kCpTrader, &CDlg_Zyxyhg_Cs::OnKillFocusCpTraderCode)
ON_EN_KILLFOCUS(kRate, &CDlg_Zyxyhg_Cs::OnKillFocusRate)
ON_EN_KILLFOCUS(kDays, &CDlg_Zyxyhg_Cs::OnKillFocusRepoDays)
ON_EN_KILLFOCUS(kRemark, &CDlg_Zyxyhg_Cs::OnKillFocusRemark)
ON_EN_KILLFOCUS(kQty, &CDlg_Zyxyhg_Cs::OnKillFocusQty)
ON_EN_KILLFOCUS(kAmount, &CDlg_Zyxyhg_Cs::OnKillFocusAmount)
ON_CBN_SELCHANGE(kOwnTrader, &CDlg_Zyxyhg_Cs::OnSelChangeTrader)
ON_CBN_SELCHANGE(kCpDealerCombo, &CDlg_Zyxyhg_Cs::OnSelChangeCpDealer)
ON_CBN_SELCHANGE(kCpTraderCombo, &CDlg_Zyxyhg_Cs::OnSelChangeCpTrader)
ON_BN_CLICKED(kTermsLink, &CDlg_Zyxyhg_Cs::ShowSupplementaryTerms)
ON_STN_CLICKED(kTermsLink, &CDlg_Zyxyhg_Cs::ShowSupplementaryTerms)
ON_BN_CLICKED(kTermsCheck, &CDlg_Zyxyhg_Cs::OnClickTermsCheck)
ON_WM_MOUSEMOVE()
ON_MESSAGE(UM_JOBANSWER, &CDlg_Zyxyhg_Cs::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_Zyxyhg_Cs::OnListSelect)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_Zyxyhg_Cs::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_Zyxyhg_Cs::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_Zyxyhg_Cs::OnUserChanged)
END_MESSAGE_MAP()

BOOL CDlg_Zyxyhg_Cs::OnInitDialog() {
    // The reactions are built before the base OnInitDialog. Its data exchange can raise change
    // notices, and their handlers use m_reactions without testing it, which an empty optional does
    // not allow.
    RepoMembers members = CommonRepoMembers(*this);
    members.termsFlag = &m_bTermsRead;
    // Map and target pair up by index: the chosen line's entry in traderMaps[1], for instance,
    // belongs to traderMapTargets[1], the trader's name.
    members.traderMaps[0] = &m_mapTraderCode;
    members.traderMaps[1] = &m_mapTraderName;
    members.traderMaps[2] = &m_mapDealerCode;
    members.traderMapTargets[0] = &m_strTraderCode;
    members.traderMapTargets[1] = &m_strTraderName;
    members.traderMapTargets[2] = &m_strDealerCode;
    m_reactions.emplace(*this, *this, m_road, m_writing, kInitialTradeWindow, members);

    CZoomFeatureDlg::OnInitDialog();
    m_strCode = FeatureCodeOf(m_pEntry);
    // Is compares exactly with upper-case codes, so the code is raised before the first call of Is
    // on the next line.
    m_strCode.MakeUpper();
    m_bRenewal = Is(kRenewalCode);
    // Needs m_bRenewal, which selects the layout, and the controls bound by the base OnInitDialog.
    LayoutForm();
    // A provisional size; OnSize gives the list its real place once m_bListCreated is set.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    const CTime tomorrow = AddCalendarDays(CTime::GetCurrentTime(), 1);
    // Sets the control only. The constructor left m_dateRepo at the current day, so ResetForm puts
    // tomorrow there too; otherwise its UpdateData(FALSE) would turn the picker back to today.
    m_dtRepoDate.SetTime(&tomorrow);
    m_dtRepoDate.SetFormat("yyyy-MM-dd");
    FillHolderAccountCombo();
    const CString holdings = GetResString(nullptr, kHoldingsTab);
    const CString securities = GetResString(nullptr, kSecuritiesTab);
    m_tab.InsertItem(0, holdings);
    m_tab.InsertItem(1, securities);
    m_tab.SetCurSel(0);
    FitTabStripToTexts(*this, kTabs, {holdings, securities}, kTabFrames);
    // A renewal has the tabs on the holder's row. With the holder's right edge at 200 they start
    // at 220, and the list follows because OnSize takes its left edge from the tabs.
    if (m_bRenewal) {
        CFormEditor form(*this);
        form.MoveTo(kTabs, form.Right(kHolder) + kRenewalTabGap, form.Top(kHolder));
    }
    return TRUE;
}

// Must run once per window. Several layout steps place a control relative to where it already
// stands, so a second run would shift or widen it again.
void CDlg_Zyxyhg_Cs::LayoutForm() {
    ZyxyhgLayout layout{CFormEditor(*this),
                        m_lblNotice.GetTyped(),
                        m_lblTerms.GetTyped(),
                        m_cbSide,
                        m_cbShareNature,
                        m_cbDisposalFlag,
                        m_cbOwnerType,
                        m_tooltip,
                        g_nQSID,
                        m_bRenewal != 0};
    ArrangeZyxyhgForm(layout);
}

void CDlg_Zyxyhg_Cs::FillHolderAccountCombo() {
    // Without settings the combo keeps the lines it has.
    if (!g_pSettings) return;
    FillHolderComboFrom(m_cbHolder, g_pSettings->m_Holders, g_pSettings->m_nHolderCount,
                        kHolderPolicy);
}

void CDlg_Zyxyhg_Cs::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being set up, before there is a list to move.
    if (!m_bListCreated) return;
    CRect client;
    GetClientRect(&client);
    // The list fills the client area from the tabs' left edge on, 3 px below the top. With the
    // tabs at 200 and a client of 800 by 500 it gets position (200, 3), width 600 and height 497.
    const int left = CFormEditor(*this).Left(kTabs), top = client.top + 3;
    m_list.MoveWindow(left, top, client.right - left, client.bottom - top);
}

void CDlg_Zyxyhg_Cs::Repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

// Works on the members first and writes them to the controls in one UpdateData near the end, then
// repaints the fields. What is kept depends on the broker: 56 alone loses the trader code here,
// and 52 keeps its trader name, dealer code and counterparty codes.
void CDlg_Zyxyhg_Cs::ResetForm() {
    const int broker = g_nQSID;
    for (CString* member :
         {&m_strSecCode, &m_strSecName, &m_strQty, &m_strAgreementNo, &m_strRate, &m_strContractNo,
          &m_strCpSeat, &m_strRepoDateText, &m_strAmount, &m_strRepoDays})
        member->Empty();
    m_bCpLooked = 0;
    if (broker == 56) m_strTraderCode.Empty();
    // Both flags are down while the fields are rewritten. OnFeatureInit and OnFeatureRefresh raise
    // m_bAskTrader again after the reset.
    m_bAskSecurity = m_bAskTrader = 0;
    m_strRemark.Empty();
    m_dateRepo = AddCalendarDays(CTime::GetCurrentTime(), 1);
    CFormEditor form(*this);
    // Broker 53's initial trade goes back to the plain counterparty trader edit and no owner type.
    // As this branch excludes the next, its trader name, dealer code and own trader lines stay,
    // while its renewal window clears them.
    if (broker == 53 && Is("ZYXYHG_SQ")) {
        m_cbOwnerType.SetCurSel(-1);
        m_cbCpTrader.ResetContent();
        form.Hide({kCpTraderCombo});
        form.Show({kCpTrader});
    } else if (broker != 52) {
        m_strTraderName.Empty();
        m_strDealerCode.Empty();
        m_cbTrader.ResetContent();
    }
    if (broker != 52)
        for (CString* member :
             {&m_strCpTraderCode, &m_strCpDealerCode, &m_strCpSubjectCode, &m_strCpSubjectType})
            member->Empty();
    for (CString* member : {&m_strInitiatorName, &m_strGraceDays, &m_strPledgeFace, &m_strHaircut,
                            &m_strCpSubjectName})
        member->Empty();
    // Broker 15 gets a disabled remark in both modes. Only the initial trade refills it from the
    // template and takes back the tick on the terms, so each reset asks for that tick anew.
    if (broker == 15) {
        if (Is("ZYXYHG_SQ")) {
            CString customer;
            // If the host, client or user is absent, the name stays empty and the template is
            // still written.
            if (CKxClientPtr client{m_services.m_pHost ? m_services.m_pHost->GetClient() : nullptr})
                if (IKxUser* user = client->GetUser()) customer = user->GetCustomerName();
            m_strRemark.Format(kRemarkTemplate, static_cast<const char*>(customer));
            m_bTermsRead = 0;
        }
        m_edRemark.EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    Repaint({kCode,   kName,         kQty,      kAgreementNo, kRate,      kContract,
             kSeat,   kContractDate, kAmount,   kTrader,      kRemark,    kTraderName,
             kDealer, kCpTrader,     kCpDealer, kCpSubject,   kInitiator, kGrace,
             kCpType, kPledgeFace,   kHaircut});
}

void CDlg_Zyxyhg_Cs::ApplyConfiguredTrader() {
    // An empty configured code changes nothing; a filled one replaces the preset, because
    // OnFeatureInit calls this after ApplyPreset.
    if (g_Settings.SZZYJYYCODE[0]) m_strTraderCode = g_Settings.SZZYJYYCODE;
}

// The reset comes first, since it would wipe what the later steps fill in. The trader code is
// settled before UpdateData shows it, and the security and counterparty requests follow.
LRESULT CDlg_Zyxyhg_Cs::OnFeatureInit(WPARAM, LPARAM) {
    const int broker = g_nQSID;
    ResetForm();
    QueryList();
    // Brokers 56 and 53 take no preset, so their trader code comes from the configuration alone.
    if (broker != 56 && broker != 53)
        ApplyPreset(m_strTraderCode, PresetCodesOf(broker).traderCode);
    ApplyConfiguredTrader();
    m_bAskTrader = 1;
    UpdateData(FALSE);
    QuerySecurityInfo();
    if ((Among(broker, {51, 52}) && !m_bRenewal) || (broker == 53 && Is("ZYXYHG_SQ"))) {
        // Old lines are removed before the request, so none can be chosen while the answer is
        // outstanding.
        m_cbCpTrader.ResetContent();
        m_cbCpDealer.ResetContent();
        QueryCounterpartyInfo();
    }
    // Posted rather than sent, so the refresh runs after this handler has returned; for broker 53
    // the list is therefore requested a second time.
    if (broker == 53) PostMessage(UM_FEATUREREFRESH, 0, 0);
    SetUpZoom();
    return 0;
}

LRESULT CDlg_Zyxyhg_Cs::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // Zoom changes share this message: wParam then carries the zoom, and the handler returns 1
    // without reloading anything.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    // The work left by OnUserChanged. The accounts are refilled and the old user's entries cleared
    // before the list is requested; without a change of user, a refresh keeps what has been typed.
    if (m_bUserChanged) {
        FillHolderAccountCombo();
        ResetForm();
        if (g_nQSID == 53) QuerySecurityInfo();
        m_bUserChanged = 0;
    }
    QueryList();
    ApplyConfiguredTrader();
    m_bAskTrader = 1;
    UpdateData(FALSE);
    return 0;
}

LRESULT CDlg_Zyxyhg_Cs::OnUserChanged(WPARAM, LPARAM) {
    // Only marks the change; the form keeps its contents until the next OnFeatureRefresh that is
    // not a zoom.
    m_bUserChanged = 1;
    return 0;
}

void CDlg_Zyxyhg_Cs::OnTabChange(NMHDR*, LRESULT* pResult) {
    // TCN_SELCHANGE arrives after the control has switched, so the query already sees the new tab.
    QueryList();
    *pResult = 0;
}

void CDlg_Zyxyhg_Cs::OnChangeAgreementNo() {
    // Only typing in the initial trade of brokers 81 and 15 is filtered; text written by the data
    // exchange passes untouched.
    if (m_writing || m_bRenewal || !Among(g_nQSID, {81, 15})) return;
    FilterEditInput(this, GetDlgItem(kAgreementNo), kInputAlnumBlank, 0);
}

void CDlg_Zyxyhg_Cs::OnKillFocusAgreementNo() {
    UpdateData(TRUE);
    Repaint({kAgreementNo});
}

void CDlg_Zyxyhg_Cs::OnKillFocusRate() {
    // Rate and days share m_strClampFmt, so each handler sets its own format first. The rate's
    // bounds are 0 and 99.99 with two decimals, for broker 53 only.
    m_strClampFmt = "%.2f";
    if (g_nQSID == 53) ClampEditNumber(&m_edRate, m_strClampFmt, 0.0, 99.99);
}

void CDlg_Zyxyhg_Cs::OnKillFocusRepoDays() {
    // Whole days between 1 and 365, again for broker 53 only.
    m_strClampFmt = "%.0f";
    if (g_nQSID == 53) ClampEditNumber(&m_edRepoDays, m_strClampFmt, 1.0, 365.0);
}

void CDlg_Zyxyhg_Cs::OnKillFocusRemark() {
    UpdateData(TRUE);
    Repaint({kRemark});
}

void CDlg_Zyxyhg_Cs::OnSelChangeCpDealer() {
    m_reactions->OnSelChangeCpDealer();
}

void CDlg_Zyxyhg_Cs::OnMouseMove(UINT nFlags, CPoint point) {
    m_reactions->OnMouseMove(point);
    CZoomFeatureDlg::OnMouseMove(nFlags, point);
}

// Sees keys before the dialog's own handling. The order of the tests matters: Enter in the
// agreement number is taken before the general rule for Enter and Tab.
BOOL CDlg_Zyxyhg_Cs::PreTranslateMessage(MSG* pMsg) {
    const UINT message = pMsg->message;
    // The layout calls CreateDisposalTooltip for some brokers only, and relaying needs a tooltip
    // window, hence the handle test.
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE) &&
        m_tooltip.m_hWnd)
        m_tooltip.RelayEvent(pMsg);
    CWnd* focus = GetFocus();
    // Read before the focus moves, so the tests below refer to the field the key was pressed in.
    const int focusId = focus ? focus->GetDlgCtrlID() : 0;
    if (message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && focusId == kAgreementNo) {
        OnOrder();
        return TRUE;
    }
    // Enter and Tab both go to the next tab stop, and TRUE ends the message here; passed on, a Tab
    // would move the focus a second time.
    if (message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB)) {
        if (focus)
            if (CWnd* next = GetNextDlgTabItem(focus)) next->SetFocus();
        if (Among(g_nQSID, {81, 15}) && Is("ZYXYHG_SQ")) {
            // These brokers' days and date come between the rate and the trader code.
            const int steps[][2] = {{kRate, kDays}, {kDays, kDate}, {kDate, kTrader}};
            // Overrides the move just made. Enter in the rate first goes to the next tab stop,
            // then on to the days. At most one step applies, since focusId keeps its old value.
            for (const auto& step : steps)
                if (focusId == step[0]) FocusCtrl(this, step[1]);
        }
        return TRUE;
    }
    // The remark is redrawn on each key press and release, and the key itself still goes on to the
    // edit.
    if ((message == WM_KEYDOWN || message == WM_KEYUP) && focusId == kRemark) Repaint({kRemark});
    return CDialog::PreTranslateMessage(pMsg);
}
