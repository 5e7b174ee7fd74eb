/*
 * Carries requests, answers and boxes for the windows of this family. Query tags a request with
 * its function number, and a derived window routes the answer to OnTrialAnswer, OnOrderAnswer or
 * its own list handler. A trial answer leaves its value in m_strTrialValue, which the derived
 * OnOrder sends back with the order. List answers go through ShowList into a cache, where Cached
 * finds them again under the same function key.
 */
#include "features/pledge_financing/financing/kfy_window.h"

#include <cstring>

#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/holder_combo.h"
#include "features/common/host_items.h"
#include "features/common/list_protocol.h"
#include "features/common/security_holder.h"

using namespace kfy;

namespace {

constexpr int kMessageField = 149;
constexpr int kMessageSize = 1024;
// Room for the whole trial value, which the windows later split at its commas.
constexpr int kTrialValueSize = 200;

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};
constexpr UINT kConfirmFlags = MB_OKCANCEL | MB_ICONINFORMATION;

// A good list answer goes to the list as the answer and is kept after the hand-over.
constexpr ListAnswerPolicy kListPolicy = {kListModeAnswer, false, false, FALSE};

}  // namespace

CKfyWindow::CKfyWindow() : m_road(*this, kDefaultRoadTexts) {}

void CKfyWindow::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    ReplaceHostItems(m_services.m_pHost, m_hWnd, {{m_btnOrder, kOrder}});
}

BEGIN_MESSAGE_MAP(CKfyWindow, CFeatureDlg)
ON_BN_CLICKED(kOrder, &CKfyWindow::OnOrderClicked)
END_MESSAGE_MAP()

void CKfyWindow::CreateList() {
    RECT rect = {0, 0, 100, 100};
    // The result is kept because PlaceList must not move a list that was not created, and a size
    // message can come first.
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, kList, WS_CHILD | WS_VISIBLE, "");
}

void CKfyWindow::PlaceList(int left, int top, int width, int height) {
    if (!m_bListCreated) return;
    m_list.MoveWindow(left, top, width, height);
    m_list.Invalidate();
}

void CKfyWindow::Query(const CFeatureRequest& request, const SendOptions& options) {
    m_road.Send(request, static_cast<WPARAM>(request.Function()), options);
}

void CKfyWindow::QueryTrialWith(const CFeatureRequest& request) {
    // Registers the request with m_trials, so that OnTrialAnswer can tell its answer from those of
    // earlier trials.
    Query(request, {.newest = &m_trials});
}

BOOL CKfyWindow::ShowList(IKxJob& job) {
    // The mask reduces the answer's function to its low 16 bits, the plain number that callers
    // pass to Cached.
    return m_cache.ShowAnswer(m_list.m_hWnd, job, FunctionKey(job.GetFunction() & 0xffff),
                              kListPolicy);
}

CCachedAnswer CKfyWindow::Cached(int function) const {
    return m_cache.Read(FunctionKey(function));
}

CString CKfyWindow::ChosenHolderCode(CComboBox& combo) {
    if (!g_pSettings) return "";
    const HolderAccount* holder =
        ChosenHolder(combo, g_pSettings->m_Holders, g_pSettings->m_nHolderCount);
    if (!holder) return "";
    // The code may fill its array without a closing zero, so the length is bounded by the array's
    // size.
    return CString(holder->szCode,
                   static_cast<int>(strnlen(holder->szCode, sizeof holder->szCode)));
}

void CKfyWindow::SelectHolderOfMarket(CComboBox& combo, int market) {
    if (g_pSettings)
        ::SelectHolderOfMarket(combo, g_pSettings->m_Holders, g_pSettings->m_nHolderCount, market);
}

int CKfyWindow::MarketOf(const char* code) const {
    char area[kSecurityMarketAreaSize] = {};
    GetSecurityMarket(m_services.m_pHost, code, area);
    // Goes through unsigned char so that a byte such as 0xC8 gives 200 and not a negative market.
    return static_cast<unsigned char>(area[0]);
}

Customer CKfyWindow::ReadCustomer() const {
    Customer customer;
    IAddinPort* host = m_services.m_pHost;
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    CKxUserPtr user(ReferencedUser(client));
    // Without a user both texts stay empty, and the confirmation shows blanks there.
    if (!user) return customer;
    customer.name = user->GetCustomerName();
    customer.account = user->GetAccount();
    return customer;
}

CString CKfyWindow::Today() {
    // Taken from this computer's local clock, not from the back end.
    return CTime::GetCurrentTime().Format("%Y-%m-%d");
}

bool CKfyWindow::Confirm(const char* text, const char* caption) {
    // Closing the box counts as Cancel.
    return m_road.Show(text, {0, 0, kConfirmFlags, nullptr, caption}) == IDOK;
}

void CKfyWindow::SendOrder(const CFeatureRequest& request) {
    Query(request);
}

LRESULT CKfyWindow::OnTrialAnswer(IKxJob& job, LPARAM) {
    // Asked before Failed, so an outdated trial raises no error box. If contract A is followed
    // quickly by B, A's late answer stops here.
    if (!m_trials.Takes(job)) return 0;
    if (m_road.Failed(job)) return -1;
    // ShowTrial ends by writing all bound members to the form; reading them first preserves what
    // the user has typed since.
    UpdateData(TRUE);
    StepToRow(job, 0);
    // Set before ShowTrial so that the derived window can already use it there.
    m_strTrialValue = ReadField(job, 1227, kTrialValueSize);
    ShowTrial(job);
    return 0;
}

LRESULT CKfyWindow::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    m_road.Show(AcceptedText(job), kPrompt);
    AfterOrder();
    return 0;
}

CString CKfyWindow::AcceptedText(IKxJob& job) {
    // The message is read from the first row, so the job has to be put on it first.
    StepToRow(job, 0);
    return ReadField(job, kMessageField, kMessageSize);
}

void CKfyWindow::Refuse(const char* text, int focusId) {
    m_road.Show(text, kPrompt);
    // The focus moves after the box, which would otherwise take it away again.
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

void CKfyWindow::Repaint(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}
