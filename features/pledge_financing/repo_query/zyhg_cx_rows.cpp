// The row actions: tick all or none, the ticked rows asked of the list, one order per ticked
// row (after its trial where the code asks one, and a question for a single row), and the
// batch's answers counted and summed up once every order sent has its answer.
#include <vector>

#include "base/strings/fields.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/repo_query/dlg_zyhg_cx.h"
#include "features/pledge_financing/repo_query/zyhg_cx_texts.h"
#include "xml/res_string_table.h"

using namespace zyhg;

namespace {

// Asked of a plain click with nothing ticked; broker 12's batch initial trade takes kNoneTicked12
// instead, because its rows are traded and not cancelled.
constexpr UINT kNoneTicked = 30341;    // "请选择您要撤销的交易单！"
constexpr UINT kNoneTicked12 = 30359;  // "请选择您要交易的交易单"
constexpr UINT kCancelled = 30356;     // "操作已取消！"
// The largest batch that goes through. The text of kTooManyRows spells the nine out as well, so
// the two change together.
constexpr int kMostAgreedCancels = 9;

constexpr BoxText kQuestion = {0, kPromptCaption, MB_OKCANCEL | MB_ICONQUESTION};
constexpr BoxText kTooManyRows = {
    0, kPromptCaption, MB_ICONINFORMATION, "单次批量撤单记录请勿超过9笔!", nullptr, true};

}  // namespace

void CDlg_ZYHG_CX::OnSelectAll() {
    TickAllRows(m_list.m_hWnd, TRUE);
}

void CDlg_ZYHG_CX::OnSelectNone() {
    TickAllRows(m_list.m_hWnd, FALSE);
}

// Zero marks the coming row list as meant for orders. A click in the list sets 1 before the same
// request, and OnListRows tells the two apart by this value alone, so it has to be set before the
// rows are asked for.
void CDlg_ZYHG_CX::OnActionButton() {
    m_nRowAction = 0;
    RequestChosenRows(m_list.m_hWnd, 0);
}

// Answers both requests for ticked rows: with m_nRowAction 0 it confirms and sends orders,
// otherwise it only sums the totals. A code without a row action ignores the list, and a null
// lParam counts as no rows.
LRESULT CDlg_ZYHG_CX::OnListRows(WPARAM, LPARAM lParam) {
    const RowAction* action = RowActionOf(m_strCode);
    if (!action) return 0;
    const CString text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    const int n = CountRowPieces(text);
    // Checked ahead of any question or order, so ten ticked rows send nothing at all, while nine
    // go on.
    if (g_nQSID == 53 && m_strCode == "ZYXYHGCD" && n > kMostAgreedCancels) {
        m_road.Show(kTooManyRows);
        return 0;
    }
    if (m_nRowAction == 0) {
        if (n == 0) {
            const bool trade12 = g_nQSID == 12 && m_mode.Has(kShowsTermTotals);
            m_road.Show(GetResString(nullptr, trade12 ? kNoneTicked12 : kNoneTicked),
                        kPromptNotice);
            return 0;
        }
        CString question;
        question.Format(GetResString(nullptr, action->batchQuestion), n);
        // Several rows share this one question. A single row is asked about in ActOnRow, once its
        // values and its trial are known.
        if (n > 1 && m_road.Show(question, kQuestion) != IDOK) return 0;
    } else if (m_mode.Has(kShowsTermTotals)) {
        // AddRowToTotals adds to the text already shown, so the old sums have to go before the
        // ticked rows are added again. With no row ticked the totals stay empty.
        ClearTotals();
    }
    const std::vector<int> rows = ParseRowList(text);
    if (m_nRowAction != 0) {
        for (int row : rows) AddRowToTotals(row);
        return 0;
    }
    // Start comes before the first send and Close after the last, when the number of orders sent
    // is final. The SentCount test keeps a batch whose rows were all skipped or declined from
    // being summed up.
    m_batch.Start();
    for (int row : rows) ActOnRow(*action, row, n);
    if (m_batch.Close() && m_batch.SentCount() > 0) FinishBatch(*action, n);
    return 0;
}

// Fills m_row from the cached list answer, and returns false without touching it when the answer
// or the row is gone. The reset to defaults keeps the previous row's trial values and totals out
// of this row's order.
bool CDlg_ZYHG_CX::ReadActedRow(const RowAction& action, int row) {
    CCachedAnswer answer = m_cache.Read(ListKey());
    if (!answer || !StepToRow(*answer, row)) return false;
    RowActionValues& v = m_row;
    v = RowActionValues();
    const auto field = [&](int id) { return ReadField(*answer, id, kRowFieldSize); };
    // Broker 53 has its own column for the number; a column of 0 leaves the number empty.
    const int numberField = g_nQSID == 53 ? action.numberField53 : action.numberField;
    v.security = field(140);
    if (numberField) v.number = field(numberField);
    v.holder = field(123);
    v.record = field(1227);
    // The quantity is a part of this record, so the padding is trimmed before the split at '\x01'.
    v.record.Trim(' ');
    v.quantity = CompositePart(v.record, '\x01', 1);
    v.name = field(141);
    v.market = field(125);
    v.orderDate = field(142);
    v.orderQuantity = field(144);
    v.orderAmount = field(148);
    v.agreedDate = field(1047);
    v.fundAccount = HostFundAccount(m_services.m_pHost);
    v.featureCode = m_strCode;
    v.broker = g_nQSID;
    v.termCode = m_strTermCode;
    v.termFourth = m_strTermFourth;
    if (action.market == RowMarket::kSecurity) {
        char area[kSecurityMarketAreaSize] = {};
        GetSecurityMarket(m_services.m_pHost, v.security, area);
        // The cast keeps a byte of 0x80 or more from turning negative where char is signed.
        v.securityMarket = static_cast<unsigned char>(area[0]);
    } else if (action.market == RowMarket::kDefaultHolder) {
        // Without a default holder for its market the row names its own holder and market.
        HolderAccount account{};
        if (GetDefaultHolder(m_services.m_pHost, account, v.security, -1) == 1) {
            v.orderHolder = account.szCode;
            v.orderMarket = account.nMarket;
        } else {
            v.orderHolder = v.holder;
            v.orderMarket = std::atoi(v.market);
        }
    }
    return true;
}

// Takes one row through reading, trial, question and order, in that order: the question and the
// order are both built from m_row, which the trial completes. Leaving early at any step skips only
// this row, and the batch doesn't count it.
void CDlg_ZYHG_CX::ActOnRow(const RowAction& action, int row, int n) {
    if (!ReadActedRow(action, row)) return;
    if (action.trial && !SendTrial(action)) return;
    if (n == 1) {
        // Brings what the window shows into the members, so the question quotes the totals as the
        // user sees them.
        UpdateData(TRUE);
        m_row.initialTotal = m_strInitialTotal;
        m_row.fees = m_strFees;
        m_row.interest = m_strInterest;
        m_row.maturity = m_strMaturity;
        if (m_road.Show(SingleRowQuestion(action, m_row), kQuestion) != IDOK) {
            if (action.declinedSays) m_road.Show(GetResString(nullptr, kCancelled), kPromptNotice);
            return;
        }
    }
    CFeatureRequest order(action.function);
    action.order(order, m_row);
    // The number of ticked rows travels as the tag and comes back in OnOrderAnswer. Only an order
    // that really went out is counted, since the batch would otherwise wait for an answer that
    // never comes.
    if (m_road.Send(order, static_cast<WPARAM>(n)) == SendResult::Sent) m_batch.Sent();
}

// Keeps the trial's number, date and amount in m_row for the question and the order. They stay
// empty when the trial succeeds without an answer row.
bool CDlg_ZYHG_CX::SendTrial(const RowAction& action) {
    CFeatureRequest trial(kTrialFunction);
    action.trial(trial, m_row);
    return SendTrial(trial, [&](IKxJob& job) {
        m_row.trialNumber = ReadField(job, 146, kRowFieldSize);
        m_row.trialDate = ReadField(job, 127, kRowFieldSize);
        m_row.trialAmount = ReadField(job, 148, kRowFieldSize);
    });
}

// Waits for the trial and reports whether it was answered without an error; the totals use it too,
// with their own reader. The result starts as false, so a wait that ends without an answer counts
// as a failure.
bool CDlg_ZYHG_CX::SendTrial(const CFeatureRequest& trial,
                             const std::function<void(IKxJob&)>& readFirstRow) {
    bool good = false;
    m_road.SendAndWait(trial, kTrialWait, kTrialTimedOut, [&](IKxJob& job) {
        if (job.GetErrorCode() != 0) {
            m_road.Show(job.GetErrorText(), kTrialFailed);
            return;
        }
        // Set before the row is looked for: an answer without rows is still a success, only
        // readFirstRow is not called.
        good = true;
        job.Rewind();
        if (job.NextRow()) readFirstRow(job);
    });
    return good;
}

LRESULT CDlg_ZYHG_CX::OnOrderAnswer(IKxJob& job, LPARAM tag) {
    const bool failed = job.GetErrorCode() != 0;
    // Each failure replaces the one before, so a batch that fails entirely shows the error of its
    // last failed answer.
    if (failed) m_strError = FullErrorText(job);
    const RowAction* action = RowActionOf(m_strCode);
    // Answered stands first so that the answer is counted even when the code has no action.
    if (m_batch.Answered(failed) && action) FinishBatch(*action, static_cast<int>(tag));
    return failed ? -1 : 0;
}

// Picks the text by the answers, not by the ticked rows. With 5 ticked, 4 sent, 3 good and 1 bad,
// the summary reads 4, 3 and 1; with 4 good out of 4 the plain success text appears, though one
// row was skipped.
void CDlg_ZYHG_CX::FinishBatch(const RowAction& action, int n) {
    const int answered = m_batch.Answers(), good = m_batch.SucceededCount(),
              bad = m_batch.FailedCount();
    const CString success = GetResString(nullptr, action.success);
    CString text;
    if (n == 1)
        text = bad ? m_strError : success;
    else if (bad == answered)
        text = m_strError;
    else if (good == answered)
        text = success;
    else
        text.Format(GetResString(nullptr, action.summary), answered, good, bad);
    m_road.Show(text, kPromptNotice);
    if (m_mode.Has(kShowsTermTotals)) ClearTotals();
    // Asked again even after failures, so the list shows the orders as the back end now has them.
    QueryList();
}
