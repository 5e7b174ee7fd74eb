/*
 * Requests the counterparty list as the window opens, stores a good answer in the host's cache,
 * fills the rows from there, and copies the selected row's cells into the public result fields on
 * OK or a double-click. OnJobAnswer sorts the answers by function number. A failed list answer
 * puts one red line in the list and sets m_bAnswerFailed, which the click handlers and OK test so
 * that the line is not taken for a row. In trader-list mode a second request fetches trader codes:
 * a click sends it without waiting, a double-click waits for the reply.
 */
#include "features/bond_pledged_repo/common/dlg_dfjyxx.h"

#include <algorithm>

#include "core/feature_gate.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/counterparty_rows.h"
#include "features/common/answer_rows.h"
#include "features/common/box_text.h"
#include "features/common/feature_code.h"
#include "features/common/host_items.h"
#include "features/common/measured_list.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kTemplate = 3063;
constexpr int kCount = 3220, kList = 3358, kOk = 3044;

constexpr WORD kListFunction = 1790;
constexpr WPARAM kListTag = 1;
constexpr int kTraderFunction = 1124;
constexpr WPARAM kTraderTag = 1124;
constexpr int kLookupField = 191;
constexpr int kTraderCodesField = 4189;
constexpr int kAnswerTraderSize = 1024, kWaitedTraderSize = 2048;

constexpr const char* kTitles[CDlgDfjyxx::kMaxColumns] = {
    "对方交易主体代码", "对方客户名称", "对方交易主体类型", "对方交易商", "对方交易员"};
constexpr int kDealerColumn = 3, kTraderColumn = 4;
constexpr int kColumnMargin = 20;

constexpr COLORREF kHeaderText = RGB(0, 0, 0);
constexpr COLORREF kHeaderFace = RGB(192, 192, 192);
constexpr COLORREF kListBack = RGB(250, 250, 250);
constexpr COLORREF kErrorText = RGB(255, 0, 0);
constexpr DWORD kListStyles = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT;
constexpr const char* kListTitle = "交易信息";

constexpr UINT kCountFormat = 10024;  // "共%d条"
constexpr BoxText kNoRow = {0, 10000, MB_ICONINFORMATION, "请选择一条有效的交易数据记录！"};
constexpr BoxText kTimedOut = {0, 10000, MB_ICONINFORMATION, "通讯超时！"};

// Broker 53 looks a dealer up, not a trader, from these windows.
constexpr int kDealerLookupBroker = 53;
constexpr const char* kDealerLookupCodes[] = {"ZYXYHG_SQ", "SZZY_DQXZ",   "SZZY_DQGH",
                                              "SZZY_TQGH", "SZZY_JCZYWT", "SZZY_ZYBG"};

}  // namespace

CDlgDfjyxx::CDlgDfjyxx(CFeatureImpl* caller, CWnd* parent)
    : CDlgDfjyxxBase(kTemplate, caller, parent),
      m_nColumns(kMaxColumns),
      m_bTraderList(0),
      m_pHeader(nullptr),
      m_columnInfo{},
      m_wListFunc(kListFunction),
      m_bAnswerFailed(0),
      m_nRows(-1) {}

void CDlgDfjyxx::DoDataExchange(CDataExchange* pDX) {
    CDlgDfjyxxBase::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_lstInfo);
    DDX_Text(pDX, kCount, m_strCount);
    ReplaceHostItems(m_hostServices.m_pHost, m_hWnd, {{m_btnOk, kOk}});
}

BEGIN_MESSAGE_MAP(CDlgDfjyxx, CDialog)
ON_BN_CLICKED(kOk, &CDlgDfjyxx::OnButtonOk)
ON_NOTIFY(NM_CLICK, kList, &CDlgDfjyxx::OnClickList)
ON_NOTIFY(NM_DBLCLK, kList, &CDlgDfjyxx::OnDblClkList)
ON_MESSAGE(UM_JOBANSWER, &CDlgDfjyxx::OnJobAnswer)
END_MESSAGE_MAP()

BOOL CDlgDfjyxx::OnInitDialog() {
    CDlgDfjyxxBase::OnInitDialog();
    m_wListFunc = kListFunction;
    ResetAnswerState();
    // The columns must exist before the query, since filling the rows starts from their title
    // widths.
    SetupColumns();
    QueryList();
    SetUpZoom();
    return TRUE;
}

void CDlgDfjyxx::ResetAnswerState() {
    m_bAnswerFailed = 0;
}

// m_nColumns is public and set by the caller, so it is clamped before it indexes the five titles:
// 7 becomes 5 and -1 becomes 0.
int CDlgDfjyxx::Columns() const {
    return std::clamp(m_nColumns, 0, kMaxColumns);
}

// The key is the function number as text, "1790"; OnListAnswer stores under it and FillRows reads
// under it.
CString CDlgDfjyxx::ListKey() const {
    return IntToString(m_wListFunc);
}

void CDlgDfjyxx::SetupColumns() {
    m_columnInfo = {};
    m_pHeader = &m_lstInfo.GetHeader();
    m_pHeader->SetTextColor(kHeaderText);
    m_pHeader->SetBackColor(kHeaderFace);
    m_lstInfo.SetBkColor(kListBack);
    m_lstInfo.SetExtendedStyle(kListStyles);
    m_lstInfo.SetKeepCellText(TRUE);
    m_lstInfo.SetOwnerWindow(m_hWnd);
    m_lstInfo.SetTitle(kListTitle, 0);
    m_lstInfo.EnableCheckBoxes(FALSE);
    for (int column = 0; column < Columns(); ++column) {
        const int width =
            InsertMeasuredColumn(m_lstInfo, column, kTitles[column], m_pHeader->GetFont());
        // Both start from the title's width. Filling then widens widths, while titleWidths keeps
        // the starting value.
        m_columnInfo.titleWidths[column] = m_columnInfo.widths[column] = width;
    }
    m_columnInfo.count = Columns();
}

// Returns a reference to a member the caller must have set before DoModal. For broker 53 the
// dealer is used only when the opening window's feature code is in the list above; otherwise it is
// the trader.
const CString& CDlgDfjyxx::LookupValue() const {
    if (g_nQSID != kDealerLookupBroker) return m_strPickTrader;
    const CString code = FeatureCodeOf(m_pEntry);
    for (const char* dealerCode : kDealerLookupCodes)
        if (code == dealerCode) return m_strPickDealer;
    return m_strPickTrader;
}

void CDlgDfjyxx::QueryList() {
    CFeatureRequest request(m_wListFunc);
    request.Text(kLookupField, LookupValue()).Channel(FeatureCodeOf(m_pEntry));
    // The host is busy only for a request that went out, until its answer.
    if (SendRequestTo(m_hostServices.m_pHost, request, m_hWnd, kListTag)) BeginHostModal();
}

LRESULT CDlgDfjyxx::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* host = m_hostServices.m_pHost;
    CKxJobPtr job(host ? host->GetAnsweredJob(wParam) : nullptr);
    if (!job) return 0;
    // Only the low 16 bits of the function number are compared.
    switch (job->GetFunction() & 0xFFFF) {
        case kListFunction:
            return OnListAnswer(*job, lParam);
        case kTraderFunction:
            // A failed or empty trader answer leaves m_strPickTrader as it was, without a message.
            if (job->GetErrorCode() != 0) return 0;
            job->Rewind();
            if (job->NextRow())
                m_strPickTrader = ReadField(*job, kTraderCodesField, kAnswerTraderSize);
            return 0;
        default:
            return 0;
    }
}

LRESULT CDlgDfjyxx::OnListAnswer(IKxJob& job, LPARAM tag) {
    // Ends the busy state before the tag and the error are looked at, so neither early return can
    // leave the host busy.
    EndHostModal();
    if (static_cast<WPARAM>(tag) != kListTag) return 0;
    if (job.GetErrorCode() != 0) {
        ShowFailure(job.GetErrorText());
        return -1;
    }
    // Has to come before FillRows, which reads the rows from the cache and not from this job.
    m_hostServices.m_pHost->CacheAnswer(ListKey(), &job, 0);
    FillRows();
    return 0;
}

void CDlgDfjyxx::ShowFailure(const char* text) {
    m_bAnswerFailed = 1;
    ShowCount(0);
    CString row;
    row.Format("返回错误信息:%s", text ? text : "");
    // The message fills a single column measured from width 0, using a local width so that those
    // in m_columnInfo stay as they are.
    const int start = 0;
    CMeasuredFill fill(m_lstInfo, &start, 1, kErrorText, kListBack);
    fill.Cell(0, 0, row);
    fill.Finish(kColumnMargin);
}

void CDlgDfjyxx::FillRows() {
    CCachedAnswer answer(m_hostServices.m_pHost, ListKey());
    if (!answer) return;
    // The only place m_nRows leaves -1. After a failure, or when the cached answer is not found,
    // it keeps its value, and OnButtonOk relies on that.
    m_nRows = FillCounterpartyRows(m_lstInfo, *answer, Columns(), m_columnInfo.widths);
    ShowCount(m_nRows);
}

void CDlgDfjyxx::ShowCount(int rows) {
    m_strCount.Format(GetResString(nullptr, kCountFormat), rows);
    UpdateData(FALSE);
    InvalidateDlgItem(this, kCount);
}

CFeatureRequest CDlgDfjyxx::TraderRequest() const {
    CFeatureRequest request(kTraderFunction);
    request.Text(kLookupField, m_strPickDealer).Channel(FeatureCodeOf(m_pEntry));
    return request;
}

void CDlgDfjyxx::OnClickList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_bTraderList) QueryTraders();
}

// The dealer is stored first because TraderRequest reads it from the member. The codes arrive
// later in OnJobAnswer, so the window stays usable meanwhile.
void CDlgDfjyxx::QueryTraders() {
    if (m_bAnswerFailed) return;
    const int row = m_lstInfo.GetSelectedRow();
    if (row < 0) return;
    m_strPickDealer = m_lstInfo.GetCellText(row, kDealerColumn);
    SendRequestTo(m_hostServices.m_pHost, TraderRequest(), m_hWnd, kTraderTag);
}

// Takes the row and closes. In trader-list mode the trader codes must be in hand first, because
// once the dialog has ended its window can no longer receive an answer; hence the waiting request
// here.
void CDlgDfjyxx::OnDblClkList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_bAnswerFailed) return;
    const int row = m_lstInfo.GetSelectedRow();
    if (row < 0) {
        ShowBox(m_hostServices.m_pGui, m_hWnd, kNoRow);
        return;
    }
    if (m_bTraderList) {
        m_strPickDealer = m_lstInfo.GetCellText(row, kDealerColumn);
        const CString channel = "PC." + FeatureCodeOf(m_pEntry);
        CGateRequest traders(m_hostServices.m_pHost, kTraderFunction,
                             {{kLookupField, m_strPickDealer}, {kChannelField, channel}});
        switch (traders.Reply()) {
            case GateReply::kTimedOut:
                ShowBox(m_hostServices.m_pGui, m_hWnd, kTimedOut);
                return;
            // No job or a failed reply keeps the picker open without a message; only the timeout
            // is reported.
            case GateReply::kNoJob:
            case GateReply::kFailed:
                return;
            // A reply without rows still goes on to take the row and close, unlike the cases
            // above.
            case GateReply::kNoRow:
            case GateReply::kRow:
                m_strPickTrader = traders.Field(kTraderCodesField, kWaitedTraderSize);
                break;
        }
    }
    TakeRow(row);
    EndDialog(IDOK);
}

// After a failed answer, or before a good one has come, OK closes without taking a row, so the
// results keep what they held. Once rows were counted, even 0 of them, a selected row is required.
void CDlgDfjyxx::OnButtonOk() {
    if (m_bAnswerFailed) {
        ResetAnswerState();
        EndDialog(IDOK);
        return;
    }
    if (m_nRows == -1) {
        EndDialog(IDOK);
        return;
    }
    const int row = m_lstInfo.GetSelectedRow();
    if (row < 0) {
        ShowBox(m_hostServices.m_pGui, m_hWnd, kNoRow);
        return;
    }
    TakeRow(row);
    EndDialog(IDOK);
}

void CDlgDfjyxx::TakeRow(int row) {
    // The order must match the column titles, as the index serves both.
    CString* const results[kMaxColumns] = {&m_strPickSubjectCode, &m_strPickName, &m_strPickType,
                                           &m_strPickDealer, &m_strPickTrader};
    // In trader-list mode this stops after the dealer column, or the cell would overwrite the
    // trader codes fetched by function 1124.
    const int taken = m_bTraderList ? kTraderColumn : kMaxColumns;
    for (int column = 0; column < taken; ++column)
        *results[column] = m_lstInfo.GetCellText(row, column);
}
