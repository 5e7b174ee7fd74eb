/*
 * Runs three exchanges with the host through m_road: the query of the credit line, the application
 * for a new one and the query of past applications. Each request carries its own tag, and
 * OnJobAnswer uses s_routes to hand the answer to the method for that tag. Activation and refresh
 * ask for the credit line, the query button asks for the list, and an accepted application asks
 * for both again. List answers go into m_cache under kListKey, where the cached display and the
 * row handler look for them. Amounts live in members and in controls, and the two must be kept in
 * step.
 */
#include "features/pledge_financing/credit_line/dlg_lcsxed.h"

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_code.h"
#include "features/common/feature_dates.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kTotalLine = 12011;
constexpr UINT kRemainingLine = 12010;
constexpr UINT kRequestedLine = 12009;
constexpr UINT kReason = 3218;
constexpr UINT kOtherReason = 3227;
constexpr UINT kSubmit = 2010;
constexpr UINT kTabs = 3215;
constexpr UINT kStart = 1132;
constexpr UINT kEnd = 1131;
constexpr UINT kQuery = 3009;
constexpr UINT kListId = 100;

constexpr int kListFunction = 3304;
// Shared by two requests: QueryCreditLine sends it with field 113 as "0", OnSubmit with field 113
// as "1".
constexpr int kLineFunction = 3292;
// The three tags must differ from one another, and each needs its line in s_routes. A further
// request needs a tag and a route of its own.
constexpr WPARAM kListTag = 0xFFFF;
constexpr WPARAM kLineTag = 0xFFFE;
constexpr WPARAM kApplicationTag = 0xFFFD;
constexpr const char* kSecondCode = "YDGH_Sxed";

constexpr UINT kPromptCaption = 10000;   // "提示"
constexpr UINT kNumbered = 30370;        // "您的请求已提交成功，委托编号:%s"
constexpr UINT kFailed = 30371;          // "您的请求申请失败，原因是: %s"
constexpr UINT kGrowth = 30372;          // "资产增值"
constexpr UINT kOtherCause = 30373;      // "其它原因"
constexpr UINT kTabTitle = 30374;        // "额度申请查询"
constexpr UINT kNeedAmount = 30375;      // "请输入“拟申请额度”"
constexpr UINT kNeedReason = 30376;      // "请选择“额度变更原因”"
constexpr UINT kNeedOtherCause = 30377;  // "请输入“其它原因”"
constexpr UINT kConfirmCaption = 30378;  // "授信额度调整"
// OnSubmit fills this text with three strings in a fixed order: the requested amount, the reason
// line and the other cause. A resource text with more than three %s places would read past the
// arguments.
constexpr UINT kConfirmFormat = 30379;
constexpr UINT kSubmitted = 30322;  // "您的请求已提交成功"
// OK and Cancel, the question icon and the host's own flag.
constexpr UINT kConfirmFlags = 0x100021;

constexpr int kLineSize = 200;
constexpr int kOrderNumberSize = 200;
constexpr int kMessageSize = 4096;

constexpr BoxText kPrompt = {0, kPromptCaption, MB_ICONINFORMATION, nullptr, nullptr, true};
constexpr BoxText kLineFailure = {0, kPromptCaption, 0, nullptr, nullptr, true};
constexpr BoxText kApplicationFailure = {0, kPromptCaption, MB_ICONWARNING, nullptr, nullptr, true};

const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {9997, 9999, MB_ICONSTOP};
    // Function 3292 alone cannot say whether OnCreditLineAnswer or OnApplicationAnswer is due, so
    // the answers are matched on the tag.
    texts.routeByTag = true;
    return texts;
}();

// A good list answer is cached first, then the list's filters are reset before it is shown.
constexpr ListAnswerPolicy kListPolicy = {0, true, true, FALSE};

// The list answer is stored, shown again and looked up by the row handler under this one key; a
// different key in one of these places would miss the stored answer.
constexpr PledgeCacheKey kListKey = {PledgeAnswer::CreditLines, kListFunction};

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Lcsxed)

IFeature* CDlg_Lcsxed::CreateObject() {
    return new CDlg_Lcsxed;
}

CDlg_Lcsxed::CDlg_Lcsxed() : m_road(*this, kTexts) {}

void CDlg_Lcsxed::DoDataExchange(CDataExchange* pDX) {
    CCachedListDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnSubmit, kSubmit}, {m_btnQuery, kQuery}});
    DDX_Text(pDX, kTotalLine, m_strTotalLine);
    DDX_Text(pDX, kRemainingLine, m_strRemainingLine);
    DDX_Control(pDX, kRequestedLine, m_editRequested);
    DDX_Text(pDX, kRequestedLine, m_strRequestedLine);
    DDX_Control(pDX, kReason, m_cbReason);
    DDX_Text(pDX, kOtherReason, m_strOtherReason);
    DDX_Control(pDX, kTabs, m_tabs);
    DDX_Control(pDX, kStart, m_dtStart);
    DDX_Control(pDX, kEnd, m_dtEnd);
}

const CFeatureRoad::Route<CDlg_Lcsxed> CDlg_Lcsxed::s_routes[3] = {
    {static_cast<int>(kListTag), &CDlg_Lcsxed::OnListAnswer},
    {static_cast<int>(kLineTag), &CDlg_Lcsxed::OnCreditLineAnswer},
    {static_cast<int>(kApplicationTag), &CDlg_Lcsxed::OnApplicationAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_Lcsxed, CCachedListDlg)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_Lcsxed::OnActivated)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_Lcsxed::OnRefresh)
ON_MESSAGE(UM_JOBANSWER, &CDlg_Lcsxed::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_Lcsxed::OnListRowChosen)
ON_WM_SIZE()
ON_BN_CLICKED(kSubmit, &CDlg_Lcsxed::OnSubmit)
ON_BN_CLICKED(kQuery, &CDlg_Lcsxed::OnQuery)
ON_EN_CHANGE(kRequestedLine, &CDlg_Lcsxed::OnAmountChange)
ON_CBN_SELCHANGE(kReason, &CDlg_Lcsxed::OnReasonChange)
END_MESSAGE_MAP()

BOOL CDlg_Lcsxed::OnInitDialog() {
    // Must come first: the exchange it sets off attaches m_cbReason, m_tabs and the date pickers
    // to their windows, and the lines below use them.
    CCachedListDlg::OnInitDialog();
    m_strCode = FeatureCodeOf(m_pEntry);
    // The comparison ignores case. Any code other than kSecondCode, an empty one included, gives
    // mode 0.
    m_nMode = m_strCode.CompareNoCase(kSecondCode) == 0 ? 1 : 0;
    // Replaces the member's initial 1114 and has to stand before ReloadSession, which primes the
    // list for this function.
    m_nListFunction = kListFunction;
    m_cbReason.ResetContent();
    // The order of the two lines matters. OnReasonChange and OnSubmit test the line's index, where
    // 1 means the other cause, while the item data set here is the code that goes out in field
    // 1217.
    m_cbReason.SetItemData(m_cbReason.AddString(GetResString(nullptr, kGrowth)), 0);
    m_cbReason.SetItemData(m_cbReason.AddString(GetResString(nullptr, kOtherCause)), 1);
    m_cbReason.SetCurSel(0);
    OnReasonChange();
    m_tabs.DeleteAllItems();
    m_tabs.InsertItem(0, GetResString(nullptr, kTabTitle));
    ::EnableWindow(::GetDlgItem(m_hWnd, kTotalLine), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, kRemainingLine), FALSE);
    // The list window has to exist before ReloadSession, which passes its handle on.
    CreateList(kListId);
    ReloadSession();
    m_dtStart.SetFormat("yyyy-MM-dd");
    m_dtEnd.SetFormat("yyyy-MM-dd");
    return TRUE;
}

CString CDlg_Lcsxed::ListKey() const {
    return CacheKeyText(kListKey);
}

BOOL CDlg_Lcsxed::ShowCachedList() {
    return m_cache.ShowCached(m_list.m_hWnd, kListKey);
}

void CDlg_Lcsxed::ReloadSession() {
    PrimeList(m_list.m_hWnd, m_services.m_pHost, m_nListFunction, kListModeAnswer);
}

LRESULT CDlg_Lcsxed::OnActivated(WPARAM wParam, LPARAM lParam) {
    OnFeatureInit(wParam, lParam);
    // Follows the base class's own handling, so a newly activated window gets fresh amounts
    // without a click; the list's query is not sent from here.
    QueryCreditLine();
    return 0;
}

LRESULT CDlg_Lcsxed::OnRefresh(WPARAM wParam, LPARAM lParam) {
    OnFeatureRefresh(wParam, lParam);
    QueryCreditLine();
    return 0;
}

// The list fills the client area from the tab's left edge, 5 pixels below it.
void CDlg_Lcsxed::OnSize(UINT nType, int cx, int cy) {
    CCachedListDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created, before there is a list or an
    // attached tab to measure.
    if (!m_bListCreated || !m_tabs.m_hWnd) return;
    CRect tabs;
    m_tabs.GetWindowRect(&tabs);
    ScreenToClient(&tabs);
    CRect client;
    GetClientRect(&client);
    const int top = tabs.bottom + 5;
    // With a client area of 800 by 600 and a tab with left edge 10 and bottom 120, the list goes
    // to 10, 125 and measures 790 by 475.
    m_list.MoveWindow(tabs.left, top, client.right - tabs.left, client.bottom - top);
}

// Only the three amounts are written, so that a reason being typed stays.
void CDlg_Lcsxed::ClearForm() {
    // Members and controls are emptied separately because UpdateData(FALSE) would also write
    // m_strOtherReason back over what is being typed. Were the members left filled, the next
    // UpdateData(FALSE) would bring the old amounts back.
    m_strTotalLine.Empty();
    m_strRemainingLine.Empty();
    m_strRequestedLine.Empty();
    for (UINT id : {kTotalLine, kRemainingLine, kRequestedLine}) {
        ::SetDlgItemTextA(m_hWnd, id, "");
        ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
    }
}

void CDlg_Lcsxed::OnQuery() {
    QueryList();
}

void CDlg_Lcsxed::QueryList() {
    CFeatureRequest request(m_nListFunction);
    // Both days are read from the pickers at the time of sending, so a changed range takes effect
    // with the next query.
    request.Text(126, PickerDay(m_dtStart)).Text(127, PickerDay(m_dtEnd));
    if (m_nMode == 1) request.Text(113, "1");
    m_road.Send(request, kListTag, {.busy = false});
}

void CDlg_Lcsxed::QueryCreditLine() {
    CFeatureRequest request(kLineFunction);
    request.Text(113, "0").Text(234, "1");
    if (m_nMode == 1) request.Text(113, "0").Text(234, "2");
    m_road.Send(request, kLineTag);
}

void CDlg_Lcsxed::OnAmountChange() {
    FilterEditInput(this, &m_editRequested, kInputDecimal, 2);
}

void CDlg_Lcsxed::OnReasonChange() {
    const bool other = m_cbReason.GetCurSel() > 0;
    CWnd* otherReason = GetDlgItem(kOtherReason);
    if (!otherReason) return;
    otherReason->EnableWindow(other);
    if (other) return;
    // Fetches what the user has typed before the members are written back. Without it,
    // UpdateData(FALSE) would replace a typed amount with the older member value.
    UpdateData(TRUE);
    m_strOtherReason.Empty();
    UpdateData(FALSE);
    otherReason->Invalidate();
}

void CDlg_Lcsxed::Refuse(UINT text, UINT focusId) {
    ShowBoxText(m_services.m_pGui, nullptr, GetResString(nullptr, text), kPrompt);
    // The focus is set once the box has returned, so that the user lands in the field that needs
    // input.
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

void CDlg_Lcsxed::OnSubmit() {
    // A second click while an application awaits its answer ends here, before any check or box.
    if (m_road.OrderPending()) return;
    UpdateData(TRUE);
    if (m_strRequestedLine.IsEmpty()) return Refuse(kNeedAmount, kRequestedLine);
    const int line = m_cbReason.GetCurSel();
    // Has to precede GetItemData and GetLBText, which need a valid line index.
    if (line == CB_ERR) return Refuse(kNeedReason, kReason);
    const int reasonCode = static_cast<int>(m_cbReason.GetItemData(line));
    if (line == 1 && m_strOtherReason.IsEmpty()) return Refuse(kNeedOtherCause, kOtherReason);
    CString reason;
    m_cbReason.GetLBText(line, reason);
    CString question;
    question.Format(GetResString(nullptr, kConfirmFormat),
                    static_cast<const char*>(m_strRequestedLine), static_cast<const char*>(reason),
                    static_cast<const char*>(m_strOtherReason));
    IKxGUIUtility* gui = m_services.m_pGui;
    // Only a result of 1, which is IDOK, lets the application go out. Without a host interface
    // nothing can be confirmed, so nothing is sent, and the focus returns to the amount.
    if (!gui || gui->ConfirmBox(question, GetResString(nullptr, kConfirmCaption), kConfirmFlags,
                                m_hWnd, 1, nullptr) != 1) {
        if (CWnd* item = GetDlgItem(kRequestedLine)) item->SetFocus();
        return;
    }
    CFeatureRequest request(kLineFunction);
    request.Text(113, "1").Text(234, "1");
    if (m_nMode == 1) request.Text(234, "2").Text(113, "1");
    CString code;
    code.Format("%d", reasonCode);
    request.Text(1154, m_strRequestedLine).Text(1217, code);
    // The tag leads the answer to OnApplicationAnswer, although the function is that of the
    // credit-line query.
    m_road.SendOrder(request, kApplicationTag);
}

LRESULT CDlg_Lcsxed::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_Lcsxed::OnListAnswer(IKxJob& job, LPARAM) {
    return m_cache.ShowAnswer(m_list.m_hWnd, job, kListKey, kListPolicy) ? 0 : -1;
}

LRESULT CDlg_Lcsxed::OnCreditLineAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kLineFailure);
        // A failed query leaves no figures of an earlier answer on display; the requested amount
        // is emptied along with them.
        ClearForm();
        return -1;
    }
    // Only the first row is used. An answer without rows leaves both members as they were, and the
    // same texts are written again. The controls are set one by one, so an amount or reason being
    // typed is not touched.
    job.Rewind();
    if (job.NextRow()) {
        m_strTotalLine = ReadField(job, 1153, kLineSize);
        m_strRemainingLine = ReadField(job, 1168, kLineSize);
    }
    ::SetDlgItemTextA(m_hWnd, kTotalLine, m_strTotalLine);
    ::SetDlgItemTextA(m_hWnd, kRemainingLine, m_strRemainingLine);
    for (UINT id : {kTotalLine, kRemainingLine})
        ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
    return 0;
}

LRESULT CDlg_Lcsxed::OnApplicationAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        CString text;
        text.Format(GetResString(nullptr, kFailed), job.GetErrorText());
        m_road.Show(text, kApplicationFailure);
        // The form is left as typed, so the user can correct the application and submit it again.
        return -1;
    }
    m_road.Show(OrderAnswerText(job, GetResString(nullptr, kNumbered),
                                GetResString(nullptr, kSubmitted), kOrderNumberSize, kMessageSize),
                kPrompt);
    // Emptied before the queries go out, so the old amounts do not stand there until the new
    // credit line arrives.
    ClearForm();
    QueryList();
    QueryCreditLine();
    return 0;
}

// A chosen row is not shown: it only clears the amounts.
LRESULT CDlg_Lcsxed::OnListRowChosen(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (row == -1) return -1;
    // Nothing is read from the cached answer; it just has to be there still. If it is gone, the
    // user is told and the amounts stay.
    if (!m_cache.Read(kListKey)) {
        m_road.Show(kCachedAnswerLost);
        return -1;
    }
    ClearForm();
    return 0;
}
