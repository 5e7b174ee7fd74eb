// The collateral-change order: the broker's and the change type's checks, the confirmation,
// request 1862 and its answer.
#include <cstdlib>

#include "core/job_fields.h"
#include "features/bond_pledged_repo/collateral_change/dlg_zybg.h"
#include "features/bond_pledged_repo/collateral_change/zybg_ids.h"

using namespace zybg;

namespace {

constexpr int kOrderFunction = 1862;
constexpr BoxText kRefusal = {0, 10014, MB_ICONSTOP};
constexpr BoxText kConfirmation = {0, 0, MB_OKCANCEL | MB_ICONQUESTION, nullptr, "委托确认"};
constexpr BoxText kOrderFailure = {0, 9999, MB_ICONINFORMATION};
constexpr BoxText kOrderDone = {0, 10014, MB_ICONINFORMATION};
constexpr int kOrderNumberSize = 32;

// Without a selection the index is CB_ERR, which names no line, so the text stays empty and the
// field is sent empty.
CString ChosenText(CComboBox& combo) {
    CString text;
    const int chosen = combo.GetCurSel();
    if (chosen != CB_ERR) combo.GetLBText(chosen, text);
    return text;
}

// The separator stays when a side is empty, so the sides keep their places: 100 out and nothing in
// gives "100@", and two empty sides give "@".
CString Joined(const char* format, const CString& first, const CString& second) {
    CString text;
    text.Format(format, first.GetString(), second.GetString());
    return text;
}

}  // namespace

// Reads the form once, then runs the checks, the confirmation and the request in that order. Each
// refusal returns before anything is sent and leaves the form as typed.
void CDlgZYBG::OnOrder() {
    UpdateData(TRUE);
    const ZybgBroker& broker = Broker();
    if (broker.remarkRequired) {
        // A remark of blanks alone counts as empty. The trimmed member is what field 250 carries.
        m_strRemark.Trim();
        if (m_strRemark.IsEmpty()) {
            m_road.Show("请输入备注信息", kRefusal);
            return;
        }
    }
    const int typeIndex = m_cbChangeType.GetCurSel();
    // An index outside the broker's list, such as -1 with nothing chosen, yields no check instead
    // of a read past the list.
    const OrderCheck check =
        typeIndex >= 0 && typeIndex < static_cast<int>(broker.changeTypes.size())
            ? broker.changeTypes[typeIndex].check
            : OrderCheck::kNone;
    // atoi gives 0 for empty or non-numeric text, so those are refused along with a typed 0. The
    // amount below uses atof, so 0.5 passes there.
    if (check == OrderCheck::kSwapOutQty && std::atoi(m_strSwapOutQty) <= 0) {
        m_road.Show("请输入换出数量", kRefusal);
        return;
    }
    if (check == OrderCheck::kSwapOutAmount && std::atof(m_strSwapOutAmount) <= 0) {
        m_road.Show("请输入换出金额", kRefusal);
        return;
    }

    TakeChosenAccount();
    if (m_road.Show("确认委托吗?", kConfirmation) == IDCANCEL) return;

    CString natures;
    // The combo positions themselves are sent: first and second entry give "00@01". After a type
    // that empties the swaps neither combo has a selection, and the text is "-1@-1".
    natures.Format("%02d@%02d", m_cbSwapOutNature.GetCurSel(), m_cbSwapInNature.GetCurSel());
    CFeatureRequest request(kOrderFunction);
    request.Int(125, m_curAccount.nMarket)
        .Text(123, m_curAccount.szCode)
        .Text(105, m_strTraderCode)
        .Text(244, m_strCpTraderCode)
        .Text(148, m_strSwapOutAmount)
        .Text(140, Joined("%s@%s", m_strSwapOutCode, m_strSwapInCode))
        .Text(144, Joined("%s@%s", m_strSwapOutQty, m_strSwapInQty))
        .Text(1217, natures)
        .Text(1227, m_strRowAction)
        .Int(1228, typeIndex);
    // Broker 53 has both switches off in its row; its remark and agreement number are added once,
    // in the block below.
    if (broker.remarkSent) request.Text(250, m_strRemark);
    if (broker.agreementRow) request.Text(241, m_strAgreementNo);
    if (broker.subjectForm) {
        m_strOwnSubjectCode = ChosenText(m_cbOwnSubject);
        // The trader chosen in the combo replaces the edit's code sent above.
        request.Text(759, m_strContractNo)
            .Text(106, m_strOwnSubjectCode)
            .Text(241, m_strAgreementNo)
            .Text(250, m_strRemark)
            .Text(393, m_strCpSubjectCode)
            .Text(244, ChosenText(m_cbCpTrader))
            .Text(242, ChosenText(m_cbCpDealer));
    }
    request.Channel(FeatureCode());
    m_road.Send(request, kOrderFunction, {.busy = false});
}

// Only a successful answer clears the form, so a failed order can be corrected and sent again. An
// answer without rows still counts as success and shows an empty order number.
LRESULT CDlgZYBG::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kOrderFailure);
        return 0;
    }
    CString number;
    job.Rewind();
    if (job.NextRow()) number = ReadField(job, 146, kOrderNumberSize);
    CString text;
    text.Format("委托成功,委托编号为:%s", number.GetString());
    m_road.Show(text, kOrderDone);
    ClearForm();
    return 0;
}
