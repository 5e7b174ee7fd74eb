// The buy window's order: the checks in their order, the confirmation of each broker, the
// order request 2002 with its fields per broker, its answer, broker 39's confirmed resend and
// the contract document.
#include <cstdlib>

#include "base/strings/bounded_copy.h"
#include "base/strings/fields.h"
#include "core/sdx_function.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/quoted_repo_trading/contract_document.h"
#include "features/quoted_repo_trading/lc_buy.h"
#include "features/quoted_repo_trading/lc_buy_codes.h"
#include "res/resource.h"
#include "ui/appropriateness_check.h"
#include "xml/res_string_table.h"

using namespace lc_buy;

namespace {

constexpr int kRowTextSize = 200;
constexpr int kAnswerFieldSize = 512;
constexpr int kNoticeSize = 4096;
constexpr int kMarketSize = 4;
// Broker 32 and 84 refuse an end date 365 whole days away or more, while broker 12 refuses only
// from 366 days after the due date.
constexpr int kLongestRenewal = 365;  // days
constexpr UINT kPromptCaption = 10000;
constexpr UINT kConfirmCaption = 10021;
constexpr UINT kConfirmFlags = 0x100041;  // OK and Cancel, the information icon, the host's flag
constexpr UINT kNoRight = 30136;
constexpr BoxText kPrompt = {0, kPromptCaption, MB_ICONINFORMATION};
constexpr BoxText kAttention = {0, 0, MB_ICONINFORMATION, nullptr, "注意"};

// The window's broker is one of those listed.
bool BrokerIn(std::initializer_list<int> brokers) {
    // The qualified name is needed: inside this namespace the one-argument BrokerIn hides the one
    // the using directive brings in.
    return lc_buy::BrokerIn(g_nQSID, brokers);
}

CString Res(UINT id) {
    return GetResString(nullptr, id);
}

// Gives Format a plain pointer in place of a CString object. The pointer belongs to the text
// passed in, so with a temporary it holds only until the end of the full expression.
const char* Str(const CString& text) {
    return text;
}

// Whole days from one time to another, the fraction dropped.
int WholeDays(const COleDateTime& from, const COleDateTime& to) {
    // The cast cuts toward zero, so 15:00 today to 09:00 tomorrow is 0.75 days and gives 0, and
    // the same span backwards gives 0 too.
    return static_cast<int>((to - from).GetTotalDays());
}

// Takes a yyyymmdd number apart by division: 20240315 gives year 2024, then 315 / 100 = month 3
// and day 15. Text that is no number counts as 0 in all three parts.
COleDateTime YmdDate(const CString& text) {
    const long value = std::atol(text);
    return COleDateTime(value / 10000, value % 10000 / 100, value % 100, 0, 0, 0);
}

// The reverse of YmdDate, padded with zeros so that 5 March 2024 gives 20240305 and the text has
// eight digits.
CString FormatYmd(const COleDateTime& date) {
    CString text;
    text.Format("%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

CString IntText(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// A null text is stored as an empty one. The size is that of the whole target array, which the
// callers pass with sizeof.
void CopyInto(char* target, size_t size, const char* text) {
    CopyText(target, text ? text : "", size);
}

}  // namespace

// Enter in the amount edit orders, as the button does.
BOOL CDlg_LC_BUY::PreTranslateMessage(MSG* pMsg) {
    // The handle is tested as well because GetFocus can return null, and an edit not yet attached
    // has a null handle; the two would then compare equal.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        ::GetFocus() == m_edtAmount.m_hWnd && m_edtAmount.m_hWnd) {
        // TRUE below ends the handling of the key here, so the dialog does not also take Enter for
        // its default button.
        OnOrder();
        return TRUE;
    }
    return CZoomFeatureDlg::PreTranslateMessage(pMsg);
}

COleDateTime CDlg_LC_BUY::EndDate() const {
    COleDateTime date;
    m_dtpEndDate.GetTime(date);
    return date;
}

// The focus moves only after the box has closed, so the user lands in the field to correct; a
// focusId of 0 leaves it where it was. With owned false the box gets no owner window.
void CDlg_LC_BUY::RefuseOrder(const char* text, int focusId, bool owned) {
    ShowBoxText(m_services.m_pGui, owned ? m_hWnd : nullptr, text, kPrompt);
    if (focusId)
        if (CWnd* control = GetDlgItem(focusId)) control->SetFocus();
}

// Goes from the form to the sent request: form values, chosen row, checks, confirmation text,
// notice, appropriateness check, the user's OK. Each step may return early, and attempt then
// releases m_bOrdering.
void CDlg_LC_BUY::OnOrder() {
    // Broker 32's contracts may be ordered again before an answer.
    if (!IsContractCode()) {
        // A second click or Enter does nothing while the boxes are open or an answer is awaited;
        // OnJobAnswer clears the flag.
        if (m_bOrdering) return;
        m_bOrdering = 1;
    }
    // Every way out that sends nothing ends the order.
    struct Attempt {
        // A reference, so that the destructor resets the window's own member and not a copy.
        int& ordering;
        bool sent = false;
        ~Attempt() {
            if (!sent) ordering = 0;
        }
    } attempt{m_bOrdering};

    // The checks, the confirmation and the request read the members, not the controls, so the
    // form's texts must be taken over first.
    UpdateData(TRUE);
    CString productCode;
    const int line = ChosenProduct(productCode);
    if (line < 0) return;
    const int broker = g_nQSID;
    const CString code = FeatureCode();
    // For broker 45 in Shanghai the combo shows field 448, so the product code proper has to come
    // from field 391 of the cached row. The item data of the combo line gives the row to seek.
    if ((broker == 45 && code == kShanghaiCode) || (broker == 32 && code == kShenzhenCode)) {
        CCachedAnswer list(m_services.m_pHost, ProductListKey());
        if (!list) return;
        SeekRow(*list, static_cast<int>(m_cmbProduct.GetItemData(line)));
        if (broker == 45) {
            productCode = ReadField(*list, 391, kRowTextSize);
        } else {
            // Stored in the member before the call below, because ShowContractDocument passes it
            // on. The document opens when the part picked from the comma-separated text reads as
            // 1.
            m_strContractParam = ReadField(*list, 1227, kRowTextSize);
            char first[kRowTextSize];
            GetFieldByChar(m_strContractParam, first, sizeof first, 1, ',');
            if (std::atoi(first) == 1) ShowContractDocument(true);
        }
    }
    if (!PassesOrderChecks(productCode)) return;

    const CString holder = OrderHolderCode();
    CString text = ConfirmationText(holder, productCode);
    if (broker == 4) {
        text = Res(10018) + "\r\n\r\n" + Res(10019) + "\r\n\r\n" + text;
    } else if (broker == 28) {
        text = Res(30022) + "\r\n\r\n" + text;
    } else if (broker == 27 || broker == 53) {
        text = CString(g_Settings.JJGM_TSXX) + "\r\n" + text + Res(30121);
    }
    // The detail answer set this flag to 1 and the setting puts the notice off until ordering. The
    // notice then takes the order's place: OK opens the configured feature, any other answer
    // clears the form, and nothing is sent.
    if (m_nNoticeFlag == 1 && g_Settings.LC_BUY_TSTSXXFS != 0) {
        const CString notice = m_strNoticeText.IsEmpty() ? Res(kNoRight) : m_strNoticeText;
        if (m_road.Show(notice, kPrompt) == IDOK)
            m_services.m_pHost->OpenFeature(g_Settings.LC_BUY_QYTZTOID, 1);
        else
            ClearProductFields();
        return;
    }
    // Market 1 stands unless the window is Shenzhen and the broker is 47 or 78, which use 0, or
    // 81, which uses field 125 of the chosen row.
    int market = 1;
    if (m_bShenzhen && (broker == 47 || broker == 78)) market = 0;
    if (m_bShenzhen && broker == 81) {
        CCachedAnswer list(m_services.m_pHost, ProductListKey());
        if (!list) return;
        SeekRow(*list, static_cast<int>(m_cmbProduct.GetItemData(line)));
        market = ReadFieldInt(*list, 125, kMarketSize);
    }
    // Broker 32's contracts check with the row's own text; the order then carries none.
    CString checkText = IsContractCode() ? m_strCheckParam : CString();
    bool checked = false;
    const int sdxFunction = GetSdxFunctionId(m_services.m_pHost, code);
    // Function ids 0 and 1 skip the check; checked then stays false and the text is emptied below.
    if (sdxFunction != 0 && sdxFunction != 1) {
        CString channel;
        channel.Format("PC.%s", static_cast<const char*>(code));
        const int result = CheckAppropriateness(
            m_services.m_pGui, GetAddin(), m_services.m_pHost, m_hWnd, productCode, "", "", market,
            holder, "SDX.CHECK_RISK_PRODUCTCODE,", channel, broker, checkText, "");
        if (AppropriatenessStops(result)) return;
        checked = true;
    }
    // Text is left for the order only when a check ran and the feature is not broker 32's contract
    // code.
    if (!checked || IsContractCode()) checkText.Empty();
    if (m_road.Show(text, {0, kConfirmCaption, kConfirmFlags}) != IDOK) {
        m_edtAmount.SetFocus();
        return;
    }
    m_road.Send(OrderRequest(market, holder, productCode, checkText), kOrderFunction);
    // Set only once the request is out: from here m_bOrdering stays on until the answer arrives.
    attempt.sent = true;
}

// The first check that fails shows its message and ends the run, so the order of the checks
// decides which message the user sees. The amount is parsed twice: 1000.5 is 1000.5 as amount and
// 1000 as quantity.
bool CDlg_LC_BUY::PassesOrderChecks(const CString& productCode) {
    const int broker = g_nQSID;
    const double amount = std::atof(m_strAmount);
    const int quantity = std::atoi(m_strAmount);
    if (productCode.IsEmpty()) {
        RefuseOrder(Res(30018), IDC_BUY_PRODUCT);
        return false;
    }
    // Broker 45 takes its minimum from the settings; the detail answer does not fill
    // m_strMinAmount for it, and the general minimum check below leaves it out.
    if (broker == 45 && quantity < g_Settings.nLCBUYZXMRJEGY) {
        RefuseOrder(Res(30019), IDC_BUY_AMOUNT);
        return false;
    }
    // An empty minimum parses as 0 and so refuses no positive amount.
    if (amount < std::atoi(m_strMinAmount) && !BrokerIn({28, 103, 45})) {
        RefuseOrder(Res(BrokerIn({27, 18, 24, 53}) ? 30019 : 10017), IDC_BUY_AMOUNT);
        return false;
    }
    if (broker == 45 && quantity <= 0) {
        RefuseOrder(Res(30020), IDC_BUY_AMOUNT);
        return false;
    }
    // Empty text or text without a number parses as 0 and is caught here as well.
    if (broker != 45 && amount <= 0.0001) {
        RefuseOrder(Res(BrokerIn({27, 7, 18, 53}) ? 30020 : 30021), IDC_BUY_AMOUNT);
        return false;
    }
    const COleDateTime now = COleDateTime::GetCurrentTime();
    if (BrokerIn({32, 84}) && WholeDays(now, EndDate()) >= kLongestRenewal) {
        RefuseOrder(Res(30118), 0);
        return false;
    }
    // Broker 12 counts from the product's due date, not from today. With a due date of 20240101,
    // an end of 20241231 is 365 days on and passes, while 20250101 is 366 and is refused.
    if (broker == 12 && m_bRenew && g_Settings.bHaveZQ && g_Settings.bHaveZQZZRQ) {
        if (WholeDays(YmdDate(m_strDueDate), EndDate()) > kLongestRenewal) {
            RefuseOrder(Res(30119), 0, false);
            return false;
        }
        // This is a question, not a refusal: OK lets the order go on, and any other answer ends
        // it.
        if (WholeDays(now, EndDate()) == 0 &&
            ShowBoxText(m_services.m_pGui, nullptr, Res(30120),
                        {0, kPromptCaption, MB_OKCANCEL | MB_ICONINFORMATION}) != IDOK)
            return false;
    }
    if (broker == 52 && quantity % 1000 != 0) {
        RefuseOrder("买入申报金额必须是1000元的整数倍", 0, false);
        return false;
    }
    return true;
}

// Without the account setting a Shanghai window orders under the main holder. Otherwise the
// account combo decides, and with nothing chosen there the code is empty.
CString CDlg_LC_BUY::OrderHolderCode() {
    if (!g_Settings.bHaveGDDM && !m_bShenzhen) return g_szMainHolderSH;
    const HolderAccount* chosen = ChosenHolder(m_cmbAccount, m_accounts.records, m_accounts.count);
    return chosen ? CString(chosen->szCode) : CString();
}

// The brokers' confirmations: which format, with which of the order's values.
CString CDlg_LC_BUY::ConfirmationText(const CString& holder, const CString& productCode) const {
    // Borrowed pointers into the strings, which stay unchanged during the call. Format takes
    // variable arguments and needs plain pointers for its %s.
    const char *h = holder, *code = productCode, *name = m_strProductName;
    const char *amount = m_strAmount, *unit = m_strTradeUnit, *yield = m_strYield;
    const char *early = m_strEarlyYield, *variety = m_strVarietyCode;
    CString text;
    switch (g_nQSID) {
        case 27:
            text.Format(
                "股东代码:%s\r\n产品代码:%s\r\n证券代码:%s %s\r\n委托数量:%s\r\n每手数量:%"
                "s\r\n年收益率:%s\r\n\r\n您确定吗?",
                h, code, variety, name, amount, unit, yield);
            break;
        case 18:
        case 53:
            text.Format(Str(Res(30004)), h, code, name, amount, unit, yield);
            break;
        case 7:
            // The amount is multiplied by 100, so 10 is shown as 1000, and both numbers go in as
            // double. The resource's format must have matching floating-point places, since Format
            // cannot check its arguments.
            text.Format(Str(Res(30023)), h, code, name, amount, std::atof(amount) * 100,
                        std::atof(yield));
            break;
        case 22:
            text.Format(Str(Res(30071)), h, code, name, std::atof(amount) * 100, yield, early);
            break;
        case 45:
            text.Format(Str(Res(30124)), h, variety, name, amount, yield, early);
            break;
        case 75:
            text.Format(
                "股东代码:%s\r\n产品代码:%s\r\n产品名称:%s\r\n委托金额:%s\r\n交易单位:%"
                "s\r\n到期年收益率:%s\r\n提前终止年收益率:%s\r\n\r\n您确定吗?",
                h, code, name, amount, unit, yield, early);
            break;
        default: {
            // The formats with every value in the same order.
            UINT format = 10020;
            // Each test names different brokers, so at most one replaces the general format 10020.
            // A format added here must take the seven texts in the same order.
            if (g_nQSID == 32) format = 30507;
            if (BrokerIn({24, 21, 77})) format = 30070;
            if (g_nQSID == 16) format = 30024;
            if (g_nQSID == 1) format = 30025;
            text.Format(Str(Res(format)), h, code, name, amount, unit, yield, early);
        }
    }
    return text;
}

// Writes the common fields first, then those of the broker, the settings and the exchange, some of
// which set the same field again; keep that order. It also changes the window: for broker 39 it
// saves the order for ResendOrder.
CFeatureRequest CDlg_LC_BUY::OrderRequest(int market, const CString& holder,
                                          const CString& productCode, const CString& checkText) {
    const int broker = g_nQSID;
    const CString code = FeatureCode();
    const SettingsBlock& s = g_Settings;
    CFeatureRequest order(kOrderFunction);
    order.Text(125, IntText(market)).Text(123, holder).Text(115, "0").Text(391, productCode);
    order.Text(144, m_strAmount);
    if (broker == 51) order.Text(1227, m_strRowParam);
    if (broker == 140) order.Text(1227, m_strDetailParam);
    if (broker == 45 && code == kShanghaiCode) order.Text(448, m_strVarietyCode);
    // The amount goes out in hundreds, so 3000 is sent as 30. PassesOrderChecks has already
    // refused anything but multiples of 1000, so the division loses nothing.
    if (broker == 52) order.Text(144, IntText(std::atoi(m_strAmount) / 100));
    // These brokers order under the market and code of the account chosen in the combo. With none
    // chosen, the values set above stay.
    if (BrokerIn({75, 102, 12, 85, 92, 42, 51, 76}))
        if (const HolderAccount* chosen =
                ChosenHolder(m_cmbAccount, m_accounts.records, m_accounts.count))
            order.Text(125, IntText(chosen->nMarket)).Text(123, chosen->szCode);
    if (s.bHaveZQ || broker == 1) {
        const CString renew = m_bRenew ? "1" : "0";
        order.Text(665, renew);
        CString endDate;
        if ((s.bHaveZQZZRQ || broker == 1) && m_bRenew) {
            endDate = broker == 81 ? m_strRenewEndText : FormatYmd(EndDate());
            order.Text(127, endDate);
        }
        // Broker 77 gets the end date even when renewal is not ticked, unlike the case above.
        if (s.bHaveZQZZRQ && broker == 77) {
            endDate = FormatYmd(EndDate());
            order.Text(127, endDate);
        }
        // The values are copied because the resend must repeat what was first sent, whatever the
        // form holds by then. Step 1 marks the order as waiting for its confirmation, which
        // OnOrderAnswer tests.
        if (broker == 39) {
            order.Text(1223, "1");
            m_strOrderStep = "1";
            CopyInto(m_savedOrder.market, sizeof m_savedOrder.market, "1");
            CopyInto(m_savedOrder.holder, sizeof m_savedOrder.holder, holder);
            CopyInto(m_savedOrder.business, sizeof m_savedOrder.business, "0");
            CopyInto(m_savedOrder.product, sizeof m_savedOrder.product, productCode);
            CopyInto(m_savedOrder.amount, sizeof m_savedOrder.amount, m_strAmount);
            CopyInto(m_savedOrder.renew, sizeof m_savedOrder.renew, renew);
            CopyInto(m_savedOrder.endDate, sizeof m_savedOrder.endDate, endDate);
        }
        if (broker == 42) {
            CWnd* picker = GetDlgItem(IDC_BUY_END_DATE);
            // A hidden picker or an unticked renewal sends an empty end date. Endless renewal then
            // sets 665 to 1 and the date to 0, so it has to come last.
            if (!picker || !picker->IsWindowVisible() || !m_bRenew) order.Text(127, "");
            if (m_bEndlessRenew) order.Text(665, "1").Text(127, "0");
        }
        order.Text(1284, checkText);
    }
    if (broker == 52 && !s.bHaveZQ) {
        order.Text(665, m_strRenewable);
        if (std::atoi(m_strRenewable) == 1) order.Text(127, "20991231");
    }
    // The two check boxes form one value: both give 3, same term alone 1, one day alone 2, neither
    // an empty text.
    if (broker == 22) {
        const char* choice = "";
        if (m_bRenewSameTerm && m_bRenewOneDay)
            choice = "3";
        else if (m_bRenewSameTerm)
            choice = "1";
        else if (m_bRenewOneDay)
            choice = "2";
        order.Text(665, choice).Text(1227, m_strRowParam);
    }
    if (m_bShenzhen) {
        if (BrokerIn({85, 92, 78})) order.Int(665, m_bRenewBox);
        order.Text(1227, m_strSzParam).Text(113, "1");
    }
    // Unticked gives 0 for both brokers; ticked gives 1 for broker 83 and 2 for broker 32.
    if (code == kShenzhenCode && BrokerIn({32, 83}))
        order.Text(665, !m_bRenew ? "0" : broker == 83 ? "1" : "2");
    if (code == kShanghaiCode && broker == 27) order.Text(1195, m_strTerm);
    order.Channel(code);
    return order;
}

// OnJobAnswer has already cleared m_bOrdering when this runs. A failed order leaves the form as it
// is; an accepted one clears it and asks for the list again.
LRESULT CDlg_LC_BUY::OnOrderAnswer(IKxJob& job, LPARAM) {
    const int broker = g_nQSID;
    if (job.GetErrorCode() != 0) {
        CString text;
        text.Format(Str(Res(10015)), job.GetErrorText());
        text.Remove(' ');
        m_road.Show(text, kPrompt);
        return -1;
    }
    job.Rewind();
    job.NextRow();
    const int step = ReadFieldInt(job, 1223, kAnswerFieldSize);
    if (step == 1 && BrokerIn({32, 84, 70})) {
        m_road.Show(Res(30506), kPrompt);
        m_services.m_pHost->OpenFeature("BJHGXYQD_SZ", 1);
        return 1;
    }
    // Only the first send is treated this way. ResendOrder sets the step to 0, so the second
    // answer falls through to the ordinary result and cannot start another resend.
    if (broker == 39 && m_strOrderStep == "1" && (step == 1 || step == 2)) {
        const CString notice = ReadField(job, 149, kNoticeSize);
        const int answer = m_road.Show(notice, kAttention);
        if (step == 2) {
            if (answer == IDOK) m_services.m_pHost->OpenFeature(g_Settings.LC_BUY_QYTZTOID, 1);
        } else {
            ResendOrder();
        }
        return -1;
    }
    CString text;
    text.Format(Str(Res(broker == 4 ? 10016 : 30017)), Str(ReadField(job, 146, kAnswerFieldSize)));
    const CString message = ReadField(job, 149, kAnswerFieldSize);
    // The back end's own message, if there is one, replaces the text built around field 146.
    if (!message.IsEmpty()) text = message;
    m_road.Show(text, kPrompt);
    ClearProductFields();
    if (broker == 28 && g_Settings.bHaveZQ) {
        CFormEditor form(*this);
        form.Hide({IDC_BUY_AUTO_RENEW_LBL, IDC_BUY_RENEW});
        form.Enable({IDC_BUY_RENEW}, FALSE);
    }
    m_bRenew = 0;
    QueryProductList();
    return 0;
}

// Builds the request from m_savedOrder, not from the form, and sends 1223 as 0 where the first
// send had 1.
void CDlg_LC_BUY::ResendOrder() {
    const SavedOrder& saved = m_savedOrder;
    CFeatureRequest order(kOrderFunction);
    order.Text(125, saved.market)
        .Text(123, saved.holder)
        .Text(115, saved.business)
        .Text(391, saved.product)
        .Text(144, saved.amount);
    if (g_Settings.bHaveZQ) order.Text(665, saved.renew);
    if (g_Settings.bHaveZQZZRQ && m_bRenew) order.Text(127, saved.endDate);
    m_strOrderStep = "0";
    order.Text(1223, "0");
    if (m_bShenzhen) order.Text(113, "1");
    m_road.Send(order, kOrderFunction);
    // OnJobAnswer cleared the flag for the first answer, so it is set again to block a new order
    // until the second one arrives.
    m_bOrdering = 1;
}

void CDlg_LC_BUY::ShowContractDocument(bool fromOrder) {
    // From an order the code is the combo's chosen text, and with no line chosen nothing is shown;
    // otherwise the stored contract code is used.
    CString contractCode = m_strContractCode;
    if (fromOrder && ChosenProduct(contractCode) < 0) return;
    const CString code = FeatureCode();
    ::ShowContractDocument(m_road, {m_strContractParam, contractCode, code, true});
}
