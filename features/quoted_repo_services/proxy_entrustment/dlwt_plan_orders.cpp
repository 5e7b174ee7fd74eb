// The proxy-entrustment window's plan orders: the securities plan (1830) and the bank-transfer
// plan (1838), registered, changed and cancelled per tab after the plans' permission check,
// with the bank password kept scrambled by the host until it goes into the request.
#include <cstring>

#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/security_holder.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"
#include "xml/res_string_table.h"

using namespace dlwt;

namespace {

constexpr int kSecuritiesFunction = 1830, kTransferFunction = 1838, kPermissionFunction = 1832;
// The plan's number is both the mark OnPlanOrder arms and the tag its request is sent with, so the
// two uses have to stay equal.
constexpr WPARAM kSecuritiesTag = 1830, kTransferTag = 1838;
constexpr int kPermissionWait = 10000;
constexpr BoxText kInfo = {0, 10014, MB_ICONINFORMATION};
constexpr BoxText kNoAmount = {30474, 10014, MB_ICONINFORMATION};
constexpr BoxText kNoBankAccount = {0, 10014, MB_ICONINFORMATION,
                                    "没有查到银行账号，请点击<刷新>按钮查询银行账号"};
constexpr BoxText kQuestion = {0, 10021, MB_OKCANCEL | MB_ICONINFORMATION};
constexpr BoxText kSubmitted = {30480, 10014, MB_ICONINFORMATION};
// Indexed by the trigger combo's selection, so the order has to follow the combo's entries.
constexpr UINT kTriggerQuestionTexts[] = {30463, 30478};  // "0 正常", "1 暂停"
// Indexed by m_bank.nCurrency: 1 picks 30471, while 7 or a negative value falls back to
// kOtherCurrency.
constexpr UINT kCurrencyTexts[] = {30470, 30471, 30472};
constexpr UINT kOtherCurrency = 30473;
// Indexed by the tab, each entry being one digit and its terminator: tab 1 sends "2".
constexpr char kOperationCodes[][2] = {"1", "2", "3"};

// The texts of one plan's tabs: the operation and the question's format.
struct PlanTexts {
    // Both arrays are indexed by the tab. The transfer plan's first two tabs share question 30475,
    // as the operation's name put into it already tells them apart.
    UINT operations[3];
    UINT questions[3];
};
constexpr PlanTexts kSecuritiesTexts = {{30457, 30458, 30459}, {30460, 30461, 30462}};
constexpr PlanTexts kTransferTexts = {{30466, 30467, 30468}, {30475, 30475, 30476}};

// The bank password's read: a buffer of 30 bytes read with the size 28.
constexpr int kPasswordBuffer = 30, kPasswordRead = 28;

CString Text(UINT id) {
    return GetResString(nullptr, id);
}

CString PickerDate(CDateTimeCtrl& picker) {
    CTime date;
    picker.GetTime(date);
    return date.Format("%Y%m%d");
}

}  // namespace

// Undoes BeginBusy and Arm together. Each path of OnPlanOrder that ends without a sent request has
// to come through here, or the window would stay busy and armed with no answer to wait for.
void CDLG_LC_DLWT::DropOrder() {
    EndBusy();
    Submitting().Clear();
}

// Takes the password from the edit into m_pwdBank by way of a stack buffer. A missing edit gives
// the same result as an empty one: only the terminator goes to ProtectBuffer.
void CDLG_LC_DLWT::ReadBankPassword() {
    char clear[kPasswordBuffer] = {};
    if (ISafeEdit* edit = m_editBankPassword.GetTyped()) edit->GetText(clear, kPasswordRead);
    std::memset(&m_pwdBank, 0, sizeof m_pwdBank);
    // The count is capped at 28, so length + 1 is at most 29 and the copy below stays within the
    // 30-byte buffer, whose last bytes are still zero from its initialisation.
    const size_t length = strnlen(clear, kPasswordRead);
    std::memcpy(m_pwdBank.text, clear, length + 1);
    m_pwdBank.length = m_services.m_pHost ? m_services.m_pHost->ProtectBuffer(
                                                m_pwdBank.text, static_cast<int>(length + 1))
                                          : 0;
    // The stack copy has to go as soon as the member has been filled, since leaving the function
    // does not erase it.
    WipeClearText(clear, sizeof clear);
}

// Runs an order from the button to the request: local checks, the user's confirmation, the
// permission check, then the send. Nothing reaches the back end before the user has confirmed.
// Once the request is sent, the armed state is left for OnPlanOrderAnswer to clear.
void CDLG_LC_DLWT::OnPlanOrder() {
    const bool securities = m_mode == Mode::kSecuritiesPlan;
    Submitting().Arm(securities ? kSecuritiesTag : kTransferTag);
    BeginBusy();
    UpdateData(TRUE);
    const int tab = SelectedTab();
    // The tab indexes the three-entry text and code arrays below, so any other value has to stop
    // here.
    if (tab < 0 || tab > 2) return DropOrder();
    const bool cancel = tab == 2;
    const int cancelSetting = securities ? g_Settings.LCDUSEQXYW : g_Settings.LCDLHDUSEQXYW;
    if (cancel && !cancelSetting) {
        m_road.Show(kPlanCancelRefused);
        return DropOrder();
    }
    // The transfer plan sends the bank's code and account data from m_bank, so it cannot go on
    // until LoadBankAccount has found an account.
    if (!securities) {
        ReadBankPassword();
        if (m_bank.nCount <= 0) {
            m_road.Show(kNoBankAccount);
            return DropOrder();
        }
    }
    // Cancelling needs no amount, because neither plan's cancel request carries one.
    if (!cancel && m_strAmount.IsEmpty()) {
        m_road.Show(kNoAmount);
        m_editAmount.SetFocus();
        return DropOrder();
    }
    const int trigger = m_cmbTrigger.GetCurSel();
    CString triggerCode;
    // The trigger belongs to both transfer tabs but only to the change tab of the securities plan.
    // There, selection 1 gives "1" for field 114, while on securities tab 0 the code stays empty
    // and is not sent.
    if (tab == 1 || (!securities && tab == 0)) triggerCode.Format("%d", trigger);
    if (!securities && cancel) triggerCode = "0";
    const CString triggerText =
        trigger == 0 || trigger == 1 ? Text(kTriggerQuestionTexts[trigger]) : CString();
    const PlanTexts& texts = securities ? kSecuritiesTexts : kTransferTexts;
    const CString operation = Text(texts.operations[tab]);
    CString question;
    // The dates are read once, before the question, so the request carries the same ones the user
    // confirmed.
    const CString start = PickerDate(m_dtStart), end = PickerDate(m_dtEnd);
    if (securities) {
        // The format comes from the string table and its arguments are variadic. Their order and
        // number have to match the resource text, and each CString needs the cast to a plain
        // pointer.
        question.Format(Text(texts.questions[tab]), static_cast<const char*>(operation),
                        static_cast<const char*>(m_strSecCode),
                        static_cast<const char*>(m_strAmount),
                        static_cast<const char*>(triggerText));
    } else {
        const int currency = m_bank.nCurrency;
        const CString currencyText =
            Text(currency >= 0 && currency <= 2 ? kCurrencyTexts[currency] : kOtherCurrency);
        question.Format(Text(texts.questions[tab]), static_cast<const char*>(operation),
                        m_bank.szBankAccount, static_cast<const char*>(currencyText),
                        static_cast<const char*>(m_strAmount), static_cast<const char*>(start),
                        static_cast<const char*>(end), static_cast<const char*>(triggerText));
    }
    if (m_road.Show(question, kQuestion) != IDOK) return DropOrder();
    CString refusal;
    if (!CheckPlanPermission(refusal)) {
        // The order is dropped before the refusal is shown, so the window is no longer busy while
        // the box is open.
        DropOrder();
        m_road.Show(refusal, kInfo);
        return;
    }
    if (securities) {
        // A code whose market cannot be found ends the order here without a message.
        char area[kSecurityMarketAreaSize] = {};
        if (!GetSecurityMarket(m_services.m_pHost, m_strSecCode, area)) return DropOrder();
        // The lookup starts from the first holder in the settings, or from a zeroed record when
        // there are no settings.
        HolderAccount holder{};
        if (g_pSettings) holder = g_pSettings->m_Holders[0];
        GetDefaultHolder(m_services.m_pHost, holder, m_strSecCode, -1);
        CFeatureRequest request(kSecuritiesFunction);
        request.Text(123, holder.szCode).Text(115, kOperationCodes[tab]).Text(391, m_strSecCode);
        if (!cancel) request.Text(148, m_strAmount);
        if (tab == 1) request.Text(114, triggerCode);
        // The cast keeps a market byte above 127 from being sent as a negative number where char
        // is signed.
        request.Int(125, static_cast<unsigned char>(area[0]));
        // An unsent request gets no answer, so the order has to be released at once.
        if (m_road.Send(request, kSecuritiesTag) != SendResult::Sent) DropOrder();
        return;
    }
    CFeatureRequest request(kTransferFunction);
    // Password, amount, dates and trigger go out only when registering or changing; a cancellation
    // is told by its operation code "3" and the bank account alone.
    if (!cancel)
        request.Secret(1104, m_pwdBank)
            .Text(1107, m_strAmount)
            .Text(142, start)
            .Text(127, end)
            .Text(114, triggerCode);
    request.Text(113, kOperationCodes[tab])
        .Text(1101, m_bank.szBankCode)
        .Text(1103, m_bank.szField1103)
        .Text(1108, "01");
    if (m_road.Send(request, kTransferTag) != SendResult::Sent) DropOrder();
}

// Waits for the answer before returning, so the caller can branch on the result. The result starts
// at 0 and becomes 1 only in an answer without an error code, so an error, a timeout or an unsent
// request counts as refused.
int CDLG_LC_DLWT::CheckPlanPermission(CString& error) {
    int allowed = 0;
    const SendResult result = m_road.SendAndWait(
        CFeatureRequest(kPermissionFunction).Text(234, m_mode == Mode::kBankTransfer ? "1" : "0"),
        kPermissionWait, {}, [&](IKxJob& job) {
            if (job.GetErrorCode() != 0) {
                error = job.GetErrorText();
                return;
            }
            job.Rewind();
            job.NextRow();
            // Here 1 in field 1223 means refused and other values mean allowed, whereas
            // QuerySignStatus turns the same value from function 2000 into a positive state.
            if (ReadFieldInt(job, 1223) == 1)
                error = "尚未开通岚伴息权限";
            else
                allowed = 1;
        });
    if (result == SendResult::TimedOut) error = "通讯超时";
    return allowed;
}

LRESULT CDLG_LC_DLWT::OnPlanOrderAnswer(IKxJob& job, LPARAM) {
    // Answers on the securities plan's cancel tab are left to CountBatchAnswer, which takes over
    // before the steps for a single order: no message, cleared form or new list query follows
    // here.
    if (m_mode == Mode::kSecuritiesPlan && SelectedTab() == 2) {
        CountBatchAnswer(job);
        return 0;
    }
    // Cleared before the failure check, so a refused order also lets the user submit again. On
    // failure the form keeps its input.
    Submitting().Clear();
    if (m_road.Failed(job)) return -1;
    m_road.Show(kSubmitted);
    ClearForm();
    QueryList();
    return 0;
}
