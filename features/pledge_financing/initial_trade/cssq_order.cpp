// The initial-trade application: the form checked in a fixed order, the confirmation the
// variant and broker word, and the order (1800; 1884 for the financing product) whose answer
// clears the form.
#include "features/common/combo_lines.h"
#include "features/common/field_parts.h"
#include "features/pledge_financing/initial_trade/cssq_ids.h"
#include "features/pledge_financing/initial_trade/dlg_cssq.h"
#include "xml/res_string_table.h"

using namespace cssq;

namespace {

constexpr int kOrderFunction = 1800, kFinancingOrderFunction = 1884;

constexpr UINT kSucceeded = 30271;      // "初始交易申请成功"
constexpr UINT kNoAgentFlag = 30272;    // "购回交易代理标志未选中！"
constexpr UINT kNoCode = 30273;         // "请输入标的证券代码"
constexpr UINT kNoQuantity = 30274;     // "请输入质押数量"
constexpr UINT kNoAmount = 30275;       // "请输入初始金额"
constexpr UINT kNoTradeAmount = 30276;  // "请输入初始交易金额"
constexpr UINT kNoPurpose = 30277;      // "请输入资金用途"
constexpr UINT kNoTerm = 30278;         // "请选择购回期限"
constexpr UINT kDateFormat = 30279;     // "%Y年%m月%d日"
constexpr UINT kFinancingConfirmation = 30280;
constexpr UINT kYes = 30281, kNo = 30282;
constexpr UINT kAutoRepurchaseConfirmation = 30283;
constexpr UINT kConfirmation = 30284;
constexpr UINT kConfirmCaption = 30285;  // "初始交易申请确认"

constexpr const char* kLenderTermConfirmation =
    "股东代码:%s\r\n融出方名称:%s\r\n证券名称:%s\r\n质押数量:%s股\r\n初始交易金额:%"
    "s元\r\n您确定吗?";
// Broker 25's "JFR_CSSQ" purpose code, whatever purpose is chosen.
constexpr const char* kJfrPurposeCode = "04";

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};
constexpr BoxText kConfirmBox = {0, kConfirmCaption, MB_OKCANCEL | MB_ICONINFORMATION};

// Pads to two digits and never cuts: 4 becomes "04", 10 stays "10" and 99 stays "99".
CString TwoDigits(int value) {
    CString text;
    text.Format("%02d", value);
    return text;
}

}  // namespace

// The focus moves after the box has been shown, so the user lands on the field to fill in. A
// focusId of 0 leaves the focus alone, and a control the dialog doesn't have is skipped.
void CDlg_CSSQ::Refuse(UINT text, int focusId) {
    m_road.Show(GetResString(nullptr, text), kPrompt);
    if (focusId)
        if (CWnd* item = GetDlgItem(focusId)) item->SetFocus();
}

void CDlg_CSSQ::OnOrder() {
    // The checks below read the member variables, so the controls have to be copied into them
    // first.
    UpdateData(TRUE);
    // The flag is set for the user, but the order still stops here, so they have to see the notice
    // and order again.
    if (m_window.PlainPledge() && m_nAgentRadio != 0) {
        m_nAgentRadio = 0;
        UpdateData(FALSE);
        return Refuse(kNoAgentFlag, 0);
    }
    // The first missing entry ends the check, so the user gets one message at a time, in the order
    // of these tests.
    if (m_strCode.IsEmpty()) return Refuse(kNoCode, kCode);
    if (m_strQuantity.IsEmpty()) return Refuse(kNoQuantity, kQuantity);
    if (m_strAmount.IsEmpty())
        return Refuse(m_window.Financing() ? kNoAmount : kNoTradeAmount, kAmount);
    // Forms that replace the purpose field with a list or drop it hide the field, and that
    // visibility is what decides whether its text is required.
    CWnd* purpose = GetDlgItem(kPurpose);
    if (m_strPurpose.IsEmpty() && !m_window.Financing() && purpose && purpose->IsWindowVisible())
        return Refuse(kNoPurpose, kPurpose);
    // Position 0 is the prompt that FillCssqTermList selects at the start, not a term.
    if (m_window.TermChoice() && m_cbTermList.GetCurSel() == 0) return Refuse(kNoTerm, kTermList);

    const CString lender = SelectedText(m_cbLender);
    const CString account = SelectedText(m_cbAccount);
    const CString termType = SelectedText(m_cbTermType);
    CString question;
    if (m_window.Financing()) {
        // Format takes variable arguments, so each CString is cast to a plain pointer, and the
        // number and order of the arguments have to match the placeholders in the resource string.
        question.Format(
            GetResString(nullptr, kFinancingConfirmation), static_cast<const char*>(termType),
            static_cast<const char*>(m_strAmount), static_cast<const char*>(m_strCode),
            static_cast<const char*>(m_strFees), static_cast<const char*>(m_strName),
            static_cast<const char*>(m_strInterest), static_cast<const char*>(m_strQuantity),
            static_cast<const char*>(m_strPayable));
    } else if (m_window.broker == 40 || m_window.broker == 76) {
        const bool selected = ::SendMessage(m_radioAgent.m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        question.Format(
            GetResString(nullptr, kAutoRepurchaseConfirmation), static_cast<const char*>(account),
            static_cast<const char*>(lender), static_cast<const char*>(m_strName),
            static_cast<const char*>(m_strQuantity), static_cast<const char*>(m_strAmount),
            static_cast<const char*>(m_strDateText), GetResString(nullptr, selected ? kYes : kNo));
    } else if (m_window.TermFromLender()) {
        question.Format(kLenderTermConfirmation, static_cast<const char*>(account),
                        static_cast<const char*>(lender), static_cast<const char*>(m_strName),
                        static_cast<const char*>(m_strQuantity),
                        static_cast<const char*>(m_strAmount));
    } else {
        // The windows whose date comes from the picker confirm the picker's date, which the
        // order sends; a product's date is its text.
        CString date = m_strDateText;
        if (!m_window.ProductForm()) {
            CTime picked;
            m_dtDate.GetTime(picked);
            date = picked.Format(GetResString(nullptr, kDateFormat));
        }
        question.Format(GetResString(nullptr, kConfirmation), static_cast<const char*>(account),
                        static_cast<const char*>(lender), static_cast<const char*>(m_strName),
                        static_cast<const char*>(m_strQuantity),
                        static_cast<const char*>(m_strAmount), static_cast<const char*>(date));
    }
    // Anything but OK leaves before a request is built, and the form keeps its entries.
    if (m_road.Show(question, kConfirmBox) != IDOK) return;

    const bool financing = m_window.Financing();
    const int broker = m_window.broker;
    const int16_t variant = m_window.variant;
    CFeatureRequest order(financing ? kFinancingOrderFunction : kOrderFunction);
    order.Text(121, HostFundAccount(m_services.m_pHost));
    // Has to come before the market and account code are read from m_securityAccount, both in the
    // next line and in the choice of the purpose list further down.
    ResolveSecurityAccount();
    order.Int(125, m_securityAccount.nMarket).Text(123, m_securityAccount.szCode);
    // In a product form field 391 is needed for the product chosen, so the security code goes in
    // 140 there, as it does for the financing product.
    order.Text(financing || m_window.ProductForm() ? 140 : 391, m_strCode);
    order.Text(144, m_strQuantity).Text(148, m_strAmount);
    order.Text(142, RepurchaseDate());
    if (m_window.ProductForm()) {
        // Field 142 already holds the general repurchase date. The product's date is added after
        // it, and that order has to be kept.
        order.Text(142, m_strDateText).Text(391, SelectedText(m_cbProduct));
        order.Int(113, variant == kPledgeVariant ? 0 : 1);
    }
    // Comes after the product form's kind: a product form of this variant first adds 1 and then 2,
    // so the 2 is the later value.
    if (variant == kJfrVariant) order.Int(113, 2);
    if (broker == 76) {
        if (financing)
            order.Text(250, SelectedText(m_cbPurpose));
        else
            order.Text(251, m_strPurpose);
    } else if (broker == 25) {
        // The list position serves as the code because kPurposes25 numbers its lines from 0
        // without gaps: "新股申购" at position 2 goes out as "02".
        if (variant == kPledgeVariant)
            order.Text(251, m_strPurpose).Text(1227, TwoDigits(m_cbPurpose.GetCurSel()));
        else if (variant == kJfrVariant)
            order.Text(251, m_strPurpose).Text(1227, kJfrPurposeCode);
    } else {
        order.Text(251, m_strPurpose);
    }
    order.Text(242, LenderCode());
    // The term code is the one OnTermTypeChanged took from the rate row of the chosen term type.
    if (financing)
        order.Text(1195, m_strTermCode).Text(759, m_strContractRef).Text(127, m_strTrialDate);
    if (m_window.Jfr76()) order.Text(1227, m_strLastTermRate);
    if (m_window.TermFromLender()) {
        // The term chosen with the lending party is added after the general date in field 142, and
        // the extra text comes from the lender's answer.
        order.Text(142, SelectedText(m_cbTerm122)).Text(1227, m_strLenderExtra);
        CComboBox& purposes = m_securityAccount.nMarket == 0 ? m_cbPurpose : m_cbPurposeOther;
        const int line = purposes.GetCurSel();
        // Here the item data is sent and not the position, as the codes start at 1 and can skip:
        // the last Shenzhen line is at position 7 but has code 99, so "99" goes out. With no line
        // selected, nothing is added.
        if (line != CB_ERR)
            order.Text(251, TwoDigits(static_cast<int>(purposes.GetItemData(line))));
    }
    order.Text(234, "1").Text(115, "1");
    m_road.Send(order, order.Function());
}

LRESULT CDlg_CSSQ::OnOrderAnswer(IKxJob& job, LPARAM) {
    // A failed order leaves before the form is cleared, so the entries stay for another try.
    if (m_road.Failed(job)) return -1;
    job.Rewind();
    job.NextRow();
    m_road.Show(GetResString(nullptr, kSucceeded), kPrompt);
    ClearForm();
    return 0;
}
