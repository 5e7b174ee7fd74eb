// The application of the chosen contract at the applied date: the one check of that date
// against the agreed repurchase date, the order sent at once on function 2098 (type "5" early,
// "7" deferral), broker 12's question with the resend of the last order, and the answer's text,
// after which the contracts are listed again.
#include <cstdlib>
#include <cstring>

#include "base/strings/trim.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/pledge_financing/agreed_early_repurchase/dlg_ydgh_tqgh.h"
#include "features/pledge_financing/agreed_early_repurchase/ydgh_tqgh_ids.h"
#include "xml/res_string_table.h"

using namespace ydgh_tqgh;

namespace {

constexpr int kAnswerSize = 1024;
constexpr BoxText kWrongEarlyDate = {30134, 10014, MB_ICONINFORMATION};
constexpr BoxText kWrongDeferralDate = {30135, 10014, MB_ICONINFORMATION};
constexpr BoxText kAnswerBox = {0, 30159, MB_ICONINFORMATION};
constexpr UINT kEarlyDone = 30173, kDeferralDone = 30174;
// The bounds of the last-order block the resend is made of.
constexpr int kTypeLength = 19, kDateLength = 19, kRecordLength = 127;

}  // namespace

void CDlg_YDGH_TQGH::OnOrder() {
    UpdateData(TRUE);
    const int line = m_cbContract.GetCurSel();
    if (line == CB_ERR) return;
    const CString agreed = PickerDay(m_dtRepurchase), applied = PickerDay(m_dtApplied);
    const bool deferral = Deferral();
    const long agreedDay = std::atol(agreed), appliedDay = std::atol(applied);
    if (deferral ? appliedDay <= agreedDay : appliedDay >= agreedDay) {
        m_road.Show(deferral ? kWrongDeferralDate : kWrongEarlyDate);
        return;
    }
    CCachedAnswer contracts = m_cache.Read(ContractsKey());
    if (!contracts) return;
    AgreedOrder order;
    order.account = FundAccount();
    order.type = deferral ? "7" : "5";
    order.market = m_nMarket;
    order.initialDate = applied;
    if (SeekRow(*contracts, static_cast<int>(m_cbContract.GetItemData(line))))
        order.record = ReadField(*contracts, 1227, kAnswerSize);
    if (g_nQSID == 12) order.flag = "1";
    m_lastOrder = order;
    m_lastOrder.type = order.type.Left(kTypeLength);
    m_lastOrder.initialDate = order.initialDate.Left(kDateLength);
    m_lastOrder.record = order.record.Left(kRecordLength);
    SendAgreedOrder(m_road, order, true);
}

void CDlg_YDGH_TQGH::OnOrderAnswer(IKxJob& job, int type) {
    if (g_nQSID == 12 && ReadFieldInt(job, 1223) == 1)
        return AskAndResend(m_road, job, m_lastOrder);
    char message[kAnswerSize] = "";
    std::strncpy(message, ReadField(job, 149, kAnswerSize), sizeof message - 1);
    TrimSpaces(message);
    if (message[0])
        m_road.Show(message, kAnswerBox);
    else
        m_road.Show(GetResString(nullptr, type == 7 ? kDeferralDone : kEarlyDone), kAnswerBox);
    ClearDetail();
    m_cbContract.SetFocus();
    QueryList();
}
