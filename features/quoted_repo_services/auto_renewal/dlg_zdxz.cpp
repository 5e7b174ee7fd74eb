/*
 * Turns a click on one of the batch buttons into orders for the chosen contracts and then into a
 * single result message. BeginBatch stores the action and asks the list for its rows; the list
 * reports back to OnRowsReport, which checks the number of rows and passes them to SendBatch.
 * SubmitRow reads each row from the host's cached answer, which OnListAnswer filled under the same
 * key. Order answers come later through OnJobAnswer and are counted in m_batch until SumUpBatch
 * reports, ends the batch and queries the list again. m_bBatchPending and m_nAction span this
 * whole path, and EndBatch resets both.
 */
#include "features/quoted_repo_services/auto_renewal/dlg_zdxz.h"

#include "core/feature_class.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_code.h"
#include "features/common/form_editor.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/quoted_repo_services/auto_renewal/dlg_zdxz_option.h"
#include "features/quoted_repo_services/auto_renewal/renewal_actions.h"
#include "features/quoted_repo_services/auto_renewal/renewal_buttons.h"
#include "features/quoted_repo_services/auto_renewal/renewal_contract.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kListId = 100;
constexpr int kListFunction = 2028;
constexpr int kOrderFunction = 2002;
constexpr const char* kCode = "LC_ZDXZ";

constexpr UINT kOrderFailed = 10025;  // "您的申请处理失败，原因是:%s"
constexpr UINT kSubmitted = 10026;    // "您的申请已提交"
constexpr UINT kCounts = 10027;  // "请求发送完成，总次数%d,成功次数%d,失败次数%d"
constexpr UINT kBatchQuestion = 10029;  // "共有%d笔委托需要%s,请确认"
constexpr UINT kChooseRows = 30038;     // "请选择你要%s的记录!\r\n"
constexpr UINT kCancelled = 30047;      // "%s操作已取消"
constexpr const char* kAllFailed = "您的请求全部提交失败";

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kQuestion = {0, 10000, MB_OKCANCEL | MB_ICONQUESTION};
constexpr BoxText kOneRowOnly = {0, 10000, MB_OKCANCEL, "请只勾选一条记录再提交委托！"};
constexpr BoxText kRefused = {0, 10000, MB_ICONSTOP, "不可操作!"};
constexpr BoxText kCacheLost = {10030, 10000, MB_ICONSTOP};  // "缓存JobHandler已损坏"
constexpr BoxText kNoJob = {10013, 10014, MB_ICONSTOP};      // "未能获得可用的工作句柄"

// Submitting a row's order: the three outcomes the batch loop tells apart.
constexpr int kRowSent = 0;
// Ends the loop in SendBatch; orders that already went out still count and are still waited for.
constexpr int kStopBatch = 1;
// Skips this row only: the loop goes on with the next one and the row is missing from the
// summary's counts.
constexpr int kRowPassed = 2;

// Brokers 42 and 98 keep the contract's renewal state in the row; one that already is what
// the action would make it cannot be acted on.
bool AlreadyDone(int action, int renewalState) {
    // Start is refused at state 1; stop and modify are both refused at state 0. A contract at
    // state 1 can therefore be modified or stopped but not started.
    if (action == kStartRenewal) return renewalState == 1;
    return renewalState == 0;
}

bool Renews(int action) {
    return action == kStartRenewal || action == kModifyRenewal;
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_Zdxz)

IFeature* CDlg_Zdxz::CreateObject() {
    return new CDlg_Zdxz;
}

CDlg_Zdxz::CDlg_Zdxz() : m_nAction(kNoRenewalAction), m_road(*this, kDefaultRoadTexts) {}

// DoDataExchange and TypedButton both walk this table, so a button missing here would neither be
// replaced by the host's control nor be found by its id.
const CDlg_Zdxz::ButtonItem CDlg_Zdxz::s_buttons[5] = {
    {kSelectAllButton, &CDlg_Zdxz::m_btnSelectAll}, {kClearAllButton, &CDlg_Zdxz::m_btnClearAll},
    {kStopButton, &CDlg_Zdxz::m_btnStop},           {kStartButton, &CDlg_Zdxz::m_btnStart},
    {kModifyButton, &CDlg_Zdxz::m_btnModify},
};

void CDlg_Zdxz::DoDataExchange(CDataExchange* pDX) {
    CCachedListDlg::DoDataExchange(pDX);
    IAddinPort* host = m_services.m_pHost;
    for (const ButtonItem& item : s_buttons) {
        CButtonEx& button = this->*item.button;
        // MFC runs the data exchange at every UpdateData, so a button is replaced only while it
        // has no window yet.
        if (!button.m_hWnd) button.ReplaceDlgItem(host, m_hWnd, item.id);
    }
    if (!m_lblNotice.m_hWnd) m_lblNotice.ReplaceDlgItem(host, m_hWnd, kRenewalNotice);
}

const CFeatureRoad::Route<CDlg_Zdxz> CDlg_Zdxz::s_routes[2] = {
    {kListFunction, &CDlg_Zdxz::OnListAnswer},
    {kOrderFunction, &CDlg_Zdxz::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_Zdxz, CCachedListDlg)
ON_WM_SIZE()
ON_BN_CLICKED(kSelectAllButton, &CDlg_Zdxz::OnSelectAll)
ON_BN_CLICKED(kClearAllButton, &CDlg_Zdxz::OnClearAll)
ON_BN_CLICKED(kStopButton, &CDlg_Zdxz::OnStopRenewal)
ON_BN_CLICKED(kStartButton, &CDlg_Zdxz::OnStartRenewal)
ON_BN_CLICKED(kModifyButton, &CDlg_Zdxz::OnModifyRenewal)
ON_MESSAGE(UM_JOBANSWER, &CDlg_Zdxz::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlg_Zdxz::OnRowsReport)
END_MESSAGE_MAP()

BOOL CDlg_Zdxz::OnInitDialog() {
    CCachedListDlg::OnInitDialog();
    m_strFeatureCode = FeatureCodeOf(m_pEntry);
    // With any other feature code the function stays 0. It must be set before ShowEmptyList below,
    // which lays out the list from it, and it is part of the cache key.
    if (m_strFeatureCode.CompareNoCase(kCode) == 0) m_nListFunction = kListFunction;
    ArrangeRenewalButtons(
        *this, g_nQSID, [this](int id) { return TypedButton(id); }, m_lblNotice.GetTyped());
    CreateList(kListId);
    ShowEmptyList();
    return TRUE;
}

IButtonEx* CDlg_Zdxz::TypedButton(int id) const {
    for (const ButtonItem& item : s_buttons)
        if (item.id == id) return (this->*item.button).GetTyped();
    return nullptr;
}

// The list spans from just left of and below "全部选中" (hidden or not) to 2 pixels inside the
// client area's right and bottom edges.
void CDlg_Zdxz::OnSize(UINT nType, int cx, int cy) {
    // WM_SIZE can arrive before OnInitDialog has created the list, hence the check of
    // m_bListCreated.
    CCachedListDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated) return;
    const CRect anchor = CFormEditor(*this).Rect(kSelectAllButton);
    CRect client;
    GetClientRect(&client);
    // With the button's left at 10 and bottom at 30 in a client area of 400 by 300, the list
    // starts at (8, 35) and is 390 wide and 263 high.
    const int left = anchor.left - 2, top = anchor.bottom + 5;
    m_list.MoveWindow(left, top, client.right - 2 - left, client.bottom - 2 - top);
}

// Gives "zdxz_2028" for the usual function. OnListAnswer stores under this key and SubmitRow reads
// with it, so the two must agree.
CString CDlg_Zdxz::ListKey() const {
    CString key;
    key.Format("zdxz_%d", m_nListFunction);
    return key;
}

// The cached rows go to the list as a fresh answer does, tick boxes included: the window's
// batches are made of ticked rows.
BOOL CDlg_Zdxz::TickableList() const {
    return g_nQSID != 23;
}

const char* CDlg_Zdxz::ActionName() const {
    return RenewalActionName(m_nAction, g_nQSID);
}

void CDlg_Zdxz::ShowEmptyList() {
    PrimeList(m_list.m_hWnd, m_services.m_pHost, m_nListFunction, kListModeAnswer, g_nQSID == 98);
}

// The list is not waited for busy: the mark covers only the submission.
void CDlg_Zdxz::QueryList() {
    m_road.Send(CFeatureRequest(m_nListFunction), m_nListFunction);
    EndBusy();
}

LRESULT CDlg_Zdxz::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_Zdxz::OnListAnswer(IKxJob& job, LPARAM) {
    const ListAnswerPolicy policy = {0, true, true, TickableList()};
    ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, ListKey(), policy);
    return 0;
}

LRESULT CDlg_Zdxz::OnOrderAnswer(IKxJob& job, LPARAM) {
    const bool failed = job.GetErrorCode() != 0;
    // Each failure overwrites the text of the one before. It is set before the answer is counted,
    // because the last answer leads straight into SumUpBatch, which may show it.
    if (failed) m_strFailure.Format(GetResString(nullptr, kOrderFailed), job.GetErrorText());
    if (m_batch.Answered(failed)) SumUpBatch();
    return 0;
}

void CDlg_Zdxz::OnSelectAll() {
    TickAllRows(m_list.m_hWnd, TRUE);
}

void CDlg_Zdxz::OnClearAll() {
    TickAllRows(m_list.m_hWnd, FALSE);
}

void CDlg_Zdxz::OnStopRenewal() {
    BeginBatch(kStopRenewal);
}

void CDlg_Zdxz::OnStartRenewal() {
    BeginBatch(kStartRenewal);
}

void CDlg_Zdxz::OnModifyRenewal() {
    BeginBatch(kModifyRenewal);
}

void CDlg_Zdxz::BeginBatch(int action) {
    // Further clicks are ignored until the running batch ends. The action is stored before the
    // list is asked, since OnRowsReport decides by it.
    if (m_bBatchPending) return;
    m_bBatchPending = 1;
    m_nAction = action;
    if (g_nQSID == 23 && action == kModifyRenewal)
        ::SendMessageA(m_list.m_hWnd, NLM_REPORTROWS, 4, -1);  // its list reports its own way
    else
        RequestChosenRows(m_list.m_hWnd);
}

// Also runs through ClearForm at an activation or refresh. With the action gone, a row report that
// arrives afterwards is dropped by OnRowsReport, except for broker 23.
void CDlg_Zdxz::EndBatch() {
    m_bBatchPending = 0;
    m_nAction = kNoRenewalAction;
    m_road.HoldBusy(false);
}

LRESULT CDlg_Zdxz::OnRowsReport(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    // For broker 23 every report counts as a modification, even without a click before it, so the
    // test for a missing action never stops it.
    if (g_nQSID == 23) m_nAction = kModifyRenewal;
    if (m_nAction == kNoRenewalAction) {
        m_bBatchPending = 0;
        return 0;
    }
    const int rowCount = CountRowPieces(rowText);
    if (rowCount == 0) {
        CString text;
        text.Format(GetResString(nullptr, kChooseRows), ActionName());
        m_road.Show(text, kPrompt);
        EndBatch();
        return 0;
    }
    // The option pop-up serves one contract at a time, so starting or modifying takes a single
    // row, except for broker 98. With three ticked rows a stop goes on to the question below,
    // while a start is turned away here.
    if (rowCount > 1 && Renews(m_nAction) && g_nQSID != 98) {
        m_road.Show(kOneRowOnly);
        EndBatch();
        return 0;
    }
    if (rowCount > 1) {
        CString question;
        question.Format(GetResString(nullptr, kBatchQuestion), rowCount, ActionName());
        if (m_road.Show(question, kQuestion) != IDOK) {
            EndBatch();
            return 0;
        }
    }
    SendBatch(rowText, rowCount);
    return 0;
}

// Busy holds from the first order to the summary, except while a one-row batch waits for the
// user. A batch that stops after some orders went out still waits for their answers, so what
// was sent is summed up; with nothing sent it ends at once.
void CDlg_Zdxz::SendBatch(const char* rowText, int rowCount) {
    BeginBusy();
    m_road.HoldBusy(true);
    // The counters start afresh before the first order goes out, so that answers are counted
    // against this batch alone.
    m_batch.Start();
    m_nBatchRows = rowCount;
    m_strFailure.Empty();
    bool stopped = false;
    for (int row : ParseRowList(rowText)) {
        const int result = SubmitRow(row, rowCount);
        if (result == kStopBatch) {
            stopped = true;
            break;
        }
        if (result == kRowSent) m_batch.Sent();
    }
    // No more orders follow from here. A true result means that the answers are already in, so the
    // summary has to be made below because no later answer would trigger it.
    const bool complete = m_batch.Close();
    // If the first of three rows was sent and the second stopped the batch, busy is released here
    // while one answer is outstanding. m_bBatchPending stays set, so new clicks do nothing until
    // the summary.
    if (stopped || m_batch.SentCount() == 0) {
        m_road.HoldBusy(false);
        EndBusy();
    }
    if (m_batch.SentCount() == 0)
        EndBatch();
    else if (complete)
        SumUpBatch();
}

int CDlg_Zdxz::SubmitRow(int row, int rowCount) {
    CCachedAnswer cached(m_services.m_pHost, ListKey());
    // The rows exist only in the cached answer, so without it no later row could be read either
    // and the whole batch stops.
    if (!cached) {
        EndBusy();
        m_road.Show(kCacheLost);
        return kStopBatch;
    }
    // A row number that the cached answer does not hold is passed over without a message.
    if (!StepToRow(*cached, row)) return kRowPassed;
    const CRenewalContract contract(*cached, g_nQSID);
    RenewalChoice choice;
    // Only a one-row batch is checked against the renewal state, confirmed and given options. In a
    // larger batch the choice stays empty, and the question in OnRowsReport is the only
    // confirmation.
    if (rowCount == 1) {
        if ((g_nQSID == 42 || g_nQSID == 98) && AlreadyDone(m_nAction, contract.RenewalState())) {
            m_road.Show(kRefused);
            return kStopBatch;
        }
        // Busy is lifted while the boxes wait for the user and taken up again before sending. The
        // early returns in between leave nothing sent, so SendBatch ends the batch.
        EndBusy();
        CString cancelled;
        cancelled.Format(GetResString(nullptr, kCancelled), ActionName());
        if (m_road.Show(contract.Confirmation(g_nQSID), kQuestion) != IDOK) {
            m_road.Show(cancelled, kPrompt);
            return kRowPassed;
        }
        // Stopping needs no choice, and broker 56 renews without one: both send the order with an
        // empty choice.
        if (Renews(m_nAction) && g_nQSID != 56) {
            CDlg_ZdxzOption option(GetAddin());
            option.m_nAction = m_nAction;
            // Brokers 85 and 75 take the base of the proposed end date from different fields of
            // the row. For other brokers it stays empty and the pop-up does not use it.
            if (g_nQSID == 85) option.m_strBaseDate = contract.Field(1199);
            if (g_nQSID == 75) option.m_strBaseDate = contract.Field(150);
            if (option.DoModal() != IDOK) {
                m_road.Show(cancelled, kPrompt);
                return kRowPassed;
            }
            // Choosing "是" with 1 January 2030 gives the flag "1" and the end date "20300101".
            choice.renewFlag = IntToString(option.m_nRenew);
            choice.endDate = option.m_dateEnd.Format("%Y%m%d");
            if (g_nQSID == 23) choice.quantity = option.m_strQuantity;
        }
        BeginBusy();
    }
    const CFeatureRequest order = contract.Order(m_nAction, choice, g_szMainHolderSH);
    // A failed send stops the batch instead of skipping the row, so the rows after it are not
    // tried.
    if (m_road.Send(order, static_cast<WPARAM>(rowCount)) != SendResult::Sent) {
        m_road.Show(kNoJob);
        return kStopBatch;
    }
    return kRowSent;
}

void CDlg_Zdxz::SumUpBatch() {
    m_road.HoldBusy(false);
    EndBusy();
    const int answered = m_batch.Answers(), failed = m_batch.FailedCount();
    CString text;
    // The wording follows the number of chosen rows, not of orders sent: a batch of five with one
    // order sent still uses the texts for several rows.
    if (m_nBatchRows == 1)
        text = failed > 0 ? m_strFailure : CString(GetResString(nullptr, kSubmitted));
    else if (failed == answered)
        text = kAllFailed;
    else if (failed == 0)
        text = GetResString(nullptr, kSubmitted);
    else
        text.Format(GetResString(nullptr, kCounts), answered, m_batch.SucceededCount(), failed);
    // The batch is still pending while this box is open, so a click on a batch button cannot start
    // another. The list is queried last, to show the contracts as they stand after the orders.
    m_road.Show(text, kPrompt);
    EndBatch();
    QueryList();
}
