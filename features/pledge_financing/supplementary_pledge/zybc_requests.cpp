// The security and contract lookups and the trial calculation: one back-end function (1826;
// 1886 in the financing mode) under three tags, the typing timer that waits for the user to
// pause, and the answers that fill the form's figures.
#include "core/input_filter.h"
#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/common/typing_timer.h"
#include "features/pledge_financing/supplementary_pledge/dlg_zybc.h"
#include "features/pledge_financing/supplementary_pledge/zybc_ids.h"

using namespace zybc;

namespace {

constexpr CTypingTimer kQuantityTimer{147, 800};

constexpr int kCodeLength = 6;
constexpr int kTextSize = 256;
constexpr WPARAM kSecurityTag = 815, kTrialTag = 1826;
constexpr int kLookupFunction = 1826, kFinancingLookupFunction = 1886;

}  // namespace

// The market is the first byte of the area, written in decimal: a byte of 1 gives "1". The
// unsigned cast keeps bytes from 128 up from printing as negative numbers, and the zeroed buffer
// gives "0" if nothing is written.
CString CDlg_ZYBC::MarketOf(const char* code) const {
    char area[kSecurityMarketAreaSize] = {};
    GetSecurityMarket(m_services.m_pHost, code, area);
    CString market;
    market.Format("%d", static_cast<unsigned char>(area[0]));
    return market;
}

// For broker 25 this also refreshes m_holder from the current code. Both callers have by then set
// field 125 from MarketOf, and here it is given again from the holder's market.
void CDlg_ZYBC::AddHolderFields(CFeatureRequest& request) {
    if (m_window.broker == 25) {
        if (m_window.mode == kPledgeMode) request.Int(113, 0);
        if (m_window.mode == kQhjMode) request.Int(113, 1);
        if (!m_window.Financing()) request.Int(1177, 2);
        GetDefaultHolder(m_services.m_pHost, m_holder, m_strCode, -1);
        request.Text(123, m_holder.szCode).Int(125, m_holder.nMarket);
    }
    if (m_window.mode == kJfrMode) request.Int(113, 2);
}

// Name, available amount and quantity belong to the previous code, so they are wiped as soon as
// the new one has a character. Typing 60000 only clears them; the sixth digit, as in 600000,
// starts the lookup.
void CDlg_ZYBC::OnCodeChanged() {
    FilterEditInput(this, GetDlgItem(kCode), kInputDigits, 0);
    if (!m_strCode.IsEmpty()) {
        for (CString* text : {&m_strName, &m_strAvailable, &m_strQuantity}) text->Empty();
        UpdateData(FALSE);
        repaint({kName, kAvailable, kQuantity});
    }
    if (m_strCode.GetLength() == kCodeLength) QuerySecurity();
}

// Calls the same function as QueryTrial, so the tag is what tells the two answers apart.
void CDlg_ZYBC::QuerySecurity() {
    const bool financing = m_window.Financing();
    CFeatureRequest request(financing ? kFinancingLookupFunction : kLookupFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost)).Text(242, m_strContractKey).Text(759, SelectedContract());
    m_strMarket = MarketOf(m_strCode);
    request.Text(125, m_strMarket).Text(140, m_strCode);
    if (financing)
        request.Text(144, "").Text(115, "2");
    else
        request.Text(234, "2");
    AddHolderFields(request);
    request.Text(1227, m_strContractRecord);
    m_road.Send(request, kSecurityTag);
}

// Each keystroke restarts the wait, so a quantity typed in one go costs one request. Broker 122
// gets no trial calculation in any mode.
void CDlg_ZYBC::OnQuantityChanged() {
    FilterEditInput(this, GetDlgItem(kQuantity), kInputDigits, 0);
    if (m_window.broker != 122) kQuantityTimer.Restart(*this);
}

// The code and quantity are tested again here because either may have been edited or cleared
// during the wait. The base handler runs for every timer, ours included.
void CDlg_ZYBC::OnTimer(UINT_PTR nIDEvent) {
    if (kQuantityTimer.Expired(*this, nIDEvent) && !m_strQuantity.IsEmpty() &&
        m_strCode.GetLength() == kCodeLength)
        QueryTrial();
    CFeatureDlg::OnTimer(nIDEvent);
}

void CDlg_ZYBC::QueryTrial() {
    const bool financing = m_window.Financing();
    CFeatureRequest request(financing ? kFinancingLookupFunction : kLookupFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost)).Text(759, SelectedContract());
    m_strMarket = MarketOf(m_strCode);
    request.Text(125, m_strMarket).Text(140, m_strCode).Text(144, m_strQuantity);
    request.Text(242, m_strContractKey).Text(1227, m_strContractRecord);
    if (financing)
        request.Text(115, "2");
    else
        request.Text(234, "2");
    AddHolderFields(request);
    m_road.Send(request, kTrialTag);
}

LRESULT CDlg_ZYBC::OnSecurityAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    m_strName = ReadField(job, 141, kTextSize);
    // The financing mode shows two figures and keeps fields 127 and 146 for the order, which sends
    // them back as fields 127 and 759.
    if (m_window.Financing()) {
        m_strAvailable = ReadField(job, 211, kTextSize);
        m_strSecurityField127 = ReadField(job, 127, kTextSize);
        m_strSecurityField146 = ReadField(job, 146, kTextSize);
        UpdateData(FALSE);
        repaint({kName, kAvailable});
        return 0;
    }
    m_strAvailable = ReadField(job, 201, kTextSize);
    // Kept for more than display: outside the financing mode the order sends this text as field
    // 127.
    m_strDay = ReadField(job, m_window.broker == 25 ? 251 : 1199, kTextSize);
    m_strPayable = ReadField(job, 148, kTextSize);
    m_strRatio = ReadField(job, 546, kTextSize);
    UpdateData(FALSE);
    repaint({kName, kAvailable, kDay, kPayable, kRatio});
    return 0;
}

// Day and ratio are also filled by OnSecurityAnswer, from other fields, so whichever answer
// arrives last decides what the form shows.
LRESULT CDlg_ZYBC::OnContractAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    m_strDay = ReadField(job, 1199, kTextSize);
    m_strRatio = ReadField(job, 1191, kTextSize);
    UpdateData(FALSE);
    repaint({kDay, kRatio});
    return 0;
}

LRESULT CDlg_ZYBC::OnTrialAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    StepToRow(job, 0);
    // In the minimum form the fee member holds the minimum quantity, which the order's
    // confirmation then prints in the same place.
    m_strFee = ReadField(job, m_window.MinimumForm() ? 144 : 1183, kTextSize);
    m_strNewRatio = ReadField(job, 1186, kTextSize);
    UpdateData(FALSE);
    repaint({kFee, kNewRatio});
    return 0;
}
