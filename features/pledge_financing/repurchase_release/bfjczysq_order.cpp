// The release quantity and the trial that waits for the typing to pause, the dividend button's
// rule for a full release, the warning, the confirmation, the release order and its answer.
#include <cstdlib>

#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/common/typing_timer.h"
#include "features/pledge_financing/repurchase_release/bfjczysq_ids.h"
#include "features/pledge_financing/repurchase_release/dlg_bfjczysq.h"

using namespace bfjczysq;

namespace {

// Restarted at each change of the quantity, so a burst of typing leads to one trial and not one
// per digit.
constexpr CTypingTimer kQuantityTimer{149, 500};

constexpr int kTrialFunction = 1826, kOrderFunction = 1800;
// Equal to the function number, yet the detail queries use that function too; their tags 817 and
// 818 keep the answers apart.
constexpr WPARAM kTrialTag = 1826, kOrderTag = 1800;
constexpr int kTextSize = 256;

constexpr const char* kNothingReleased = "请输入解压数量或选择解押红利";
constexpr const char* kConfirmation =
    "合同号:%s\r\n证券代码:%s\r\n证券名称:%s\r\n解押数量:%s\r\n您确定吗?";
constexpr const char* kSucceeded = "部分解除质押申请成功";

constexpr UINT kOkCancel = 0x100000 | MB_OKCANCEL | MB_ICONINFORMATION;
constexpr BoxText kWarningBox = {0, 10000, kOkCancel};
constexpr BoxText kConfirmBox = {0, 0, kOkCancel, nullptr, "部分解除质押申请确认"};

}  // namespace

void CDlg_BFJCZYSQ::OnChangeQuantity() {
    // The filter runs before the timer starts, so the pause is counted from text that holds digits
    // only.
    FilterEditInput(this, GetDlgItem(kQuantity), kInputDigits, 0);
    kQuantityTimer.Restart(*this);
}

void CDlg_BFJCZYSQ::OnKillfocusQuantity() {
    // Takes the typed quantity into its member on leaving the field; a later UpdateData(FALSE)
    // would otherwise write the older value over it.
    UpdateData(TRUE);
}

void CDlg_BFJCZYSQ::OnTimer(UINT_PTR nIDEvent) {
    if (kQuantityTimer.Expired(*this, nIDEvent)) {
        // Both texts are trimmed first because the full release is recognised by comparing them as
        // text.
        m_strQuantity.Trim();
        m_strReleasable.Trim();
        // A Shenzhen release of everything takes the dividends with it.
        if (m_contracts.Contract().market == "0") {
            // With 500 releasable, typing 500 ticks the dividends and locks the button. Changing
            // it to 300 unlocks the button but leaves the tick for the user to remove.
            const bool whole = m_strQuantity == m_strReleasable;
            if (whole) m_bReleaseDividend = 1;
            m_chkDividend.EnableWindow(!whole);
        }
        // Has to precede the trial: AddDividendFields reads the button, and a tick just forced in
        // the member reaches the button only here.
        UpdateData(FALSE);
        repaint({kDividend});
        if (!m_strQuantity.IsEmpty() && !m_contracts.Chosen().IsEmpty()) QueryReleaseTrial();
    }
    CFeatureDlg::OnTimer(nIDEvent);
}

void CDlg_BFJCZYSQ::OnClickDividend() {
    // Kept in step with the button at once, so that the next refresh of the form (the trial's
    // answer among them) does not put the old state back.
    m_bReleaseDividend = IsDlgButtonChecked(kDividend) == BST_CHECKED;
    // A click is complete in itself, so it asks at once instead of going through the timer, under
    // the same two conditions.
    if (!m_strQuantity.IsEmpty() && !m_contracts.Chosen().IsEmpty()) QueryReleaseTrial();
}

// The detail request with the typed quantity added to its head. The callers make sure that a
// quantity and a contract are there.
void CDlg_BFJCZYSQ::QueryReleaseTrial() {
    CFeatureRequest request(kTrialFunction);
    m_contracts.WriteHead(request, HostFundAccount(m_services.m_pHost), m_strCode, m_strQuantity);
    AddDividendFields(request);
    m_contracts.WriteTail(request, "4");
    m_road.Send(request, kTrialTag);
}

LRESULT CDlg_BFJCZYSQ::OnTrialAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    // Field 546 is the ratio after the release here, while in the detail answer the same field
    // fills the present ratio.
    m_strNewRatio = ReadField(job, 546, kTextSize);
    UpdateData(FALSE);
    repaint({kNewRatio});
    return 0;
}

void CDlg_BFJCZYSQ::OnOrder() {
    // The order may be clicked before the typing timer has run, so the form is read afresh.
    UpdateData(TRUE);
    m_strQuantity.Trim();
    // atoi turns an empty text into 0, so "" and "0" both bring the warning unless the dividends
    // are ticked. OK moves on to the confirmation and anything else stops the order.
    if (atoi(m_strQuantity) == 0 && m_bReleaseDividend != 1 &&
        m_road.Show(kNothingReleased, kWarningBox) != IDOK)
        return;
    // Copied before the question, so field 1227 carries the very text the user confirmed.
    const CString contract = m_contracts.Chosen();
    CString question;
    question.Format(kConfirmation, static_cast<const char*>(contract),
                    static_cast<const char*>(m_strCode), static_cast<const char*>(m_strName),
                    static_cast<const char*>(m_strQuantity));
    if (m_road.Show(question, kConfirmBox) != IDOK) return;

    HolderAccount holder{};
    GetDefaultHolder(m_services.m_pHost, holder, m_strCode, -1);
    const PledgeContract& chosen = m_contracts.Contract();
    CFeatureRequest order(kOrderFunction);
    // The fields are appended in sequence, with the product form's three between the fund account
    // and the security code. The holder's market goes out for every form, its code only for the
    // product form.
    order.Text(121, HostFundAccount(m_services.m_pHost));
    if (ProductForm())
        order.Text(123, holder.szCode).Text(1227, contract).Text(113, PledgeKind(m_nVariant));
    order.Text(140, m_strCode).Text(391, m_strCode).Text(146, chosen.number);
    order.Text(144, m_strQuantity).Text(242, chosen.keyPart2).Int(125, holder.nMarket);
    order.Text(234, "4").Text(115, "3");
    m_road.Send(order, kOrderTag);
}

LRESULT CDlg_BFJCZYSQ::OnOrderAnswer(IKxJob& job, LPARAM) {
    // After a failure the fields stay filled, so the user can correct them and order again.
    // Success empties them but asks for no new contract list.
    if (!ShowOrderSucceeded(m_road, job, kSucceeded)) return -1;
    ClearFields();
    return 0;
}
