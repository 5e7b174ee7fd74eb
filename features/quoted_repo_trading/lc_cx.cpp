/*
 * Drives a query window whose kind, back-end function and title are looked up from its feature
 * code and the broker. Start-up fixes that mode first, because the list, the date pickers and the
 * layout are then set up from it. A query runs in one direction: SendQuery reads the controls into
 * a QueryInputs, has it checked, builds the request from it and hands it to m_road. The init,
 * refresh, tab and period handlers end in that same method. Some choices go by g_nQSID and others
 * by the broker in the loaded settings, so the two ids are kept apart throughout.
 */
#include "features/quoted_repo_trading/lc_cx.h"

#include "core/feature_class.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/feature_code.h"
#include "features/common/form_editor.h"
#include "features/common/host_items.h"
#include "features/common/holder_table.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_trading/lc_cx_layout.h"
#include "features/quoted_repo_trading/lc_cx_modes.h"
#include "features/quoted_repo_trading/lc_cx_texts.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

using namespace lc_cx;

namespace {

// In a date picker's format MM is the month; lower-case mm would show minutes.
constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr UINT kBadDates = 10033;  // "日期输入不合法"
// This resource text is used as a format string, and SendQuery fills in the longest interval
// allowed.
constexpr UINT kIntervalTooLong = 30003;
constexpr BoxText kWarningBox = {0, kPromptCaption, MB_ICONEXCLAMATION};

// Nothing is said when a query finds no client or job: the window just does not query. The
// back end's errors of the contract request are shown under "提示".
constexpr RoadTexts kRoadTexts = {{}, {}, {10035, kInfoCaption, MB_ICONSTOP}, kPromptBox, false};

constexpr const char kTotalsExplanation[] =
    "1、未到期报价回购总量:截至前一交易日日终，溪山证券所有存续的未到期报价回购交易总金额，且不含"
    "当日到期交易。\r\n"
    "2、质押折算金额:质押折算金额=标准券总额X报价回购占用率上限\r\n其中："
    "标准券总额：截至前一交易日日终，溪山证券提交的用以作为报价回购交易履约担保的质押物，以符合《客"
    "户协议》约定的计算方法折算为交易所标准券数量所对应的金额。\r\n"
    "报价回购占用率上限：溪山证券报价回购总额占标准券总额的比率上限，由溪山证券根据内部管理制度设定"
    "，最高不超过95%。";

}  // namespace

IFeature* CDlg_LC_CX::CreateObject() {
    return new CDlg_LC_CX;
}

IMPLEMENT_FEATURE_CLASS(CDlg_LC_CX)

CDlg_LC_CX::CDlg_LC_CX()
    : m_btnExport("ButtonEx"),
      m_btnQuery("ButtonEx"),
      m_lblNotice("Label"),
      m_lblNotice2("Label"),
      m_btnInfo("ButtonEx"),
      m_btnWeek("ButtonEx"),
      m_btnMonth("ButtonEx"),
      m_btnQuarter("ButtonEx"),
      m_road(*this, kRoadTexts) {}

CDlg_LC_CX::~CDlg_LC_CX() = default;

CString CDlg_LC_CX::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

// Gives 0 while no settings are loaded, so tests for a certain broker, such as 32, 49 or 53, fail
// and the general behaviour applies.
int CDlg_LC_CX::LoadedBroker() const {
    return g_pSettings ? g_pSettings->m_nQSID : 0;
}

void CDlg_LC_CX::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CX_STATUS, m_cmbStatus);
    DDX_Control(pDX, IDC_CX_ACTION, m_cmbAction);
    DDX_Control(pDX, IDC_CX_CODE, m_edtCode);
    DDX_Control(pDX, IDC_CX_MARKET, m_cmbMarket);
    DDX_Control(pDX, IDC_CX_TYPE, m_cmbType);
    DDX_Control(pDX, IDC_CX_END_DATE, m_dtpEndDate);
    DDX_Control(pDX, IDC_CX_START_DATE, m_dtpStartDate);
    DDX_Text(pDX, IDC_CX_COUNT, m_strCount);
    DDX_Text(pDX, IDC_CX_CODE, m_strCode);
    // Must directly follow the DDX_Text of the same box, because a failed check puts the focus
    // back on the control exchanged last. When data goes to the screen it also limits the box to 6
    // characters.
    DDV_MaxChars(pDX, m_strCode, 6);
    DDX_Text(pDX, IDC_CX_CODE_NOTE, m_strCodeNote);
    DDX_Check(pDX, IDC_CX_ALL_DATES, m_bAllDates);
    DDX_Control(pDX, IDC_CX_KIND_TABS, m_tabKind);

    // This is reached on every UpdateData, in both directions, and not only when the window opens,
    // so the replacement has to tolerate repeated calls.
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnExport, IDC_CX_EXPORT},
                      {m_btnQuery, IDC_CX_QUERY},
                      {m_lblNotice, IDC_CX_NOTICE},
                      {m_lblNotice2, IDC_CX_NOTICE2},
                      {m_btnInfo, IDC_CX_INFO},
                      {m_btnWeek, IDC_CX_WEEK},
                      {m_btnMonth, IDC_CX_MONTH},
                      {m_btnQuarter, IDC_CX_QUARTER}});
}

BEGIN_MESSAGE_MAP(CDlg_LC_CX, CZoomFeatureDlg)
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_BN_CLICKED(IDC_CX_QUERY, &CDlg_LC_CX::OnQuery)
ON_BN_CLICKED(IDC_CX_EXPORT, &CDlg_LC_CX::OnExport)
ON_BN_CLICKED(IDC_CX_WEEK, &CDlg_LC_CX::OnLastWeek)
ON_BN_CLICKED(IDC_CX_MONTH, &CDlg_LC_CX::OnLastMonth)
ON_BN_CLICKED(IDC_CX_QUARTER, &CDlg_LC_CX::OnLastQuarter)
ON_NOTIFY(TCN_SELCHANGE, IDC_CX_KIND_TABS, &CDlg_LC_CX::OnKindTabChanged)
ON_CBN_SELCHANGE(IDC_CX_MARKET, &CDlg_LC_CX::OnRepoCodeChosen)
ON_EN_CHANGE(IDC_CX_CODE, &CDlg_LC_CX::OnCodeChanged)
ON_CBN_SELCHANGE(IDC_CX_ACTION, &CDlg_LC_CX::OnActionChosen)
ON_BN_CLICKED(IDC_CX_INFO, &CDlg_LC_CX::OnInfo)
ON_MESSAGE(UM_LISTCONFIRM, &CDlg_LC_CX::OnListRowChosen)
ON_MESSAGE(UM_LISTLINK, &CDlg_LC_CX::OnListLink)
ON_MESSAGE(UM_LISTCONTRACT, &CDlg_LC_CX::OnListContract)
ON_MESSAGE(UM_JOBANSWER, &CDlg_LC_CX::OnJobAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_LC_CX::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_LC_CX::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_LC_CX::OnSessionChanged)
END_MESSAGE_MAP()

BOOL CDlg_LC_CX::OnInitDialog() {
    // The base call comes first because the dialog's first data exchange attaches the control
    // members used below.
    CZoomFeatureDlg::OnInitDialog();
    // Sets m_nKind and m_wFunction, which PrimeQueryList, SetUpDates and LayoutOf read, so it has
    // to run before them.
    SetModeByCode();

    // Create is reached only when broker and code both match. In other windows m_tipTotals keeps a
    // null handle, which OnMouseMove and PreTranslateMessage test before using it.
    if (g_nQSID == 79 && FeatureCode().CompareNoCase(kUnexpiredCode) == 0 &&
        m_tipTotals.Create(this, TTS_ALWAYSTIP)) {
        m_tipTotals.Activate(TRUE);
        m_tipTotals.SetTipBkColor(0xFFFFFF);
        // A COLORREF is laid out as 0x00BBGGRR, so this is a dark blue and not a red.
        m_tipTotals.SetTipTextColor(0xC80000);
        m_tipTotals.SetDelayTime(TTDT_INITIAL, 100);
        // Both delays are in milliseconds: the tip appears after 0.1 second and stays for 3
        // seconds.
        m_tipTotals.SetDelayTime(TTDT_AUTOPOP, 3000);
        // A tooltip breaks lines only once a maximum width is set; without it the line breaks in
        // kTotalsExplanation would have no effect.
        m_tipTotals.SetMaxTipWidth(1200);
    }

    // The size is provisional; LayOutQueryWindow receives the list on each later OnSize.
    RECT listRect = {0, 0, 100, 100};
    m_bListCreated = m_wndList.Create(m_services.m_pHost, m_hWnd, &listRect, IDC_CX_LIST,
                                      WS_CHILD | WS_VISIBLE, "");
    PrimeQueryList();

    SetUpDates();
    CFormEditor form(*this);
    QueryLayout layout = LayoutOf(form);
    ApplyQueryLayout(layout);
    m_dtpStartDate.SetFormat(kDateFormat);
    m_dtpEndDate.SetFormat(kDateFormat);
    return TRUE;
}

void CDlg_LC_CX::SetModeByCode() {
    const CString code = FeatureCode();
    const QueryMode mode = LookUpQueryMode(code, g_nQSID);
    m_nKind = mode.kind;
    m_wFunction = static_cast<unsigned short>(mode.function);
    m_strTitle = mode.title;
    m_bShenzhen = mode.shenzhen;
    // The layout is built after the members above are set, since LayoutOf copies the kind and the
    // function out of them.
    CFormEditor form(*this);
    QueryLayout layout = LayoutOf(form);
    ApplyQueryNotices(layout);
}

// The values are matched by position. The two broker ids stand side by side, so swapping them
// could pass the compiler unnoticed.
QueryLayout CDlg_LC_CX::LayoutOf(CFormEditor& form) {
    return {form,         g_nQSID,     LoadedBroker(),       FeatureCode(),
            m_nKind,      m_wFunction, UsesDateRange() != 0, m_lblNotice,
            m_lblNotice2, m_tabKind,   m_cmbAction};
}

// The answer depends on m_wFunction, so it holds only after SetModeByCode has run.
BOOL CDlg_LC_CX::UsesDateRange() const {
    return QueryUsesDateRange(FeatureCode(), g_nQSID, m_wFunction);
}

void CDlg_LC_CX::PrimeQueryList() {
    const CString code = FeatureCode();
    const int loaded = LoadedBroker();
    const bool contractMode = loaded == 32 && (code.CompareNoCase(kUnexpiredCode) == 0 ||
                                               code.CompareNoCase("LC_LSWTCX_SZ") == 0);
    PrimeTradingList(m_wndList.m_hWnd, m_services.m_pHost, m_wFunction, contractMode, loaded == 49);
}

// Does nothing for a mode without dates. On 15 March 2024 agreed contracts start at 15 March 2023,
// and broker 32's functions 2076 and 2292 run from 14 to 15 March. Other modes move the start
// picker back a week and leave the end picker alone.
void CDlg_LC_CX::SetUpDates() {
    const bool agreedContracts = m_nKind == kQueryAgreedContracts;
    if (!UsesDateRange() && !agreedContracts) return;
    const CTime lower(1983, 1, 1, 0, 0, 0), upper(2037, 1, 1, 0, 0, 0);
    m_dtpStartDate.SetRange(&lower, &upper);
    m_dtpEndDate.SetRange(&lower, &upper);
    const CTime now = CTime::GetCurrentTime();
    if (agreedContracts) {
        // A day the year before lacks (29 February) rolls over into March.
        const CTime yearBefore(now.GetYear() - 1, now.GetMonth(), now.GetDay(), now.GetHour(),
                               now.GetMinute(), now.GetSecond());
        m_dtpStartDate.SetTime(&yearBefore);
        return;
    }
    if (g_nQSID == 32 && (m_wFunction == 2076 || m_wFunction == 2292)) {
        // The last argument is in seconds, and 86400 of them make one day.
        const CTime dayBefore = now - CTimeSpan(0, 0, 0, 86400);
        m_dtpEndDate.SetTime(&now);
        m_dtpStartDate.SetTime(&dayBefore);
        return;
    }
    CTime start;
    // The week is taken off the date the picker holds, not off today, so a second call would move
    // the start back another seven days.
    m_dtpStartDate.GetTime(start);
    start -= CTimeSpan(7, 0, 0, 0);
    m_dtpStartDate.SetTime(&start);
}

void CDlg_LC_CX::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // Size messages can arrive before OnInitDialog has created the list, and there is nothing to
    // lay out until then.
    if (!m_bListCreated) return;
    CFormEditor form(*this);
    QueryLayout layout = LayoutOf(form);
    LayOutQueryWindow(layout, m_wndList);
}

// The tool is added without subclassing the window, so the tooltip learns of mouse movement only
// through the messages relayed here.
BOOL CDlg_LC_CX::PreTranslateMessage(MSG* pMsg) {
    const UINT message = pMsg->message;
    if ((message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) &&
        m_tipTotals.m_hWnd)
        m_tipTotals.RelayEvent(pMsg);
    // The host's pre-translate hook is not offered this window's messages.
    return CZoomDialog::PreTranslateMessage(pMsg);
}

// One condition decides both the hover explanation and the extra totals request in SendQuery,
// which keeps the two together.
bool CDlg_LC_CX::ShowsTotals() const {
    return g_nQSID == 79 && FeatureCode() == kUnexpiredCode;
}

bool CDlg_LC_CX::FiltersByRepoCode() const {
    const CString code = FeatureCode();
    return g_nQSID == 32 && (code == "LC_LSWTCX_SZ" || code == "WY_LSWTCX_SZ");
}

// The key depends on the function number alone, so two modes with the same function share it.
CString CDlg_LC_CX::CachedListKey() const {
    return FormatRequestKey(m_wFunction);
}

void CDlg_LC_CX::OnMouseMove(UINT nFlags, CPoint point) {
    if (ShowsTotals() && m_tipTotals.m_hWnd) {
        // Measured again on each move, so the tool added below follows the notice line after a
        // resize.
        const CRect line = CFormEditor(*this).Rect(IDC_CX_NOTICE);
        if (line.PtInRect(point)) {
            m_tipTotals.Activate(TRUE);
            // One tool over the line, however often the cursor passes it.
            m_tipTotals.DelTool(this, 1);
            m_tipTotals.AddTool(this, kTotalsExplanation, &line, 1);
            ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
        }
    }
    CZoomFeatureDlg::OnMouseMove(nFlags, point);
}

void CDlg_LC_CX::OnQuery() {
    SendQuery();
}

void CDlg_LC_CX::OnExport() {
    // The cast keeps a pointer into m_strTitle, which outlives the call. Brokers other than 53
    // pass no title.
    ExportList(m_wndList.m_hWnd,
               LoadedBroker() == 53 ? static_cast<const char*>(m_strTitle) : nullptr);
}

// Both pickers are set before SendQuery because it reads the dates back from them. The interval
// still goes through CheckQuery, so it can be refused like one entered by hand.
void CDlg_LC_CX::QueryLastDays(int days) {
    const CTime now = CTime::GetCurrentTime();
    const CTime start = now - CTimeSpan(days, 0, 0, 0);
    m_dtpStartDate.SetTime(&start);
    m_dtpEndDate.SetTime(&now);
    UpdateData(FALSE);
    SendQuery();
}

void CDlg_LC_CX::OnLastWeek() {
    QueryLastDays(7);
}

void CDlg_LC_CX::OnLastMonth() {
    QueryLastDays(30);
}

void CDlg_LC_CX::OnLastQuarter() {
    // Both end days count, so 89 days back plus today covers 90 calendar days.
    QueryLastDays(89);
}

void CDlg_LC_CX::OnKindTabChanged(NMHDR*, LRESULT* pResult) {
    // The notification arrives after the selection has changed, so ReadInputs already sees the new
    // tab.
    SendQuery();
    *pResult = 0;
}

// A refresh passes false and keeps the row's parameter and contract; the first initialisation
// passes true and drops them too.
void CDlg_LC_CX::ClearChosenRow(bool keys) {
    m_bRowChosen = 0;
    m_strInfoDoc.Empty();
    if (keys) {
        m_strRowParam.Empty();
        m_strRowContract.Empty();
    }
    // The handle is tested first because MFC asserts when visibility is asked of a control without
    // a window.
    if (m_btnInfo.m_hWnd && m_btnInfo.IsWindowVisible()) m_btnInfo.EnableWindow(TRUE);
}

LRESULT CDlg_LC_CX::OnFeatureInit(WPARAM, LPARAM) {
    ClearChosenRow(true);
    SendQuery();
    SetUpZoom();
    return 0;
}

// One message carries two requests: with the zoom marker wParam is the zoom value and no query is
// sent; otherwise the list is queried again.
LRESULT CDlg_LC_CX::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    ClearChosenRow(false);
    SendQuery();
    return 0;
}

LRESULT CDlg_LC_CX::OnSessionChanged(WPARAM, LPARAM) {
    return 0;
}

QueryInputs CDlg_LC_CX::ReadInputs() {
    QueryInputs in;
    in.broker = g_nQSID;
    in.loadedBroker = LoadedBroker();
    in.kind = m_nKind;
    in.code = FeatureCode();
    in.shenzhen = m_bShenzhen != 0;
    m_dtpStartDate.GetTime(in.start);
    m_dtpEndDate.GetTime(in.end);
    in.tab = m_tabKind.m_hWnd ? m_tabKind.GetCurSel() : 0;
    // Entry n of a box stands for entry n of its table, so both must be filled in the same order.
    // No selection gives CB_ERR, which is negative, and like an index past the table it yields an
    // empty code.
    const auto chosenCode = [](CComboBox& combo, const char(&table)[kCodeTableSize][8]) {
        const int index = combo.m_hWnd ? combo.GetCurSel() : CB_ERR;
        return index >= 0 && index < kCodeTableSize ? CString(table[index]) : CString();
    };
    in.statusCode = chosenCode(m_cmbStatus, m_szStatusCodes);
    in.typeCode = chosenCode(m_cmbType, m_szTypeCodes);
    in.marketCode = chosenCode(m_cmbMarket, m_szMarketCodes);
    in.shenzhenHolder = g_szMainHolderSZ;
    return in;
}

void CDlg_LC_CX::SendQuery() {
    UpdateData(TRUE);
    // Broker 7's agreed queries need their boxes filled from the back end first. Each call asks
    // for at most one missing dictionary and then stops, so with both boxes empty the types are
    // requested first and the markets only on a later call.
    if (g_nQSID == 7) {
        // The number is an index into kDictionaryNames: 0 for types, 1 for markets, 2 for
        // statuses. The array passed to CheckQuery below uses another order.
        int missing = -1;
        if (m_nKind == kQueryAgreedContracts && m_cmbStatus.GetCount() == 0)
            missing = 2;
        else if (m_nKind == kQueryAgreedSecurities && m_cmbType.GetCount() == 0)
            missing = 0;
        else if (m_nKind == kQueryAgreedSecurities && m_cmbMarket.GetCount() == 0)
            missing = 1;
        if (missing >= 0) {
            // QueryDictionary sends with busy off, so the busy state is started here, and only if
            // the request really went out.
            if (QueryDictionary(missing)) BeginBusy();
            return;
        }
    }

    const QueryInputs in = ReadInputs();
    const bool chosen[3] = {m_cmbStatus.GetCurSel() >= 0, m_cmbType.GetCurSel() >= 0,
                            m_cmbMarket.GetCurSel() >= 0};
    const int configuredMax = g_Settings.LC_LSDayMax;
    switch (CheckQuery(in, chosen, configuredMax)) {
        case QueryRefusal::kNone:
            break;
        case QueryRefusal::kEndBeforeStart:
            m_road.Show(GetResString(nullptr, kBadDates), kInfoBox);
            return;
        case QueryRefusal::kNoStatus:
            m_road.Show(GetResString(nullptr, 18004), kInfoBox);
            return;
        case QueryRefusal::kNoType:
            m_road.Show(GetResString(nullptr, 18002), kInfoBox);
            return;
        case QueryRefusal::kNoMarket:
            m_road.Show(GetResString(nullptr, 18003), kInfoBox);
            return;
        case QueryRefusal::kIntervalTooLong: {
            CString text;
            text.Format(GetResString(nullptr, kIntervalTooLong), MaxQueryDays(in, configuredMax));
            m_road.Show(text, kWarningBox);
            m_dtpStartDate.SetFocus();
            return;
        }
    }

    // A list request that is not sent ends the method, so the totals are never asked for alone.
    if (m_road.Send(BuildListQuery(m_wFunction, in), m_wFunction) != SendResult::Sent) return;
    if (ShowsTotals()) {
        CFeatureRequest totals(kTotalsFunction);
        totals.Channel(in.code).Text(1217, "CXQL");
        // The totals travel under their own tag, apart from the list's, and do not raise the busy
        // state.
        m_road.Send(totals, kTotalsFunction, {.busy = false});
    }
}

// The number must be a valid index of kDictionaryNames. It is also added to the tag, so each
// dictionary's answer can be told apart. Without a current holder account the request still goes
// out, with market 0 and an empty code.
BOOL CDlg_LC_CX::QueryDictionary(int number) {
    const HolderAccount* account = CurrentHolderAccount();
    CFeatureRequest request(kDictionaryFunction);
    request.Int(125, account ? account->nMarket : 0)
        .Text(123, account ? account->szCode : "")
        .Text(1228, kDictionaryNames[number]);
    if (m_bShenzhen) request.Text(113, "1");
    return m_road.Send(request, kFirstDictionaryTag + number, {.busy = false}) == SendResult::Sent;
}
