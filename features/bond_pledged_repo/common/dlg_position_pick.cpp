/*
 * Lets the user pick a security code from the positions held in the host's answer cache. Opening
 * the dialog creates the list and sends one query; OnJobAnswer shows the answer and stores it
 * under CacheKey(). Everything after that works on the cached answer: OnQuery filters it by the
 * typed code, and ReadResult copies the chosen row's code into m_strResult for the caller.
 */
#include "features/bond_pledged_repo/common/dlg_position_pick.h"

#include "core/input_filter.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/box_text.h"
#include "features/common/feature_code.h"
#include "features/common/feature_request.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"

namespace {

constexpr UINT kTemplate = 3092;
constexpr int kPrompt = 3005, kOk = 3044, kCode = 3427, kQuery = 3435, kReportList = 3358;

constexpr UINT kListId = 100;
constexpr RECT kListRect = {1, 26, 600, 450};

constexpr WORD kPositionsFunction = 1114;
constexpr WPARAM kPositionsTag = 0xFFFF;
constexpr int kCodeField = 140, kCodeSize = 256;
constexpr int kFilteredCodeLength = 6;

// Shown first, then kept: the rows chosen later are read back from the cache.
constexpr ListAnswerPolicy kPositionsPolicy = {kListModeAnswer, false, false, FALSE};
constexpr BoxText kFailure = {0, 9999, MB_ICONSTOP};

}  // namespace

CDlgPositionPick::CDlgPositionPick(CFeatureImpl* caller, CWnd* parent)
    : CSkinDialog(kTemplate, parent), m_bListCreated(0), m_wQueryFunc(kPositionsFunction) {
    CopyFeatureContext(caller);
}

void CDlgPositionPick::DoDataExchange(CDataExchange* pDX) {
    // Marks the transfer as running, so that a change notice caused by writing the code box is
    // ignored by OnChangeCode.
    const CFormWriting::Scope writing = m_writing.During(pDX);
    CSkinDialog::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd,
                     {{m_lblPrompt, kPrompt}, {m_btnOk, kOk}, {m_btnQuery, kQuery}});
    DDX_Control(pDX, kReportList, m_lcList);
    DDX_Control(pDX, kCode, m_edCode);
    DDX_Text(pDX, kCode, m_strCode);
}

BEGIN_MESSAGE_MAP(CDlgPositionPick, CSkinDialog)
ON_BN_CLICKED(kOk, &CDlgPositionPick::OnOK)
ON_EN_CHANGE(kCode, &CDlgPositionPick::OnChangeCode)
ON_BN_CLICKED(kQuery, &CDlgPositionPick::OnQuery)
ON_MESSAGE(UM_JOBANSWER, &CDlgPositionPick::OnJobAnswer)
ON_MESSAGE(UM_LISTSELECT, &CDlgPositionPick::OnRowChosen)
ON_MESSAGE(UM_LISTCONFIRM, &CDlgPositionPick::OnRowSelected)
END_MESSAGE_MAP()

BOOL CDlgPositionPick::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    IAddinPort* host = m_services.m_pHost;
    RECT rect = kListRect;
    m_bListCreated = m_list.Create(host, m_hWnd, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
    if (m_bListCreated) PrimeList(m_list.m_hWnd, host, m_wQueryFunc, kListModeAnswer);
    // The host is busy only for a query that went out, until its answer.
    const CFeatureRequest query = CFeatureRequest(m_wQueryFunc).Channel(FeatureCodeOf(m_pEntry));
    if (SendRequestTo(host, query, m_hWnd, kPositionsTag)) BeginHostModal();
    return TRUE;
}

CString CDlgPositionPick::CacheKey() const {
    return FormatRequestKey(m_wQueryFunc);
}

LRESULT CDlgPositionPick::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* host = m_services.m_pHost;
    CKxJobPtr job(host ? host->GetAnsweredJob(wParam) : nullptr);
    // The tag is checked before the busy state is ended, so another request's answer does not
    // release it early.
    if (!job || static_cast<WPARAM>(lParam) != kPositionsTag) return 0;
    EndHostModal();
    if (job->GetErrorCode() != 0) {
        ShowBoxText(m_services.m_pGui, m_hWnd, job->GetErrorText(), kFailure);
        // A failed answer is passed without a cache key; only a good one goes under the key that
        // ReadResult and OnQuery look up.
        ShowListAnswer(m_list.m_hWnd, host, *job, nullptr, kPositionsPolicy);
        return -1;
    }
    ShowListAnswer(m_list.m_hWnd, host, *job, CacheKey(), kPositionsPolicy);
    return 0;
}

// Returns false and leaves m_strResult alone when the answer is no longer cached or the row is not
// in it.
bool CDlgPositionPick::ReadResult(int row) {
    CCachedAnswer positions(m_services.m_pHost, CacheKey());
    if (!positions || !SeekRow(*positions, row)) return false;
    m_strResult = ReadField(*positions, kCodeField, kCodeSize);
    return true;
}

// Closes the dialog only if the row could be read; otherwise it stays open for another choice.
LRESULT CDlgPositionPick::OnRowChosen(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (row < 0) return -1;
    if (ReadResult(row)) EndDialog(IDOK);
    return 0;
}

// Only remembers the row's code; unlike OnRowChosen it does not close the dialog.
LRESULT CDlgPositionPick::OnRowSelected(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (row < 0) return -1;
    ReadResult(row);
    return 0;
}

// Asks the list for its current row before ending. The dialog returns IDOK even if no row was
// read, so m_strResult may still hold its earlier value.
void CDlgPositionPick::OnOK() {
    if (m_list.m_hWnd) RequestCurrentRow(m_list.m_hWnd);
    EndDialog(IDOK);
}

// Filters by itself at 0 or 6 characters: "019" waits for more digits, a full six-digit code runs
// the filter, and an emptied box filters with empty text.
void CDlgPositionPick::OnChangeCode() {
    if (m_writing) return;
    FilterEditInput(this, &m_edCode, kInputDigits, -1);
    if (m_strCode.IsEmpty() || m_strCode.GetLength() == kFilteredCodeLength) OnQuery();
}

void CDlgPositionPick::OnQuery() {
    UpdateData(TRUE);
    IAddinPort* host = m_services.m_pHost;
    const CString key = CacheKey();
    // The filter works on the positions already answered: nothing new is asked for.
    if (CCachedAnswer(host, key)) {
        // The filter is set before the cached answer is shown again, so that it applies to the
        // rows being loaded.
        FilterListByText(m_list.m_hWnd, kCodeField, m_strCode);
        SetListMode(m_list.m_hWnd, kListModePending);
        ShowCachedAnswer(m_list.m_hWnd, host, key);
    }
    // The box is cleared for the next code. Without the m_writing guard, the resulting change
    // notice would run OnQuery again with an empty code and replace the filter just set.
    m_strCode.Empty();
    UpdateData(FALSE);
}
