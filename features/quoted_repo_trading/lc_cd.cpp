/*
 * Runs one trading dialog whose mode, list query and layout follow from its feature code and the
 * broker number in g_nQSID. The list answer arrives through m_road and s_routes and is kept under
 * a cache key made from the mode. A button asks the list for rows, the list replies with
 * UM_LISTSELECT, and OnListSelect turns that reply into a batch of requests built from cached
 * rows. Order answers are tallied in m_batch, and its summary ends with a fresh query. m_nRenewOp
 * and m_bReserveStop carry the pressed button's meaning up to that summary, so they must be set
 * before the list is asked.
 */
#include "features/quoted_repo_trading/lc_cd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/strings/bounded_copy.h"
#include "core/feature_class.h"
#include "core/input_filter.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/feature_code.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/common/security_holder.h"
#include "features/quoted_repo_trading/lc_cd_request.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kPromptCaption = 10000;  // "提示"
constexpr UINT kCount = 10024;          // "共%d条"
constexpr UINT kFailed = 10025;         // "您的申请处理失败，原因是:%s"
constexpr UINT kFailedBroker45 = 30091;
constexpr UINT kBatchTotals = 10027;
constexpr UINT kChooseRows = 30038;  // "请选择你要%s的记录!\r\n"
constexpr UINT kChooseRowsBroker4 = 10028;
constexpr UINT kChooseContracts = 32826;
constexpr UINT kChooseOneRow = 10073;
constexpr UINT kConfirmRows = 10029;  // "共有%d笔委托需要%s,请确认"
constexpr UINT kConfirmReservation = 30098;
constexpr UINT kChineseDate = 30097;  // "%Y年%m月%d日"
constexpr UINT kCacheLost = 10030;    // "缓存JobHandler已损坏"
constexpr UINT kNoMoreRenewal = 30031;
constexpr UINT kSubmitted = 30093;  // "您的%s申请已提交"
constexpr UINT kAgreedCancelled = 30133;
constexpr UINT kOneDayMark = 30099;  // "价1天"
constexpr UINT kCancelled = 30047;   // "%s操作已取消"
constexpr UINT kCancelledBroker4 = 10032;
constexpr UINT kAgreedCancelCaption = 30132;  // "撤 销"

constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr const char* kDateTooEarly = "预约日期不得小于今天，请重新选择日期！";
constexpr const char* kChooseAmountCell =
    "请选择要修改成交金额的行,\r\n或者单击要修改成交金额的单元格!";
// The same number picks the amount in the cached answer, in the cell text read for a request and
// in the cell written after an edit, so all three must keep agreeing.
constexpr int kAmountField = 154;
constexpr int kRowRefField = 356;
constexpr int kAmountDecimals = 3;
// Size of each text slot in the pair passed with NLM_WRITECELL. The receiver gets only a pointer,
// so it has to assume the same slot size.
constexpr int kCellTextSize = 256;

// Starts from the shared defaults and replaces one entry, so the other boxes raised by m_road keep
// the common wording.
const RoadTexts kTexts = [] {
    RoadTexts texts = kDefaultRoadTexts;
    texts.noAnswerJob = {10022, 10023, MB_ICONSTOP};
    return texts;
}();

COleDateTime EndOfRange() {
    return COleDateTime(2037, 1, 1, 0, 0, 0);
}

}  // namespace

IFeature* CDlg_LC_CD::CreateObject() {
    return new CDlg_LC_CD;
}

IMPLEMENT_FEATURE_CLASS(CDlg_LC_CD)

CDlg_LC_CD::CDlg_LC_CD() : m_road(*this, kTexts) {}

CDlg_LC_CD::~CDlg_LC_CD() = default;

// MFC runs this on each UpdateData call, not just at creation, so anything added here must stand
// being repeated. Each call also moves m_strCount and m_strAmount together: refreshing the count
// rewrites the amount edit from m_strAmount as well.
void CDlg_LC_CD::DoDataExchange(CDataExchange* pDX) {
    CZoomFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CD_DATE, m_dtReserve);
    DDX_Text(pDX, IDC_CD_COUNT, m_strCount);
    DDX_Control(pDX, IDC_CD_AMOUNT, m_editAmount);
    DDX_Text(pDX, IDC_CD_AMOUNT, m_strAmount);

    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_btnOperate, IDC_CD_OPERATE},
                      {m_btnExport, IDC_CD_EXPORT},
                      {m_btnRefresh, IDC_CD_REFRESH},
                      {m_btnSelectNone, IDC_CD_SELECT_NONE},
                      {m_btnSelectAll, IDC_CD_SELECT_ALL},
                      {m_btnRenewAdd, IDC_CD_RENEW_ADD},
                      {m_btnRenewModify, IDC_CD_RENEW_MODIFY},
                      {m_btnModifyAmount, IDC_CD_MODIFY_AMOUNT},
                      {m_lblNotice, IDC_CD_NOTICE}});
}

// m_road uses this table in OnJobAnswer to pick the handler for an answer. Seventeen numbers lead
// to the list and three to the order tally. The size is written out, so a new row means raising it
// here and in the class declaration, and a new list function needs a row before its answer can be
// shown.
const CFeatureRoad::Route<CDlg_LC_CD> CDlg_LC_CD::s_routes[20] = {
    {1804, &CDlg_LC_CD::OnListAnswer},  {2004, &CDlg_LC_CD::OnListAnswer},
    {2012, &CDlg_LC_CD::OnListAnswer},  {2024, &CDlg_LC_CD::OnListAnswer},
    {2028, &CDlg_LC_CD::OnListAnswer},  {2030, &CDlg_LC_CD::OnListAnswer},
    {2032, &CDlg_LC_CD::OnListAnswer},  {2036, &CDlg_LC_CD::OnListAnswer},
    {2042, &CDlg_LC_CD::OnListAnswer},  {2044, &CDlg_LC_CD::OnListAnswer},
    {2046, &CDlg_LC_CD::OnListAnswer},  {2052, &CDlg_LC_CD::OnListAnswer},
    {2064, &CDlg_LC_CD::OnListAnswer},  {2068, &CDlg_LC_CD::OnListAnswer},
    {2072, &CDlg_LC_CD::OnListAnswer},  {2074, &CDlg_LC_CD::OnListAnswer},
    {2078, &CDlg_LC_CD::OnListAnswer},  {1800, &CDlg_LC_CD::OnOrderAnswer},
    {2002, &CDlg_LC_CD::OnOrderAnswer}, {2098, &CDlg_LC_CD::OnOrderAnswer},
};

BEGIN_MESSAGE_MAP(CDlg_LC_CD, CZoomFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_CD_EXPORT, &CDlg_LC_CD::OnExport)
ON_BN_CLICKED(IDC_CD_OPERATE, &CDlg_LC_CD::OnOperate)
ON_BN_CLICKED(IDC_CD_SELECT_ALL, &CDlg_LC_CD::OnSelectAll)
ON_BN_CLICKED(IDC_CD_SELECT_NONE, &CDlg_LC_CD::OnSelectNone)
ON_BN_CLICKED(IDC_CD_REFRESH, &CDlg_LC_CD::OnRefresh)
ON_BN_CLICKED(IDC_CD_RENEW_ADD, &CDlg_LC_CD::OnRenewAdd)
ON_BN_CLICKED(IDC_CD_RENEW_MODIFY, &CDlg_LC_CD::OnRenewModify)
ON_EN_CHANGE(IDC_CD_AMOUNT, &CDlg_LC_CD::OnAmountChange)
ON_EN_KILLFOCUS(IDC_CD_AMOUNT, &CDlg_LC_CD::OnAmountKillFocus)
ON_EN_SETFOCUS(IDC_CD_AMOUNT, &CDlg_LC_CD::OnAmountSetFocus)
ON_BN_CLICKED(IDC_CD_MODIFY_AMOUNT, &CDlg_LC_CD::OnModifyAmount)
ON_BN_CLICKED(IDC_CD_BUY_BACK, &CDlg_LC_CD::OnBuyBack)
ON_BN_CLICKED(IDC_CD_RESERVE_STOP, &CDlg_LC_CD::OnReserveStop)
ON_MESSAGE(UM_JOBANSWER, &CDlg_LC_CD::OnJobAnswer)
ON_MESSAGE(UM_FEATUREINIT, &CDlg_LC_CD::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CDlg_LC_CD::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CDlg_LC_CD::OnSessionChanged)
ON_MESSAGE(UM_LISTSELECT, &CDlg_LC_CD::OnListSelect)
ON_MESSAGE(UM_LISTCONFIRM, &CDlg_LC_CD::OnListConfirm)
END_MESSAGE_MAP()

BOOL CDlg_LC_CD::OnInitDialog() {
    // The base call comes first because its data exchange attaches the controls used below. The
    // mode must then be known before State, the layout and PrimeList, which all depend on it.
    CZoomFeatureDlg::OnInitDialog();
    SetModeByCode();
    CFormEditor form(*this);
    const CdState state = State();
    CdLayout layout = layoutOf(form, state);
    ApplyCdLayout(layout);

    m_dtReserve.SetFormat(kDateFormat);
    // Only a starting size; OnSize places the list once m_bListCreated is set.
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, IDC_CD_LIST, WS_CHILD | WS_VISIBLE, "");
    if (m_nMode != kCdNoMode) {
        PrimeList(m_list.m_hWnd, m_services.m_pHost, m_nListFunc, kListModePending);
        if (g_nQSID == 49) SetListMode(m_list.m_hWnd, 4);
    }
    return TRUE;
}

void CDlg_LC_CD::SetModeByCode() {
    m_strCode = FeatureCode();
    const CdModeChoice choice = ChooseCdMode(m_strCode, g_nQSID);
    m_nMode = choice.mode;
    m_nListFunc = choice.listFunction;
    m_bShenzhen = choice.shenzhen;
    // An opName of zero means the mode brings no name of its own, and m_strOpName is left as it
    // was.
    if (choice.opName) m_strOpName = GetResString(nullptr, choice.opName);
    if (m_nMode == kCdAgreedCancel)
        ::SetDlgItemTextA(m_hWnd, IDC_CD_OPERATE, GetResString(nullptr, kAgreedCancelCaption));
}

CString CDlg_LC_CD::FeatureCode() const {
    return FeatureCodeOf(m_pEntry);
}

// A snapshot for the free Cd functions, which take no dialog. Take a new one for each action:
// m_nRenewOp and m_bReserveStop change between a click and its summary, so a stored copy would go
// stale.
CdState CDlg_LC_CD::State() const {
    CdState state;
    state.mode = m_nMode;
    state.broker = g_nQSID;
    state.listFunction = m_nListFunc;
    state.shenzhen = m_bShenzhen != 0;
    state.renewOp = m_nRenewOp;
    state.reserveStop = m_bReserveStop != 0;
    state.code = m_strCode;
    return state;
}

CdLayout CDlg_LC_CD::layoutOf(CFormEditor& form, const CdState& state) {
    return CdLayout{form, state, g_Settings.LC_YYCDNoTime != 0, m_lblNotice, m_dtReserve};
}

int CDlg_LC_CD::Say(const char* text, UINT flags) {
    return m_road.Show(text, BoxText{0, kPromptCaption, flags});
}

void CDlg_LC_CD::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // Windows can send WM_SIZE while the dialog is still being built, before there is a list to
    // place.
    if (!m_bListCreated) return;
    CFormEditor form(*this);
    const CdState state = State();
    CdLayout layout = layoutOf(form, state);
    PlaceCdListAndTopRow(layout, m_list);
}

// --- The list ---

void CDlg_LC_CD::QueryList() {
    // Without a mode there is no list function to ask for. The buttons make the same test before
    // they touch the list.
    if (m_nMode == kCdNoMode) return;
    CFeatureRequest request(static_cast<uint16_t>(m_nListFunc));
    // Two feature codes are told apart only by the value of field 234; for other codes the field
    // is left out.
    if (m_strCode == "LC_YYZZCX") request.Text(234, "0");
    if (m_strCode == "LC_YYZZCXEX") request.Text(234, "1");
    if (m_bShenzhen) request.Text(113, "1");
    request.Channel(m_strCode);
    m_road.Send(request, static_cast<WPARAM>(m_nListFunc));
}

LRESULT CDlg_LC_CD::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_LC_CD::OnListAnswer(IKxJob& job, LPARAM) {
    // Whether rows can be ticked depends on the function that was answered, not on m_nMode. The
    // mask keeps the low 16 bits, the same width QueryList uses when it builds the request.
    const ListAnswerPolicy policy = {.resetFilter = true,
                                     .tickable = !CdListWithoutTicks(job.GetFunction() & 0xffff),
                                     .failureTicks = true};
    // On failure the handler leaves before the count is touched, so the previous count stays on
    // screen. On success 12 rows give "共12条".
    if (!ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, CdCacheKey(m_nMode), policy))
        return -1;
    m_strCount.Format(GetResString(nullptr, kCount), job.GetRowCount());
    UpdateData(FALSE);
    if (CWnd* count = GetDlgItem(IDC_CD_COUNT)) count->Invalidate();
    return 0;
}

void CDlg_LC_CD::OnExport() {
    if (m_nMode == kCdNoMode) return;
    ExportList(m_list.m_hWnd, g_nQSID == 53 ? static_cast<const char*>(m_strOpName) : nullptr);
}

void CDlg_LC_CD::OnSelectAll() {
    if (m_nMode != kCdNoMode) TickAllRows(m_list.m_hWnd, TRUE);
}

void CDlg_LC_CD::OnSelectNone() {
    if (m_nMode != kCdNoMode) TickAllRows(m_list.m_hWnd, FALSE);
}

void CDlg_LC_CD::OnRefresh() {
    QueryList();
}

// --- Choosing rows ---

void CDlg_LC_CD::OnOperate() {
    if (m_nMode == kCdNoMode) return;
    const int broker = g_nQSID;
    if (broker == 52 && m_nMode == kCdReservation) {
        CTime picked;
        m_dtReserve.GetTime(picked);
        // Both dates are turned into numbers and compared with <=, so for broker 52 the picked
        // date must be later than today; today itself is refused. The focus goes back to the
        // picker and nothing is sent.
        if (std::atoi(FormatYmd(picked)) <= std::atoi(FormatYmd(CTime::GetCurrentTime()))) {
            Say(kDateTooEarly, MB_ICONINFORMATION);
            m_dtReserve.SetFocus();
            return;
        }
    }
    // Set before the rows are requested, because OnListSelect and SubmitSelected read it through
    // State to choose the wording and the request.
    if (m_nMode == kCdRenewalTerm) m_nRenewOp = kRenewStop;
    // Broker 22 does not ask the list here. It uses the row that OnListConfirm stored earlier,
    // with -1 meaning none, and submits it as a batch of one, so SubmitSelected still asks for
    // confirmation.
    if (m_nMode == kCdShenzhenRenewalStop && broker == 22) {
        if (m_nChosenRow == -1) {
            CString prompt;
            prompt.Format(GetResString(nullptr, kChooseRows),
                          GetResString(nullptr, kNoMoreRenewal));
            Say(prompt, MB_ICONINFORMATION);
        } else {
            SubmitBatch({m_nChosenRow});
        }
        return;
    }
    // The flag makes the list report its current row instead of the ticked ones. The reply comes
    // back as UM_LISTSELECT and is handled in OnListSelect.
    RequestChosenRows(m_list.m_hWnd, CdPicksCurrentRow(State()) ? 1 : 0);
}

void CDlg_LC_CD::OnRenewAdd() {
    if (m_nMode == kCdNoMode) return;
    if (m_nMode == kCdRenewalTerm) m_nRenewOp = kRenewIncrease;
    RequestChosenRows(m_list.m_hWnd);
}

void CDlg_LC_CD::OnRenewModify() {
    if (m_nMode == kCdNoMode) return;
    if (m_nMode == kCdRenewalTerm) m_nRenewOp = kRenewModify;
    RequestChosenRows(m_list.m_hWnd);
}

void CDlg_LC_CD::OnBuyBack() {
    if (m_nMode != kCdNoMode) RequestChosenRows(m_list.m_hWnd);
}

void CDlg_LC_CD::OnReserveStop() {
    if (m_nMode == kCdNoMode) return;
    // Stays set through confirmation and sending, since State passes it on; ShowBatchSummary or a
    // declined confirmation clears it.
    m_bReserveStop = 1;
    RequestChosenRows(m_list.m_hWnd);
}

// Receives the chosen rows as text, where no text counts as no rows. It prompts when nothing was
// chosen, asks once for a multi-row batch, and hands the parsed rows to SubmitBatch. The result is
// -1 only when the user declines a question here.
LRESULT CDlg_LC_CD::OnListSelect(WPARAM, LPARAM lParam) {
    const int broker = g_nQSID;
    if (m_nMode == kCdNoMode || (broker == 22 && m_nMode == kCdRenewalChange)) return 0;
    const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    const int pieces = CountRowPieces(text);
    if (m_nMode == kCdShenzhenRenewalStop && broker == 32) {
        const int row = LeadingRow(text);
        if (row == -1) return 0;
        CCachedAnswer cached(m_services.m_pHost, CdCacheKey(m_nMode));
        if (!cached) return 0;
        // Kept in a member because the batch starts later: SubmitSelected passes it to the request
        // as inputs.rowRef.
        if (SeekRow(*cached, row)) m_strRowRef = ReadField(*cached, kRowRefField, kCdValueSize);
    }
    const CdState state = State();
    const CString name = CdSelectionName(state);
    if (pieces == 0) {
        CString prompt;
        prompt.Format(GetResString(nullptr, kChooseRows), static_cast<const char*>(name));
        // The later assignment wins: broker 4 has its own prompt, but in pledge repurchase mode
        // the contract prompt replaces it for every broker.
        if (broker == 4) prompt = GetResString(nullptr, kChooseRowsBroker4);
        if (m_nMode == kCdPledgeRepurchase) prompt = GetResString(nullptr, kChooseContracts);
        Say(prompt, MB_ICONINFORMATION);
        return 0;
    }
    // For broker 47, increasing or modifying a renewal works on a single row, while stopping one
    // may take several.
    const bool oneRowOnly = broker == 47 && m_nMode == kCdRenewalTerm &&
                            (m_nRenewOp == kRenewIncrease || m_nRenewOp == kRenewModify);
    if (oneRowOnly && pieces > 1) {
        CString prompt;
        prompt.Format(GetResString(nullptr, kChooseOneRow), static_cast<const char*>(name));
        Say(prompt, MB_ICONINFORMATION);
        return 0;
    }
    // Several rows get one question for the whole batch, such as "共有3笔委托需要…" for three.
    // SubmitSelected then asks only when the batch size is 1, so the user is not questioned again
    // for each row.
    if (pieces > 1) {
        CString question;
        question.Format(GetResString(nullptr, kConfirmRows), pieces,
                        static_cast<const char*>(name));
        if (Say(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return -1;
    } else if ((broker == 27 || broker == 53) && m_nMode == kCdReservation) {
        CTime picked;
        m_dtReserve.GetTime(picked);
        CString question;
        question.Format(
            GetResString(nullptr, kConfirmReservation),
            static_cast<const char*>(picked.Format(GetResString(nullptr, kChineseDate))));
        if (Say(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return -1;
    }
    SubmitBatch(ParseRowList(text));
    return 0;
}

LRESULT CDlg_LC_CD::OnListConfirm(WPARAM wParam, LPARAM lParam) {
    const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    // The flag marks the next UM_LISTCONFIRM as the reply to OnModifyAmount's cell pick. It is
    // cleared before the edit opens, so later confirmations take the ordinary path below.
    if (m_bAmountEditPending) {
        m_bAmountEditPending = 0;
        OnAmountCellPicked(text, wParam ? reinterpret_cast<const char*>(wParam) : "");
        return 0;
    }
    const int row = LeadingRow(text);
    const int broker = g_nQSID;
    if (m_nMode == kCdShenzhenRenewalStop && broker == 22) {
        m_nChosenRow = row;
        return 0;
    }
    if ((broker == 27 || broker == 53) && m_nMode == kCdReservation) {
        if (row == -1) return -1;
        OnReserveRowChosen(row);
        return 1;
    }
    return 0;
}

// A one-day product is reserved for its due date; any other up to 2037 from today.
void CDlg_LC_CD::OnReserveRowChosen(int row) {
    CCachedAnswer cached(m_services.m_pHost, CdCacheKey(kCdReservation));
    if (!cached) {
        EndBusy();
        Say(GetResString(nullptr, kCacheLost), MB_ICONSTOP);
        return;
    }
    if (!StepToRow(*cached, row)) return;
    CString product = ReadField(*cached, 392, kCdValueSize);
    // Field 141 stands in when field 392 is empty, so the one-day mark is searched for in
    // whichever text the row has.
    if (product.IsEmpty()) product = ReadField(*cached, 141, kCdValueSize);
    CTime due;
    const bool dueKnown = ParseYmd(ReadField(*cached, 1199, kCdValueSize), due) != FALSE;
    if (product.Find(GetResString(nullptr, kOneDayMark)) >= 0) {
        // If the due date cannot be parsed the picker keeps its date, rather than being set from
        // an unfilled value.
        if (dueKnown) m_dtReserve.SetTime(&due);
    } else {
        m_dtReserve.EnableWindow(TRUE);
    }
    const COleDateTime today = COleDateTime::GetCurrentTime(), upper = EndOfRange();
    m_dtReserve.SetRange(&today, &upper);
}

// --- The batch ---

void CDlg_LC_CD::SubmitBatch(const std::vector<int>& rows) {
    // Busy is entered once for the whole batch, which is why the single sends switch off their own
    // busy handling. The summary has two triggers: Close here, when the batch turns out to be
    // complete already, and Answered in OnOrderAnswer. If no row was sent, because the user
    // declined or the row could not be read, no answer will come, so busy ends here without a
    // summary.
    BeginBusy();
    m_batch.Start();
    for (int row : rows) SubmitSelected(row, static_cast<int>(rows.size()));
    if (!m_batch.Close()) return;
    if (m_batch.SentCount() == 0)
        EndBusy();
    else
        ShowBatchSummary();
}

LRESULT CDlg_LC_CD::OnOrderAnswer(IKxJob& job, LPARAM) {
    const bool failed = job.GetErrorCode() != 0;
    // Only the latest failure text is kept here; the batch receives each error text itself and can
    // list them through Reasons.
    if (failed)
        m_strLastFailure.Format(GetResString(nullptr, g_nQSID == 45 ? kFailedBroker45 : kFailed),
                                job.GetErrorText());
    if (m_batch.Answered(failed, job.GetErrorText())) ShowBatchSummary();
    return 0;
}

// Picks one message for the whole batch. With 3 sent and none failed it is the success text; with
// 3 sent and 1 failed, the totals with 2 succeeded and 1 failed; with 3 sent and 3 failed, the
// last failure text. Brokers 27 and 53 also get the collected reasons when more than one request
// was sent and some failed.
void CDlg_LC_CD::ShowBatchSummary() {
    const CdState state = State();
    const int broker = state.broker;
    CString success;
    success.Format(GetResString(nullptr, kSubmitted),
                   static_cast<const char*>(CdAnswerName(state)));
    if (m_nMode == kCdAgreedCancel) success = GetResString(nullptr, kAgreedCancelled);
    if (broker == 103 && m_nMode == kCdReservationCancel) success = "撤销预约已提交";
    if (broker == 83 && m_nMode == kCdReservation) success = "您的提前购回预约已取消";

    const bool withReasons = broker == 27 || broker == 53;
    CString text;
    if (m_batch.FailedCount() == 0) {
        text = success;
    } else if (m_batch.SentCount() == 1 || m_batch.SucceededCount() == 0) {
        text = m_strLastFailure;
        if (m_batch.SentCount() > 1 && withReasons) text += m_batch.Reasons();
    } else {
        text.Format(GetResString(nullptr, kBatchTotals), m_batch.Answers(),
                    m_batch.SucceededCount(), m_batch.FailedCount());
        if (withReasons) text += m_batch.Reasons();
    }
    Say(text, MB_ICONINFORMATION);
    // These are reset only now because the success text above was chosen with them. The query
    // after them brings the list up to date with what was submitted.
    if (m_nMode == kCdRenewalTerm) m_nRenewOp = kRenewNone;
    m_bReserveStop = 0;
    QueryList();
}

void CDlg_LC_CD::SubmitSelected(int row, int batchSize) {
    CCachedAnswer cached(m_services.m_pHost, CdCacheKey(m_nMode));
    if (!cached) {
        EndBusy();
        Say(GetResString(nullptr, kCacheLost), MB_ICONSTOP);
        return;
    }
    // A row that cannot be reached is passed over and never counted as sent, so the batch does not
    // wait for it.
    if (!StepToRow(*cached, row)) return;
    const CdState state = State();
    // Preset to now because GetTime leaves its argument unchanged when the picker has no valid
    // date.
    CTime picked = CTime::GetCurrentTime();
    m_dtReserve.GetTime(picked);
    CdRow values = ReadCdRow(*cached, state, FormatYmd(picked));
    // Here the amount comes from the list cell, where OnAmountKillFocus writes an edited value,
    // and not from the cached row. It is replaced before the confirmation is built, so the user is
    // shown the same amount that is sent.
    if (state.broker == 85 && state.shenzhen) {
        char* cell = reinterpret_cast<char*>(
            ::SendMessage(m_list.m_hWnd, NLM_CELLTEXT, static_cast<WPARAM>(row), kAmountField));
        char amount[kCdValueSize] = "";
        if (cell) CopyText(amount, cell, sizeof amount);
        // The list hands over the cell text as an allocated block, which is released here after
        // copying; freeing null does nothing.
        std::free(cell);
        values.tradedAmount = amount;
    }

    // Declining also clears the pending operation flags, so that a later click does not inherit
    // them.
    if (batchSize == 1 &&
        Say(CdConfirmText(values, state), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        CString cancelled;
        cancelled.Format(GetResString(nullptr, kCancelled),
                         static_cast<const char*>(CdCancelName(state)));
        if (state.broker == 4) cancelled = GetResString(nullptr, kCancelledBroker4);
        Say(cancelled, MB_ICONINFORMATION);
        if (m_nMode == kCdRenewalTerm) m_nRenewOp = kRenewNone;
        m_bReserveStop = 0;
        EndBusy();
        return;
    }

    CdRequestInputs inputs;
    inputs.noTime = g_Settings.LC_YYCDNoTime != 0;
    inputs.shanghaiHolder = g_szMainHolderSH;
    inputs.shenzhenHolder = g_szMainHolderSZ;
    inputs.rowRef = m_strRowRef;
    if (CdResolvesMarket(state)) {
        char market[kSecurityMarketAreaSize] = {};
        GetSecurityMarket(m_services.m_pHost, values.securityCode, market);
        // Sends the numeric value of the first byte, not its character: a byte of 1 becomes "1",
        // while the digit '1' would become "49". The unsigned cast keeps high values from turning
        // negative.
        inputs.resolvedMarket.Format("%d", static_cast<unsigned char>(market[0]));
    }
    SendOptions options;
    options.busy = false;
    // Counted only when the send succeeded, so the tally expects answers just for requests that
    // went out.
    if (m_road.Send(CdRequest(values, state, inputs), static_cast<WPARAM>(batchSize), options) ==
        SendResult::Sent)
        m_batch.Sent();
}

// --- Editing a traded amount in the list ---

void CDlg_LC_CD::OnModifyAmount() {
    if (m_nMode == kCdNoMode) return;
    const int row = static_cast<int>(::SendMessage(m_list.m_hWnd, NLM_GETCURRENT, 0, 0));
    if (row < 0) {
        Say(kChooseAmountCell, MB_ICONINFORMATION);
        return;
    }
    // Must be set before NLM_PICKCELL goes out, because OnListConfirm uses it to recognise the
    // list's reply.
    m_bAmountEditPending = 1;
    m_list.SetFocus();
    ::SendMessage(m_list.m_hWnd, NLM_PICKCELL, 0, row);
}

// The edit opens on the picked cell with the row's amount.
void CDlg_LC_CD::OnAmountCellPicked(const char* rowText, const char* cellText) {
    const CString rowNumber = CompositePart(rowText, ',', 2);
    if (rowNumber.IsEmpty() || std::atoi(rowNumber) < 0) return;
    const int row = std::atoi(rowNumber);
    CRect cell;
    m_list.GetWindowRect(&cell);
    const int top = std::atoi(CompositePart(cellText, ',', 1));
    const int bottom = std::atoi(CompositePart(cellText, ',', 2));
    const int left = std::atoi(CompositePart(cellText, ',', 3));
    const int right = std::atoi(CompositePart(cellText, ',', 4));
    // The cell text gives top, bottom, left, right relative to the list window, while CRect takes
    // left, top, right, bottom. With the list at (100, 200) and a cell of 40, 60, 300, 380 the
    // screen rectangle is (400, 240, 480, 260). It is then converted to dialog coordinates, which
    // MoveWindow expects for a child control.
    cell = CRect(cell.left + left, cell.top + top, cell.left + right, cell.top + bottom);
    ScreenToClient(&cell);
    if (std::atoi(CompositePart(rowText, ',', 1)) != 1) return;

    CCachedAnswer cached(m_services.m_pHost, CdCacheKey(kCdEarlyRepurchase));
    if (cached && SeekRow(*cached, row)) {
        // Both strings start out equal, so leaving the edit without a change writes nothing back.
        m_strAmount = m_strOrigAmount = ReadField(*cached, kAmountField, kCdValueSize);
        UpdateData(FALSE);
    }
    m_editAmount.MoveWindow(&cell);
    ShowAmountEdit(TRUE);
    m_strEditRow = rowNumber;
}

// Showing puts the current amount in the edit and selects it all, ready to be typed over. Hiding
// also empties both amount strings, so the next cell does not start from the old values.
void CDlg_LC_CD::ShowAmountEdit(BOOL show) {
    UpdateData(FALSE);
    m_editAmount.ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_editAmount.EnableWindow(show);
    if (show) {
        m_editAmount.SetFocus();
        m_editAmount.SetSel(0, -1);
        m_editAmount.SendMessage(EM_SCROLLCARET, 0, 0);
        return;
    }
    m_strAmount.Empty();
    m_strOrigAmount.Empty();
    UpdateData(FALSE);
}

BOOL CDlg_LC_CD::AmountDiffers(const char* amount, const char* original) {
    // Compares as numbers, so "1000" and "1000.000" count as equal and reformatting alone is no
    // change. Null, empty or non-numeric text counts as 0.
    return std::atof(amount ? amount : "") != std::atof(original ? original : "");
}

void CDlg_LC_CD::OnAmountChange() {
    FilterEditInput(this, &m_editAmount, kInputDecimal, kAmountDecimals);
}

void CDlg_LC_CD::OnAmountSetFocus() {
    if (IKxGUIUtility* gui = m_services.m_pGui) gui->NotifyEditFocus();
}

// Leaving the edit writes a changed amount into the list's cell, which the request then reads.
void CDlg_LC_CD::OnAmountKillFocus() {
    // A hidden edit has nothing to commit; this also stops a second loss of focus, after the edit
    // was closed, from writing again.
    if (!m_editAmount.IsWindowVisible()) return;
    UpdateData(TRUE);
    if (AmountDiffers(m_strAmount, m_strOrigAmount)) {
        m_list.SetFocus();
        // The first slot holds the field number as text and the second the row number. SendMessage
        // returns only after the list has handled the message, so a local buffer lives long
        // enough.
        char cell[2][kCellTextSize] = {};
        std::snprintf(cell[0], sizeof cell[0], "%d", kAmountField);
        CopyText(cell[1], m_strEditRow, sizeof cell[1]);
        ::SendMessage(m_list.m_hWnd, NLM_WRITECELL, reinterpret_cast<WPARAM>(cell),
                      reinterpret_cast<LPARAM>(static_cast<const char*>(m_strAmount)));
    }
    ShowAmountEdit(FALSE);
}

// --- Activation and refresh ---

LRESULT CDlg_LC_CD::OnFeatureInit(WPARAM, LPARAM) {
    // No row has been picked yet; OnOperate relies on -1 to prompt instead of submitting row 0.
    m_nChosenRow = -1;
    if (g_nQSID == 52 && m_nMode == kCdReservation) SetCdPickerToTomorrow(m_dtReserve);
    QueryList();
    SetUpZoom();
    return 0;
}

LRESULT CDlg_LC_CD::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // A refresh with lParam 5 carries a zoom value in wParam and is not a request for data, so the
    // list is not queried.
    if (lParam == 5) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    // For broker 28 a nonzero login value 281 suppresses the query. Without a host or client the
    // check is skipped and the list is refreshed as usual.
    if (g_nQSID == 28) {
        IAddinPort* host = m_services.m_pHost;
        CKxClientPtr client(host ? host->GetClient() : nullptr);
        if (client && client->GetLoginInt(281) != 0) return 0;
    }
    QueryList();
    return 0;
}

LRESULT CDlg_LC_CD::OnSessionChanged(WPARAM, LPARAM) {
    return 0;
}
