// The tab's list and its answer, the contract combo the contract list fills, the contract
// choice with its detail (and broker 25's amount payable), and the row chosen in the list.
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/list_protocol.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/repurchase_release/dlg_ghsq.h"
#include "features/pledge_financing/repurchase_release/ghsq_ids.h"

using namespace ghsq;

namespace {

constexpr int kContractsFunction = 1804, kTermRatesFunction = 1808;
constexpr int kDetailFunction = 1826, kOrderFunction = 1800;
// The detail and the trial need tags of their own, because 1826 and 1800 already tag the date
// query and the order. The values must match s_routes.
constexpr WPARAM kDetailTag = 812, kPayableTag = 813;
constexpr int kTextSize = 256;

}  // namespace

void CDlg_GHSQ::QueryTabList() {
    UpdateData(TRUE);
    const int tab = m_tabs.GetCurSel();
    // With no tab selected (-1) this falls back to the contracts.
    const int function = tab == 1 ? kTermRatesFunction : kContractsFunction;
    CFeatureRequest request(function);
    // BrokerKind excludes variant 2 and JfrKind requires it, so field 113 is written at most once.
    // Broker 25 with the QHJ code sends "1"; the JFR code sends "2" for every broker.
    if (m_window.BrokerKind()) request.Text(113, PledgeKind(m_window.variant));
    if (m_window.ProductForm() && tab == 0) request.Int(115, 4);
    if (m_window.JfrKind()) request.Text(113, "2");
    // The list shows no rows until the answer is in.
    m_road.Send(request, function,
                SendOptions{.pendingList = m_list.m_hWnd, .pendingMode = kListModeAnswer});
}

LRESULT CDlg_GHSQ::OnListAnswer(IKxJob& job, LPARAM) {
    // The low 16 bits hold the function number to compare.
    const bool contracts = (job.GetFunction() & 0xffff) == kContractsFunction;
    const ContractItem item =
        m_window.ProductForm() ? ContractItem::ContractNumber : ContractItem::Field377;
    // TakeList is true for a contract list alone, so a term-rate answer leaves the chosen contract
    // and its figures in place. The handler is called directly because SetCurSel sends no
    // CBN_SELCHANGE.
    if (m_contracts.TakeList(*this, m_list.m_hWnd, job, contracts, item)) OnSelchangeContract();
    return 0;
}

void CDlg_GHSQ::OnSelchangeContract() {
    // A combo line with empty text still shows its code and name but asks for no detail; with no
    // line or no kept row nothing is asked either.
    if (m_contracts.BeginChoice(
            *this, m_strCode, m_strName, [this] { ClearFields(); }, kCode, kName) !=
        ContractChoice::Named)
        return;
    if (m_window.DateDetail())
        QueryContractForDate();
    else
        QueryDetail();
}

// The head and tail come from the row BeginChoice has just read, so this must run after it.
void CDlg_GHSQ::QueryDetail() {
    CFeatureRequest request(kDetailFunction);
    m_contracts.WriteHead(request, HostFundAccount(m_services.m_pHost), m_strCode);
    if (m_window.SendsDate()) request.Text(127, PickerDay(m_dtApply));
    if (m_window.ProductForm()) request.Text(391, m_contracts.Contract().row391);
    if (m_window.BrokerKind()) request.Text(113, PledgeKind(m_window.variant));
    if (m_window.ProductForm()) request.Int(1177, 3);
    if (m_window.JfrKind()) request.Text(113, "2");
    m_contracts.WriteTail(request, "3");
    m_road.Send(request, kDetailTag);
}

LRESULT CDlg_GHSQ::OnDetailAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    // The other brokers take just the scheduled date from this answer; their figures come with
    // OnDateDetailAnswer after a date is picked.
    if (m_window.ProductForm()) {
        m_strTerm = ReadField(job, 1195, kTextSize);
        m_strRate = ReadField(job, 1198, kTextSize);
        m_strRatio = ReadField(job, 546, kTextSize);
        m_strDay = ReadField(job, 251, kTextSize);
    } else {
        m_strDay = ReadField(job, 1199, kTextSize);
    }
    UpdateData(FALSE);
    repaint({kDay, kTerm, kRate, kRatio});
    // Set as the window's own value: no date-change notification follows.
    const COleDateTime day = ParseYmdDate(m_strDay);
    // If the text is no valid date, the picker keeps the day it had.
    if (day.GetStatus() == COleDateTime::valid) m_dtApply.SetTime(day);
    if (m_window.ProductForm()) QueryPayable();
    return 0;
}

// Uses the order's function but adds field 251, which OnOrder does not send. Tag 813 keeps the
// answer away from OnOrderAnswer, which would announce a success and clear the form.
void CDlg_GHSQ::QueryPayable() {
    HolderAccount holder{};
    GetDefaultHolder(m_services.m_pHost, holder, m_strCode, -1);
    const PledgeContract& contract = m_contracts.Contract();
    CFeatureRequest request(kOrderFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost)).Text(123, holder.szCode);
    // Chosen is the combo text, which for broker 25 is the contract number part of field 1227, not
    // the whole key.
    request.Text(1227, m_contracts.Chosen()).Text(113, PledgeKind(m_window.variant));
    request.Text(391, m_strCode).Text(146, contract.number).Text(140, m_strCode);
    request.Text(242, contract.keyPart2).Int(125, holder.nMarket);
    request.Text(251, "1").Text(234, "3").Text(115, "4");
    m_road.Send(request, kPayableTag);
}

LRESULT CDlg_GHSQ::OnPayableAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    // In this answer field 146 is the amount, although the request used the same number for the
    // contract number.
    m_strPayable = ReadField(job, 146, kTextSize);
    UpdateData(FALSE);
    repaint({kPayable});
    return 0;
}

LRESULT CDlg_GHSQ::OnListSelect(WPARAM, LPARAM lParam) {
    bool matched = false;
    // False means the row was not found in the kept contract answer, and the form stays as it is.
    if (!m_contracts.ChooseListRow(reinterpret_cast<const char*>(lParam), m_strCode, m_strName,
                                   matched))
        return 0;
    // Has to come before OnSelchangeContract, which begins with UpdateData(TRUE) and would
    // otherwise read the old edit texts back over the new code and name.
    UpdateData(FALSE);
    repaint({kContract, kCode, kName});
    OnSelchangeContract();
    return 0;
}
