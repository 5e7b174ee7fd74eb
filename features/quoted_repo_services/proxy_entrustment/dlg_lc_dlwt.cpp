/*
 * Sets the window up for one of four modes and drives its queries. SetModeByCode fixes the mode
 * and list function first, since tabs, layout, list creation and requests all branch on them. An
 * activation resets the tab and form, then posts UM_FEATUREREFRESH, whose handler OnRequery sends
 * what the mode needs. Most answers return as UM_JOBANSWER and reach their handlers through
 * s_routes by function number, while the sign status is waited for inside OnRequery.
 */
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"

#include "core/feature_class.h"
#include "core/plan_permission_handover.h"
#include "core/settings.h"
#include "features/common/feature_code.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "xml/res_string_table.h"

using namespace dlwt;

namespace {

// The feature codes in the order they are compared, without regard to case; any other code is
// the securities plan's.
struct ModeRow {
    const char* code;
    Mode mode;
    uint16_t listFunction;
};
constexpr ModeRow kModes[] = {
    {"LC_KTXY", Mode::kEntrust, 2004},
    {"LC_TSHGYZT", Mode::kBankTransfer, 1840},
    {"LC_DLWTSZ", Mode::kRetained, 2000},
};
// The same function as the entrustment mode's, so the number alone does not tell the two modes
// apart.
constexpr uint16_t kSecuritiesPlanFunction = 2004;

constexpr UINT kTabTexts[] = {30452, 30453, 30454};  // "登 记 ", "修 改 ", "取 消 "
constexpr UINT kTransferTypeText = 30469;            // "01 银行转证券"
constexpr UINT kCurrencyTexts[] = {30470, 30471, 30472};
constexpr UINT kTriggerTexts[] = {30463, 30464};  // "0 正常", "1 取消"
// A COLORREF is laid out as 0x00BBGGRR, so the low byte is red.
constexpr COLORREF kRed = 0x0000FF;
constexpr char kPermissionFeature[] = "BJHGWQ";
constexpr int kListMargin = 5;

// Starts from the default texts and exchanges only the failure box.
const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.failure = kFailureBox;
    return texts;
}();

// The order of the texts fixes each line's index, and the first is left selected; emptying the
// combo first keeps a repeated call from doubling the lines.
void FillCombo(CComboBox& combo, std::initializer_list<UINT> texts) {
    combo.ResetContent();
    for (UINT text : texts) combo.AddString(GetResString(nullptr, text));
    combo.SetCurSel(0);
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDLG_LC_DLWT)

IFeature* CDLG_LC_DLWT::CreateObject() {
    return new CDLG_LC_DLWT;
}

CDLG_LC_DLWT::CDLG_LC_DLWT() : m_road(*this, kTexts) {}

void CDLG_LC_DLWT::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    IAddinPort* host = m_services.m_pHost;
    ReplaceHostItems(host, m_hWnd,
                     {{m_btnOpenEntrust, kOpenEntrust},
                      {m_btnCancelEntrust, kCancelEntrust},
                      {m_btnCancelOrders, kCancelOrders},
                      {m_btnRefresh, kRefresh},
                      {m_btnSetReserve, kSetReserve},
                      {m_btnReset, kReset},
                      {m_btnRegister, kRegister},
                      {m_lblListTitle, kListTitle},
                      {m_lblNotice, kNotice},
                      {m_editBankPassword, kPassword},
                      {m_radioOpen, kOpenRadio},
                      {m_radioClose, kCloseRadio}});
    DDX_Control(pDX, kHolder, m_cmbHolder);
    DDX_Text(pDX, kReserve, m_strReserve);
    DDX_Text(pDX, kFundAccount, m_strFundAccount);
    DDX_Control(pDX, kTransferType, m_cmbTransferType);
    DDX_Control(pDX, kBankAccount, m_cmbBankAccount);
    DDX_Control(pDX, kCurrency, m_cmbCurrency);
    DDX_Text(pDX, kAvail, m_strAvail);
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Text(pDX, kAmount, m_strAmount);
    DDX_Control(pDX, kStart, m_dtStart);
    DDX_Control(pDX, kEnd, m_dtEnd);
    DDX_Control(pDX, kTrigger, m_cmbTrigger);
    DDX_Control(pDX, kCode, m_editCode);
    DDX_Text(pDX, kCode, m_strSecCode);
    // DDV_MaxChars works on the control exchanged just before it, so it has to stay directly
    // behind that edit's DDX_Text. When reading, a longer text makes UpdateData fail; when
    // writing, it sets the edit's input limit.
    DDV_MaxChars(pDX, m_strSecCode, 6);
    DDX_Text(pDX, kName, m_strSecName);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Control(pDX, kRetained, m_editRetained);
    DDX_Text(pDX, kRetained, m_strRetained);
    DDV_MaxChars(pDX, m_strRetained, 10);
    // The member is the index within the radio group: 0 for kOpenRadio, 1 for the next button, -1
    // for none chosen.
    DDX_Radio(pDX, kOpenRadio, m_nOpenClose);
}

// Four list functions share OnListAnswer and both plan orders share OnPlanOrderAnswer. The array
// size is also written in the class, so a new route changes both places.
const CFeatureRoad::Route<CDLG_LC_DLWT> CDLG_LC_DLWT::s_routes[10] = {
    {908, &CDLG_LC_DLWT::OnBankAccountsAnswer}, {1832, &CDLG_LC_DLWT::OnSecurityNameAnswer},
    {1834, &CDLG_LC_DLWT::OnListAnswer},        {1836, &CDLG_LC_DLWT::OnListAnswer},
    {1840, &CDLG_LC_DLWT::OnListAnswer},        {2004, &CDLG_LC_DLWT::OnListAnswer},
    {2000, &CDLG_LC_DLWT::OnEntrustAnswer},     {2002, &CDLG_LC_DLWT::OnCancelRowAnswer},
    {1830, &CDLG_LC_DLWT::OnPlanOrderAnswer},   {1838, &CDLG_LC_DLWT::OnPlanOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDLG_LC_DLWT, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kOpenEntrust, &CDLG_LC_DLWT::OnOpenEntrust)
ON_BN_CLICKED(kCancelEntrust, &CDLG_LC_DLWT::OnCancelEntrust)
ON_BN_CLICKED(kSetReserve, &CDLG_LC_DLWT::OnSetReserve)
ON_BN_CLICKED(kCancelOrders, &CDLG_LC_DLWT::OnCancelOrders)
ON_BN_CLICKED(kRegister, &CDLG_LC_DLWT::OnRegister)
ON_BN_CLICKED(kReset, &CDLG_LC_DLWT::OnReset)
ON_BN_CLICKED(kRefresh, &CDLG_LC_DLWT::OnRefresh)
ON_NOTIFY(TCN_SELCHANGE, kTabs, &CDLG_LC_DLWT::OnTabChange)
ON_NOTIFY(UDN_DELTAPOS, kAmountSpin, &CDLG_LC_DLWT::OnSpin)
ON_EN_CHANGE(kCode, &CDLG_LC_DLWT::OnCodeChange)
ON_EN_CHANGE(kRetained, &CDLG_LC_DLWT::OnRetainedChange)
ON_CBN_SELCHANGE(kHolder, &CDLG_LC_DLWT::OnHolderChange)
ON_MESSAGE(UM_JOBANSWER, &CDLG_LC_DLWT::OnJobAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CDLG_LC_DLWT::OnActivate)
ON_MESSAGE(UM_FEATUREREFRESH, &CDLG_LC_DLWT::OnRequery)
ON_MESSAGE(UM_LISTSELECT, &CDLG_LC_DLWT::OnListSelect)
END_MESSAGE_MAP()

BOOL CDLG_LC_DLWT::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // Has to precede the calls below, which read m_mode and m_nListFunc.
    SetModeByCode();
    InitTabsAndCombos();
    LayoutByCode();
    // The bank-transfer plan gets its fund account in OnRequery instead, on each refresh.
    if (m_mode == Mode::kSecuritiesPlan) {
        m_strFundAccount = GetLoginUid();
        SetDlgItemText(kFundAccount, m_strFundAccount);
    }
    // The retained-amount mode has no list, so m_bListCreated stays FALSE there and holds back
    // both OnSize and the list query.
    if (m_mode != Mode::kRetained) {
        // Only a starting size; OnSize gives the list its real place.
        RECT rect = {0, 0, 100, 100};
        m_bListCreated =
            m_list.Create(m_services.m_pHost, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
        if (m_bListCreated) {
            if (m_mode == Mode::kSecuritiesPlan)
                ShowListColumns();
            else
                PrimeList(m_list.m_hWnd, m_services.m_pHost, m_nListFunc, kListModePending);
        }
    }
    m_bInited = 1;
    return TRUE;
}

void CDLG_LC_DLWT::SetModeByCode() {
    m_strCode = FeatureCodeOf(m_pEntry);
    // The defaults hold unless a row matches: "lc_ktxy" gives kEntrust with 2004, while
    // "LC_TSHGZZJH" is in no row and stays the securities plan.
    m_mode = Mode::kSecuritiesPlan;
    m_nListFunc = kSecuritiesPlanFunction;
    for (const ModeRow& row : kModes)
        if (m_strCode.CompareNoCase(row.code) == 0) {
            m_mode = row.mode;
            m_nListFunc = row.listFunction;
            break;
        }
}

void CDLG_LC_DLWT::InitTabsAndCombos() {
    // Removes tabs already there, so the three inserted below get the indexes 0 to 2.
    m_tabs.DeleteAllItems();
    for (int tab = 0; tab < 3; ++tab) m_tabs.InsertItem(tab, GetResString(nullptr, kTabTexts[tab]));
    m_tabs.SetCurSel(0);
    // GetTyped() can be null, hence the test before the colour is set.
    for (CLabel* label : {&m_lblListTitle, &m_lblNotice})
        if (label->GetTyped()) label->GetTyped()->SetTextColor(kRed);
    if (m_mode == Mode::kBankTransfer) {
        FillCombo(m_cmbTransferType, {kTransferTypeText});
        // There is just one transfer type, so the combo only displays it.
        m_cmbTransferType.EnableWindow(FALSE);
        FillCombo(m_cmbCurrency, {kCurrencyTexts[0], kCurrencyTexts[1], kCurrencyTexts[2]});
    }
    if (m_mode == Mode::kBankTransfer || m_mode == Mode::kSecuritiesPlan)
        FillCombo(m_cmbTrigger, {kTriggerTexts[0], kTriggerTexts[1]});
}

// 0 is register, 1 change and 2 cancel; -1 means that no tab is selected.
int CDLG_LC_DLWT::SelectedTab() const {
    return m_tabs.GetCurSel();
}

void CDLG_LC_DLWT::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before the list exists.
    if (!m_bInited || !m_bListCreated) return;
    CRect client;
    GetClientRect(&client);
    const bool entrust = m_mode == Mode::kEntrust;
    CRect anchor;
    // The list hangs below the open button in the entrustment mode and below its title in the
    // others.
    GetDlgItem(entrust ? kOpenEntrust : kListTitle)->GetWindowRect(&anchor);
    ScreenToClient(&anchor);
    const int left = entrust ? kListMargin : anchor.left;
    const int top = anchor.bottom + kListMargin;
    // With the anchor's bottom at 40 and a client area of 800 by 600, the entrustment list starts
    // at 5, 45 and is 790 wide and 555 high, reaching the bottom edge. A title whose left is 20
    // gives a width of 775.
    m_list.MoveWindow(left, top, client.right - kListMargin - left, client.bottom - top);
}

LRESULT CDLG_LC_DLWT::OnActivate(WPARAM, LPARAM) {
    // The gate let this window open only to hand the user on to the missing permission.
    if (TakePlanPermissionHandover(m_services.m_pHost) == PlanHandover::kOpenPermission) {
        // Returns without posting the refresh, so this activation sends no queries.
        m_services.m_pHost->OpenFeature(kPermissionFeature, 1);
        return 0;
    }
    if (m_mode == Mode::kSecuritiesPlan || m_mode == Mode::kBankTransfer) {
        // SetCurSel raises no TCN_SELCHANGE, so the layout for tab 0 is called directly below.
        m_tabs.SetCurSel(0);
        if (m_mode == Mode::kSecuritiesPlan) {
            ShowListColumns();
            LayoutPlanTab();
        } else {
            LayoutTransferTab();
        }
    }
    ClearForm();
    // Posted rather than sent, so OnRequery runs only after this handler has returned.
    PostMessage(UM_FEATUREREFRESH, 0, 0);
    return 0;
}

LRESULT CDLG_LC_DLWT::OnRequery(WPARAM, LPARAM) {
    if (m_mode == Mode::kBankTransfer) {
        m_strFundAccount = GetLoginUid();
        SetDlgItemText(kFundAccount, m_strFundAccount);
        LoadBankAccount();
    }
    const bool broker51 = g_nQSID == 51;
    if (m_mode == Mode::kRetained && broker51) {
        // The combo is filled before SendEntrust, which sends the chosen account along while the
        // combo shows.
        LoadHolderCombo(m_services.m_pHost, m_accounts, m_cmbHolder, HolderPolicy());
        SendEntrust(1);
        m_strRetained.Empty();
        SetDlgItemText(kRetained, m_strRetained);
    } else if (m_bListCreated) {
        // Skipped for the retained amount under other brokers, where no list was created; that
        // case goes on to the sign status below.
        QueryList();
    }
    // The entrustment mode asks for its state in addition to the list queried above.
    if (m_mode == Mode::kEntrust) SendEntrust(5);
    if (m_mode == Mode::kRetained && !broker51) {
        // The old choice and amount are wiped first, because QuerySignStatus waits for its answer
        // and they would stay on screen meanwhile.
        m_nOpenClose = -1;
        m_strRetained.Empty();
        ShowMembers();
        CString error;
        m_nSignState = QuerySignStatus(error);
        if (m_nSignState == -1) {
            m_road.Show(error, kFailureBox);
        } else if (m_nSignState == 0) {
            // Without a signed agreement there is no setting to ask for: the second radio and an
            // amount of 0 are shown before the agreement is offered.
            m_nOpenClose = 1;
            m_strRetained = "0";
            ShowMembers();
            OfferNewAgreement();
        } else {
            // Only a signed user's setting is requested; its answer comes later through
            // OnEntrustAnswer.
            SendEntrust(1);
        }
    }
    return 0;
}

LRESULT CDLG_LC_DLWT::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}
