/*
 * Keeps a form and a list of reservations in step. The list answer is shown under a cache key, and
 * a selected row is read from that cache into the form's members and written to the controls.
 * Setting reads the controls back, checks amount and dates, and sends an order; its success clears
 * the amount and queries the list again. One broker number switches the form to a single date,
 * which changes the layout at creation and later skips the end date's handling.
 */
#include "features/quoted_repo_services/renewal/dlg_hgyyqkset.h"

#include <cstdlib>

#include "core/feature_class.h"
#include "core/input_filter.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_services/common/holder_markets.h"
#include "features/quoted_repo_services/renewal/renewal_road.h"
#include "ui/dialog_items.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kAmountLabel = 1162;
constexpr UINT kStartLabel = 3216;
constexpr UINT kEndLabel = 3123;
constexpr UINT kOperationLabel = 3025;
constexpr UINT kAmount = 3214;
constexpr UINT kStart = 3218;
constexpr UINT kEnd = 3115;
constexpr UINT kOperation = 3215;
constexpr UINT kSet = 3208;
constexpr UINT kNotice = 3005;

constexpr int kListFunction = 2060;
// OnListAnswer and OnListSelect have to use the same key, or a selected row would not be found in
// the cache.
constexpr const char* kListKey = "ZRB_ID_FUNC_REQ_BJHGYYQKCX";
// These two are positions in the operation combo and depend on the order in which OnInitDialog
// adds its entries.
constexpr int kAdd = 0;
constexpr int kCancelReservation = 1;
constexpr int kSingleDateBroker = 42;
constexpr int kSingleDateRise = 30;

constexpr UINT kSubmitted = 30514;  // "请求已提交"
// A COLORREF holds its bytes as 0x00BBGGRR, so the lowest byte is the red one.
constexpr COLORREF kRed = 0x0000FF;
constexpr const char* kNoticeText =
    "提示：“预约取款”服务，为资金账户预约的可取资金。\r\n"
    "（1）本预约取款设置仅针对松石匣2号，与松石匣1号、零钱舵手预留金额设置无关；\r\n"
    "（2）预约取款起始日期资金即可取，开始日前一交易日预约金额暂停代理委托功能。\r\n";

// Without settings the ordinary form with two dates is used.
bool SingleDate() {
    return g_pSettings && g_pSettings->m_nQSID == kSingleDateBroker;
}

// Pads month and day with zeros: 5 March 2024 becomes "20240305".
CString FormatDate(const COleDateTime& date) {
    CString text;
    text.Format("%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_HGYYQKSet)

IFeature* CDlg_HGYYQKSet::CreateObject() {
    return new CDlg_HGYYQKSet;
}

// Both dates start from the current time, so the first transfer to the pickers has valid values to
// write.
CDlg_HGYYQKSet::CDlg_HGYYQKSet()
    : m_dtStart(COleDateTime::GetCurrentTime()),
      m_dtEnd(COleDateTime::GetCurrentTime()),
      m_road(*this, kRenewalRoadTexts) {}

void CDlg_HGYYQKSet::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnSet, kSet}, {m_lblNotice, kNotice}});
    DDX_Control(pDX, kAmount, m_editAmount);
    DDX_Control(pDX, kEnd, m_dtcEnd);
    DDX_Control(pDX, kStart, m_dtcStart);
    DDX_Control(pDX, kOperation, m_cbOperation);
    DDX_DateTimeCtrl(pDX, kStart, m_dtStart);
    DDX_DateTimeCtrl(pDX, kEnd, m_dtEnd);
    // Last: the amount's change filter reads every member back, so the others must already
    // hold what was written.
    DDX_Text(pDX, kAmount, m_strAmount);
}

const CFeatureRoad::Route<CDlg_HGYYQKSet> CDlg_HGYYQKSet::s_routes[2] = {
    {kListFunction, &CDlg_HGYYQKSet::OnListAnswer},
    {kRenewalOrderFunction, &CDlg_HGYYQKSet::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_HGYYQKSet, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kSet, &CDlg_HGYYQKSet::OnSet)
ON_EN_CHANGE(kAmount, &CDlg_HGYYQKSet::OnAmountChange)
ON_MESSAGE(UM_JOBANSWER, &CDlg_HGYYQKSet::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_HGYYQKSet::OnListSelect)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_HGYYQKSet::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_HGYYQKSet::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_HGYYQKSet::OnSessionChanged)
END_MESSAGE_MAP()

BOOL CDlg_HGYYQKSet::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    m_strHolderCode = LastHolderCodeOfMarket(m_services.m_pHost, 0);
    // Only a provisional size; OnSize gives the list its real place once m_bListCreated is set.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kRenewalListId, WS_CHILD | WS_VISIBLE, "");
    m_cbOperation.ResetContent();
    m_cbOperation.AddString("增加");
    m_cbOperation.AddString("取消");
    m_cbOperation.SetCurSel(kAdd);
    ShowNotice();
    m_dtcStart.SetFormat("yyyy-MM-dd");
    m_dtcEnd.SetFormat("yyyy-MM-dd");
    // Comes after the general setup because it replaces the start date and hides the notice and
    // the combo prepared above.
    if (SingleDate()) LayOutSingleDate();
    return TRUE;
}

void CDlg_HGYYQKSet::ShowNotice() {
    ILabel* notice = m_lblNotice.m_hWnd ? m_lblNotice.GetTyped() : nullptr;
    if (!notice) return;
    notice->SetTextColor(kRed);
    notice->SetText(kNoticeText);
}

void CDlg_HGYYQKSet::LayOutSingleDate() {
    // The span is one day, so the proposed date is tomorrow at the present time of day.
    m_dtStart = COleDateTime::GetCurrentTime() + COleDateTimeSpan(1, 0, 0, 0);
    // Set directly on the picker, as UpdateData would write the other fields as well.
    m_dtcStart.SetTime(m_dtStart);
    ::SetDlgItemTextA(m_hWnd, kStartLabel, "预约日期:");
    for (UINT id : {kEndLabel, kEnd, kOperationLabel, kOperation, kNotice})
        ShowItem(this, id, false);
    if (IButtonEx* button = m_btnSet.m_hWnd ? m_btnSet.GetTyped() : nullptr)
        button->SetText("确定");
    // The button moves up into the room left by the hidden fields and keeps its size: a top of 200
    // becomes 170.
    const RECT set = ItemRect(this, kSet);
    MoveItem(this, kSet, set.left, set.top - kSingleDateRise, WidthOf(set), HeightOf(set));
}

// The list starts 5 pixels right of the amount edit, at its top, out to the client's edges.
void CDlg_HGYYQKSet::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // Guards against a WM_SIZE that arrives before OnInitDialog has created the list.
    if (!m_bListCreated) return;
    PlaceRenewalListBeside(*this, m_list, kAmount, 5);
}

// The member is emptied before the control, because the control's change notice can run
// OnAmountChange, whose UpdateData writes the member back; the old amount would otherwise return.
void CDlg_HGYYQKSet::ClearAmount() {
    m_strAmount.Empty();
    ::SetDlgItemTextA(m_hWnd, kAmount, "");
}

void CDlg_HGYYQKSet::QueryReservations() {
    SendOptions options;
    options.pendingList = m_list.m_hWnd;
    options.pendingMode = kListModeAnswer;
    m_road.Send(CFeatureRequest(kListFunction), kListFunction, options);
}

LRESULT CDlg_HGYYQKSet::OnFeatureInit(WPARAM, LPARAM) {
    ClearAmount();
    QueryReservations();
    return 0;
}

// Unlike the initialisation, a refresh leaves the amount alone, so typing in progress is not lost.
LRESULT CDlg_HGYYQKSet::OnFeatureRefresh(WPARAM, LPARAM) {
    QueryReservations();
    return 0;
}

LRESULT CDlg_HGYYQKSet::OnSessionChanged(WPARAM, LPARAM) {
    ClearAmount();
    QueryReservations();
    // The holder code goes into each order, so it has to be read again for the new session; the
    // first one was read in OnInitDialog.
    m_strHolderCode = LastHolderCodeOfMarket(m_services.m_pHost, 0);
    return 0;
}

LRESULT CDlg_HGYYQKSet::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes, 0);
}

LRESULT CDlg_HGYYQKSet::OnListAnswer(IKxJob& job, LPARAM) {
    ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, kListKey,
                   {kListModeAnswer, false, false, FALSE});
    return 0;
}

LRESULT CDlg_HGYYQKSet::OnOrderAnswer(IKxJob& job, LPARAM) {
    // A failed order returns before the amount is cleared, so the user can correct it and send
    // again.
    if (m_road.Failed(job)) return 0;
    m_road.Show(m_road.FirstRowMessage(job, GetResString(nullptr, kSubmitted)), kRenewalPrompt);
    ClearAmount();
    QueryReservations();
    return 0;
}

// The row number arrives as decimal text behind lParam; a null pointer or text without a number
// selects row 0. Without a cached answer the form stays unchanged.
LRESULT CDlg_HGYYQKSet::OnListSelect(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    const int row = rowText ? std::atoi(rowText) : 0;
    CCachedAnswer cached(m_services.m_pHost, kListKey);
    if (!cached) return 0;
    SeekRow(*cached, row);
    m_strAmount = ReadField(*cached, 317, 32);
    // The single-date form keeps the date already chosen and takes only the amount and the
    // operation from the row.
    if (!SingleDate()) {
        m_dtStart = ParseYmdDate(ReadField(*cached, 126, 32));
        m_dtEnd = ParseYmdDate(ReadField(*cached, 127, 32));
    }
    // State 1 selects the first combo entry and state 2 the second; any other value leaves the
    // selection as it was.
    const int state = ReadFieldInt(*cached, 333);
    if (state == 1) m_cbOperation.SetCurSel(kAdd);
    if (state == 2) m_cbOperation.SetCurSel(kCancelReservation);
    // Writes the members to the controls; otherwise the UpdateData(TRUE) in OnSet would overwrite
    // them with the old input.
    UpdateData(FALSE);
    return 0;
}

void CDlg_HGYYQKSet::OnAmountChange() {
    // The filter works with the edit and the dialog's members, so the result has to be written
    // back to the controls afterwards.
    FilterEditInput(this, &m_editAmount, kInputDecimal, 2);
    UpdateData(FALSE);
}

void CDlg_HGYYQKSet::OnSet() {
    // Has to come first, since the checks and the order below use the members and not the
    // controls.
    UpdateData(TRUE);
    const int operation = m_cbOperation.GetCurSel();
    if (m_strAmount.IsEmpty()) {
        m_road.Show("请输入预约金额!", kRenewalPrompt);
        m_editAmount.SetFocus();
        return;
    }
    const CString start = FormatDate(m_dtStart), end = FormatDate(m_dtEnd);
    // Equal values pass; only a start after the end is refused. The single-date form skips the
    // check, as its end picker is hidden and the user cannot set it.
    if (!SingleDate() && m_dtStart > m_dtEnd) {
        m_road.Show("终止日期不得早于开始日期!", kRenewalPrompt);
        m_dtcStart.SetFocus();
        return;
    }
    CFeatureRequest order = RenewalOrder();
    order.Text(142, start).Text(127, end).Text(153, m_strAmount);
    // The combo's position is translated to the order's operation code: 0 becomes "22" and 1
    // becomes "23".
    if (operation == kAdd) order.Text(234, "22");
    if (operation == kCancelReservation) order.Text(234, "23");
    order.Text(123, m_strHolderCode);
    m_road.Send(order, kRenewalOrderFunction);
}
