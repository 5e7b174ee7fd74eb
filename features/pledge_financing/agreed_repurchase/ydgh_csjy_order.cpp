// The order: the form checked in a fixed order, the order built from it and kept whole, sent on
// function 2098 with the trade's type in field 113; and every 2098 answer, told by field 113 of
// its first row as a trial's or an order's. Broker 12's back end may ask about an initial trade
// first: on consent the kept order goes out again with field 114 "0".
#include <cstdlib>
#include <cstring>

#include "base/strings/trim.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/agreed_repurchase/dlg_ydgh_csjy.h"
#include "features/pledge_financing/agreed_repurchase/ydgh_csjy_ids.h"
#include "xml/res_string_table.h"

using namespace ydgh;

namespace {

constexpr int kAnswerSize = 1024;
constexpr int kPurposeLength = 1023;
constexpr BoxText kCheckBox = {0, 30159, MB_ICONINFORMATION};
constexpr UINT kNoCode = 30169, kNoAmount = 30170, kNoPurpose = 30171, kNoConsent = 30172;
constexpr UINT kInitialDone = 30160, kGuaranteeDone = 30161;
constexpr int kInitialOrder = 1, kGuaranteeOrder = 3;

}  // namespace

void CDLG_YDGH_CSJY::Refuse(UINT text, int focusId) {
    m_road.Show(GetResString(nullptr, text), kCheckBox);
    if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

void CDLG_YDGH_CSJY::OnOrder() {
    UpdateData(TRUE);
    const bool guarantee = Guarantee();
    const int broker = g_nQSID;
    if (m_strCode.IsEmpty()) return Refuse(kNoCode, kCode);
    // atof gives 0 for empty or non-numeric text, so those are refused along with "0.00", while
    // "12.5" passes. The negated test refuses a NaN too.
    if (!(std::atof(m_strAmount) > 0)) return Refuse(kNoAmount, kAmount);
    char purpose[kPurposeLength + 1] = "";
    // strncpy writes no terminator when the text fills its limit; the zeroed extra byte ends it.
    // The cut comes before the trim, so leading spaces count towards the 1023.
    std::strncpy(purpose, m_strPurpose, kPurposeLength);
    m_strPurpose = TrimSpaces(purpose);
    UpdateData(FALSE);
    // Brokers 12 and 40 pass without a typed purpose because their initial trade takes it from the
    // combo further down.
    if (m_strPurpose.IsEmpty() && !guarantee && broker != 12 && broker != 40) {
        Refuse(kNoPurpose, kPurpose);
        m_editPurpose.SetSel(0, -1);
        return;
    }
    if (!guarantee && !m_bConsent) return Refuse(kNoConsent, kConsent);

    AgreedOrder order;
    order.account = HostFundAccount(m_services.m_pHost);
    order.type = "1";
    order.code = m_strCode;
    order.quantity = m_strQuantity;
    order.amount = m_strAmount;
    order.market = m_account.nMarket;
    order.holder = m_account.szCode;
    order.initialDate = PickerDay(m_dtInitial);
    order.repurchaseDate = PickerDay(m_dtRepurchase);
    if (guarantee) {
        order.type = "3";
        const int line = m_cbAccount.GetCurSel();
        // Without the cached contracts the order ends here, before m_pending is touched.
        CCachedAnswer contracts = m_cache.Read({PledgeAnswer::GuaranteeContracts});
        if (!contracts) return;
        if (line != CB_ERR) {
            order.dealNumber = SelectedText(m_cbAccount);
            // The line's item data is the contract's row in the cached answer, not its place in
            // the combo. If the row is not found, the record stays empty and the order still goes
            // out.
            if (SeekRow(*contracts, static_cast<int>(m_cbAccount.GetItemData(line))))
                order.record = ReadField(*contracts, 1227, kAnswerSize);
        }
        // The market follows the typed code here, not the selected account; a negative one stops
        // the order.
        order.market = SecurityMarketOf(m_services.m_pHost, m_strCode);
        if (order.market < 0) return;
        if (broker == 12) order.holder.Empty();
    }
    order.purpose = m_strPurpose;
    if (broker == 12 || (broker == 40 && !guarantee)) order.purpose = SelectedText(m_cbPurpose);
    if (broker == 12 && !guarantee) order.flag = "1";
    // Kept before sending, since OnOrderAnswer resends m_pending when the answer asks for consent.
    m_pending = order;
    SendAgreedOrder(m_road, order, true);
}

LRESULT CDLG_YDGH_CSJY::OnAgreedAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) {
        m_cbAccount.SetFocus();
        ResetForm();
        return 0;
    }
    // Fields are read from the current row, so the job is put on its first row before field 113
    // picks the handler.
    job.Rewind();
    job.NextRow();
    // Trials are sent with "0" or "2" in this field and orders with "1" or "3"; whatever else
    // arrives is handled as a trial.
    const int type = ReadFieldInt(job, 113);
    if (type == kInitialOrder || type == kGuaranteeOrder)
        OnOrderAnswer(job, type);
    else
        OnTrialAnswer(job);
    return 0;
}

void CDLG_YDGH_CSJY::OnOrderAnswer(IKxJob& job, int type) {
    // Returning here skips the reset below, so the form stays filled whether the user consents or
    // not.
    if (ReadFieldInt(job, 1223) == 1 && type == kInitialOrder && g_nQSID == 12)
        return AskAndResend(m_road, job, m_pending);
    CString text;
    // The resource text serves as the format and gets field 146 as its only argument.
    text.Format(GetResString(nullptr, type == kInitialOrder ? kInitialDone : kGuaranteeDone),
                static_cast<const char*>(ReadField(job, 146, kAnswerSize)));
    m_road.Show(text, kCheckBox);
    m_cbAccount.SetFocus();
    ResetForm();
}
