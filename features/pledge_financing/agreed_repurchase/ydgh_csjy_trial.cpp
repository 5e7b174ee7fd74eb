// The trial that fills the figures the back end computes: asked 600 ms after the last change of
// the quantity, the amount or (but for broker 40) a date, at once when the amount edit is
// entered; its answer fills the form and may move the dates. The repurchase term is the
// window's own: the days between the two dates.
#include <cstdlib>

#include "core/input_filter.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/agreed_repurchase/dlg_ydgh_csjy.h"
#include "features/pledge_financing/agreed_repurchase/ydgh_csjy_ids.h"
#include "features/pledge_financing/common/typing_timer.h"
#include "xml/res_string_table.h"

using namespace ydgh;

namespace {

// Acts whenever it expires, shown or not.
constexpr CTypingTimer kTrialTimer{146, 600, false};
constexpr int kAnswerSize = 1024;
constexpr int kCodeSize = 32;
constexpr int kCodeLength = 6;
constexpr UINT kOtherMarket = 30143;  // "标的证券必须和合约属于同一个交易类别"
constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

}  // namespace

void CDLG_YDGH_CSJY::RestartTrialTimer(bool locked) {
    if (locked) {
        // The timer's trial holds the lock; a change waits for it to end.
        m_timerLock.Lock();
        m_timerLock.Unlock();
    }
    kTrialTimer.Restart(*this);
}

void CDLG_YDGH_CSJY::OnQuantityChanged() {
    FilterEditInput(this, &m_editQuantity, kInputDigits, -1);
    // The amount belonged to the old quantity. Emptied, it goes into the next trial as an empty
    // field 148, and the answer fills it again.
    if (g_nQSID == 12 || (g_nQSID == 40 && !Guarantee())) {
        m_strAmount.Empty();
        UpdateData(FALSE);
        repaint({kAmount});
    }
    RestartTrialTimer(true);
}

void CDLG_YDGH_CSJY::OnQuantityKillFocus() {
    // Leaving the field restarts the delay even when the quantity did not change.
    if (g_nQSID == 40 && !Guarantee()) RestartTrialTimer(true);
}

void CDLG_YDGH_CSJY::OnAmountChanged() {
    FilterEditInput(this, &m_editAmount, kInputDecimal, 4);
    // Unlike a change of quantity, this does not wait for the timer lock.
    RestartTrialTimer(false);
}

// Broker 12's initial-trade amount is the back end's.
void CDLG_YDGH_CSJY::OnAmountSetFocus() {
    // The checks in TrySendTrial still apply. A delay already running is not stopped, so it can
    // lead to another trial.
    if (!(g_nQSID == 12 && !Guarantee())) TrySendTrial();
}

void CDLG_YDGH_CSJY::OnInitialDateChange(NMHDR*, LRESULT* pResult) {
    // The term is recomputed at once, while the trial waits for the delay. Broker 40 is left to
    // the kill-focus handlers.
    if (g_nQSID != 40) {
        UpdateRepurchaseTerm();
        RestartTrialTimer(true);
    }
    *pResult = 0;
}

void CDLG_YDGH_CSJY::OnRepurchaseDateChange(NMHDR*, LRESULT* pResult) {
    if (g_nQSID != 40) {
        UpdateRepurchaseTerm();
        RestartTrialTimer(false);
    }
    *pResult = 0;
}

// Broker 40's dates count once the user leaves them.
void CDLG_YDGH_CSJY::OnInitialDateKillFocus(NMHDR*, LRESULT* pResult) {
    // Limited to the initial trade: in broker 40's guarantee trade a date neither updates the term
    // nor restarts the delay.
    if (g_nQSID == 40 && !Guarantee()) {
        UpdateRepurchaseTerm();
        RestartTrialTimer(true);
    }
    *pResult = 0;
}

void CDLG_YDGH_CSJY::OnRepurchaseDateKillFocus(NMHDR*, LRESULT* pResult) {
    if (g_nQSID == 40 && !Guarantee()) {
        UpdateRepurchaseTerm();
        RestartTrialTimer(false);
    }
    *pResult = 0;
}

void CDLG_YDGH_CSJY::OnTimer(UINT_PTR nIDEvent) {
    // Expired has already stopped the timer, so one restart leads to one trial. The lock is held
    // while it is sent, which is what RestartTrialTimer(true) waits for.
    if (kTrialTimer.Expired(*this, nIDEvent)) {
        m_timerLock.Lock();
        TrySendTrial();
        m_timerLock.Unlock();
    }
    CZoomFeatureDlg::OnTimer(nIDEvent);
}

void CDLG_YDGH_CSJY::TrySendTrial() {
    // The timer can expire with the members behind the controls, so they are read first. atol
    // gives 0 for an empty quantity, which then sends nothing.
    UpdateData(TRUE);
    if (m_cbAccount.GetCurSel() != CB_ERR && m_strCode.GetLength() == kCodeLength &&
        std::atol(m_strQuantity) > 0)
        SendTrial(Guarantee());
}

void CDLG_YDGH_CSJY::SendTrial(bool keepRecord) {
    IAddinPort* host = m_services.m_pHost;
    const int broker = g_nQSID;
    CFeatureRequest request(kAgreedFunction);
    // These are the initial trade's values; the guarantee branch sets 113, and where it finds the
    // contract's market 125 and 140, again.
    request.Text(113, "0").Text(140, m_strCode);
    if (Guarantee()) {
        request.Text(113, "2");
        const int line = m_cbAccount.GetCurSel();
        if (line == CB_ERR) return;
        request.Text(146, SelectedText(m_cbAccount));
        CCachedAnswer contracts = m_cache.Read({PledgeAnswer::GuaranteeContracts});
        if (!contracts) return;
        // Emptied before the search, so a contract row that is not found cannot leave the previous
        // contract's record in the request.
        m_strContractRecord.Empty();
        if (SeekRow(*contracts, static_cast<int>(m_cbAccount.GetItemData(line)))) {
            m_strContractRecord = ReadField(*contracts, 1227, kAnswerSize);
            const CString rowCode = ReadField(*contracts, 140, kCodeSize);
            const int rowMarket = SecurityMarketOf(host, rowCode);
            if (rowMarket >= 0) {
                // The contract's own security is the starting point; the typed code replaces it
                // only under the conditions below.
                request.Int(125, rowMarket).Text(140, rowCode);
                // A typedMarket of -1 means the typed code is not considered, and the contract's
                // security is sent.
                const int typedMarket = (broker == 12 || broker == 3 || g_Settings.LyjyTyscBdzq)
                                            ? SecurityMarketOf(host, m_strCode)
                                            : -1;
                if (typedMarket >= 0) {
                    // Broker 12 may send a code of another market, so its market goes along. For
                    // the rest the markets must agree: with the contract in market 1, a typed code
                    // of market 1 replaces field 140, while one of market 0 shows the prompt and
                    // no trial goes out.
                    if (broker == 12) {
                        request.Int(125, typedMarket).Text(140, m_strCode);
                    } else if (typedMarket == rowMarket) {
                        request.Text(140, m_strCode);
                    } else {
                        m_road.Show(GetResString(nullptr, kOtherMarket), kPrompt);
                        return;
                    }
                }
            }
        }
    } else {
        // Read again from the selected line, so that holder and market match what the combo shows.
        CopySelectedAccount();
        request.Text(123, m_account.szCode).Int(125, m_account.nMarket);
    }
    const CString initialDate =
        broker == 12 ? FormatYmd(CTime::GetCurrentTime()) : PickerDay(m_dtInitial);
    request.Text(142, initialDate)
        .Text(1199, PickerDay(m_dtRepurchase))
        .Text(144, m_strQuantity)
        .Text(148, m_strAmount);
    if (!keepRecord) m_strContractRecord.Empty();
    request.Text(1227, m_strContractRecord).Text(121, HostFundAccount(host));
    m_road.Send(request, kAgreedFunction, {.busy = false});
}

// Reads the row the job stands on; OnAgreedAnswer has moved it to the first.
void CDLG_YDGH_CSJY::OnTrialAnswer(IKxJob& job) {
    const bool initial = !Guarantee();
    const auto field = [&job](int id) { return ReadField(job, id, kAnswerSize); };
    m_strCode = field(140);
    m_strName = field(141);
    m_strProductTerm = field(1195);
    m_strAmount = field(148);
    // The amount computed for broker 12 is also shown as the maximum.
    if (g_nQSID == 12 && initial) m_strMaxAmount = m_strAmount;
    m_strDiscountRate = field(1184);
    m_strAgreedPrice = field(203);
    // The answer's own type decides here, not the window's trade: a "2" takes the price from field
    // 546 instead of 203.
    if (field(113) == "2") m_strAgreedPrice = field(546);
    m_strMarketPrice = field(949);
    m_strRepurchaseAmount = field(154);
    m_strRepurchaseRate = field(1198);
    m_strPurpose = field(149);
    CTime date;
    // Brokers 15 and 40 keep the repurchase date the user gave the initial trade.
    if (!(initial && (g_nQSID == 15 || g_nQSID == 40)) && ParseYmd(field(142), date))
        m_dtRepurchase.SetTime(&date);
    if (ParseYmd(field(251), date)) m_dtInitial.SetTime(&date);
    // Must come before UpdateRepurchaseTerm, which reads the controls back and would overwrite the
    // new members with the old texts.
    UpdateData(FALSE);
    repaint({kCode, kName, kProductTerm, kAmount, kMaxAmount, kDiscount, kAgreed, kMarketPrice,
             kRepurchaseAmount, kRate, kPurpose});
    UpdateRepurchaseTerm();
}

void CDLG_YDGH_CSJY::UpdateRepurchaseTerm() {
    // Reading first keeps what the user has typed, because UpdateData(FALSE) below rewrites the
    // whole form. From the 3rd to the 7th of a month the term is "4".
    UpdateData(TRUE);
    m_strRepurchaseTerm.Format("%d", PickerMidnightDays(m_dtInitial, m_dtRepurchase));
    UpdateData(FALSE);
    repaint({kTerm});
}
