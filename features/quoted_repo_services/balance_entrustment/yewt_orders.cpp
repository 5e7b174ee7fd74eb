// The five orders of the balance-entrustment window: their checks, the user's confirmation and
// the request, and the answer that ends them.
#include <cstdlib>

#include "features/common/answer_rows.h"
#include "features/common/holder_combo.h"
#include "features/quoted_repo_services/balance_entrustment/dlg_yewt.h"
#include "features/quoted_repo_services/balance_entrustment/yewt_layout.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"
#include "core/sdx_function.h"
#include "ui/appropriateness_check.h"
#include "xml/res_string_table.h"

using namespace yewt;

namespace {

constexpr int kBroker114Minimum = 200;
constexpr UINT kConfirmFlags = 0x1100027;
constexpr BoxText kInfo = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kChooseHolder = {0, 10000, MB_ICONINFORMATION, "请选择“股东代码”"};
constexpr BoxText kNoNewAmount = {30520, 10000, MB_OKCANCEL | MB_ICONINFORMATION};
constexpr BoxText kNoRetainedAmount = {0, 10000, MB_OKCANCEL | MB_ICONINFORMATION,
                                       "请设置大于0.01元的留存金额"};
constexpr UINT kSubmitted = 30514;

}  // namespace

void CDlg_YEWT::OnOpen() {
    SendOrder(YewtAction::kOpen);
}

void CDlg_YEWT::OnCancelService() {
    SendOrder(YewtAction::kCancel);
}

void CDlg_YEWT::OnPause() {
    SendOrder(YewtAction::kPause);
}

void CDlg_YEWT::OnResume() {
    SendOrder(YewtAction::kResume);
}

void CDlg_YEWT::OnModify() {
    SendOrder(YewtAction::kModify);
}

// The one path of the five orders: read the controls, check, fill the order, confirm, send. An
// early return leaves m_bOrderSent as it was and sends no order request.
void CDlg_YEWT::SendOrder(YewtAction action) {
    // Copies the controls into the members first, because MeetsMinimum and the order below read
    // m_strNewAmount and its neighbours.
    UpdateData(TRUE);
    const bool open = action == YewtAction::kOpen;
    YewtOrder order;
    if (!TakeHolderCode(order.holderCode)) return;
    if ((open || action == YewtAction::kModify) && !MeetsMinimum()) return;
    // The order keeps just a pointer to this string's characters, so the string must stay alive
    // and unchanged until the request is built.
    const CString code = FeatureCode();
    order.featureCode = code;
    order.broker = g_nQSID;
    if (open) {
        // Function ids 0 and 1 skip the appropriateness check. Otherwise the check also fills
        // order.checkText, which the open request sends as field 1284.
        const int sdxFunction = GetSdxFunctionId(m_services.m_pHost, code);
        if (sdxFunction != 0 && sdxFunction != 1 &&
            AppropriatenessStops(CheckAppropriateness(
                m_services.m_pGui, m_pAddin, m_services.m_pHost, m_hWnd, "", "", "", -1,
                order.holderCode, YewtCheckProduct(code), Channel(), g_nQSID, order.checkText, "")))
            return;
    }
    order.status = m_strStatus;
    order.setAmount = m_strSetAmount;
    order.newAmount = m_strNewAmount;
    order.changeTicked = ChangeTicked();
    order.openFlag = m_strOpenFlag;
    const CString text = YewtConfirmText(action, order);
    // The open order takes the account once confirmed, the others before they ask.
    if (!open) TakeCurrentAccount();
    // An answer other than 1 ends the order, and so does the 0 that Confirm returns without a GUI
    // utility; nothing is sent unconfirmed.
    if (Confirm(text) != 1) return;
    if (open) {
        TakeCurrentAccount();
        if (order.changeTicked) {
            // Trimming makes an amount of blanks count as empty. The order holds the text copied
            // before the trim, so it is assigned again.
            m_strNewAmount.Trim();
            order.newAmount = m_strNewAmount;
            if (m_strNewAmount.IsEmpty()) {
                m_road.Show(g_nQSID == 78 ? kNoRetainedAmount : kNoNewAmount);
                m_editNewAmount.SetFocus();
                return;
            }
        }
    }
    // Read this late because both branches have called TakeCurrentAccount by now; earlier it would
    // be the market of the account used before.
    order.market = m_currentAccount.nMarket;
    m_bOrderSent = 1;
    m_road.Send(YewtOrderRequest(action, order), kYewtOrderFunction);
}

// Broker 114 keeps at least 200 untouched; the amount is read as a whole number.
bool CDlg_YEWT::MeetsMinimum() {
    // atoi drops decimals: "199.9" reads as 199 and is refused, "200.5" reads as 200 and passes.
    // Empty text reads as 0 and is refused.
    if (g_nQSID != 114 || std::atoi(m_strNewAmount) >= kBroker114Minimum) return true;
    Confirm("保底金额最低为200元");
    return false;
}

bool CDlg_YEWT::TakeHolderCode(CString& holderCode) {
    const int line = m_cmbHolder.GetCurSel();
    if (line == CB_ERR) {
        m_road.Show(kChooseHolder);
        return false;
    }
    CString text;
    m_cmbHolder.GetLBText(line, text);
    // The code starts after the first four bytes of the line; a shorter line gives an empty code.
    holderCode = text.Mid(4);
    return true;
}

int CDlg_YEWT::Confirm(const CString& text) {
    IKxGUIUtility* gui = m_services.m_pGui;
    return gui ? gui->ConfirmBox(text, GetResString(nullptr, 9999), kConfirmFlags, m_hWnd, 1,
                                 nullptr)
               : 0;
}

// Matches the combo's selection against the accounts the broker's policy lists and copies the
// record found. Without a match the previous account stays current.
void CDlg_YEWT::TakeCurrentAccount() {
    const HolderAccounts accounts = ListedAccounts(
        m_holders, ServiceHolderPolicy(ServiceHolderCombo::kBalanceEntrustment, g_nQSID));
    if (const HolderAccount* chosen = ChosenHolder(m_cmbHolder, accounts.records, accounts.count))
        m_currentAccount = *chosen;
}

// A failed answer leaves the input as it is, so the user can try again; a good one clears it and
// queries the status anew.
LRESULT CDlg_YEWT::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return 1;
    job.Rewind();
    job.NextRow();
    // The back end's own message wins; the standard text stands in when field 149 is empty.
    const CString message = ReadField(job, 149, 512);
    m_road.Show(
        message.IsEmpty() ? GetResString(nullptr, kSubmitted) : static_cast<const char*>(message),
        kInfo);
    ResetInput();
    QueryStatus();
    if (g_nQSID == 114) QueryProduct();
    return 1;
}
