// The early-repurchase window's orders: the contract order 2011 (modes 1 to 4, with a
// confirmation), the product order 2010 (modes 5, 8 and 9), the reserved withdrawal 2012 and
// its cancellation 2013, the input rules of the amount and quantity edits, and the Enter key.
#include <cstdlib>

#include "core/control_layout.h"
#include "core/input_filter.h"
#include "core/settings.h"
#include "features/common/combo_lines.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/holder_combo.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_ids.h"
#include "features/quoted_repo_services/early_repurchase/dlg_bftqzz.h"
#include "xml/res_string_table.h"

using namespace bftqzz;
using enum BftqzzMode;

namespace {

// OnContractOrder and OnOrder both send this function; field 115 carries the kind of order.
constexpr int kOrderFunction = 2002;
// Shared by the withdrawal and its cancellation, which field 113 tells apart: "1" or "4".
constexpr int kWithdrawalFunction = 2236;
constexpr UINT kConfirmFlags = 0x100041;
constexpr BoxText kPrompt = {0, 10000, MB_ICONINFORMATION};

// What a confirmation text shows, in its format's order.
enum class ConfirmArgs {
    // The values index the args table in OnContractOrder, so the two must keep the same order.
    kContract,         // deal date, deal number, code, name, yield, quantity
    kContractNoYield,  // deal date, deal number, code, name, quantity
    kRenewal,          // product code, product name, yield, available, quantity
    kRenewalChange,    // product code, product name, yield, available
    kStop,             // reservation number, product code, product name
    kDated,            // code, name, quantity, validity date
};

// The confirmation of a mode for the brokers listed (none: every other broker; the first
// matching row wins): a string of the table, or a text of its own.
struct ConfirmRow {
    BftqzzMode mode;
    // Entries not given are 0: {79} is stored as 79, 0, 0, and {} starts with 0, which
    // ServesBroker takes as every broker.
    int brokers[3];
    // A string id, read only while literal is null; rows with their own text leave it 0.
    UINT format;
    const char* literal;
    // Must fit the text: its row of arguments has to follow the order of the %s marks.
    ConfirmArgs args;
};

using enum ConfirmArgs;
// Within a mode the {} row has to stay last, since a row after it would never be reached. Example:
// kRenewalAdjust with broker 77 passes the rows of 56 and 79 and stops at {77, 41}, which shows
// kStop's three values. Where a text has %s%%, the doubled sign prints one percent sign after the
// yield.
const ConfirmRow kConfirmations[] = {
    {kEarlyRepurchase,
     {56, 98},
     0,
     "成交日期:%s\r\n成交编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s\r\n提前购回金额:%"
     "s\r\n您确定吗?",
     kContract},
    {kEarlyRepurchase,
     {79},
     0,
     "成交日期:%s\r\n成交编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n提前购回年收益率:%s\r\n提前购回"
     "金额:%s\r\n您确定吗?",
     kContract},
    {kEarlyRepurchase,
     {83, 75, 81},
     0,
     "成交日期:%s\r\n成交编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n提前购回金额:%s\r\n您确定吗?",
     kContractNoYield},
    {kEarlyRepurchase,
     {78},
     0,
     "成交日期:%s\r\n委托编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n提前购回年收益率:%s\r\n提前购回"
     "金额:%s\r\n您确定吗?",
     kContract},
    {kEarlyRepurchase,
     {23},
     0,
     "成交日期:%s\r\n成交编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s%%\r\n提前购回数"
     "量:%s\r\n您确定吗?",
     kContract},
    {kEarlyRepurchase, {}, 30421, nullptr, kContract},
    {kRenewalAdjust,
     {56},
     0,
     "产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s\r\n展期金额:%s\r\n您确定吗?",
     kRenewalChange},
    {kRenewalAdjust,
     {79},
     0,
     "产品代码:%s\r\n产品名称:%s\r\n约定年收益率:%s\r\n可续做金额:%s\r\n续做金额:%s\r\n您确定吗?",
     kRenewal},
    {kRenewalAdjust, {77, 41}, 0, "预约号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n您确定吗?", kStop},
    {kRenewalAdjust, {}, 30424, nullptr, kRenewal},
    {kDatedRenewal,
     {77},
     0,
     "产品代码:%s\r\n产品名称:%s\r\n不再续做数量:%s\r\n有效日期:%s\r\n您确定吗?",
     kDated},
    {kDatedRenewal,
     {},
     0,
     "产品代码:%s\r\n产品名称:%s\r\n续做数量:%s\r\n有效日期:%s\r\n您确定吗?",
     kDated},
    {kRepurchaseReservation,
     {83, 81},
     0,
     "成交日期:%s\r\n成交编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n购回预约数量:%s\r\n您确定吗?",
     kContractNoYield},
    {kRepurchaseReservation,
     {98, 79},
     0,
     "成交日期:%s\r\n成交编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n提前购回年收益率:%s\r\n购回预约"
     "金额:%s\r\n您确定吗?",
     kContract},
    {kRepurchaseReservation,
     {78},
     0,
     "成交日期:%s\r\n委托编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n提前购回年收益率:%s\r\n购回预约"
     "数量:%s\r\n您确定吗?",
     kContract},
    {kRepurchaseReservation,
     {23},
     0,
     "成交日期:%s\r\n成交编号:%s\r\n产品代码:%s\r\n产品名称:%s\r\n提前购回年收益率:%s%%\r\n购回预"
     "约数量:%s\r\n您确定吗?",
     kContract},
    {kRepurchaseReservation, {}, 30427, nullptr, kContract},
};

// Every mode of the table ends with a row for every broker.
const ConfirmRow& ConfirmationOf(BftqzzMode mode, int broker) {
    for (const ConfirmRow& row : kConfirmations)
        if (row.mode == mode && ServesBroker(row.brokers, broker)) return row;
    // Reached only for a mode that has no row, such as kWithdrawal.
    return kConfirmations[0];
}

// Each mode's caption of the confirmation and message of an empty quantity.
UINT ConfirmCaption(BftqzzMode mode) {
    switch (mode) {
        case kEarlyRepurchase:
            return 30422;
        case kRepurchaseReservation:
            return 30428;
        // The two renewal modes share this caption.
        default:
            return 30425;
    }
}

UINT EmptyQuantityMessage(BftqzzMode mode) {
    switch (mode) {
        case kEarlyRepurchase:
            return 30420;
        case kRepurchaseReservation:
            return 30426;
        default:
            return 30423;
    }
}

// OnContractOrder appends this to the finished text of an early repurchase for brokers 77 and 41;
// the leading line break puts it below the question.
constexpr const char* kRepaidAtOnceNotice =
    "\r\n您所赎回的资金已实时可用，并在下一个交易日可取。所赎回资金所产生的的利\r\n息将在下一"
    "个交易日可用可取。如您签署了晴川舟朝朝悦，请注意设置保留额度，\r\n防止自动扫单占用您的可"
    "用资金。";

}  // namespace

// Shows the message, then moves the focus; focusId 0 leaves the focus alone. It does not stop the
// order by itself, so each caller returns right after it.
void DLG_BFTQZZ::Refuse(const char* text, int focusId) {
    m_road.Show(text, kPrompt);
    if (focusId) FocusCtrl(this, focusId);
}

// Used for broker 51 alone: by the reservation in OnContractOrder and by "LC_BFTQZZ_SZ" in
// OnOrder. Field 152 takes the amount edit, while in the reservation field 144 takes the quantity.
void DLG_BFTQZZ::AddChosenContract(CFeatureRequest& order) const {
    order.Text(1227, m_strCntrExtra)
        .Text(125, m_strCntrMarket)
        .Text(123, m_strCntrHolder)
        .Text(153, m_strCntrF153)
        .Text(152, m_strAmount);
}

// Runs in a fixed sequence: read the controls, check the input, ask for confirmation, then build
// and send the request. Each refusal returns before the confirmation, and nothing is sent unless
// that is answered with OK.
void DLG_BFTQZZ::OnContractOrder() {
    // Copies the controls into the members first; the checks below would otherwise judge old
    // input.
    UpdateData(TRUE);
    const CString code = FeatureCode();
    const BftqzzMode mode = BftqzzModeOf(code);
    const int broker = g_nQSID;
    const bool stopRenewal = mode == kRenewalAdjust && BrokerIn(broker, {77, 41});
    // The member tested shows whether the contract's data is filled in. For brokers 77 and 41 the
    // renewal is identified by its number, which is also what their confirmation shows, so the
    // deal date is not asked for.
    if ((stopRenewal ? m_strContractNo : m_strDealDate).IsEmpty()) {
        Refuse(GetResString(nullptr, 30419));
        return;
    }
    // "250" leaves 50 and is refused, "300" passes. An empty quantity counts as 0 and passes here,
    // to be caught by the emptiness check below. The five brokers listed are exempt from the step
    // of 100.
    if (mode == kEarlyRepurchase && !BrokerIn(broker, {96, 132, 23, 41, 27}) &&
        std::atoi(m_strQuantity) % 100 != 0) {
        Refuse("提前购回金额需为100元的整数倍.");
        return;
    }
    // Broker 22 reserves the whole available amount.
    if (mode == kRepurchaseReservation && broker == 22) m_strQuantity = m_strCntrAvail;
    // The confirmations of these three brokers show no typed quantity, so an empty one is let
    // through and field 144 then goes out empty.
    const bool quantityOptional = mode == kRenewalAdjust && BrokerIn(broker, {56, 77, 41});
    const bool zeroRefused =
        broker == 23 && (mode == kEarlyRepurchase || mode == kRepurchaseReservation);
    // Comes after broker 22's replacement, so an empty available amount is refused here as well.
    // The zero test concerns broker 23 only, which the step of 100 above does not cover.
    if ((m_strQuantity.IsEmpty() && !quantityOptional) ||
        (zeroRefused && std::atoi(m_strQuantity) == 0)) {
        Refuse(GetResString(nullptr, EmptyQuantityMessage(mode)), kQuantity);
        return;
    }

    // Stays empty outside kDatedRenewal. The picker is read once, so the date confirmed is the
    // date sent in field 127.
    CString validDate;
    if (mode == kDatedRenewal) {
        CTime valid;
        m_dtValid.GetTime(valid);
        validDate = FormatYmd(valid);
    }
    const ConfirmRow& confirmation = ConfirmationOf(mode, broker);
    // One row per ConfirmArgs value, in the same order. Short rows are filled up with "" because
    // the Format call always passes six strings. The entries point into the members and validDate,
    // which therefore must not change before the text is formatted.
    const char* const args[][6] = {
        {m_strDealDate, m_strContractNo, m_strCntrCode, m_strCntrName, m_strCntrYield,
         m_strQuantity},
        {m_strDealDate, m_strContractNo, m_strCntrCode, m_strCntrName, m_strQuantity, ""},
        {m_strProductCode, m_strProductName, m_strCntrYield, m_strCntrAvail, m_strQuantity, ""},
        {m_strProductCode, m_strProductName, m_strCntrYield, m_strCntrAvail, "", ""},
        {m_strContractNo, m_strProductCode, m_strProductName, "", "", ""},
        {m_strCntrCode, m_strCntrName, m_strQuantity, validDate, "", ""},
    };
    // kRenewal, for example, is 2 and picks the third row: product code, product name, yield,
    // available amount, quantity.
    const char* const* a = args[static_cast<int>(confirmation.args)];
    CString text;
    // Arguments beyond the last %s are ignored, so a three-value text such as kStop's can take all
    // six.
    text.Format(
        confirmation.literal ? confirmation.literal : GetResString(nullptr, confirmation.format),
        a[0], a[1], a[2], a[3], a[4], a[5]);
    if (mode == kEarlyRepurchase && BrokerIn(broker, {77, 41})) text += kRepaidAtOnceNotice;
    if (m_road.Show(text, {0, ConfirmCaption(mode), kConfirmFlags}) != IDOK) return;

    // Read for every confirmed order, but only kRepurchaseReservation puts it into the request, as
    // field 127.
    CTime repurchase;
    m_dtRepurchase.GetTime(repurchase);
    m_strRepurchaseDate = FormatYmd(repurchase);
    CFeatureRequest order(kOrderFunction);
    // General values come first: main holder and kind "1". The lines below write fields 123 and
    // 115 again for particular modes and brokers, so this line has to stay ahead of them.
    order.Text(113, "1").Text(123, g_szMainHolderSZ).Text(115, "1");
    if (mode == kRenewalAdjust) order.Text(115, "4");
    if (mode == kRenewalAdjust && broker == 96) order.Text(146, m_strCntrOrderNo);
    if (mode == kRepurchaseReservation) order.Text(115, "5").Text(127, m_strRepurchaseDate);
    if (mode == kRepurchaseReservation && broker == 51) AddChosenContract(order);
    if (mode == kEarlyRepurchase && BrokerIn(broker, {77, 41})) order.Text(1227, m_strCntrExtra);
    // The deal date goes out twice in this mode, in field 142 here and in field 150 with the
    // common fields.
    if (mode == kDatedRenewal) {
        order.Text(115, "14").Text(127, validDate).Text(142, m_strDealDate);
        order.Text(1227, m_strCntrExtra);
        // Without settings or a chosen holder, field 123 keeps the main holder and no market is
        // added here.
        if (g_pSettings) {
            if (const HolderAccount* holder =
                    ChosenHolder(m_cmbHolder, g_pSettings->m_Holders, g_pSettings->m_nHolderCount))
                order.Text(123, holder->szCode).Int(125, holder->nMarket);
        }
    }
    // Broker 41 orders under the contract's own market and holder instead of the main holder.
    if ((mode == kEarlyRepurchase || mode == kRepurchaseReservation) && broker == 41)
        order.Text(125, m_strCntrMarket).Text(123, m_strCntrHolder);
    // Applies to every mode handled here, so it stands after the lines that write a market from
    // the holder or the contract.
    if (broker == 81) order.Text(125, "0");
    // Common to all modes; 144 is the typed quantity, or the whole available amount for broker
    // 22's reservation.
    order.Channel(code)
        .Text(144, m_strQuantity)
        .Text(391, m_strCntrCode)
        .Text(155, m_strContractNo)
        .Text(150, m_strDealDate);
    m_road.Send(order, kOrderFunction);
}

// Serves two forms, the reserved purchase and the product form, each with its own checks and
// fields. Unlike OnContractOrder it asks for no confirmation itself.
void DLG_BFTQZZ::OnOrder() {
    UpdateData(TRUE);
    const CString code = FeatureCode();
    const bool reservedPurchase = InReservedPurchase();
    if (reservedPurchase) {
        if (m_strOrderAmount.IsEmpty()) {
            Refuse(GetResString(nullptr, 30429));
            return;
        }
        // Refuses "0", "0.0001" and text that is no number, which atof reads as 0. The negated
        // comparison also refuses a NaN, which a plain <= would let through.
        if (!(std::atof(m_strOrderAmount) > 0.0001)) {
            Refuse(GetResString(nullptr, 30021), kOrderAmount);
            return;
        }
    } else {
        if (m_strProductCode.IsEmpty()) {
            Refuse(GetResString(nullptr, 30018));
            return;
        }
        if (m_strAmount.IsEmpty()) {
            Refuse(GetResString(nullptr, 30430));
            return;
        }
    }
    CFeatureRequest order(kOrderFunction);
    order.Channel(code);
    if (reservedPurchase) {
        const CString product = SelectedText(m_cmbProduct);
        // The holder number starts at byte 4 of this text: in a double-byte Chinese code page the
        // label's character takes two bytes, the letter one and the blank one. A label of another
        // length would need another offset in Mid below.
        const CString holder = SelectedText(m_cmbHolder);
        CKxClientPtr client(m_services.m_pHost ? m_services.m_pHost->GetClient() : nullptr);
        CTime valid;
        m_dtValid.GetTime(valid);
        // The line's market label and blank ("深A ") come first.
        order.Text(144, m_strOrderAmount)
            .Text(391, product)
            .Text(1227, m_strProductRef)
            .Text(121, GetFundAccount(client.Get(), FALSE))
            .Text(123, holder.Mid(4))
            .Text(113, "1")
            .Text(115, "13")
            .Text(127, FormatYmd(valid))
            .Text(665, IsDlgButtonChecked(kAutoRenew) ? "1" : "0");
    } else {
        const bool largeReservation = BftqzzModeOf(code) == kLargeReservation;
        order.Text(113, "1").Text(123, g_szMainHolderSZ).Text(115, "1");
        // Kind "5" is also the contract reservation's, but there the date goes into field 127 and
        // here into 142.
        if (largeReservation) {
            CTime reserve;
            m_dtReserve.GetTime(reserve);
            order.Text(115, "5").Text(142, FormatYmd(reserve));
        }
        order.Text(1227, m_strCntrRef)
            .Text(144, m_strAmount)
            .Text(391, m_strProductCode)
            .Text(155, m_strCntrKeyNo)
            .Text(150, m_strCntrKeyDate);
        // Tests the code and not the mode, because kPartialTermination also covers "WY_BFTQZZ_SZ",
        // which does not get the contract's fields.
        if (g_nQSID == 51 && IsCode(code, kPartialCode)) AddChosenContract(order);
    }
    m_road.Send(order, kOrderFunction);
}

void DLG_BFTQZZ::OnWithdraw() {
    UpdateData(TRUE);
    if (m_strAmount.IsEmpty()) {
        Refuse(GetResString(nullptr, 30430));
        return;
    }
    // The amount travels in field 148 here, whereas the cancellation below uses 1227.
    m_road.Send(CFeatureRequest(kWithdrawalFunction)
                    .Text(113, "1")
                    .Text(148, m_strAmount)
                    .Text(121, m_strProductName),
                kWithdrawalFunction);
}

void DLG_BFTQZZ::OnWithdrawCancel() {
    UpdateData(TRUE);
    m_road.Send(CFeatureRequest(kWithdrawalFunction)
                    .Text(113, "4")
                    .Text(1227, m_strWithdrawCancelAmount)
                    .Text(121, m_strProductName),
                kWithdrawalFunction);
}

void DLG_BFTQZZ::OnAmountChange() {
    // Setting an edit's text from code raises the same change notification as typing; the flag
    // keeps the filter out while the form is being written.
    if (m_bWritingForm) return;
    // Broker 79 counts the early repurchase in the quantity edit alone.
    if (Mode() == kEarlyRepurchase && g_nQSID == 79)
        FilterEditInput(this, &m_editQuantity, kInputDigits, 0);
    else
        FilterEditInput(this, &m_editAmount, kInputDecimal, 2);
}

void DLG_BFTQZZ::OnQuantityChange() {
    if (m_bWritingForm) return;
    FilterEditInput(this, &m_editQuantity, kInputDigits, 0);
    // The filter has already run, so the amount is worked out from the filtered edit: "3" gives
    // "300", and an empty quantity gives "0".
    if (Mode() != kEarlyRepurchase || g_nQSID != 18) return;
    // Broker 18 redeems in units of 100: the amount follows the quantity.
    m_strAmount.Format("%ld", static_cast<long>(std::atol(m_strQuantity) * 100));
    // Writes this one control; UpdateData(FALSE) would rewrite all the bound ones, including the
    // edit being typed in.
    SetDlgItemText(kAmount, m_strAmount);
    repaint({kAmount});
}

// Sees the Enter key before the dialog does, which would otherwise treat it as its default button.
BOOL DLG_BFTQZZ::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        const CString code = FeatureCode();
        // Listed by code, not by mode: "WY_BFTQZZ_SZ", "LC_ZZXZSND_SZ" and "LC_YYQKCX_SZ" have no
        // entry, so Enter goes on to the base class for them.
        static const struct {
            const char* code;
            void (DLG_BFTQZZ::*order)();
        } kEnterOrders[] = {
            {kPartialCode, &DLG_BFTQZZ::OnOrder},
            {kLargeReservationCode, &DLG_BFTQZZ::OnOrder},
            {kEarlyRepurchaseCode, &DLG_BFTQZZ::OnContractOrder},
            {kRenewalAdjustCode, &DLG_BFTQZZ::OnContractOrder},
            {kReservationCode, &DLG_BFTQZZ::OnContractOrder},
            {kWithdrawalCode, &DLG_BFTQZZ::OnWithdraw},
        };
        for (const auto& entry : kEnterOrders) {
            if (!IsCode(code, entry.code)) continue;
            (this->*entry.order)();
            // The key counts as handled even when the order was refused or not confirmed, so the
            // dialog does not act on it too.
            return TRUE;
        }
    }
    return CZoomFeatureDlg::PreTranslateMessage(pMsg);
}
