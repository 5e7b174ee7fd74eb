// The proxy-entrustment window's queries: its list, the entrustment requests of function 2000,
// the agreement state, the bank account and the security name, and the agreement state kept
// per account in the user's profile.
#include <cstdlib>

#include "core/account_flag.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/common/security_holder.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"

using namespace dlwt;

namespace {

constexpr int kEntrustFunction = 2000;
constexpr int kBankAccountsFunction = 908;
constexpr int kNameFunction = 1832;
constexpr char kBankAccountsKey[] = "ZZYHCX";
constexpr int kSignWait = 10000;
constexpr char kSignStatusNode[] = "%s_DlwtSignStatus";
constexpr char kSignStatusKey[] = "SignStatus";
constexpr int kProductsFunction = 1836, kApplicationsFunction = 1834;

// The entrustment requests by kind: field 114 and the answer's tag.
struct EntrustKind {
    int kind;
    const char* text;
    WPARAM tag;
};
// Kind 3 is not in the table: QuerySignStatus sends it itself and waits for the answer.
constexpr EntrustKind kEntrustKinds[] = {{2, "2", 805}, {1, "1", 807}, {5, "5", 808}};

}  // namespace

// Joins the window's code and the current list function, for example "X_1836" for a code of "X",
// so the two lists of one window get different keys. The key changes whenever ShowListColumns
// switches the function.
CString CDLG_LC_DLWT::ListKey() const {
    CString key;
    key.Format("%s_%d", static_cast<const char*>(m_strCode), m_nListFunc);
    return key;
}

const HolderComboPolicy& CDLG_LC_DLWT::HolderPolicy() const {
    return ServiceHolderPolicy(ServiceHolderCombo::kProxyEntrustment, g_nQSID);
}

// Tests the combo's own style bit and not IsWindowVisible, so the result does not depend on
// whether the parent window is on screen.
bool CDLG_LC_DLWT::HolderComboShown() const {
    return m_cmbHolder.m_hWnd && (m_cmbHolder.GetStyle() & WS_VISIBLE);
}

// The function number doubles as the answer's tag. ShowListColumns has to have chosen the function
// for the current tab beforehand.
void CDLG_LC_DLWT::QueryList() {
    m_road.Send(CFeatureRequest(m_nListFunc), m_nListFunc);
}

void CDLG_LC_DLWT::ShowListColumns() {
    const int tab = SelectedTab();
    if (tab < 0 || tab > 2) return;
    // Tab 0 lists 1836, and tabs 1 and 2 share 1834. This only prepares the columns; the rows come
    // from a separate QueryList.
    m_nListFunc = tab == 0 ? kProductsFunction : kApplicationsFunction;
    SetListMode(m_list.m_hWnd, kListModeAnswer);
    PrimeList(m_list.m_hWnd, m_services.m_pHost, m_nListFunc, kListModePending);
}

// Expects a kind from kEntrustKinds: 5, for instance, sends "5" in field 114 and its answer comes
// back under tag 808. The account is added only while the holder combo is shown.
void CDLG_LC_DLWT::SendEntrust(int kind) {
    CFeatureRequest request(kEntrustFunction);
    WPARAM tag = 0;
    for (const EntrustKind& row : kEntrustKinds)
        if (row.kind == kind) {
            request.Text(114, row.text);
            tag = row.tag;
        }
    if (HolderComboShown()) {
        // The combo's choice is looked up in the list filtered by this window's policy, not in the
        // whole of m_accounts.
        const HolderAccounts accounts = ListedAccounts(m_accounts, HolderPolicy());
        const HolderAccount* holder = ChosenHolder(m_cmbHolder, accounts.records, accounts.count);
        // Without a chosen account the request would name none.
        if (!holder) return;
        request.Text(123, holder->szCode).Int(125, holder->nMarket);
    }
    m_road.Send(request, tag);
}

// Blocks until the answer or the timeout. Gives 1 or 0 when the back end answered and -1 when the
// state is unknown, so a caller must not take every non-zero result as agreed.
int CDLG_LC_DLWT::QuerySignStatus(CString& error) {
    int status = -1;
    const SendResult result = m_road.SendAndWait(
        CFeatureRequest(kEntrustFunction).Text(125, "1").Text(123, g_szMainHolderSH).Text(114, "3"),
        kSignWait, {}, [&](IKxJob& job) {
            if (job.GetErrorCode() != 0) {
                error = job.GetErrorText();
                return;
            }
            job.Rewind();
            // An answer without rows counts as 0, a known state, and not as -1.
            status = job.NextRow() && ReadFieldInt(job, 1223) == 1 ? 1 : 0;
        });
    if (result == SendResult::TimedOut) error = "通讯超时";
    return status;
}

void CDLG_LC_DLWT::QueryBankAccounts() {
    m_road.Send(CFeatureRequest(kBankAccountsFunction), kBankAccountsFunction);
}

void CDLG_LC_DLWT::LoadBankAccount() {
    CCachedAnswer cached(m_services.m_pHost, kBankAccountsKey);
    // Without a cached answer this only sends the query and leaves the combo as it is; the account
    // appears when the method is called again with the cache filled.
    if (!cached) {
        QueryBankAccounts();
        return;
    }
    // Emptied before reading, so an answer without an account does not leave the former one on
    // show.
    m_cmbBankAccount.ResetContent();
    if (ReadBankTransferInfo(*cached, m_bank)) {
        m_cmbBankAccount.SetItemData(m_cmbBankAccount.AddString(m_bank.szBankAccount), 0);
        m_cmbBankAccount.SetCurSel(0);
    }
    ShowMembers();
    ::InvalidateRect(::GetDlgItem(m_hWnd, kFundAccount), nullptr, TRUE);
}

void CDLG_LC_DLWT::QuerySecurityName() {
    UpdateData(TRUE);
    BeginBusy();
    // Only a complete six-character code with a known market is queried. Every other case falls
    // through to EndBusy, while a sent query leaves the window busy until its answer.
    if (m_strSecCode.GetLength() == 6) {
        char area[kSecurityMarketAreaSize] = {};
        if (GetSecurityMarket(m_services.m_pHost, m_strSecCode, area)) {
            SendNameQuery(m_mode == Mode::kBankTransfer ? 1 : 0, area[0], "", m_strSecCode);
            return;
        }
    }
    EndBusy();
}

// Shares function 1832 with CheckPlanPermission, and QuerySecurityName sets field 234 by the same
// rule: 1 for the bank transfer and 0 otherwise. Unlike that check, it does not wait.
void CDLG_LC_DLWT::SendNameQuery(int flag, int market, const char* holder, const char* code) {
    m_road.Send(CFeatureRequest(kNameFunction)
                    .Int(234, flag)
                    .Int(125, market)
                    .Text(123, holder)
                    .Text(391, code),
                kNameFunction);
}

CString CDLG_LC_DLWT::GetLoginUid() {
    CString uid;
    ReadLoginUid(m_services.m_pHost, uid);
    return uid;
}

namespace {

// Builds the profile node from the account, so users of one profile do not overwrite each other's
// state. Account 1001 gives "1001_DlwtSignStatus"; without a user the part before the underscore
// is empty.
CString SignStatusNode(IAddinPort* host) {
    CKxUserPtr user(host ? host->GetCurrentUser() : nullptr);
    CString node;
    node.Format(kSignStatusNode, user ? user->GetAccount() : "");
    return node;
}

}  // namespace

// Passes -1 as the fallback, the same value QuerySignStatus uses for an unknown state.
int CDLG_LC_DLWT::ReadSignStatus() {
    IAddinPort* host = m_services.m_pHost;
    return ReadAccountFlag(host ? host->GetUserProfile() : nullptr, SignStatusNode(host),
                           kSignStatusKey, -1);
}

// Has to use the same node and key as ReadSignStatus, or the stored state would not be found
// again.
void CDLG_LC_DLWT::WriteSignStatus(int status) {
    IAddinPort* host = m_services.m_pHost;
    WriteAccountFlag(host ? host->GetUserProfile() : nullptr, SignStatusNode(host), kSignStatusKey,
                     status);
}
