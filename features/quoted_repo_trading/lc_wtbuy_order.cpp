// The entrusted and reserved purchase window's order: the checks of the form, the notices and
// the confirmation text per code and broker, the order request and its answer.
#include <cstdlib>

#include "base/strings/char_filter.h"
#include "core/sdx_function.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/holder_combo.h"
#include "features/quoted_repo_trading/lc_wtbuy.h"
#include "features/quoted_repo_trading/lc_wtbuy_codes.h"
#include "res/resource.h"
#include "ui/appropriateness_check.h"
#include "xml/res_string_table.h"

using namespace lc_wtbuy;

namespace {

constexpr UINT kConfirmCaption = 10021;  // "委托确认"
constexpr UINT kConfirmFlags = 0x100041;
// The size counts the terminating null, so a holder code is cut to 31 characters in OnOrder.
constexpr int kHolderCodeSize = 32;

// What the confirmation shows after the five values (holder, product, name, yield, quantity).
enum class Extra { kNone, kEndDate, kRenewal };

// One row of the table below: FormatOf picks it by reserved and applies, and extra tells OnOrder
// which argument follows the five values. The number of %s in the pattern must agree with extra,
// five for kNone and six for the others, because Format cannot check its arguments.
struct ConfirmFormat {
    bool reserved;
    bool (*applies)(int broker, bool renew);
    UINT string;  // 0: the literal
    const char* literal;
    Extra extra;
};

// Closes both the entrusted and the reserved group of the table, so a search that matches no
// particular broker still ends on a row.
bool AnyBroker(int, bool) {
    return true;
}

// The first row of the code whose condition holds.
const ConfirmFormat kConfirmFormats[] = {
    {false, [](int b, bool renew) { return b == 79 && renew; }, 0,
     "股东代码:%s\r\n产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s\r\n委托金额:%s\r\n"
     "到期自动续作\r\n截止续作日期:%s\r\n您确定吗?",
     Extra::kEndDate},
    {false, [](int b, bool) { return b == 56 || b == 98 || b == 79; }, 0,
     "股东代码:%s\r\n产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s\r\n委托金额:%s\r\n您确定吗?",
     Extra::kNone},
    {false, [](int b, bool) { return b == 77 || b == 41; }, 0,
     "股东代码:%s\r\n产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s\r\n委托数量:%s\r\n%s您确定吗?",
     Extra::kRenewal},
    {false, [](int b, bool) { return b == 23; }, 0,
     "股东代码:%s\r\n产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s%%\r\n委托数量:%s\r\n您确定吗?",
     Extra::kNone},
    {false, AnyBroker, 30194, nullptr, Extra::kNone},
    {true, [](int b, bool) { return b == 98 || b == 79; }, 0,
     "股东代码:%s\r\n产品代码:%s\r\n产品名称:%s\r\n预期年收益率:%s\r\n委托金额:%s\r\n您确定吗?",
     Extra::kNone},
    {true, AnyBroker, 30208, nullptr, Extra::kNone},
};

// Row order decides, since several rows can hold at once. Broker 79 with renewal ticked takes the
// row with the end date; without it the first row fails and the next one, shared with 56 and 98,
// applies. A reserved order at 79 skips all of these because reserved differs.
const ConfirmFormat& FormatOf(bool reserved, int broker, bool renew) {
    for (const ConfirmFormat& format : kConfirmFormats)
        if (format.reserved == reserved && format.applies(broker, renew)) return format;
    return kConfirmFormats[0];  // not reached: each code ends with a row for any broker
}

// The two line breaks leave a blank line between a notice and whatever text is joined after it.
CString WithGap(UINT string) {
    return CString(GetResString(nullptr, string)) + "\r\n\r\n";
}

}  // namespace

// Runs in stages that can each end the order: form checks, the permission prompt, the
// appropriateness check and the confirmation. Only after the last is a request sent, and
// OnOrderAnswer handles its reply.
void CDlg_LC_WTBUY::OnOrder() {
    // Copies the exchanged controls into their members first, so that the checks and texts below
    // work on what the form holds now.
    UpdateData(TRUE);
    const int broker = g_nQSID;
    const CString code = FeatureCode();
    const bool reserved = IsReservation();
    // A code that is neither reserved nor kEntrustedCode leaves both flags false. It still uses
    // the unreserved confirmation rows but gets none of the steps tied to entrusted.
    const bool entrusted = !reserved && code.CompareNoCase(kEntrustedCode) == 0;

    CString productCode;
    // The product code comes from the edit field when that is visible, and otherwise from the
    // selected line of the list.
    if (m_cmbProductEdit.IsWindowVisible()) {
        m_cmbProductEdit.GetWindowText(m_strProductText);
        productCode = m_strProductText;
    } else {
        const int line = m_pProductCombo->GetCurSel();
        // GetCurSel gives -1 when no line is selected, and the order then ends without a prompt.
        if (line < 0) return;
        m_pProductCombo->GetLBText(line, productCode);
    }
    if (productCode.IsEmpty()) {
        m_road.Show(GetResString(nullptr, 30018), kPrompt);
        GetDlgItem(IDC_WTBUY_PRODUCT)->SetFocus();
        return;
    }
    // atoi reads leading digits only and gives 0 for empty or non-numeric text, so those are
    // refused together with zero and negative quantities.
    if (broker == 23 && entrusted && std::atoi(m_strQuantity) <= 0) {
        m_road.Show("请输入委托数量！", kPrompt);
        GetDlgItem(IDC_WTBUY_QUANTITY)->SetFocus();
        return;
    }
    CString noticeA, noticeB;
    if (broker == 4) {
        noticeA = WithGap(10018);
        noticeB = WithGap(10019);
    }
    // Only a form that offers the choice (the entrusted purchase) can be at "请选择".
    if (broker == 98 && m_cmbRenewChoice.GetCurSel() == 0) {
        m_road.Show("请选择是否需要自动续作", kPrompt);
        m_cmbRenewChoice.SetFocus();
        return;
    }
    if (broker == 28) noticeB = WithGap(30022);

    // Without a chosen account the order takes the settings' Shenzhen holder, as without
    // accounts at all.
    CString holder = g_szMainHolderSZ;
    int accountType = 0;
    if (g_Settings.bHaveGDDM) {
        if (const HolderAccount* chosen =
                ChosenHolder(m_cmbAccount, m_accounts.records, m_accounts.count)) {
            // The chosen account replaces both defaults together, so the holder code and the
            // account type always describe the same account.
            holder = CString(chosen->szCode).Left(kHolderCodeSize - 1);
            accountType = chosen->nMarket;
        }
    }
    // Eight digits, year first. The same text serves the confirmation of a renewal and field 127
    // of the request.
    const CString endDate = m_dtRenewEnd.Format("%Y%m%d");

    const ConfirmFormat& format = FormatOf(reserved, broker, m_bRenew == 1);
    const char* pattern = format.string ? GetResString(nullptr, format.string) : format.literal;
    // Format takes variable arguments, so the strings are turned into plain pointers here. They
    // point into the strings' own buffers, and none of these strings may change before Format has
    // run.
    const char* values[] = {holder, productCode, m_strProductName, m_strYield, m_strQuantity};
    CString body;
    // Each case passes exactly as many arguments as its patterns have placeholders. For kRenewal
    // the sixth is either a whole line with its line break or an empty text, so the line vanishes
    // when renewal is not ticked.
    switch (format.extra) {
        case Extra::kNone:
            body.Format(pattern, values[0], values[1], values[2], values[3], values[4]);
            break;
        case Extra::kEndDate:
            body.Format(pattern, values[0], values[1], values[2], values[3], values[4],
                        static_cast<const char*>(endDate));
            break;
        case Extra::kRenewal:
            body.Format(pattern, values[0], values[1], values[2], values[3], values[4],
                        m_bRenew == 1 ? "到期自动续做\r\n" : "");
            break;
    }

    // While the notice flag is set and the setting is on, the click leads to the permission prompt
    // and sends no order.
    if (m_nNoticeFlag == 1 && g_Settings.LC_BUY_TSTSXXFS != 0) {
        PromptForPermission();
        return;
    }
    // Notices that were not set are empty and add nothing, so for most brokers the question is the
    // body alone.
    CString question = noticeA + noticeB + body;
    if (broker == 27 && entrusted && g_Settings.JJGM_TSXX[0] != '\0')
        question = CString(g_Settings.JJGM_TSXX) + "\r\n" + question;
    CString checked;  // the document the appropriateness check accepted, if it ran
    // Function numbers 0 and 1 skip the check, and checked then goes into the request empty.
    const int sdxFunction = GetSdxFunctionId(m_services.m_pHost, code);
    if (sdxFunction != 0 && sdxFunction != 1) {
        CString channel;
        channel.Format("PC.%s", static_cast<const char*>(code));
        const int result = CheckAppropriateness(
            m_services.m_pGui, m_pAddin, m_services.m_pHost, m_hWnd, productCode, "", "",
            accountType, holder, "SDX.CHECK_RISK_PRODUCTCODE,", channel, broker, checked, "");
        // The check comes before the question, so a product that is refused here is never put to
        // the user for confirmation.
        if (AppropriatenessStops(result)) return;
    }
    // Any result but 1 gives up the order before a request is built.
    if (m_road.Show(question, {0, kConfirmCaption, kConfirmFlags}) != 1) return;

    // Reserved and entrusted purchases share one function number; field 115 tells them apart, "7"
    // for reserved and "0" otherwise.
    CFeatureRequest order(kOrderFunction);
    order.Int(125, accountType)
        .Text(123, holder)
        .Text(1217, "SDX.ORDER,")
        .Text(1284, checked)
        .Channel(code)
        .Text(115, reserved ? "7" : "0")
        .Text(391, productCode)
        .Text(144, m_strQuantity);
    if (g_Settings.bHaveZQ || broker == 1 || broker == 132) {
        CString renew;
        // At broker 98 index 0 of the choice was refused above, so index 1 is sent as 0 and index
        // 2 as 1. Other brokers send the value of the check box.
        renew.Format("%d", broker == 98 ? m_cmbRenewChoice.GetCurSel() - 1 : m_bRenew);
        order.Text(665, renew);
    }
    order.Text(1227, m_strOrderKey).Text(113, "1");
    // Field 127 is set at most once, as the two brokers exclude each other: 79 sends the date from
    // the picker, ticked or not, and 23 the date kept from the product row.
    if (broker == 79 && entrusted) order.Text(127, endDate);
    if (broker == 23 && entrusted) order.Text(127, m_strRowEndDate);
    m_road.Send(order, kOrderFunction);
}

// A failed order returns before the product facts are cleared, so the form keeps them. After a
// successful one the facts are cleared and the list is queried again.
LRESULT CDlg_LC_WTBUY::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        CString text;
        text.Format(GetResString(nullptr, 10015), job.GetErrorText());
        // RemoveBlanks edits the raw buffer in place, so ReleaseBuffer must follow to measure the
        // length again before text is used as a string.
        RemoveBlanks(text.GetBuffer());
        text.ReleaseBuffer();
        m_road.Show(text, kPrompt);
        return -1;
    }
    job.Rewind();
    job.NextRow();
    CString text;
    text.Format(GetResString(nullptr, IsReservation() ? 30249 : 30017),
                static_cast<const char*>(ReadField(job, 146, kOrderAnswerSize)));
    const CString message = ReadField(job, 149, kOrderAnswerSize);
    // A message in the answer replaces the text built from field 146 altogether.
    if (!message.IsEmpty()) text = message;
    m_road.Show(text, kPrompt);
    ClearProductFacts();
    QueryProductList();
    return 0;
}
