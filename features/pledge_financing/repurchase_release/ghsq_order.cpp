// The application date and the category it gives, the detail of the contract for that date,
// the confirmation, the application order and its answer.
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/repurchase_release/dlg_ghsq.h"
#include "features/pledge_financing/repurchase_release/ghsq_ids.h"

using namespace ghsq;

namespace {

constexpr int kDetailFunction = 1826, kOrderFunction = 1800;
constexpr WPARAM kDateDetailTag = 1826, kOrderTag = 1800;
constexpr int kTextSize = 256;

constexpr int kEarlyLine = 0, kLaterLine = 1;  // broker 25's line 1 is the maturity
constexpr int kLastYear = 2999;

// The four places take contract, code, name and category in that order. Broker 25's text below has
// the category written in and takes three.
constexpr const char* kConfirmation =
    "关联合同号:%s\r\n证券代码:%s\r\n证券名称:%s\r\n申请类别:%s\r\n您确定吗?";
constexpr const char* kProductConfirmation =
    "关联合同号:%s\r\n证券代码:%s\r\n证券名称:%s\r\n申请类别:购回申请\r\n您确定吗?";
constexpr const char* kSucceeded = "提前或延期购回申请成功";
constexpr const char* kProductSucceeded = "提前或到期购回申请成功";

constexpr BoxText kConfirmBox = {0, 0, 0x100000 | MB_OKCANCEL | MB_ICONINFORMATION, nullptr,
                                 "购回申请确认"};

// The day of a date, its time of day dropped.
COleDateTime DayOf(const COleDateTime& time) {
    // Without this a pick at 15:30 on the scheduled day would compare as later than that day's
    // midnight and count as deferred.
    return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

}  // namespace

// Limits the picker, derives the category from the picked day and then asks for the contract's
// figures on that day.
void CDlg_GHSQ::OnDateTimeChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    UpdateData(TRUE);
    const COleDateTime today = COleDateTime::GetCurrentTime();
    const COleDateTime scheduled = ParseYmdDate(m_strDay);
    // Broker 25 cannot go past the scheduled date, which leaves early and at maturity; the others
    // may pick a later day.
    const COleDateTime last =
        m_window.ProductForm() ? scheduled : COleDateTime(kLastYear, 1, 1, 0, 0, 0);
    m_dtApply.SetRange(&today, &last);
    COleDateTime picked;
    // If either date is missing or invalid, the category stays as it was.
    if (scheduled.GetStatus() == COleDateTime::valid && m_dtApply.GetTime(picked) &&
        picked.GetStatus() == COleDateTime::valid) {
        const COleDateTime day = DayOf(picked);
        if (day > scheduled)
            m_cbCategory.SetCurSel(kLaterLine);
        else if (day < scheduled)
            m_cbCategory.SetCurSel(kEarlyLine);
        else if (m_window.ProductForm())
            m_cbCategory.SetCurSel(kLaterLine);
    }
    // Without a contract there is nothing to ask about, and the request would go out with no
    // contract behind it.
    if (!m_contracts.Chosen().IsEmpty()) QueryContractForDate();
}

// Serves two callers: a change of date, and the contract choice in broker 76's JFR form, where the
// picker is hidden but still read.
void CDlg_GHSQ::QueryContractForDate() {
    const CString day = PickerDay(m_dtApply);
    CFeatureRequest request(kDetailFunction);
    m_contracts.WriteHead(request, HostFundAccount(m_services.m_pHost), m_strCode);
    // Field 126 goes out for every broker; those that send the date repeat the same day in field
    // 127.
    request.Text(126, day);
    if (m_window.SendsDate()) request.Text(127, day);
    request.Text(125, m_contracts.Contract().market);
    m_contracts.WriteTail(request, "3");
    if (m_window.BrokerKind()) request.Text(113, PledgeKind(m_window.variant));
    if (m_window.ProductForm()) request.Int(1177, 3);
    if (m_window.JfrKind()) request.Text(113, "2");
    m_road.Send(request, kDateDetailTag);
}

LRESULT CDlg_GHSQ::OnDateDetailAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    // The scheduled date is left alone here, since the next pick is compared with it.
    m_strTerm = ReadField(job, 1195, kTextSize);
    m_strRate = ReadField(job, 1198, kTextSize);
    // Broker 25's amount payable comes from its order trial.
    if (!m_window.ProductForm()) m_strPayable = ReadField(job, 322, kTextSize);
    m_strRatio = ReadField(job, 546, kTextSize);
    UpdateData(FALSE);
    repaint({kTerm, kRate, kPayable, kRatio});
    return 0;
}

// Nothing is sent until the question is confirmed; a cancel leaves the form untouched.
void CDlg_GHSQ::OnOrder() {
    UpdateData(TRUE);
    const CString contract = m_contracts.Chosen();
    CString question;
    // The casts are needed because Format takes variable arguments and %s expects a plain
    // character pointer. The temporary from SelectedText lives until the call has finished.
    if (m_window.ProductForm())
        question.Format(kProductConfirmation, static_cast<const char*>(contract),
                        static_cast<const char*>(m_strCode), static_cast<const char*>(m_strName));
    else
        question.Format(kConfirmation, static_cast<const char*>(contract),
                        static_cast<const char*>(m_strCode), static_cast<const char*>(m_strName),
                        static_cast<const char*>(SelectedText(m_cbCategory)));
    if (m_road.Show(question, kConfirmBox) != IDOK) return;

    HolderAccount holder{};
    // Looks up the holder account by the security code. Its market is sent for every broker, its
    // account code for broker 25.
    GetDefaultHolder(m_services.m_pHost, holder, m_strCode, -1);
    const PledgeContract& chosen = m_contracts.Contract();
    CFeatureRequest order(kOrderFunction);
    order.Text(121, HostFundAccount(m_services.m_pHost));
    // Here field 1227 is part 2 of the key as a number, whereas the detail requests send the whole
    // key and the trial the combo text. It becomes 0 if the row can no longer be found.
    if (m_window.ProductForm())
        order.Text(123, holder.szCode).Int(1227, static_cast<int>(GetKeyPart2Value()));
    if (m_window.BrokerKind()) order.Text(113, PledgeKind(m_window.variant));
    if (m_window.JfrKind()) order.Text(113, "2");
    order.Text(391, m_strCode).Text(146, chosen.number).Text(140, m_strCode);
    order.Text(242, chosen.keyPart2).Int(125, holder.nMarket);
    order.Text(234, "3").Text(115, "4");
    // The order carries the date in field 142, not in 127 as the detail requests do.
    if (m_window.SendsDate()) order.Text(142, PickerDay(m_dtApply));
    m_road.Send(order, kOrderTag);
}

LRESULT CDlg_GHSQ::OnOrderAnswer(IKxJob& job, LPARAM) {
    // On failure the fields stay filled, so the user can apply again without choosing the contract
    // anew.
    if (!ShowOrderSucceeded(m_road, job, m_window.ProductForm() ? kProductSucceeded : kSucceeded))
        return -1;
    ClearFields();
    return 0;
}
