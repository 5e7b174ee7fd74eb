// The initial application's order: the four checks, the confirmation that names the customer,
// the accounts, the security, the amounts and the trial's repurchase, then function 1884 with
// business type "1"; an accepted order empties the form and asks the trial and the securities
// again.
#include <cstdlib>

#include "base/strings/fields.h"
#include "features/common/combo_lines.h"
#include "features/pledge_financing/financing/dlg_kfy_cssq.h"
#include "features/pledge_financing/financing/kfy_cssq_ids.h"

using namespace kfy;
using namespace kfy_cssq;

namespace {

// Compared with whole units, since atol drops the fraction.
constexpr long kMinimumAmount = 10000;
constexpr int kTrialPartSize = 32;

constexpr const char* kConfirmation =
    "客户姓名:%s\r\n客户资金账号:%s\r\n股东账号:%s\r\n交易类型:初始交易\r\n委托日期:%s\r\n"
    "融出方名称:%s\r\n\t\t标的证券代码:%s\r\n标的证券数量:%s\r\n初始交易日期:%s\r\n"
    "初始交易金额:%s\r\n购回交易日期:%s\r\n预计购回金额:%s\r\n预计购回利率:%s\r\n"
    "\t\t融资品种:%s\r\n\r\n\r\n您确定吗?";
constexpr const char* kCaption = "初始交易申请确认";

// Returns one comma-separated part, counted from 1. For this window part 1 is the repurchase date
// and part 2 the expected amount, unlike the extension's trial value.
CString TrialPart(const CString& value, int n) {
    char part[kTrialPartSize] = "";
    GetFieldByChar(value, part, sizeof part, n, ',');
    return part;
}

}  // namespace

void CDlg_KfyCssq::OnOrder() {
    UpdateData(TRUE);
    // The checks run in form order and the first that fails ends the order, so the user sees one
    // box and lands on the control it names.
    if (m_strCode.IsEmpty()) return Refuse("请输入证券代码", kCode);
    if (m_strQuantity.IsEmpty()) return Refuse("请输入质押数量", kQuantity);
    if (m_strAmount.IsEmpty()) return Refuse("请输入融资金额", kAmount);
    // "9999.99" reads as 9999 and is refused, "10000.50" reads as 10000 and passes, and text
    // without a leading number reads as 0 and is refused.
    if (std::atol(m_strAmount) < kMinimumAmount)
        return Refuse("最小融资金额为10000，请重新输入", kAmount);

    const Customer customer = ReadCustomer();
    const CString holder = HolderCode();
    const CString type = SelectedText(m_cbType);
    // Read once and used for both the order date and the initial trade date, so midnight cannot
    // make them differ.
    const CString today = Today();
    CString question;
    question.Format(kConfirmation, static_cast<const char*>(customer.name),
                    static_cast<const char*>(customer.account), static_cast<const char*>(holder),
                    static_cast<const char*>(today), kLender, static_cast<const char*>(m_strCode),
                    static_cast<const char*>(m_strQuantity), static_cast<const char*>(today),
                    static_cast<const char*>(m_strAmount),
                    static_cast<const char*>(TrialPart(m_strTrialValue, 1)),
                    static_cast<const char*>(TrialPart(m_strTrialValue, 2)),
                    static_cast<const char*>(m_strRate), static_cast<const char*>(type));
    // Nothing has been sent up to here, so Cancel leaves the form as it was.
    if (!Confirm(question, kCaption)) return;

    // One field carries both values: purpose "abc" and rate "6.5" become "abc,6.5".
    CString purposeAndRate;
    purposeAndRate.Format("%s,%s", static_cast<const char*>(m_strPurpose),
                          static_cast<const char*>(m_strRate));
    CFeatureRequest order(kOrderFunction);
    order.Text(140, m_strCode).Text(123, holder).Int(125, MarketOf(m_strCode));
    order.Text(144, m_strQuantity).Text(148, m_strAmount).Text(1195, m_strTerm);
    order.Text(1227, purposeAndRate).Text(250, m_strTrialValue);
    // Sends the line's zero-based position, not the text shown in the confirmation, so the order
    // of the combo's lines is part of the request.
    order.Int(234, m_cbType.GetCurSel()).Text(115, "1");
    SendOrder(order);
}

// OnOrderAnswer calls this for an accepted order after its message; a failed order never gets
// here, and the input stays for another try.
void CDlg_KfyCssq::AfterOrder() {
    ClearInput();
    QueryTrial();
    QuerySecurities();
}
