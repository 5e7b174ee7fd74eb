// The figures of the trade the user is about to apply for: the security lookup (tag 809), the
// maximum amount (810), the product (820) and the trial calculation (1826), all one back-end
// function under four tags; the typing timers that wait for the user to pause; broker 25's
// amount limit and interest; the dates that a term or product decides.
#include <cstdlib>
#include <iterator>

#include "core/input_filter.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/row_text.h"
#include "features/common/security_holder.h"
#include "features/pledge_financing/common/typing_timer.h"
#include "features/pledge_financing/initial_trade/cssq_ids.h"
#include "features/pledge_financing/initial_trade/dlg_cssq.h"
#include "xml/res_string_table.h"

using namespace cssq;

namespace {

// The two ids have to stay different, because OnTimer tells the quantity pause from the amount
// pause by asking each timer in turn whether the event is its own.
constexpr CTypingTimer kQuantityTimer{147, 800};
constexpr CTypingTimer kAmountTimer{148, 800};

constexpr int kCodeLength = 6;
constexpr int kAmountDecimals = 4;
constexpr int kTextSize = 256;      // the answers' texts: at most 255 characters
constexpr int kCodeFieldSize = 32;  // field 140 of a position row
constexpr int kProductRowSize = 32;
constexpr WPARAM kLookupTag = 809, kMaxAmountTag = 810, kProductTag = 820, kTrialTag = 1826;
constexpr int kTrialFunction = 1826, kFinancingTrialFunction = 1886;

// Days a term choice adds to today, by its position; a later position is today.
constexpr int kTermOffsets[] = {0, 182, 365};

// Broker 25's amount limit: "您输入的初始金额大于最大初始金额，请重新输入" / "信息提示".
constexpr BoxText kAboveMaximum = {0, 10014, MB_ICONINFORMATION,
                                   "您输入的初始金额大于最大初始金额，请重新输入"};
// Percent a year over a year of 360 days.
constexpr double kInterestFactor = 1.0 / 36000;

// Broker 25's purpose text names the product the way the variant's brand does.
const char* ProductPurposeFormat(int16_t variant) {
    // A null result is a valid answer: OnProductChanged then leaves the purpose text alone.
    switch (variant) {
        case kPledgeVariant:
            return "畅行融%s";
        case kQhjVariant:
            return "启航金%s";
        case kJfrVariant:
            return "锦帆融%s";
        default:
            return nullptr;
    }
}

// Broker 25's product kind and rate days, and the variant-6 kind after it.
void AddProductKind(CFeatureRequest& request, const CssqWindow& window) {
    // Field 113 goes out at most once per request, because the variants tested here and in
    // AddJfrKind exclude one another. For broker 25 with kJfrVariant, this function adds only 1177
    // = 1 and AddJfrKind adds 113 = 2, so a request needs both calls.
    if (window.broker == 25) {
        if (window.variant == kPledgeVariant) request.Int(113, 0);
        if (window.variant == kQhjVariant) request.Int(113, 1);
        if (!window.Financing()) request.Int(1177, 1);
    }
}

void AddJfrKind(CFeatureRequest& request, const CssqWindow& window) {
    // Unlike AddProductKind, this does not look at the broker.
    if (window.variant == kJfrVariant) request.Int(113, 2);
}

// A field of the answer's first row into a form text, for the windows of the rule.
struct FormField {
    // The rules are plain functions, so the tables that hold them can be constexpr.
    bool (*applies)(const CssqWindow&);
    int field;
    // A pointer to member rather than to a text, so one static table serves every instance of the
    // dialog.
    CString CDlg_CSSQ::*text;
};

bool Every(const CssqWindow&) {
    return true;
}
bool Financing(const CssqWindow& w) {
    return w.Financing();
}
bool NotFinancing(const CssqWindow& w) {
    return !w.Financing();
}
bool Jfr76(const CssqWindow& w) {
    return w.Jfr76();
}
bool FinancingOrJfr76(const CssqWindow& w) {
    return w.Financing() || w.Jfr76();
}
bool NeitherFinancingNorJfr76(const CssqWindow& w) {
    return !w.Financing() && !w.Jfr76();
}
bool Broker12Financing(const CssqWindow& w) {
    return w.Financing() && w.broker == 12;
}
// Broker 25 outside financing only. NotBroker25 excludes financing as well, so the two are not
// opposites: in a financing window both are false.
bool Broker25(const CssqWindow& w) {
    return !w.Financing() && w.broker == 25;
}
bool NotBroker25(const CssqWindow& w) {
    return !w.Financing() && w.broker != 25;
}
bool Brokers3And122(const CssqWindow& w) {
    return !w.Financing() && (w.broker == 3 || w.broker == 122);
}
bool Broker122(const CssqWindow& w) {
    return !w.Financing() && w.broker == 122;
}
bool Brokers40And76(const CssqWindow& w) {
    return !w.Financing() && (w.broker == 40 || w.broker == 76);
}
// The maximum answer's agreed price is the amount for the brokers that name no other.
bool PriceAsAmountBrokers(const CssqWindow& w) {
    // Outside financing, this and Brokers3And122 never hold together, so the maximum answer fills
    // m_strAmount from one field at most. Broker 12 takes field 949 here, broker 122 takes 148,
    // and brokers 25, 40 and 76 leave the amount untouched.
    return !w.Financing() && !Brokers3And122(w) && !Brokers40And76(w) && w.broker != 25;
}
bool Brokers3_40_76(const CssqWindow& w) {
    return !w.Financing() && (w.broker == 3 || w.broker == 40 || w.broker == 76);
}
// Outside financing, exactly one of this and Brokers3_40_76 holds, so the payable is read from one
// field; in a financing window neither does.
bool OtherPayableBrokers(const CssqWindow& w) {
    return !w.Financing() && !Brokers3_40_76(w);
}

// Reads from the row the job already stands on and does not move it, so FillFormFrom has to come
// first for an answer. Rows apply in table order: if two rows for the same text both hold, the
// later one wins.
template <size_t N>
void ReadFormFields(IKxJob& job, CDlg_CSSQ& window, const CssqWindow& rules,
                    const FormField (&fields)[N]) {
    for (const FormField& f : fields)
        if (f.applies(rules)) window.*f.text = ReadField(job, f.field, kTextSize);
}

// The first row of an answer into the form; what the user typed since the last exchange stays.
template <size_t N>
void FillFormFrom(IKxJob& job, CDlg_CSSQ& window, const CssqWindow& rules,
                  const FormField (&fields)[N]) {
    // The handler later writes all members back with UpdateData(FALSE). Without this pull first,
    // that write would put old member values over newer text in the edits.
    window.UpdateData(TRUE);
    job.Rewind();
    job.NextRow();
    ReadFormFields(job, window, rules, fields);
}

}  // namespace

// The combo line is the index into m_lenderCodes. No selection (CB_ERR, which is -1) or a line
// past the array gives an empty code instead of a read out of bounds.
CString CDlg_CSSQ::LenderCode() const {
    const int line = m_cbLender.GetCurSel();
    return line >= 0 && line < kMaxLenders ? m_lenderCodes[line] : CString();
}

// With a term choice, the date is the one OnTermChanged worked out; otherwise it is the picker's
// as last saved. SavePickerDate therefore has to run before this, as it does in SendTrialRequest.
CString CDlg_CSSQ::RepurchaseDate() const {
    return m_window.TermChoice() ? m_strDateText : m_strSavedDate;
}

const CString& CDlg_CSSQ::SavePickerDate() {
    CTime date;
    m_dtDate.GetTime(date);
    // Eight digits without separators, although the picker itself shows dashes.
    m_strSavedDate = date.Format("%Y%m%d");
    return m_strSavedDate;
}

// The requests send this account's market and holder code, not those of the line chosen in the
// account list. Each request calls it again, since the code may have changed since the last one.
void CDlg_CSSQ::ResolveSecurityAccount() {
    GetDefaultHolder(m_services.m_pHost, m_securityAccount, m_strCode, -1);
}

// Looks at the member texts, not the controls, so the members must be up to date before the call.
bool CDlg_CSSQ::TrialReady() const {
    return !m_strQuantity.IsEmpty() && m_strCode.GetLength() == kCodeLength &&
           !m_strAmount.IsEmpty();
}

void CDlg_CSSQ::RequestTrial() {
    SendTrialRequest(kTrialTag);
}

void CDlg_CSSQ::RequestMaxAmount() {
    SendTrialRequest(kMaxAmountTag);
}

// The trial and the maximum-amount query share their fields; the maximum is asked without the
// amount.
void CDlg_CSSQ::SendTrialRequest(WPARAM tag) {
    // The tag does two jobs: it decides here whether the amount is sent, and it later picks the
    // answer's handler in s_routes.
    const bool trial = tag == kTrialTag;
    // Must run before fields 125 and 123 are filled, since both read m_securityAccount.
    ResolveSecurityAccount();
    CFeatureRequest request(m_window.Financing() ? kFinancingTrialFunction : kTrialFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost)).Text(242, LenderCode()).Text(140, m_strCode);
    request.Text(144, m_strQuantity);
    if (trial) request.Text(148, m_strAmount);
    // Refreshes m_strSavedDate, which RepurchaseDate on the next line may return.
    SavePickerDate();
    request.Text(610, FormatYmd(CTime::GetCurrentTime())).Text(127, RepurchaseDate());
    request.Int(125, m_securityAccount.nMarket).Text(123, m_securityAccount.szCode);
    // Field 1195 is written in three places in this method, but financing, Jfr76 and
    // TermFromLender each need a different variant, so one request carries it once at most.
    if (m_window.Financing())
        request.Text(1195, m_strTermCode).Text(115, "1");
    else
        request.Text(234, "1");
    AddProductKind(request, m_window);
    // Only the maximum query sends the term code for this window; its trial goes out without field
    // 1195.
    if (!trial && m_window.Jfr76()) request.Text(1195, m_strTermCode);
    AddJfrKind(request, m_window);
    if (m_window.TermFromLender()) request.Text(1195, SelectedText(m_cbTerm122));
    m_road.Send(request, tag);
}

void CDlg_CSSQ::RequestLookup() {
    // All windows ask under the same tag, but the fields differ: financing sends the security's
    // own market and the held quantity, the others the market of the resolved account.
    CFeatureRequest request(m_window.Financing() ? kFinancingTrialFunction : kTrialFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost)).Text(242, LenderCode()).Text(140, m_strCode);
    char area[kSecurityMarketAreaSize] = {};
    GetSecurityMarket(m_services.m_pHost, m_strCode, area);
    ResolveSecurityAccount();
    request.Text(123, m_securityAccount.szCode);
    if (m_window.Financing()) {
        // The market is sent as the number in the first byte of the area. The cast keeps a byte
        // above 127 from becoming negative where char is signed.
        request.Int(125, static_cast<unsigned char>(area[0])).Text(1195, m_strTermCode);
        request.Text(144, m_strPositionQuantity).Text(115, "1");
    } else {
        request.Int(125, m_securityAccount.nMarket).Text(234, "1");
    }
    AddProductKind(request, m_window);
    AddJfrKind(request, m_window);
    if (m_window.Jfr76()) {
        request.Text(144, m_strQuantity).Text(1195, m_strTermCode);
        // SavePickerDate both stores and returns the date. A term choice never applies to this
        // variant, so the value is the same one RepurchaseDate would give.
        request.Text(127, SavePickerDate());
    }
    if (m_window.TermFromLender()) request.Text(1195, SelectedText(m_cbTerm122));
    m_road.Send(request, kLookupTag);
}

void CDlg_CSSQ::RequestProduct() {
    // Uses the ordinary trial function in a financing window too, unlike the lookup and the trial;
    // tag 820 leads the answer to OnProductAnswer.
    CFeatureRequest request(kTrialFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost)).Text(140, m_strCode).Text(391, SelectedText(m_cbProduct));
    ResolveSecurityAccount();
    request.Text(123, m_securityAccount.szCode).Int(125, m_securityAccount.nMarket);
    if (m_window.broker == 76 && m_window.Financing()) request.Text(242, LenderCode());
    AddProductKind(request, m_window);
    AddJfrKind(request, m_window);
    request.Text(234, "1");
    m_road.Send(request, kProductTag);
}

// Works in three stages by length. An empty code changes nothing, one to five digits clear the
// figures that belonged to an earlier code, and six digits resolve the account, take what the
// cached positions know and send the lookup.
void CDlg_CSSQ::OnCodeChanged() {
    FilterEditInput(this, GetDlgItem(kCode), kInputDigits, 0);
    const int length = m_strCode.GetLength();
    if (length == 0) return;
    if (length < kCodeLength) {
        for (CString* text : {&m_strName, &m_strAvailable, &m_strQuantity, &m_strAmount})
            text->Empty();
        UpdateData(FALSE);
        repaint({kName, kAvailable, kQuantity, kAmount});
        return;
    }
    ResolveSecurityAccount();
    // Selects the first account line of the security's market; with no match the selection stays.
    // Item data is an index into m_holders.records, so it is checked against the count before use.
    for (int line = 0; line < m_cbAccount.GetCount(); ++line) {
        const auto index = static_cast<int>(m_cbAccount.GetItemData(line));
        if (index >= 0 && index < m_holders.count &&
            m_holders.records[index].nMarket == m_securityAccount.nMarket) {
            m_cbAccount.SetCurSel(line);
            break;
        }
    }
    // SetCurSel sends no CBN_SELCHANGE, so OnAccountChanged does not run and the purpose list has
    // to be switched here.
    if (m_window.TermFromLender()) ShowPurposeListOf(m_securityAccount.nMarket);

    // Without a cached positions answer, the method ends here and no lookup is sent. A code that
    // is merely absent from the positions still gets its lookup.
    CCachedAnswer positions = m_cache.Read({PledgeAnswer::Positions});
    if (!positions) return;
    const int row = FindRowWithField(*positions, 140, kCodeFieldSize, m_strCode);
    if (row >= 0 && SeekRow(*positions, row)) {
        m_strPositionQuantity = ReadField(*positions, 201, kTextSize);
        // The lookup answer does not fill the available quantity for this window, so the
        // position's quantity is shown right away and stays until a trial answer replaces it.
        if (m_window.Jfr76()) {
            m_strAvailable = m_strPositionQuantity;
            UpdateData(FALSE);
            repaint({kAvailable});
        }
    }
    RequestLookup();
}

void CDlg_CSSQ::OnQuantityChanged() {
    FilterEditInput(this, GetDlgItem(kQuantity), kInputDigits, 0);
    // Each change starts the wait again, so a run of keystrokes leads to one request after the
    // last of them.
    kQuantityTimer.Restart(*this);
}

void CDlg_CSSQ::OnAmountChanged() {
    // Broker 76's financing amount takes digits only; elsewhere up to kAmountDecimals decimals are
    // let through.
    if (m_window.broker == 76 && m_window.Financing())
        FilterEditInput(this, GetDlgItem(kAmount), kInputDigits, 0);
    else
        FilterEditInput(this, GetDlgItem(kAmount), kInputDecimal, kAmountDecimals);
    // For broker 122 an edited amount starts no trial of its own; the quantity timer still does.
    if (m_window.broker != 122) kAmountTimer.Restart(*this);
}

void CDlg_CSSQ::OnDateChanged(NMHDR*, LRESULT* pResult) {
    UpdateData(TRUE);
    // Where the term comes with the lending party, moving the picker asks for nothing.
    if (!m_window.TermFromLender() && TrialReady()) RequestTrial();
    *pResult = 0;
}

void CDlg_CSSQ::OnTimer(UINT_PTR nIDEvent) {
    // A quantity pause asks for the maximum while the amount is empty and for the trial once there
    // is one; an amount pause only ever asks for the trial.
    if (kQuantityTimer.Expired(*this, nIDEvent)) {
        // Emptying the amount forces the maximum query below. Its answer fills the amount from
        // field 148 and OnMaxAmountAnswer then sends the trial, so a new quantity never runs with
        // the old amount.
        if (m_window.broker == 12 && m_window.Financing()) {
            m_strAmount.Empty();
            UpdateData(FALSE);
            repaint({kAmount});
        }
        if (m_strQuantity.IsEmpty() || m_strCode.GetLength() != kCodeLength) return;
        if (m_strAmount.IsEmpty())
            RequestMaxAmount();
        else
            RequestTrial();
        return;
    }
    if (kAmountTimer.Expired(*this, nIDEvent)) {
        if (m_window.ProductForm()) {
            // The comparison is strict: with a maximum of 50000, an amount of 50000 passes, while
            // 50001 brings the box, is cleared and sends no trial.
            if (atof(m_strAmount) > atof(m_strMaxAmount)) {
                m_road.Show(kAboveMaximum);
                GetDlgItem(kAmount)->SetFocus();
                m_strAmount.Empty();
                UpdateData(FALSE);
                repaint({kAmount});
                return;
            }
            // False means the product answer is not cached, so there are no days to reckon with
            // and the trial is not sent either.
            if (!ComputeInterest()) return;
        }
        if (TrialReady()) RequestTrial();
        return;
    }
    // An event with one of our ids that its timer did not accept as expired is dropped here
    // instead of going to the base class.
    if (nIDEvent != kQuantityTimer.Id() && nIDEvent != kAmountTimer.Id())
        CFeatureDlg::OnTimer(nIDEvent);
}

// Reports only whether the product answer was there. If the chosen line has no row in it, the
// interest text stays as it was and the result is still true.
bool CDlg_CSSQ::ComputeInterest() {
    CCachedAnswer products = m_cache.Read({PledgeAnswer::LendingParties});
    if (!products) return false;
    // The product combo's line serves as the row number in the cached answer, so the list has to
    // keep the answer's order.
    if (SeekRow(*products, m_cbProduct.GetCurSel())) {
        const CString row = ReadField(*products, 1227, kTextSize);
        const int days = atoi(CompositePart(row, ',', 2));
        // With 182 days, a rate of 6 and an amount of 100000, this is 182 * 6 * 100000 / 36000,
        // shown as 3033.33.
        const double interest = days * atof(m_strRate) * atof(m_strAmount) * kInterestFactor;
        m_strInterest.Format("%.2f", interest);
        UpdateData(FALSE);
    }
    repaint({kInterest});
    return true;
}

void CDlg_CSSQ::OnTermChanged() {
    UpdateData(TRUE);
    const int line = m_cbTermList.GetCurSel();
    if (line == CB_ERR) return;
    const CTime now = CTime::GetCurrentTime();
    m_strDateText.Empty();
    if (line > 0)
        m_strDateText = FormatYmd(line < static_cast<int>(std::size(kTermOffsets))
                                      ? AddCalendarDays(now, kTermOffsets[line])
                                      : now);
    UpdateData(FALSE);
    repaint({kDateText});
    // The quantity has not changed, but going through its handler starts the typing timer, so the
    // new term is asked for after the same pause.
    if (!m_strQuantity.IsEmpty() && !m_strDateText.IsEmpty()) OnQuantityChanged();
}

void CDlg_CSSQ::OnProductChanged() {
    UpdateData(TRUE);
    const int line = m_cbProduct.GetCurSel();
    if (line == CB_ERR) return;
    const CString product = SelectedText(m_cbProduct);
    if (product.IsEmpty()) ClearForm();
    // Both conditions are needed: the variant must have a wording and the broker must be 25,
    // otherwise the purpose stays as it is.
    if (const char* format = ProductPurposeFormat(m_window.variant);
        format && m_window.broker == 25) {
        m_strPurpose.Format(format, static_cast<const char*>(product));
        UpdateData(FALSE);
        repaint({kPurpose});
    }
    CCachedAnswer products = m_cache.Read({PledgeAnswer::LendingParties});
    if (!products) return;
    if (SeekRow(*products, line)) {
        const CString row = ReadField(*products, 1227, kProductRowSize);
        const int days = atoi(CompositePart(row, ',', 2));
        // The repurchase date follows from the product: part 2 of field 1227 holds the days, so a
        // product of 182 days ends 182 days from today.
        m_strDateText = FormatYmd(AddCalendarDays(CTime::GetCurrentTime(), days));
        UpdateData(FALSE);
        repaint({kDateText});
    }
    // A new product changes the days, so an interest already shown for an entered amount has to be
    // worked out again.
    if (m_window.broker == 25 && !m_window.Financing() && !m_strAmount.IsEmpty()) ComputeInterest();
    RequestProduct();
}

LRESULT CDlg_CSSQ::OnListRowChosen(WPARAM, LPARAM lParam) {
    CCachedAnswer positions = m_cache.Read({PledgeAnswer::Positions});
    if (!positions) return 0;
    // Broker 122's old figures are cleared even when the chosen row turns out not to be usable
    // below.
    if (m_window.broker == 122) {
        for (CString* text : {&m_strName, &m_strAvailable, &m_strQuantity, &m_strAmount})
            text->Empty();
        UpdateData(FALSE);
        repaint({kName, kAvailable, kQuantity, kAmount});
    }
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    // The row number is used against the positions answer, so it only counts while the first tab,
    // the positions, is selected; a row of another tab would point at an unrelated position.
    if (!SeekRow(*positions, row) || m_tabs.GetCurSel() != 0) return 0;
    m_strCode = ReadField(*positions, 140, kCodeFieldSize);
    m_strName = ReadField(*positions, 141, kTextSize);
    if (m_window.Financing()) m_strAvailable = ReadField(*positions, 251, kTextSize);
    UpdateData(FALSE);
    repaint({kCode, kName, kAvailable});
    // MFC holds back control notifications while UpdateData runs, so writing the code into its
    // edit does not raise this handler; without the direct call no lookup would follow.
    OnCodeChanged();
    return 0;
}

// The term, rate, guarantee, interest and payable, read alike by the maximum and trial answers.
void CDlg_CSSQ::ReadTermAndPayable(IKxJob& job) {
    // Every rule here excludes financing, so in such a window nothing is read. Broker 25 is kept
    // out of the rate and interest because its rate comes with the product answer and its interest
    // from ComputeInterest, and reading them here would overwrite both.
    static constexpr FormField kFields[] = {
        {NotFinancing, 1195, &CDlg_CSSQ::m_strTermDays},
        {NotBroker25, 1198, &CDlg_CSSQ::m_strRate},
        {NotBroker25, 546, &CDlg_CSSQ::m_strRatio},
        {NotBroker25, 318, &CDlg_CSSQ::m_strInterest},
        {Brokers3_40_76, 322, &CDlg_CSSQ::m_strPayable},
        {OtherPayableBrokers, 148, &CDlg_CSSQ::m_strPayable},
    };
    ReadFormFields(job, *this, m_window, kFields);
}

LRESULT CDlg_CSSQ::OnLookupAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    // A field number does not mean the same text in each answer: 1198 is the discount here, but
    // the rate in the product answer and in ReadTermAndPayable.
    static constexpr FormField kFields[] = {
        {NotFinancing, 141, &CDlg_CSSQ::m_strName},
        {FinancingOrJfr76, 1198, &CDlg_CSSQ::m_strDiscount},
        {FinancingOrJfr76, 949, &CDlg_CSSQ::m_strPrice},
        {FinancingOrJfr76, 146, &CDlg_CSSQ::m_strContractRef},
        {Jfr76, 546, &CDlg_CSSQ::m_strRatio},
        {Jfr76, 318, &CDlg_CSSQ::m_strInterest},
        {Jfr76, 322, &CDlg_CSSQ::m_strPayable},
        {Jfr76, 148, &CDlg_CSSQ::m_strReceivable},
        {Jfr76, 127, &CDlg_CSSQ::m_strDateText},
        {Financing, 211, &CDlg_CSSQ::m_strAvailable},
        {Financing, 127, &CDlg_CSSQ::m_strDateText},
        {NeitherFinancingNorJfr76, 201, &CDlg_CSSQ::m_strAvailable},
    };
    FillFormFrom(job, *this, m_window, kFields);
    if (m_window.TermsFromLookup()) {
        // Broker 40's terms of the security, each comma part up to the first empty one.
        const CString terms = ReadField(job, 1195, kTextSize);
        m_cbTermList.ResetContent();
        // Parts "a,b,,c" give the two lines a and b with item data 0 and 1; c is never reached.
        for (int n = 1;; ++n) {
            const CString term = CompositePart(terms, ',', n);
            if (term.IsEmpty()) break;
            // AddString returns where the line really landed, so the number stays with its own
            // text even if the list sorts.
            m_cbTermList.SetItemData(m_cbTermList.AddString(term), static_cast<DWORD_PTR>(n - 1));
        }
        // Selecting by code raises no OnTermChanged, so the date text is not recalculated here.
        m_cbTermList.SetCurSel(0);
    }
    UpdateData(FALSE);
    repaint({kName, kDiscount, kPrice, kAvailable, kDateText, kInterest, kPayable, kRatio,
             kReceivable});
    return 0;
}

LRESULT CDlg_CSSQ::OnMaxAmountAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    // A financing window shows field 148 as its purpose text, and for broker 12 the same field
    // becomes the amount as well.
    static constexpr FormField kFields[] = {
        {Financing, 148, &CDlg_CSSQ::m_strPurpose},
        {Broker12Financing, 148, &CDlg_CSSQ::m_strAmount},
        {NotFinancing, 949, &CDlg_CSSQ::m_strPrice},
        {Broker25, 949, &CDlg_CSSQ::m_strMaxAmount},
        {Brokers3And122, 148, &CDlg_CSSQ::m_strAmount},
        {PriceAsAmountBrokers, 949, &CDlg_CSSQ::m_strAmount},
        {NotFinancing, 1184, &CDlg_CSSQ::m_strDiscount},
        {NotBroker25, 1183, &CDlg_CSSQ::m_strFees},
        {NotBroker25, 148, &CDlg_CSSQ::m_strReceivable},
        {Brokers40And76, 148, &CDlg_CSSQ::m_strMaxAmount},
    };
    FillFormFrom(job, *this, m_window, kFields);
    ReadTermAndPayable(job);
    UpdateData(FALSE);
    repaint({kPurpose, kAmount, kPrice, kDiscount, kFees, kReceivable, kTermDays, kRate, kInterest,
             kPayable, kRatio, kMaxAmount});
    // Second half of the step begun in OnTimer: the amount has just arrived from the answer, so
    // the trial can follow without the user typing it.
    if (Broker12Financing(m_window) && TrialReady()) RequestTrial();
    return 0;
}

LRESULT CDlg_CSSQ::OnProductAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    // These rows hold for every window; the rate read here is the one ComputeInterest uses for
    // broker 25.
    static constexpr FormField kFields[] = {
        {Every, 250, &CDlg_CSSQ::m_strProductAnswer}, {Every, 252, &CDlg_CSSQ::m_strFees},
        {Every, 253, &CDlg_CSSQ::m_strReceivable},    {Every, 1195, &CDlg_CSSQ::m_strTermDays},
        {Every, 1198, &CDlg_CSSQ::m_strRate},
    };
    FillFormFrom(job, *this, m_window, kFields);
    UpdateData(FALSE);
    repaint({kProductAnswer, kDateText, kFees, kReceivable, kTermDays, kRate});
    return 0;
}

LRESULT CDlg_CSSQ::OnTrialAnswer(IKxJob& job, LPARAM) {
    if (m_road.Failed(job)) return -1;
    // m_strTrialDate is bound to no control in DoDataExchange, so the financing date is kept in
    // the member and does not appear through UpdateData.
    static constexpr FormField kFields[] = {
        {Financing, 1183, &CDlg_CSSQ::m_strFees},
        {Financing, 265, &CDlg_CSSQ::m_strReceivable},
        {Financing, 1185, &CDlg_CSSQ::m_strInterest},
        {Financing, 154, &CDlg_CSSQ::m_strPayable},
        {Financing, 1186, &CDlg_CSSQ::m_strRatio},
        {Financing, 127, &CDlg_CSSQ::m_strTrialDate},
        {NotFinancing, 141, &CDlg_CSSQ::m_strName},
        {NotFinancing, 949, &CDlg_CSSQ::m_strPrice},
        {Broker25, 949, &CDlg_CSSQ::m_strMaxAmount},
        {NotFinancing, 201, &CDlg_CSSQ::m_strAvailable},
        {NotFinancing, 1184, &CDlg_CSSQ::m_strDiscount},
        {NotBroker25, 1183, &CDlg_CSSQ::m_strFees},
        {Brokers40And76, 148, &CDlg_CSSQ::m_strMaxAmount},
        {Jfr76, 148, &CDlg_CSSQ::m_strReceivable},
    };
    // Only for broker 122 outside financing does the trial write back into the amount edit; other
    // windows keep what was entered.
    static constexpr FormField kBroker122Amount[] = {{Broker122, 148, &CDlg_CSSQ::m_strAmount}};
    FillFormFrom(job, *this, m_window, kFields);
    ReadTermAndPayable(job);
    ReadFormFields(job, *this, m_window, kBroker122Amount);
    UpdateData(FALSE);
    repaint({kName, kPrice, kAvailable, kDiscount, kFees, kReceivable, kTermDays, kRate, kInterest,
             kPayable, kRatio, kMaxAmount, kAmount});
    return 0;
}
