// The buy window's products: the list the back end offers (shown by the host's list and
// mirrored in the product combo), the detail of the chosen product that fills the form, and
// what activation, refresh and a change of user do to them.
#include <cstdlib>

#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/quoted_repo_trading/lc_buy.h"
#include "features/quoted_repo_trading/lc_buy_codes.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

using namespace lc_buy;

namespace {

constexpr const char* kListKeyFormat = "ZRB_ID_FUNC_REQ_HZHGCPDMCX%d";
constexpr int kFieldSize = 32;        // list rows and the detail request
constexpr int kDetailFieldSize = 64;  // the detail answer
constexpr int kNoticeSize = 1024;
constexpr int kRowTextSize = 200;  // broker 45's row values
constexpr int kCheckParamSize = 512;
constexpr int kAddressSize = 256;

constexpr UINT kNoRight = 30136;  // "您没有开通相关权限，请先签署协议再做委托。..."
constexpr UINT kOneDayTerm = 30117;  // "1天期"
constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

// The cached list is cached first, the list's filter lifted, then the rows shown.
constexpr ListAnswerPolicy kProductListPolicy = {0, true, true, FALSE};

// The form's value fields, repainted once a detail fills them or the form is cleared.
constexpr std::initializer_list<int> kDetailValues = {
    IDC_BUY_NAME,       IDC_BUY_AVAILABLE, IDC_BUY_MIN,           IDC_BUY_UNIT,
    IDC_BUY_TERM,       IDC_BUY_YIELD,     IDC_BUY_EARLY,         IDC_BUY_MAX_QTY,
    IDC_BUY_APPROX_QTY, IDC_BUY_VARIETY,   IDC_BUY_END_DATE_TEXT, IDC_BUY_QUOTA,
    IDC_BUY_MAX_AMOUNT};
constexpr std::initializer_list<int> kClearedValues = {
    IDC_BUY_NAME,         IDC_BUY_AVAILABLE,    IDC_BUY_MIN,        IDC_BUY_UNIT,
    IDC_BUY_TERM,         IDC_BUY_YIELD,        IDC_BUY_EARLY,      IDC_BUY_MAX_QTY,
    IDC_BUY_APPROX_QTY,   IDC_BUY_QUANTITY,     IDC_BUY_RENEW_FLAG, IDC_BUY_VARIETY,
    IDC_BUY_ROLL_PERIODS, IDC_BUY_END_DATE_TEXT};

// The window's broker is one of those listed.
bool BrokerIn(std::initializer_list<int> brokers) {
    return lc_buy::BrokerIn(g_nQSID, brokers);
}

bool IsWeekend(const COleDateTime& day) {
    const int weekday = day.GetDayOfWeek();  // 1 = Sunday
    return weekday == 1 || weekday == 7;
}

// The time of day is kept: at 15:00, one day on is 15:00 tomorrow.
COleDateTime DaysFromToday(int days) {
    return COleDateTime::GetCurrentTime() + COleDateTimeSpan(days, 0, 0, 0);
}

// The next working day's stand-in: 3 days on from a weekend day, else 1.
COleDateTime NextDayFromToday() {
    return DaysFromToday(IsWeekend(COleDateTime::GetCurrentTime()) ? 3 : 1);
}

}  // namespace

// Maps each function number to the method that takes its answer; the four list functions share
// one. A new row also needs the array size changed here and in the class.
const CFeatureRoad::Route<CDlg_LC_BUY> CDlg_LC_BUY::s_routes[6] = {
    {2008, &CDlg_LC_BUY::OnProductListAnswer},
    {2050, &CDlg_LC_BUY::OnProductListAnswer},
    {2076, &CDlg_LC_BUY::OnProductListAnswer},
    {2294, &CDlg_LC_BUY::OnProductListAnswer},
    {kDetailFunction, &CDlg_LC_BUY::OnProductDetailAnswer},
    {kOrderFunction, &CDlg_LC_BUY::OnOrderAnswer},
};

bool CDlg_LC_BUY::IsContractCode() const {
    return g_nQSID == 32 && FeatureCode() == kContractCode;
}

// Returns the combo's line, or -1 with productCode left as the caller had it. Callers must test
// the line before they use the code.
int CDlg_LC_BUY::ChosenProduct(CString& productCode) const {
    const int line = m_cmbProduct.GetCurSel();
    if (line >= 0) m_cmbProduct.GetLBText(line, productCode);
    return line;
}

// One key serves for storing the list and for reading it back, so the two always match. It carries
// 2294 for contract codes and 2008 otherwise, whichever function fetched the list.
CString CDlg_LC_BUY::ProductListKey() const {
    CString key;
    key.Format(kListKeyFormat, IsContractCode() ? 2294 : 2008);
    return key;
}

// The fields the combo's texts are taken from. Broker 45 in Shanghai shows 448 there, so what
// ChosenProduct returns is not the 391 code, and the callers that need that code read it from the
// cached row.
ProductCodeFields CDlg_LC_BUY::ComboCodeFields() const {
    if (g_nQSID == 45 && FeatureCode() == kShanghaiCode) return {{448}};
    if (IsContractCode()) return {{251}};
    return {{391, 140, 510}};
}

// Used to find the combo line for a row chosen in the list. For contract codes it differs from the
// combo's own fields: 251 comes after the three general ones.
ProductCodeFields CDlg_LC_BUY::ChosenRowCodeFields() const {
    if (g_nQSID == 45 && FeatureCode() == kShanghaiCode) return {{448}};
    if (IsContractCode()) return {{391, 140, 510, 251}};
    return {{391, 140, 510}};
}

// Field 125 is preferred and field 100 stands in when it is empty.
CString CDlg_LC_BUY::RowAccountType(IKxJob& row) {
    CString type = ReadField(row, 125, kFieldSize);
    return type.IsEmpty() ? ReadField(row, 100, kFieldSize) : type;
}

void CDlg_LC_BUY::SelectAccountOfMarket(int market) {
    SelectHolderOfMarket(m_cmbAccount, m_accounts.records, m_accounts.count, market);
}

void CDlg_LC_BUY::RepaintItems(std::initializer_list<int> ids) {
    for (int id : ids) InvalidateDlgItem(this, id);
}

// A date that is not valid, such as one built from unusable digits, is dropped and the picker
// keeps its value.
void CDlg_LC_BUY::SetEndDate(const COleDateTime& date) {
    if (date.GetStatus() == COleDateTime::valid) m_dtpEndDate.SetTime(date);
}

// --- the product list -----------------------------------------------------------------------

void CDlg_LC_BUY::QueryProductList() {
    // The list function depends on the feature code, the exchange and the broker; its number also
    // serves as the id under which the answer is routed.
    const CString code = FeatureCode();
    const int function = ProductListFunction(code, m_bShenzhen != 0, g_nQSID);
    m_road.Send(CFeatureRequest(function).Channel(code), function);
}

LRESULT CDlg_LC_BUY::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    // Whatever the order's answer says, even when its job is gone, the order is over (broker
    // 39's resend starts another).
    if (lParam == kOrderFunction) m_bOrdering = 0;
    // The dispatch comes after the flag is cleared because ResendOrder, called from within it,
    // sets the flag again; the other way round that order would lose its lock.
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlg_LC_BUY::OnProductListAnswer(IKxJob& job, LPARAM) {
    ListAnswerPolicy policy = kProductListPolicy;
    // A change to the local copy of the policy, so the shared constant stays the same for other
    // windows and answers.
    if (g_nQSID == 27 && FeatureCode() == kShanghaiCode) {
        policy.optionField = 1195;
        policy.option = 2;
    }
    if (!ShowListAnswer(m_wndList.m_hWnd, m_services.m_pHost, job, ProductListKey(), policy))
        return -1;
    // The combo is filled from the same answer as the list and only when the list took it, so a
    // failed answer leaves the old products in place.
    FillProductCombo(m_cmbProduct, job, ComboCodeFields());
    UpdateData(FALSE);
    return 0;
}

// --- choosing a product ---------------------------------------------------------------------

void CDlg_LC_BUY::OnSelchangeProduct() {
    // Takes over the typed amount and the check boxes before the chosen row changes other members;
    // the UpdateData(FALSE) further on would otherwise write old values over them.
    UpdateData(TRUE);
    CString productCode;
    const int line = ChosenProduct(productCode);
    if (line < 0) return;
    const int broker = g_nQSID;
    const bool shanghai45 = broker == 45 && FeatureCode() == kShanghaiCode;
    // Only these cases need values from the list's own row; the others go on with the combo's text
    // alone.
    if (BrokerIn({102, 12, 42, 75}) || shanghai45 || IsContractCode()) {
        CCachedAnswer list(m_services.m_pHost, ProductListKey());
        if (!list) return;
        // The empty line names no row: nothing of a row to take.
        if (SeekRow(*list, static_cast<int>(m_cmbProduct.GetItemData(line)))) {
            if (BrokerIn({102, 12, 42, 75}))
                SelectAccountOfMarket(std::atoi(RowAccountType(*list)));
            if (shanghai45) {
                // At this point productCode still holds the combo's text, field 448. It is saved
                // first, then replaced by the 391 code, which the detail request needs.
                m_strVarietyCode = productCode;
                m_strKeyName = ReadField(*list, 392, kRowTextSize);
                m_strKeyYield = ReadField(*list, 1184, kRowTextSize);
                m_strEarlyYield = ReadField(*list, 1198, kRowTextSize);
                m_strKeyParam = ReadField(*list, 1227, kRowTextSize);
                productCode = ReadField(*list, 391, kRowTextSize);
                UpdateData(FALSE);
            }
            if (IsContractCode()) m_strCheckParam = ReadField(*list, 250, kCheckParamSize);
        }
    }
    // The empty line, or a row without a code, empties the form and sends no request.
    if (productCode.IsEmpty()) {
        ClearProductFields();
        return;
    }
    if (broker == 22) {
        m_strRowParam.Empty();
        // The renewal notice is dropped only when another product is chosen; choosing the same one
        // again keeps it.
        if (productCode != m_strLastProduct) {
            m_strRenewNotice.Empty();
            m_strLastProduct = productCode;
        }
    }
    QueryProductDetail(productCode);
}

// Joins the product code, the holder and values of the cached list row into the detail request.
// Without a cached list nothing is sent and the form stays as it was.
void CDlg_LC_BUY::QueryProductDetail(const CString& productCode) {
    const CString code = FeatureCode();
    const int broker = g_nQSID;
    CFeatureRequest request(kDetailFunction);
    request.Text(391, productCode).Text(123, g_szMainHolderSH);
    // A Shenzhen window sets the holder again with its own main account, so this must follow the
    // general line above.
    if (m_bShenzhen) request.Text(123, g_szMainHolderSZ);
    CCachedAnswer list(m_services.m_pHost, ProductListKey());
    if (!list) return;
    SeekRow(*list, m_cmbProduct.GetCurSel());
    m_strRowParam = ReadField(*list, 1227, kFieldSize);
    request.Text(1227, m_strRowParam);
    // The market normally comes from field 100 of the row; only broker 81 in Shenzhen reads 125.
    request.Text(125, ReadField(*list, m_bShenzhen && broker == 81 ? 125 : 100, kFieldSize));
    if (m_bShenzhen) request.Text(113, "1");
    if (BrokerIn({102, 12, 42, 51, 15, 45}) && code.CompareNoCase(kShanghaiCode) == 0) {
        const CString type = RowAccountType(*list);
        request.Text(125, type);
        const HolderAccount* chosen =
            ChosenHolder(m_cmbAccount, m_accounts.records, m_accounts.count);
        // If the selected account is of another market than the row, the combo is moved to a
        // matching one and read again, so that the holder sent fits the market sent.
        if (chosen && chosen->nMarket != std::atoi(type)) {
            SelectAccountOfMarket(std::atoi(type));
            chosen = ChosenHolder(m_cmbAccount, m_accounts.records, m_accounts.count);
        }
        if (chosen) request.Text(123, chosen->szCode);
    }
    if (broker == 45 && code == kShanghaiCode) {
        CString joined;
        joined.Format("%s@%s@%s", static_cast<const char*>(m_strKeyYield),
                      static_cast<const char*>(m_strEarlyYield),
                      static_cast<const char*>(m_strKeyParam));
        request.Text(448, m_strVarietyCode).Text(1217, m_strKeyName).Text(1227, joined);
    }
    request.Channel(code);
    // Recording the request as the latest lets OnProductDetailAnswer tell its answer from those to
    // earlier choices.
    m_road.Send(request, kDetailFunction, {.latest = &m_detailRequest});
}

// Fills the members from the answer, lets the brokers' exceptions change them, then writes them
// all to the form at once. The exceptions depend on this order, since several undo what
// ApplyRenewal has just set.
LRESULT CDlg_LC_BUY::OnProductDetailAnswer(IKxJob& job, LPARAM) {
    // An answer to an earlier choice, or to a form cleared since, would fill this one's
    // values from another product.
    if (!m_detailRequest.Takes(job)) return 0;
    const int broker = g_nQSID;
    const CString code = FeatureCode();
    if (job.GetErrorCode() != 0) {
        // Only these brokers show the error text; for the others the choice ends quietly with the
        // form as it was.
        if (BrokerIn({12, 3, 52})) m_road.Show(job.GetErrorText(), kPrompt);
        if (broker == 52) ClearProductFields();
        return -1;
    }
    job.Rewind();
    job.NextRow();
    m_strSzParam = ReadField(job, 118, kDetailFieldSize);
    // Kept in a member because OnOrder tests it again later; ClearProductFields resets it to -1.
    m_nNoticeFlag = ReadFieldInt(job, 1223, kDetailFieldSize);
    if (m_nNoticeFlag == 1) {
        m_strNoticeText = ReadField(job, 149, kNoticeSize);
        // With the setting at 0 the notice is shown now and the form is not filled. Otherwise the
        // text is kept, the form is filled as usual and OnOrder shows the notice.
        if (g_Settings.LC_BUY_TSTSXXFS == 0) {
            if (m_strNoticeText.IsEmpty()) m_strNoticeText = GetResString(nullptr, kNoRight);
            // 1 is IDOK. Any other answer drops the chosen product.
            if (m_road.Show(m_strNoticeText, kPrompt) == 1) {
                const bool agreementSZ = m_bShenzhen && broker == 47;
                m_services.m_pHost->OpenFeature(
                    agreementSZ ? "BJHGWQ_SZ" : g_Settings.LC_BUY_QYTZTOID, 1);
            } else {
                ClearProductFields();
            }
            return 0;
        }
    }
    // Field 142 stands in when 1199 is empty.
    m_strDueDate = ReadField(job, 1199, kDetailFieldSize);
    if (m_strDueDate.IsEmpty()) m_strDueDate = ReadField(job, 142, kDetailFieldSize);
    m_strDetailParam = ReadField(job, 1227, kDetailFieldSize);
    const CString renewal = ReadField(job, 665, kDetailFieldSize);
    if (broker == 52) {
        m_strRenewable = renewal;
        m_strRenewable.Trim();
    }
    const int renewable = std::atoi(renewal);
    // Must run before the broker cases below, which correct the tick it sets.
    ApplyRenewal(job, renewable);
    if (broker == 22) {
        m_strRenewNotice = ReadField(job, 149, kDetailFieldSize);
        // Broker 22 has its own two check boxes, and the table in ApplyRenewal leaves its controls
        // alone. The text is compared exactly: 1 ticks the same term, 2 one day, anything else
        // neither.
        m_bRenewSameTerm = renewal == "1";
        m_bRenewOneDay = renewal == "2";
    }
    if (broker == 102 && renewable >= 0 && renewable <= 3) {
        // 0 and 2 do not renew, 1 and 3 do; the user may change it from 2 on.
        m_bRenew = renewable % 2;
        CFormEditor(*this).Enable({IDC_BUY_RENEW}, renewable >= 2);
    }
    if (broker == 12) m_bRenew = 0;
    if (broker == 27) m_strVarietyCode = ReadField(job, 140, kDetailFieldSize);

    // Pairs each field with its size and the member it fills; a further plain value needs only
    // another row.
    const RowMember<CDlg_LC_BUY> kValues[] = {
        {392, kDetailFieldSize, &CDlg_LC_BUY::m_strProductName},
        {301, kDetailFieldSize, &CDlg_LC_BUY::m_strAvailable},
        {133, kDetailFieldSize, &CDlg_LC_BUY::m_strTradeUnit},
        {1195, kDetailFieldSize, &CDlg_LC_BUY::m_strTerm},
        {1184, kDetailFieldSize, &CDlg_LC_BUY::m_strYield},
        {1198, kDetailFieldSize, &CDlg_LC_BUY::m_strEarlyYield},
        {211, kDetailFieldSize, &CDlg_LC_BUY::m_strMaxQty},
    };
    ReadRowInto(job, *this, kValues);
    // Reads m_strAvailable, so it has to follow ReadRowInto. The division drops the rest: 12345
    // gives 123.
    if (broker == 22) m_strApproxQty.Format("%d", std::atoi(m_strAvailable) / 100);
    // Brokers 45 and 103 keep the minimum they already have.
    if (broker != 45 && broker != 103) m_strMinAmount = ReadField(job, 419, kDetailFieldSize);
    if (broker == 22) m_strRowParam = ReadField(job, 1227, kDetailFieldSize);

    CFormEditor form(*this);
    if (broker == 42 && g_Settings.bHaveZQ) {
        const CtrlIds renewalRow = {IDC_BUY_RENEW, IDC_BUY_END_DATE_LBL, IDC_BUY_END_DATE,
                                    IDC_BUY_RENEW_LBL, IDC_BUY_ENDLESS_RENEW};
        // The row of renewal controls appears only when renewal is offered. Even then the box
        // starts unticked with the date locked, which undoes the tick from ApplyRenewal.
        if (renewable == 1) {
            form.Show(renewalRow);
            form.Enable({IDC_BUY_RENEW}, TRUE);
            form.Enable({IDC_BUY_END_DATE}, FALSE);
        } else {
            form.Hide(renewalRow);
            form.Enable({IDC_BUY_RENEW, IDC_BUY_END_DATE}, FALSE);
        }
        m_bRenew = 0;
    }
    if (broker == 45) {
        m_strAmount.Empty();
    } else {
        // Raises the amount to the minimum but never lowers it: with a minimum of 1000, 500
        // becomes 1000 and 5000 stays.
        if (broker != 16 && std::atof(m_strMinAmount) > std::atof(m_strAmount))
            m_strAmount = m_strMinAmount;
        // Broker 24 starts from the maximum quantity, whatever the line above has set.
        if (broker == 24) m_strAmount = m_strMaxQty;
    }
    // While renewal is ticked, the picker starts at the product's due date. 20240315 splits into
    // 2024, 3 and 15, and SetEndDate ignores a result that is no valid date.
    if ((broker == 27 || broker == 53) && m_bRenew && g_Settings.bHaveZQ &&
        g_Settings.bHaveZQZZRQ) {
        const long due = std::atol(m_strDueDate);
        SetEndDate(COleDateTime(due / 10000, due % 10000 / 100, due % 100, 0, 0, 0));
    }
    if (broker == 32 && code == kShenzhenCode) {
        // Field 234 has the last word for broker 32 in Shenzhen: 0 locks and unticks renewal, 1
        // frees the box. Other values keep what ApplyRenewal decided.
        const int renewOffered = ReadFieldInt(job, 234, kDetailFieldSize);
        if (renewOffered == 0) {
            form.Enable({IDC_BUY_RENEW}, FALSE);
            m_bRenew = 0;
        } else if (renewOffered == 1) {
            form.Enable({IDC_BUY_RENEW}, TRUE);
        }
    }
    if (IsContractCode()) {
        m_strMaxBuyAmount = ReadField(job, 432, kDetailFieldSize);
        m_strDailyQuota = ReadField(job, 1197, kDetailFieldSize);
    }
    if (broker == 3 && code == kShanghaiCode) m_bRenew = 0;

    // Writes all members to the controls, so every change to a member above must be done by now.
    // What broker 52 derives below needs its own update.
    UpdateData(FALSE);
    RepaintItems(kDetailValues);
    m_edtAmount.SetFocus();
    if (broker == 52) {
        UpdateData(TRUE);
        // The quantity is the amount in hundreds, 3000 giving 30, the same figure OrderRequest
        // sends.
        m_strQuantity.Format("%d", std::atoi(m_strAmount) / 100);
        // An empty renewal field parses as 0 and is shown like a product that cannot be renewed.
        switch (std::atoi(m_strRenewable)) {
            case 0:
                m_strRenewFlag = "不能续做";
                break;
            case 1:
                m_strRenewFlag = "可以续做";
                break;
            default:
                m_strRenewFlag.Empty();
        }
        UpdateData(FALSE);
        RepaintItems({IDC_BUY_QUANTITY, IDC_BUY_RENEW_FLAG});
    }
    return 0;
}

// The renewal controls by field 665 of the detail: a table of the brokers that differ from the
// common way (RenewalOffered, RenewalRefused); null leaves everything as it is.
void CDlg_LC_BUY::ApplyRenewal(IKxJob& row, int renewable) {
    using Step = void (*)(CDlg_LC_BUY&, IKxJob&);
    // One row covers one or two brokers. A row that names one broker leaves the second at 0
    // through its initializer.
    struct RenewalRow {
        int brokers[2];  // a second broker or 0
        Step offered;    // field 665 is 1
        Step refused;    // any other value
    };
    static const Step kOffered = [](CDlg_LC_BUY& w, IKxJob&) { w.RenewalOffered(); };
    static const Step kRefused = [](CDlg_LC_BUY& w, IKxJob&) { w.RenewalRefused(); };
    // Static so that the steps below can call it without capturing it; a lambda with a capture
    // would not convert to the plain function pointer Step.
    static const auto renewCheck = [](CDlg_LC_BUY& w, bool shown, bool enabled, int renew) {
        CFormEditor form(w);
        if (shown)
            form.Show({IDC_BUY_AUTO_RENEW_LBL, IDC_BUY_RENEW});
        else
            form.Hide({IDC_BUY_AUTO_RENEW_LBL, IDC_BUY_RENEW});
        form.Enable({IDC_BUY_RENEW}, enabled);
        w.m_bRenew = renew;
    };
    static const RenewalRow kRows[] = {
        {{28},
         [](CDlg_LC_BUY& w, IKxJob& job) {
             // The name is read from the answer itself because m_strProductName is filled only
             // after ApplyRenewal. Renewal is offered only for a name containing the one-day term,
             // and only when the setting allows it.
             const bool oneDay =
                 ReadField(job, 392, kDetailFieldSize).Find(GetResString(nullptr, kOneDayTerm)) >=
                 0;
             const bool renews = oneDay && g_Settings.bHaveZQ;
             renewCheck(w, renews, renews, renews ? 1 : 0);
         },
         [](CDlg_LC_BUY& w, IKxJob&) { renewCheck(w, false, false, 0); }},
        {{22}, nullptr, nullptr},
        {{103},
         [](CDlg_LC_BUY& w, IKxJob&) {
             w.m_bRenew = 1;
             CFormEditor(w).Enable({IDC_BUY_RENEW}, FALSE);
         },
         [](CDlg_LC_BUY& w, IKxJob&) {
             w.m_bRenew = 0;
             CFormEditor(w).Enable({IDC_BUY_RENEW}, TRUE);
         }},
        {{24},
         kOffered,
         [](CDlg_LC_BUY& w, IKxJob&) {
             w.m_bRenew = 0;
             CFormEditor(w).Enable({IDC_BUY_RENEW}, TRUE);
         }},
        {{27, 53},
         [](CDlg_LC_BUY& w, IKxJob&) {
             w.m_bRenew = 1;
             CFormEditor(w).Enable({IDC_BUY_RENEW, IDC_BUY_END_DATE}, TRUE);
         },
         kRefused},
    };
    for (const RenewalRow& r : kRows) {
        // The test for 0 keeps an unused second place from matching a broker number of 0.
        if (r.brokers[0] != g_nQSID && (r.brokers[1] == 0 || r.brokers[1] != g_nQSID)) continue;
        // Only 1 counts as offered; 0, larger values and an empty field all take the refused step.
        const Step step = renewable == 1 ? r.offered : r.refused;
        if (step) step(*this, row);
        return;
    }
    if (renewable == 1)
        RenewalOffered();
    else
        RenewalRefused();
}

// The common way: renewal and its end date are freed and, except for broker 37, ticked. The
// brokers' lines after that narrow it again, so they must stay below the general ones.
void CDlg_LC_BUY::RenewalOffered() {
    const int broker = g_nQSID;
    CFormEditor form(*this);
    // Broker 81 in Shenzhen has the end date typed as text, so the edit is freed in place of the
    // picker.
    const bool endDateTyped = broker == 81 && FeatureCode() == kShenzhenCode;
    form.Enable({IDC_BUY_RENEW, IDC_BUY_END_DATE_LBL}, TRUE);
    m_bRenew = broker == 37 ? 0 : 1;
    form.Enable({endDateTyped ? IDC_BUY_END_DATE_TEXT : IDC_BUY_END_DATE}, TRUE);
    if (broker == 1) form.Show({IDC_BUY_END_DATE_LBL, IDC_BUY_END_DATE, IDC_BUY_RENEW});
    if (broker == 39) {
        // The detail's field 1227 is taken as a number of days: 30 sets the date 30 days ahead,
        // while an empty, zero or negative value gives 365. The date is then locked.
        const int days = std::atoi(m_strDetailParam);
        SetEndDate(DaysFromToday(days > 0 ? days : 365));
        form.Enable({IDC_BUY_RENEW}, TRUE);
        form.Enable({IDC_BUY_END_DATE}, FALSE);
    }
    if (broker == 3 && g_Settings.bHaveZQ) {
        SetEndDate(NextDayFromToday());
        UpdateData(FALSE);
    }
}

// The counterpart of RenewalOffered: it locks and hides what that one frees and shows, so a change
// to one usually needs the same in the other.
void CDlg_LC_BUY::RenewalRefused() {
    const int broker = g_nQSID;
    CFormEditor form(*this);
    form.Enable({IDC_BUY_RENEW}, FALSE);
    if (broker == 81 && FeatureCode() == kShenzhenCode) {
        form.Enable({IDC_BUY_END_DATE_TEXT}, FALSE);
        // Emptied so that a date typed for an earlier product does not stay in the locked field.
        m_strRenewEndText.Empty();
    } else {
        form.Enable({IDC_BUY_END_DATE}, FALSE);
    }
    m_bRenew = 0;
    if (broker == 1) form.Hide({IDC_BUY_END_DATE_LBL, IDC_BUY_END_DATE, IDC_BUY_RENEW});
    if (broker == 39) SetEndDate(COleDateTime::GetCurrentTime());
}

// --- the list's notifications ---------------------------------------------------------------

LRESULT CDlg_LC_BUY::OnListRowChosen(WPARAM, LPARAM lParam) {
    // The row's values are read from the cached answer, not from the list window; without the
    // cache or the row the click has no effect.
    CCachedAnswer list(m_services.m_pHost, ProductListKey());
    if (!list) return 0;
    // The notification passes a pointer to text, from which the row number is taken.
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (!SeekRow(*list, row)) return 0;
    const int broker = g_nQSID;
    // Brings the combo to the clicked product first, because OnSelchangeProduct at the end works
    // from the combo's selection.
    SelectProductLine(m_cmbProduct, RowProductCode(*list, ChosenRowCodeFields()));
    // Back to the first account; the brokers below then move on to the one that fits the row's
    // market.
    if (g_Settings.bHaveGDDM || m_bShenzhen) m_cmbAccount.SetCurSel(0);
    if (broker == 51) m_cmbProduct.SetCurSel(row);
    if (BrokerIn({102, 12, 42, 51})) SelectAccountOfMarket(std::atoi(RowAccountType(*list)));
    if (broker == 51) {
        m_strVarietyCode = ReadField(*list, 448, kFieldSize);
        UpdateData(FALSE);
        RepaintItems({IDC_BUY_VARIETY});
    }
    if (broker == 32 && FeatureCode() == kShenzhenCode) {
        m_strRollPeriods = ReadField(*list, 250, kFieldSize);
        if (m_strRollPeriods.IsEmpty()) m_strRollPeriods = "--";
        UpdateData(FALSE);
        RepaintItems({IDC_BUY_ROLL_PERIODS});
    }
    if (IsContractCode()) m_strCheckParam = ReadField(*list, 250, kCheckParamSize);
    // Setting the combo's selection from code raises no selection message, so the handler is
    // called directly to fetch the detail.
    OnSelchangeProduct();
    return 0;
}

// Marking a row only looks up the address of its product information and leaves the form's product
// alone. The button is enabled only when the row has an address.
LRESULT CDlg_LC_BUY::OnListRowMarked(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (row == -1) return -1;
    CCachedAnswer list(m_services.m_pHost, ProductListKey());
    if (!list) return 0;
    SeekRow(*list, row);
    m_strProductInfoUrl = ReadField(*list, 1249, kAddressSize);
    CFormEditor(*this).Enable({IDC_BUY_PRODUCT_INFO}, !m_strProductInfoUrl.IsEmpty());
    m_bHasProductInfo = 1;
    return 0;
}

// --- clearing, activation, refresh ----------------------------------------------------------

void CDlg_LC_BUY::ClearProductFields() {
    // A detail still on its way belongs to the form being emptied.
    m_detailRequest.Forget();
    // A member that holds a value of one product belongs in this list; one left out would carry
    // over into the next choice.
    for (CString* text :
         {&m_strRowParam,    &m_strRenewable,     &m_strTradeUnit,    &m_strAvailable,
          &m_strApproxQty,   &m_strTerm,          &m_strYield,        &m_strEarlyYield,
          &m_strProductName, &m_strContractParam, &m_strContractCode, &m_strAmount,
          &m_strMaxQty,      &m_strDetailParam,   &m_strRenewNotice,  &m_strLastProduct,
          &m_strNoticeText,  &m_strQuantity,      &m_strRenewFlag,    &m_strVarietyCode,
          &m_strKeyName,     &m_strKeyYield,      &m_strKeyParam,     &m_strMaxBuyAmount,
          &m_strDailyQuota})
        text->Empty();
    const int broker = g_nQSID;
    // Broker 45 keeps its minimum, because the detail answer would not fill it again.
    if (broker != 45) m_strMinAmount.Empty();
    m_strRollPeriods = "--";
    // -1 differs from the value 1 that marks a notice, so an old notice cannot take the place of a
    // later order.
    m_nNoticeFlag = -1;
    SelectNoProduct(m_cmbProduct);

    CFormEditor form(*this);
    // Puts renewal and the end date back to each broker's starting state; brokers not named keep
    // both as they are.
    switch (broker) {
        case 39:
            m_bRenew = 0;
            SetEndDate(COleDateTime::GetCurrentTime());
            break;
        case 49:
            SetEndDate(NextDayFromToday());
            break;
        case 32:
        case 84:
        case 70:
        case 48:
            SetEndDate(DaysFromToday(365));
            break;
        case 52:
            m_bRenew = 0;
            SetEndDate(NextDayFromToday());
            form.Enable({IDC_BUY_RENEW, IDC_BUY_END_DATE}, FALSE);
            break;
        case 42:
            m_bRenew = 0;
            form.Enable({IDC_BUY_END_DATE}, FALSE);
            SetEndDate(DaysFromToday(1));
            break;
        case 81:
            m_bRenew = 0;
            form.Enable({IDC_BUY_END_DATE_TEXT}, FALSE);
            m_strRenewEndText.Empty();
            break;
    }
    // Comes after the switch so that the unticked renewal and the emptied texts reach the controls
    // together.
    UpdateData(FALSE);
    RepaintItems(kClearedValues);
    m_cmbProduct.SetFocus();
    if (g_Settings.bHaveGDDM || m_bShenzhen) m_cmbAccount.SetCurSel(0);
}

void CDlg_LC_BUY::ResetProductInfo() {
    m_strProductInfoUrl.Empty();
    m_bHasProductInfo = 0;
    CWnd* button = GetDlgItem(IDC_BUY_PRODUCT_INFO);
    // A hidden button is left alone. A visible one is enabled again, except for broker 32 in
    // Shenzhen, where it waits for a marked row with an address.
    if (button && button->IsWindowVisible())
        button->EnableWindow(!(g_nQSID == 32 && FeatureCode() == kShenzhenCode));
}

LRESULT CDlg_LC_BUY::OnActivate(WPARAM, LPARAM) {
    ResetProductInfo();
    SelectNoProduct(m_cmbProduct);
    // The form is emptied before the list is asked for, so no product of the earlier visit remains
    // while the answer is on its way.
    ClearProductFields();
    QueryProductList();
    SetUpZoom();
    return 0;
}

LRESULT CDlg_LC_BUY::OnRefresh(WPARAM wParam, LPARAM lParam) {
    // A zoom change comes through the same message with the new zoom in wParam; it only rescales
    // and fetches nothing.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    // The accounts belong to the user who was logged in, so they are filled again, after the form
    // is cleared and before the new list is requested.
    if (m_bUserChanged) {
        ClearProductFields();
        if (m_bShenzhen)
            FillAccountComboSZ();
        else
            FillAccountCombo();
        m_bUserChanged = 0;
    }
    ResetProductInfo();
    CKxClientPtr client(m_services.m_pHost ? m_services.m_pHost->GetClient() : nullptr);
    // Without a host or a client there is no one to ask; the form has been reset all the same.
    if (!client) return 0;
    // Broker 28 asks for the list only while the login's value 281 is 0.
    if (g_nQSID == 28 && client->GetLoginInt(281) != 0) return 0;
    QueryProductList();
    return 0;
}

LRESULT CDlg_LC_BUY::OnUserChanged(WPARAM, LPARAM) {
    // Set before the message is posted: OnRefresh, which runs later from the message queue, finds
    // it and resets the accounts once.
    m_bUserChanged = 1;
    PostMessage(UM_FEATUREREFRESH, 0, 0);
    return 0;
}
