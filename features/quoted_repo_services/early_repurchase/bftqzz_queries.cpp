// The early-repurchase window's queries and their answers: the list query of the mode at
// every activation and after every order, the balance and product-information queries, the
// reserved-purchase sub-mode's product list, and the withdrawal cancel of broker 32.
#include <cstdlib>

#include <shellapi.h>

#include "base/debug/debug_trace.h"

#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/form_editor.h"
#include "features/common/list_protocol.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_ids.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_layout.h"
#include "features/quoted_repo_services/early_repurchase/dlg_bftqzz.h"
#include "xml/res_string_table.h"

using namespace bftqzz;
using enum BftqzzMode;

namespace {

// Every list query is sent with this one tag, whichever function it asks for. OnJobAnswer does not
// look at the tag; it tells the answers apart by the job's function number.
constexpr int kListTag = 2042;
constexpr int kBalanceFunction = 920;
constexpr int kProductInfoFunction = 2010;
constexpr int kProductListFunction = 2050;
constexpr int kWithdrawalListFunction = 2238;
// Item data of the blank line that FillProductCombo adds. The real lines carry their row number,
// counted from 0.
constexpr int kBlankProductData = 99999;
// A withdrawal is reserved when more than this is.
constexpr double kReservedAtLeast = 0.001;
constexpr int kMessageSize = 200;
constexpr int kDocumentSize = 256;
constexpr int kFieldSize = 32;

// The list query of each mode, first match wins; a row with a code serves that code only.
struct ListFunctionRow {
    BftqzzMode mode;
    int brokers[2];  // none: every broker
    // nullptr here lets the row serve every code of its mode.
    const char* code;
    int function;
};

// The order matters: a row for named brokers must stand before the open row of the same mode, or
// it is never reached. In kRenewalAdjust, broker 77 stops at 2042, while broker 30 passes that row
// and gets 2052.
const ListFunctionRow kListFunctions[] = {
    {kEarlyRepurchase, {22}, nullptr, 2062},
    {kEarlyRepurchase, {}, nullptr, 2012},
    {kRenewalAdjust, {77, 41}, nullptr, 2042},
    {kRenewalAdjust, {}, nullptr, 2052},
    {kDatedRenewal, {}, nullptr, 2046},
    {kRepurchaseReservation, {22}, nullptr, 2066},
    {kRepurchaseReservation, {}, nullptr, 2030},
    {kWithdrawal, {}, nullptr, kWithdrawalListFunction},
    {kWithdrawalCancel, {}, nullptr, kWithdrawalListFunction},
    {kLargeReservation, {32}, nullptr, 2078},
    {kPartialTermination, {32}, nullptr, 2078},
    {kPartialTermination, {42, 51}, kPartialCode, 2012},
};
// Reached when no row fits, as for kLargeReservation with a broker other than 32, or
// kPartialTermination with broker 42 and a code other than kPartialCode.
constexpr int kDefaultListFunction = 2052;

int ListFunction(BftqzzMode mode, const char* code, int broker) {
    for (const ListFunctionRow& row : kListFunctions) {
        // The code is compared only where the row names one, so a mode shared by several codes
        // needs a single row for all of them.
        if (row.mode != mode || (row.code && !IsCode(code, row.code))) continue;
        if (ServesBroker(row.brokers, broker)) return row.function;
    }
    return kDefaultListFunction;
}

// The order's own success text when the back end gives none.
const char* OrderDoneText(BftqzzMode mode) {
    switch (mode) {
        case kRenewalAdjust:
            return GetResString(nullptr, 30431);
        case kRepurchaseReservation:
            return GetResString(nullptr, 30432);
        case kDatedRenewal:
            return "自动续做变更提交成功";
        case kEarlyRepurchase:
            return GetResString(nullptr, 30434);
        default:
            return GetResString(nullptr, 30433);
    }
}

// An answer without rows gives an empty text rather than an error. OnOrderAnswer relies on this to
// fall back to its own success text.
CString FirstRowField(IKxJob& job, int id, int size) {
    return StepToRow(job, 0) ? ReadField(job, id, size) : CString();
}

CString FailureText(IKxJob& job) {
    CString text;
    // The resource string is itself the format, so a changed text must still take exactly one
    // string argument.
    text.Format(GetResString(nullptr, 10025), job.GetErrorText());
    return text;
}

constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

// The back end's document reference goes to the shell only as a web address, so that a path
// or another scheme in an answer never starts a program.
bool IsWebAddress(const CString& reference) {
    return reference.Left(7).CompareNoCase("http://") == 0 ||
           reference.Left(8).CompareNoCase("https://") == 0;
}

}  // namespace

// Besides serving its message, this is called directly after order and withdrawal answers and on a
// refresh, so it must bring a used form back to its starting state as well as fill a new one.
LRESULT DLG_BFTQZZ::OnFeatureInit(WPARAM, LPARAM) {
    const CString code = FeatureCode();
    const BftqzzMode mode = BftqzzModeOf(code);
    const int broker = g_nQSID;
    const bool reservedPurchaseForm = mode == kLargeReservation && broker == 32;
    if (reservedPurchaseForm || mode == kDatedRenewal) LoadShenzhenHolderCombo();
    // Forgets the document of the row confirmed earlier; until OnListConfirm stores another,
    // OnProductInfo only shows its message.
    m_bProductDoc = 0;
    m_strProductDoc.Empty();
    if (m_btnProductInfo.m_hWnd && m_btnProductInfo.IsWindowVisible())
        m_btnProductInfo.EnableWindow(TRUE);
    ClearContractFields();
    EmptyProductFields();
    // Stays off until OnListAnswer finds an amount that can be cancelled.
    if (m_btnWithdrawCancel.m_hWnd) m_btnWithdrawCancel.EnableWindow(FALSE);

    int function = ListFunction(mode, code, broker);
    if (reservedPurchaseForm) {
        // A choice already made is kept, so the list asked for after an order is still the one the
        // user was working in. Only a combo without a choice is set to its first line, before
        // InReservedPurchase reads it.
        if (m_cmbReserveOp.GetCurSel() == CB_ERR) m_cmbReserveOp.SetCurSel(0);
        function = InReservedPurchase() ? kProductListFunction : 2078;
    }
    CFeatureRequest request(function);
    // Broker 32's large-amount reservation is left out here because its parameter depends on the
    // sub-mode and is added further down: 1299 for products, 113 for contracts.
    if (!reservedPurchaseForm) request.Text(113, "1");
    CKxClientPtr client(m_services.m_pHost ? m_services.m_pHost->GetClient() : nullptr);
    const CString fundAccount = GetFundAccount(client.Get(), FALSE);
    if (mode == kWithdrawal || mode == kWithdrawalCancel) {
        request.Text(121, fundAccount);
        // In the two withdrawal modes this member holds the fund account, not a product. It has to
        // be set after EmptyProductFields, which would wipe it, and before the UpdateData(FALSE)
        // below that shows it.
        m_strProductName = fundAccount;
    }
    if (IsCode(code, kPartialCode)) request.Text(113, "1");
    if (mode == kLargeReservation) {
        // The picker accepts 1 January 1983 to 1 January 2037 and is preset to tomorrow. As this
        // runs after every order too, a date picked earlier is replaced.
        const COleDateTime first(1983, 1, 1, 0, 0, 0), last(2037, 1, 1, 0, 0, 0);
        m_dtReserve.SetRange(&first, &last);
        const CTime tomorrow = AddCalendarDays(CTime::GetCurrentTime(), 1);
        m_dtReserve.SetTime(&tomorrow);
        if (broker != 32) request.Text(113, "2");
    }
    if (reservedPurchaseForm) {
        if (InReservedPurchase())
            request.Text(1299, "1");
        else
            request.Text(113, "2");
    }
    if (mode == kRepurchaseReservation && broker == 27) request.Text(123, g_szMainHolderSZ);
    request.Channel(code);
    m_road.Send(request, kListTag);
    UpdateData(FALSE);
    repaint({kProductName});
    // The withdrawal form needs a second answer, the balance. It is sent under its own tag and
    // without the busy state, and OnBalanceAnswer puts it into the available amount.
    if (mode == kWithdrawal)
        m_road.Send(CFeatureRequest(kBalanceFunction).Text(121, fundAccount), kBalanceFunction,
                    {.busy = false});
    SetUpZoom();
    return 0;
}

LRESULT DLG_BFTQZZ::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    CKxJobPtr job(m_road.TakeAnswer(wParam, lParam));
    if (!job) return 0;
    // Only the low 16 bits are compared: 0x107DC is handled as 0x07DC, which is 2012. OnListAnswer
    // masks the number in the same way.
    switch (job->GetFunction() & 0xffff) {
        case 2002:
            OnOrderAnswer(*job);
            break;
        case 2236:
            OnWithdrawalAnswer(*job);
            break;
        case kBalanceFunction:
            OnBalanceAnswer(*job);
            break;
        case kProductInfoFunction:
            OnProductInfoAnswer(*job);
            break;
        // The list functions share this branch, so a new number in kListFunctions needs no case
        // here unless its answer is not a list.
        default:
            OnListAnswer(*job);
            break;
    }
    return 0;
}

// The text shown is, in order of preference, the failure text, the message in field 149 of the
// first row, and the mode's own success text. The form is emptied and the list asked for again
// after a failure as well.
void DLG_BFTQZZ::OnOrderAnswer(IKxJob& job) {
    CString text;
    if (job.GetErrorCode() != 0)
        text = FailureText(job);
    else
        text = FirstRowField(job, 149, kMessageSize);
    if (text.IsEmpty()) text = OrderDoneText(Mode());
    EmptyProductFields();
    ClearContractFields();
    m_road.Show(text, kPrompt);
    OnFeatureInit(0, 0);
}

void DLG_BFTQZZ::OnWithdrawalAnswer(IKxJob& job) {
    CString text;
    // For broker 32 an amount of zero marks the cancel of a reserved withdrawal, since
    // TakeReservedWithdrawal empties m_strAmount while one is reserved and atoi of an empty text
    // is 0. This must be read before OnFeatureInit below empties the member for every case.
    if (job.GetErrorCode() != 0)
        text = FailureText(job);
    else if (g_nQSID == 32 && IsCode(FeatureCode(), kWithdrawalCode) && std::atoi(m_strAmount) == 0)
        text = GetResString(nullptr, 30435);
    else
        text = FirstRowField(job, 149, kMessageSize);
    m_road.Show(text, kPrompt);
    OnFeatureInit(0, 0);
}

void DLG_BFTQZZ::OnBalanceAnswer(IKxJob& job) {
    // A failed balance query is passed over without a message and leaves the amount as it was.
    if (job.GetErrorCode() != 0) return;
    m_strAvailAmount = FirstRowField(job, 302, kMessageSize);
    UpdateData(FALSE);
    repaint({kAvailAmount});
}

void DLG_BFTQZZ::OnProductInfoAnswer(IKxJob& job) {
    // On an error or an answer without rows the fields keep what they showed before.
    if (job.GetErrorCode() != 0 || !StepToRow(job, 0)) return;
    m_strProductName = ReadField(job, 392, kFieldSize);
    m_strAvailBalance = ReadField(job, 301, kFieldSize);
    // The order amount starts at the product's minimum, from which OnAmountSpin then steps.
    m_strMinAmount = m_strOrderAmount = ReadField(job, 419, kFieldSize);
    m_strTradeUnit = ReadField(job, 133, kFieldSize);
    m_strTerm = ReadField(job, 1195, kFieldSize);
    m_strMaturityYield = ReadField(job, 1184, kFieldSize);
    m_strEarlyYield = ReadField(job, 1198, kFieldSize);
    m_strProductRef = ReadField(job, 118, kFieldSize);
    m_strAutoRenewFlag = ReadField(job, 234, kFieldSize);
    // Only a flag that reads as 1 allows automatic renewal; an empty flag counts as 0. The box is
    // then enabled and ticked together, so renewal is on by default where it is possible.
    const bool renewable = std::atoi(m_strAutoRenewFlag) == 1;
    if (CWnd* autoRenew = GetDlgItem(kAutoRenew)) autoRenew->EnableWindow(renewable);
    CheckDlgButton(kAutoRenew, renewable ? BST_CHECKED : BST_UNCHECKED);
    UpdateData(FALSE);
    repaint({kProductName, kAvailBalance, kMinAmount, kTradeUnit, kTerm, kMaturityYield,
             kEarlyYield, kOrderAmount});
    if (CWnd* amount = GetDlgItem(kOrderAmount)) amount->SetFocus();
}

void DLG_BFTQZZ::OnListAnswer(IKxJob& job) {
    constexpr ListAnswerPolicy kPolicy = {kListModePending, false, false, FALSE};
    // Nothing below runs when this returns false. kListKey is the key under which OnListSelect
    // later looks up the chosen row.
    if (!ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, kListKey, kPolicy)) return;
    const int function = job.GetFunction() & 0xffff;
    if (function == kProductListFunction) FillProductCombo(job);
    if (function == kWithdrawalListFunction && g_nQSID == 32) TakeReservedWithdrawal(job);
    // For broker 32 this follows TakeReservedWithdrawal and reads the same two fields of the first
    // row, here into the amount of the plain cancel button. An amount of "0.00" leaves that button
    // off; "0.01" is above 0.001 and turns it on.
    if (IsCode(FeatureCode(), kWithdrawalCancelCode)) {
        m_strProductName = FirstRowField(job, 121, kMessageSize);
        m_strWithdrawCancelAmount = FirstRowField(job, 303, kMessageSize);
        if (std::atof(m_strWithdrawCancelAmount) > kReservedAtLeast && m_btnWithdrawCancel.m_hWnd)
            m_btnWithdrawCancel.EnableWindow(TRUE);
    }
}

void DLG_BFTQZZ::FillProductCombo(IKxJob& job) {
    // Kept under its own key because OnListSelect and OnListConfirm read their rows from there
    // while the reserved purchase is chosen.
    m_services.m_pHost->CacheAnswer(kProductListKey, &job, 0);
    m_cmbProduct.ResetContent();
    // The loop counts rows from 0, so the job must stand before its first row whatever was read
    // from it earlier.
    job.Rewind();
    for (int row = 0; job.NextRow(); ++row)
        m_cmbProduct.SetItemData(m_cmbProduct.AddString(ReadField(job, 391, kMessageSize)),
                                 static_cast<DWORD_PTR>(row));
    // The blank line is selected so that no product counts as chosen yet. SetCurSel sends no
    // change notification, so this starts no product query.
    const int blank = m_cmbProduct.AddString("");
    m_cmbProduct.SetItemData(blank, kBlankProductData);
    m_cmbProduct.SetCurSel(blank);
    UpdateData(FALSE);
    repaint({kProduct});
}

// Turns the withdrawal form into one of two states by the reserved amount. With "5000.00" in field
// 303 the amount box and the withdraw button go off and the second cancel button goes on; with
// "0.00" it is the other way round.
void DLG_BFTQZZ::TakeReservedWithdrawal(IKxJob& job) {
    constexpr ListAnswerPolicy kWithdrawalPolicy = {kListModeAnswer, false, false, FALSE};
    ShowListAnswer(m_list.m_hWnd, m_services.m_pHost, job, nullptr, kWithdrawalPolicy);
    m_services.m_pHost->CacheAnswer(kWithdrawalKey, &job, 0);
    // The fund account again, and OnCancelReservedWithdrawal sends it back as field 121.
    m_strProductName = FirstRowField(job, 121, kMessageSize);
    m_strReservedAmount = FirstRowField(job, 303, kMessageSize);
    UpdateData(FALSE);
    repaint({kReserved});
    const bool reserved = std::atof(m_strReservedAmount) > kReservedAtLeast;
    if (reserved) {
        // The member is emptied along with the control because OnWithdrawalAnswer later tests the
        // member.
        m_strAmount.Empty();
        SetDlgItemText(kAmount, "");
    }
    CFormEditor form(*this);
    form.Enable({kAmount, kWithdraw}, !reserved);
    form.Enable({kWithdrawCancel2}, reserved);
}

LRESULT DLG_BFTQZZ::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // The value 5 marks a zoom change, with the zoom in wParam; it neither clears the form nor
    // asks for the list. Any other value does both.
    if (lParam == 5) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    OnFeatureInit(0, 0);
    return 0;
}

LRESULT DLG_BFTQZZ::OnSessionChanged(WPARAM, LPARAM) {
    return 0;
}

void DLG_BFTQZZ::OnReserveOpChange() {
    if (m_cmbReserveOp.GetCurSel() == CB_ERR)
        m_cmbReserveOp.SetCurSel(0);
    else {
        CFormEditor form(*this);
        LayOutReserveOperation(form, m_cmbReserveOp.GetCurSel());
    }
    // The chosen row belonged to the list of the previous operation, which the query below
    // replaces.
    ClearContractFields();
    const CString code = FeatureCode();
    const bool reservedPurchase = g_nQSID == 32 && IsCode(code, kLargeReservationCode);
    // The first line asks for contracts, any other for products. The contract query is 2078 for
    // broker 32 with the large-amount or partial code and 2052 otherwise; 1299 goes along only
    // with broker 32's product query.
    if (m_cmbReserveOp.GetCurSel() == 0) {
        const bool contracts32 =
            g_nQSID == 32 && (IsCode(code, kLargeReservationCode) || IsCode(code, kPartialCode));
        m_road.Send(CFeatureRequest(contracts32 ? 2078 : 2052).Text(113, "2"), kListTag);
    } else {
        CFeatureRequest request(kProductListFunction);
        if (reservedPurchase) request.Text(1299, "1");
        m_road.Send(request, kListTag);
    }
}

// Also called by ReadReservedPurchaseRow after it sets the combo itself. The blank line counts as
// no product and clears the fields instead of asking.
void DLG_BFTQZZ::OnProductChange() {
    UpdateData(TRUE);
    const CString product = SelectedText(m_cmbProduct);
    if (product.IsEmpty())
        ClearContractFields();
    else
        QueryProductInfo(product);
}

void DLG_BFTQZZ::QueryProductInfo(const CString& productCode) {
    CKxClientPtr client(m_services.m_pHost ? m_services.m_pHost->GetClient() : nullptr);
    m_road.Send(CFeatureRequest(kProductInfoFunction)
                    .Text(121, GetFundAccount(client.Get(), FALSE))
                    .Text(391, productCode)
                    .Text(113, "1"),
                kProductInfoFunction);
}

void DLG_BFTQZZ::OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    UpdateData(TRUE);
    const auto* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // With a unit of "1000" and an amount of "5000", an iDelta of -1 gives 6000 and 1 gives 4000.
    // A unit that is empty or not positive steps by 500.
    long step = std::atol(m_strTradeUnit);
    if (step <= 0) step = 500;
    long amount = std::atol(m_strOrderAmount) - change->iDelta * step;
    // A step below zero stops at zero: 500 less a unit of 1000 becomes 0, not -500.
    if (amount < 0) amount = 0;
    m_strOrderAmount.Format("%d", static_cast<int>(amount));
    SetDlgItemText(kOrderAmount, m_strOrderAmount);
    repaint({kOrderAmount});
    *pResult = 0;
}

// Sends back the amount and the account that TakeReservedWithdrawal took from the list answer, so
// it depends on that answer having come first.
void DLG_BFTQZZ::OnCancelReservedWithdrawal() {
    m_road.Send(CFeatureRequest(2236)
                    .Text(113, "4")
                    .Text(1227, m_strReservedAmount)
                    .Text(121, m_strProductName),
                2236);
}

LRESULT DLG_BFTQZZ::OnListConfirm(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    // The row number arrives as text; a null pointer is taken as row 0.
    const long row = rowText ? std::atol(rowText) : 0;
    if (row == -1) return -1;
    if (!InReservedPurchase()) return 0;
    CCachedAnswer cached(m_services.m_pHost, kProductListKey);
    if (!cached || !SeekRow(*cached, static_cast<int>(row))) return 0;
    m_strProductDoc = ReadField(*cached, 1249, kDocumentSize);
    if (m_btnProductInfo.m_hWnd) m_btnProductInfo.EnableWindow(!m_strProductDoc.IsEmpty());
    // Set even when the row names no document: it records that a row was confirmed, while the text
    // itself decides whether the button is enabled.
    m_bProductDoc = 1;
    return 0;
}

void DLG_BFTQZZ::OnProductInfo() {
    // Both conditions are needed to open anything. Without a confirmed row, or with a reference
    // that is no web address, the user gets the message box; the second case also leaves a trace.
    if (m_bProductDoc && IsWebAddress(m_strProductDoc)) {
        ::ShellExecuteA(nullptr, "open", m_strProductDoc, nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
    if (m_bProductDoc)
        DebugTrace("product document not opened, not a web address: %s\n",
                   m_strProductDoc.GetString());
    ShowBox(m_services.m_pGui, nullptr, {30436, 10000, MB_ICONINFORMATION});
}
