/*
 * Fits one dialog template to a mode and a broker by showing, hiding, moving and relabelling its
 * controls. ApplyBftqzzLayout walks a table of rules and runs each one that fits; later rules
 * build on the positions and texts earlier ones left, so the table's order is part of the layout.
 * The functions after it work from the positions then current: they switch broker 32's reserve
 * operation, align the contract rows with the top of the product form and compute the room left
 * for the list. Positions are read back from the controls, not stored.
 */
#include "features/quoted_repo_services/early_repurchase/bftqzz_layout.h"

#include <initializer_list>

#include "core/control_layout.h"
#include "features/common/feature_dates.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_ids.h"
#include "xml/res_string_table.h"

namespace {

using namespace bftqzz;
using L = BftqzzLayout;
using Row = std::initializer_list<int>;

// A COLORREF holds red in its lowest byte, so 255 is pure red.
constexpr COLORREF kRed = 255;
// Not a mode: a rule of every mode.
constexpr BftqzzMode kEveryMode = static_cast<BftqzzMode>(0);

// The units kAvailUnit and kAmountUnit are not in this list, so a rule that shows or hides the
// product form has to deal with them separately.
constexpr int kProductFormIds[] = {kProductCodeLabel, kProductCode, kProductNameLabel,
                                   kProductName,      kAvailLabel,  kAvailAmount,
                                   kAmountLabel,      kAmount,      kOrder};
constexpr int kContractLabels[] = {kDealDateLabel, kContractNoLabel, kCntrCodeLabel, kCntrNameLabel,
                                   kYieldLabel,    kCntrAvailLabel,  kQuantityLabel};
// kQuantity is left out although it has a label above; code that wants the full form names it as
// well.
constexpr int kContractValues[] = {kDealDate, kContractNo, kCntrCode,
                                   kCntrName, kYield,      kCntrAvail};
constexpr int kContractUnits[] = {kYieldUnit, kCntrAvailUnit, kQuantityUnit};

// Rows top-down from y with the gap: every control but a row's last is a label or unit and
// sits 3 px lower; the row's last advances y. Returns the new y.
int StackRows(L& l, int y, int gap, std::initializer_list<Row> rows) {
    CWnd* dialog = &l.form.Dialog();
    for (const Row& row : rows) {
        // A row needs at least one id, since its last is read at once. A row of one id, such as a
        // button's, is not lowered and advances y directly.
        const int last = *(row.end() - 1);
        for (int id : row) StackCtrl(dialog, id, id != last, &y, id == last, gap);
    }
    return y;
}

// dy is a positive distance; the sign is turned here.
void MoveUp(L& l, const CtrlIds& ids, int dy) {
    l.form.MoveBy(ids, 0, -dy);
}

void MoveDown(L& l, const CtrlIds& ids, int dy) {
    l.form.MoveBy(ids, 0, dy);
}

// Reads the bottom of the upper control at the time of the call, so that control must already be
// in its final place.
void Below(L& l, int id, int above, int gap) {
    l.form.MoveTo(id, l.form.Left(id), l.form.Bottom(above) + gap);
}

// The notice in red with the text; null keeps the template's.
void NoticeText(L& l, const char* text) {
    l.form.Show({kNotice});
    if (!l.notice) return;
    l.notice->SetTextColor(kRed);
    if (text) l.notice->SetText(text);
}

// A broker's notice of the configuration, "[+]" standing for a line break; false when empty.
bool ConfiguredNotice(L& l, const char* configured) {
    CString text(configured);
    if (text.IsEmpty()) return false;
    text.Replace("[+]", "\r\n");
    NoticeText(l, text);
    return true;
}

// Amounts in place of quantities.
void AmountLabels(L& l) {
    l.form.SetText({kCntrAvailLabel}, "可提前购回金额:");
    l.form.SetText({kQuantityLabel}, "提前购回金额:");
    l.form.SetString({kCntrAvailUnit, kQuantityUnit}, 30232);
}

// The common start of modes 1 and 2. It does not show the contract units: the renewal adjustment
// does that itself.
void ContractForm(L& l) {
    l.form.Hide(Ctrls(kProductFormIds));
    l.form.Show(Ctrls(kContractLabels, kContractValues, kQuantity, kContractOrder));
}

// --- Mode 1, early repurchase ---
void EarlyRepurchase(L& l) {
    ContractForm(l);
    l.form.SetString({kContractOrder}, 30346);
}

void EarlyRepurchase36(L& l) {
    // Restacks from the bottom of the yield row, so the maturity yield slips in between and the
    // rows below it, the button included, make room.
    StackRows(l, l.form.Bottom(kYield), 6,
              {{kMaturityYieldLabel, kMaturityYieldUnit, kMaturityYield},
               {kCntrAvailLabel, kCntrAvailUnit, kCntrAvail},
               {kQuantityLabel, kQuantityUnit, kQuantity},
               {kContractOrder}});
    l.form.SetText({kYieldLabel}, "提前终止收益率:");
    l.form.SetText({kMaturityYieldLabel}, "到期收益率:");
}

void EarlyRepurchase75(L& l) {
    l.form.Hide({kYieldLabel, kYield, kYieldUnit});
    // The distance is the height of the hidden yield row with its gap. If the name ends at 150 and
    // the yield at 175, the rest moves up 25. Hidden controls keep their position, so it can still
    // be measured.
    MoveUp(l,
           {kCntrAvailLabel, kQuantityLabel, kCntrAvail, kQuantity, kCntrAvailUnit, kQuantityUnit,
            kContractOrder},
           l.form.Bottom(kYield) - l.form.Bottom(kCntrName));
    AmountLabels(l);
}

void EarlyRepurchase79(L& l) {
    l.form.SetText({kQuantityLabel}, "提前购回金额:");
    l.form.SetString({kQuantityUnit}, 30232);
    NoticeText(l,
               "特别提醒：提前购回金额需为100元的整数倍，到期日为非交易日的自动顺延至下一个交易"
               "日。\r\n");
    l.form.Hide({kCntrAvailLabel, kCntrAvail, kCntrAvailUnit});
    // Starts at the yield's bottom to close the hole left by the available row hidden above.
    StackRows(l, l.form.Bottom(kYield), 3,
              {{kQuantityLabel, kQuantityUnit, kQuantity}, {kContractOrder}});
}

// Brokers 81 and 83 ask for the amount alone.
void AmountOnly(L& l) {
    l.form.Hide({kYield, kCntrAvail, kYieldLabel, kCntrAvailLabel, kYieldUnit, kCntrAvailUnit});
    l.form.SetString({kQuantityUnit}, 30232);
    MoveUp(l, {kQuantityLabel, kQuantity, kQuantityUnit, kContractOrder}, 50);
}

void EarlyRepurchase18(L& l) {
    CFormEditor& f = l.form;
    f.SetText({kRedeemUnit}, "1");
    f.SetString({kYieldLabel}, 30481);
    f.SetString({kCntrAvailLabel}, 30482);
    f.SetString({kQuantityLabel}, 30483);
    f.SetString({kAmountLabel}, 30487);
    f.SetString({kContractOrder}, 30484);
    // ContractForm has just hidden this amount with the product form; here it becomes a contract
    // row that shows a value but takes no typing.
    f.Enable({kAmount}, FALSE);
    NoticeText(l, GetResString(nullptr, 30260));
    StackRows(l, f.Bottom(kCntrAvail), 6,
              {{kRedeemUnitLabel, kRedeemUnitUnit, kRedeemUnit},
               {kQuantityLabel, kQuantityUnit, kQuantity},
               {kAmountLabel, kAmountUnit, kAmount},
               {kContractOrder}});
    // Has to follow StackRows, which decides where the button ends up.
    Below(l, kNotice, kContractOrder, 3);
}

// Serves early repurchase and reservation alike. Disabling stops the user from typing a quantity,
// while the program can still set one.
void FixedQuantity98(L& l) {
    l.form.Enable({kQuantity}, FALSE);
    AmountLabels(l);
}

void EarlyRepurchase78(L& l) {
    l.form.SetString({kCntrAvailUnit, kQuantityUnit}, 30232);
    l.form.SetText({kContractNoLabel}, "委托编号:");
    l.form.SetString({kYieldLabel}, 30016);
}

// Stands after the broker rules in the table because it hangs on the button's final place. A
// configured text therefore also replaces the one brokers 18 and 79 have set.
void EarlyRepurchaseNotice(L& l) {
    if (!ConfiguredNotice(l, l.settings.TQGHTSXX)) return;
    CFormEditor& f = l.form;
    // Three times the former height leaves room for several lines: 20 pixels become 60.
    f.Place(kNotice, f.Left(kNotice), f.Bottom(kContractOrder) + 3, f.Width(kNotice),
            3 * f.Height(kNotice));
}

// --- Mode 2, renewal adjustment ---
void RenewalAdjust(L& l) {
    // Sets the common labels first; the broker rules further down the table overwrite the ones
    // they need.
    ContractForm(l);
    l.form.Show(Ctrls(kContractUnits));
    l.form.SetString({kYieldLabel}, 30250);
    l.form.SetString({kCntrAvailLabel}, 30251);
    l.form.SetString({kQuantityLabel}, 30252);
    l.form.SetString({kContractOrder}, 30253);
}

// Brokers 41 and 77 stop a reservation: its number, product code and name.
void StopRenewal(L& l) {
    l.form.SetText({kContractNoLabel}, "预约号:");
    l.form.Hide({kDealDateLabel, kDealDate, kYieldLabel, kCntrAvailLabel, kQuantityLabel, kYield,
                 kCntrAvail, kYieldUnit, kCntrAvailUnit, kQuantity, kQuantityUnit});
    l.form.SetString({kContractOrder}, 30067);
}

void RenewalNotice(L& l) {
    if (ConfiguredNotice(l, l.settings.ZZXZTSXX)) Below(l, kNotice, kContractOrder, 3);
}

void RenewalChange56(L& l) {
    l.form.SetText({kCntrAvailLabel}, "可展期变更金额:");
    l.form.SetText({kContractOrder}, "展期变更");
    l.form.Hide({kQuantityLabel, kQuantity, kQuantityUnit});
    l.form.SetString({kCntrAvailUnit, kQuantityUnit}, 30232);
    // The hidden quantity row would leave a gap, so the button moves up to 3 pixels under the
    // available amount.
    Below(l, kContractOrder, kCntrAvail, 3);
}

void RenewalAmount79(L& l) {
    l.form.SetText({kCntrAvailLabel}, "可续作金额:");
    l.form.SetText({kQuantityLabel}, "续作金额:");
    l.form.SetString({kCntrAvailUnit, kQuantityUnit}, 30232);
}

void RenewalAdjust18(L& l) {
    l.form.SetString({kCntrAvailLabel}, 30485);
    l.form.SetString({kQuantityLabel}, 30486);
    // This rule comes after RenewalNotice, so broker 18's text replaces a configured one, the
    // reverse of what happens in mode 1.
    NoticeText(l, GetResString(nullptr, 30241));
    Below(l, kNotice, kContractOrder, 3);
}

// --- Mode 3, dated renewal adjustment ---
void DatedRenewal(L& l) {
    CFormEditor& f = l.form;
    f.Hide(Ctrls(kProductFormIds));
    // Takes over the spacing of the product form, which is hidden but still has its positions: a
    // code ending at 60 and a name starting at 66 give a gap of 6.
    const int gap = f.Top(kProductName) - f.Bottom(kProductCode);
    int y = StackRows(l, f.Top(kProductCode), gap,
                      {{kHolderLabel, kHolder},
                       {kCntrCodeLabel, kCntrCode},
                       {kCntrNameLabel, kCntrName},
                       {kYieldLabel, kYield},
                       {kDealDateLabel, kDealDate},
                       {kCntrAvailLabel, kCntrAvailUnit, kCntrAvail},
                       {kQuantityLabel, kQuantityUnit, kQuantity},
                       {kValidDateLabel, kValidDate}});
    // Continues from the y that StackRows returned, with 5 pixels more to set the button off from
    // the rows.
    StackCtrl(&f.Dialog(), kContractOrder, FALSE, &y, TRUE, gap + 5);
    f.Hide({kYieldUnit});
    f.SetText({kYieldLabel}, "委托价格:");
    f.SetText({kDealDateLabel}, "委托日期:");
    f.SetText({kValidDateLabel}, "有效日期:");
    f.SetString({kCntrAvailLabel}, 30251);
    f.SetString({kQuantityLabel}, 30252);
    f.SetText({kContractOrder}, "续做调整");
}

void DatedRenewal77(L& l) {
    l.form.SetText({kQuantityLabel}, "不再续做数量:");
}

// --- Mode 4, early-repurchase reservation ---
void Reservation(L& l) {
    // Builds on the contract rows without calling ContractForm, because the repurchase date is
    // shown with them.
    CFormEditor& f = l.form;
    f.Hide(Ctrls(kProductFormIds));
    f.Show(Ctrls(kRepurchaseDateLabel, kRepurchaseDate, kContractLabels));
    f.SetString({kYieldLabel}, 30016);
    f.SetText({kYieldUnit}, "%");
    f.Show(Ctrls(kContractValues, kQuantity, kContractOrder));
    f.SetString({kContractOrder}, 30028);
}

void ReservationAmount(L& l) {
    l.form.SetText({kYieldLabel}, "预约购回收益率:");
    l.form.SetText({kCntrAvailLabel}, "可预约购回金额:");
    l.form.SetText({kQuantityLabel}, "预约购回金额:");
    l.form.SetText({kContractOrder}, "预约购回");
    l.form.SetString({kCntrAvailUnit, kQuantityUnit}, 30232);
}

// Broker 22 reserves the whole available amount.
void WholeReservation22(L& l) {
    l.form.Hide({kQuantityLabel, kQuantity, kQuantityUnit});
    // Moves the button up into the room of the hidden quantity row.
    MoveUp(l, {kContractOrder}, 20);
}

// Drops the date as well, then leaves the rest to the rule these brokers have in mode 1.
void ReservationAmountOnly(L& l) {
    l.form.Hide({kRepurchaseDateLabel, kRepurchaseDate});
    AmountOnly(l);
}

// Unlike FixedQuantity98 it leaves labels and units alone; broker 83's unit was already set by
// AmountOnly.
void FixedQuantity83(L& l) {
    l.form.Enable({kQuantity}, FALSE);
}

void Reservation78(L& l) {
    l.form.SetString({kCntrAvailUnit, kQuantityUnit}, 30232);
    l.form.SetText({kContractNoLabel}, "委托编号:");
}

// --- Mode 5, large-amount reservation ---
void LargeReservation(L& l) {
    CFormEditor& f = l.form;
    f.Hide({kContractOrder, kYieldUnit, kCntrAvailUnit, kQuantityUnit});
    f.Show({kAvailUnit, kAmountUnit, kReserveDateLabel, kReserveDate});
    f.SetString({kAvailLabel}, 30254);
    f.SetString({kAmountLabel}, 30255);
    // Opens a row for the reserve date by moving the amount and the button down one row. With the
    // amount at 100 and the available amount at 76 that is 24 pixels, measured before anything
    // moves.
    MoveDown(l, {kAmount, kAmountLabel, kOrder, kAmountUnit}, f.Top(kAmount) - f.Top(kAvailAmount));
}

void ReservedPurchase32(L& l) {
    CFormEditor& f = l.form;
    // The loader is optional: without one the holders are simply not loaded here.
    if (l.loadShenzhenHolders) l.loadShenzhenHolders();
    const COleDateTime first(1983, 1, 1, 0, 0, 0), last(2037, 1, 1, 0, 0, 0);
    l.validDate.SetRange(&first, &last);
    const CTime tomorrow = AddCalendarDays(CTime::GetCurrentTime(), 1);
    l.validDate.SetTime(&tomorrow);
    // Emptied first so that a second run would not list the two operations twice. Their order
    // matters: entry 1 is the purchase.
    l.reserveOp.ResetContent();
    l.reserveOp.AddString(GetResString(nullptr, 30036));
    l.reserveOp.AddString(GetResString(nullptr, 30256));
    l.reserveOp.SetCurSel(0);
    f.Show({kReserveOpLabel, kReserveOp});
    f.MoveBy({kReserveOpLabel, kReserveOp}, 3, 0);
    // The product form as a whole goes down 23 pixels to make room for the operation above it.
    MoveDown(l,
             {kProductCodeLabel, kProductCode, kProductNameLabel, kProductName, kAvailLabel,
              kAvailAmount, kAvailUnit, kReserveDateLabel, kReserveDate, kAmountLabel, kAmount,
              kAmountUnit, kOrder},
             23);
    // Selecting an entry from code sends no change notification, so the visibility is set by hand.
    // With entry 0 just selected the product information is hidden.
    f.Show({kProductInfo}, l.reserveOp.GetCurSel() == 1 ? SW_SHOW : SW_HIDE);
}

// --- Mode 6, reserved withdrawal ---
void Withdrawal(L& l) {
    CFormEditor& f = l.form;
    f.Hide({kOrder, kContractOrder, kYieldUnit, kCntrAvailUnit, kQuantityUnit, kProductCodeLabel,
            kProductCode});
    f.Show({kAvailUnit, kAmountUnit});
    f.SetString({kProductNameLabel}, 30257);
    f.SetString({kAvailLabel}, 30258);
    f.SetString({kAmountLabel}, 30259);
    f.Show({kWithdraw});
    // The code row is hidden, so the rest goes up by the distance between the two tops. With the
    // code at 40 and the name at 64, the name lands at 40.
    MoveUp(l,
           {kProductNameLabel, kProductName, kAvailLabel, kAvailAmount, kAmountLabel, kAmount,
            kAvailUnit, kAmountUnit, kWithdraw},
           f.Top(kProductName) - f.Top(kProductCode));
}

void ReservedWithdrawal32(L& l) {
    CFormEditor& f = l.form;
    f.Show({kReservedLabel, kReserved, kReservedUnit, kWithdrawCancel2});
    MoveDown(l, {kAmountLabel, kAmount, kAmountUnit, kWithdraw}, 25);
    f.MoveBy({kWithdraw}, -90, 0);
    // Read once before the move, so the new top and height both refer to the old place: a notice
    // at 300 with height 60 goes to 200 with height 80.
    const CRect notice = f.Rect(kNotice);
    f.Place(kNotice, notice.left, notice.top - 100, notice.Width(), notice.Height() + 20);
    NoticeText(l, GetResString(nullptr, 30502));
}

// --- Mode 7, withdrawal cancellation: the button and the list ---
void WithdrawalCancel(L& l) {
    l.form.Hide({kProductCodeLabel, kProductCode, kYieldUnit, kCntrAvailUnit, kQuantityUnit, kOrder,
                 kContractOrder, kWithdraw, kProductNameLabel, kProductName, kAvailLabel,
                 kAvailAmount, kAmountLabel, kAmount});
    l.form.Show({kWithdrawCancel});
}

// --- Mode 8, partial early termination: the product form under a notice ---
void PartialTermination(L& l) {
    static const char* const k42 =
        "提前购回委托时间：每个交易日的9:15-11:30\r\n提前购回限制：在任一交易日内，若任一"
        "固定期限回购品种的当日累计提前购回委托总金额超过该交易日该品种实时未到期余额的"
        "30%，公司有权不接受投资者提前购回委托申请。\r\n巨额提前购回限制：指投资者当日固"
        "定期限品种的提前购回委托累计金额超过人民币500万元（含500万元）的行为。如果巨额"
        "提前购回没有在前一交易日15：30之前进行预约，公司有权不接受投资者提前购回委托申"
        "请。";
    static const char* const k51 =
        "说明:\r\n    今日可提前购回（和不再续做）的额度如超过昨日未到期余额的30%，即被"
        "认为发生巨额提前购回。发生巨额提前购回情况时，我司有权利拒绝客户的提前购回（和"
        "不再续做）交易委托。";
    NoticeText(l, l.broker == 42 ? k42 : l.broker == 51 ? k51 : nullptr);
    CFormEditor& f = l.form;
    const CRect notice = f.Rect(kNotice);
    // The notice starts one button height under the button: a bottom of 200 and a height of 25 put
    // it at 225. Broker 42 gets 100 pixels more for its longer text.
    f.Place(kNotice, notice.left, f.Bottom(kOrder) + f.Height(kOrder), notice.Width(),
            notice.Height() + (l.broker == 42 ? 100 : 0));
}

void Cutoff32(L& l) {
    l.form.Show({kCutoff});
    if (l.cutoff) l.cutoff->SetTextColor(kRed);
    // Depends on the notice's new bottom, so this rule must stay behind PartialTermination in the
    // table.
    l.form.MoveTo(kCutoff, l.form.Left(kNotice), l.form.Bottom(kNotice) + 5);
}

// --- Mode 9, and the end of mode 8: product code, name, available, amount and 2010 ---
void ProductForm(L& l) {
    l.form.Hide({kContractOrder, kYieldUnit, kCntrAvailUnit, kQuantityUnit});
    l.form.Show({kAvailUnit, kAmountUnit});
}

// --- Every mode ---
void ContractLabels32(L& l) {
    // Only the exact code keeps the fund-account label: the mode itself is chosen ignoring case.
    if (l.code == kWithdrawalCode) return;
    // Rules for every mode come last in the table, so these texts replace the ones the mode's own
    // rules gave the same labels.
    l.form.SetString({kProductCodeLabel}, 30503);
    l.form.SetString({kProductNameLabel}, 30504);
    l.form.SetString({kProductInfo}, 30505);
}

void Quantities51(L& l) {
    if (!IsCode(l.code, kPartialCode)) return;
    l.form.SetText({kAvailLabel}, "可提前回购数量:");
    l.form.SetText({kAmountLabel}, "提前回购数量:");
    // ProductForm shows these two units in mode 8, so hiding them works only because this rule
    // runs after it.
    l.form.Hide({kAvailUnit, kAmountUnit});
}

struct LayoutRule {
    BftqzzMode mode;  // kEveryMode: every mode
    int brokers[2];   // none: every broker
    void (*apply)(L&);
};

using enum BftqzzMode;
// Every fitting rule runs, not just the first. Broker 18 in mode 1 gets EarlyRepurchase, then
// EarlyRepurchase18, then EarlyRepurchaseNotice. A broker's rule must stay below the general rule
// it amends, or that one would undo it.
constexpr LayoutRule kRules[] = {
    {kEarlyRepurchase, {}, EarlyRepurchase},
    {kEarlyRepurchase, {36}, EarlyRepurchase36},
    {kEarlyRepurchase, {75}, EarlyRepurchase75},
    {kEarlyRepurchase, {61, 56}, AmountLabels},
    {kEarlyRepurchase, {79}, EarlyRepurchase79},
    {kEarlyRepurchase, {83, 81}, AmountOnly},
    {kEarlyRepurchase, {18}, EarlyRepurchase18},
    {kEarlyRepurchase, {98}, FixedQuantity98},
    {kEarlyRepurchase, {78}, EarlyRepurchase78},
    {kEarlyRepurchase, {}, EarlyRepurchaseNotice},
    {kRenewalAdjust, {}, RenewalAdjust},
    {kRenewalAdjust, {77, 41}, StopRenewal},
    {kRenewalAdjust, {}, RenewalNotice},
    {kRenewalAdjust, {56}, RenewalChange56},
    {kRenewalAdjust, {79}, RenewalAmount79},
    {kRenewalAdjust, {18}, RenewalAdjust18},
    {kDatedRenewal, {}, DatedRenewal},
    {kDatedRenewal, {77}, DatedRenewal77},
    {kRepurchaseReservation, {}, Reservation},
    {kRepurchaseReservation, {56, 79}, ReservationAmount},
    {kRepurchaseReservation, {22}, WholeReservation22},
    {kRepurchaseReservation, {83, 81}, ReservationAmountOnly},
    {kRepurchaseReservation, {83}, FixedQuantity83},
    {kRepurchaseReservation, {98}, FixedQuantity98},
    {kRepurchaseReservation, {78}, Reservation78},
    {kLargeReservation, {}, LargeReservation},
    {kLargeReservation, {32}, ReservedPurchase32},
    {kWithdrawal, {}, Withdrawal},
    {kWithdrawal, {32}, ReservedWithdrawal32},
    {kWithdrawalCancel, {}, WithdrawalCancel},
    {kPartialTermination, {}, PartialTermination},
    {kPartialTermination, {32}, Cutoff32},
    {kPartialTermination, {}, ProductForm},
    {kProductForm, {}, ProductForm},
    {kEveryMode, {32}, ContractLabels32},
    {kEveryMode, {51}, Quantities51},
};

bool Serves(const LayoutRule& rule, const L& l) {
    return (rule.mode == kEveryMode || rule.mode == l.mode) && ServesBroker(rule.brokers, l.broker);
}

// The first contract row of the mode: the reservation number for brokers 41 and 77 stopping
// a renewal.
int FirstContractRow(BftqzzMode mode, int broker) {
    return mode == kRenewalAdjust && BrokerIn(broker, {77, 41}) ? kContractNo : kDealDate;
}

}  // namespace

// Meant for controls still at their template positions: many rules move by a distance, so a second
// run would shift them again.
void ApplyBftqzzLayout(BftqzzLayout& layout) {
    for (const LayoutRule& rule : kRules)
        if (Serves(rule, layout)) rule.apply(layout);
}

namespace {

// The purchase's product facts, in rows under the operation.
constexpr int kPurchaseLabels[] = {kProductCodeLabel, kProductNameLabel,   kAvailBalanceLabel,
                                   kOrderAmountLabel, kMinAmountLabel,     kTradeUnitLabel,
                                   kTermLabel,        kMaturityYieldLabel, kEarlyYieldLabel,
                                   kValidDateLabel,   kAutoRenew};
// Entry k stands beside entry k of the labels, so both lists must be changed together. In the last
// row the button stands beside kAutoRenew.
constexpr int kPurchaseValues[] = {kProduct,    kProductName, kAvailBalance, kOrderAmount,
                                   kMinAmount,  kTradeUnit,   kTerm,         kMaturityYield,
                                   kEarlyYield, kValidDate,   kOrder};
constexpr int kPurchaseUnits[] = {kAvailBalanceUnit, kMinAmountUnit,     kTradeUnitUnit,
                                  kTermUnit,         kMaturityYieldUnit, kEarlyYieldUnit};
constexpr int kRepurchaseLabels[] = {kProductCodeLabel, kProductNameLabel, kAvailLabel,
                                     kReserveDateLabel, kAmountLabel};
// One entry more than the labels: the button takes a row of its own at the end.
constexpr int kRepurchaseValues[] = {kProductCode, kProductName, kAvailAmount,
                                     kReserveDate, kAmount,      kOrder};

// Must share no id with kRepurchaseOnly: one list is shown and then the other hidden, so a shared
// control would end up hidden. kOrder is in neither, as both operations keep it.
constexpr int kPurchaseOnly[] = {
    kProductInfo,    kHolderLabel,        kHolder,         kProduct,           kAvailBalanceLabel,
    kAvailBalance,   kOrderAmountLabel,   kOrderAmount,    kOrderAmountSpin,   kAvailBalanceUnit,
    kMinAmountUnit,  kTradeUnitUnit,      kTermUnit,       kMaturityYieldUnit, kEarlyYieldUnit,
    kMinAmountLabel, kMinAmount,          kTradeUnitLabel, kTradeUnit,         kTermLabel,
    kTerm,           kMaturityYieldLabel, kMaturityYield,  kEarlyYieldLabel,   kEarlyYield,
    kValidDateLabel, kValidDate,          kAutoRenew};
constexpr int kRepurchaseOnly[] = {kProductCode, kAvailLabel,       kAvailAmount,
                                   kAvailUnit,   kReserveDateLabel, kReserveDate,
                                   kAmountLabel, kAmount,           kAmountUnit};
// Both operations show the product code's label and the name.
constexpr int kOperationShared[] = {kProductCodeLabel, kProductNameLabel, kProductName};

// Each control keeps its left edge and size; the k-th gets the top first + k * pitch.
void RestackColumn(CFormEditor& form, const CtrlIds& ids, int first, int pitch) {
    for (size_t k = 0; k < ids.size(); ++k)
        form.MoveTo(ids[k], form.Left(ids[k]), first + static_cast<int>(k) * pitch);
}

}  // namespace

// Index 0 lays out the repurchase, another index the purchase. Tops are counted from the
// operation's label, which neither branch moves, so switching back and forth does not make the
// rows drift.
void LayOutReserveOperation(CFormEditor& form, int index) {
    const int opTop = form.Top(kReserveOpLabel);
    if (index == 0) {
        form.Show(Ctrls(kRepurchaseOnly, kOperationShared));
        form.Hide(Ctrls(kPurchaseOnly));
        // With the label at 50, the code goes to 74, the name to 98 and so on in steps of 24.
        RestackColumn(form, Ctrls(kRepurchaseLabels), opTop + 24, 24);
        RestackColumn(form, Ctrls(kRepurchaseValues), opTop + 24, 24);
        // The units follow their values 3 pixels lower, so the values must have been restacked
        // first.
        form.MoveTo(kAvailUnit, form.Left(kAvailUnit), form.Top(kAvailAmount) + 3);
        form.MoveTo(kAmountUnit, form.Left(kAmountUnit), form.Top(kAmount) + 3);
    } else {
        form.Show(Ctrls(kPurchaseOnly, kOperationShared));
        form.Hide(Ctrls(kRepurchaseOnly));
        form.MoveTo(kHolderLabel, form.Left(kHolderLabel), form.Bottom(kReserveOpLabel) + 10);
        form.MoveTo(kHolder, form.Left(kHolder), form.Bottom(kReserveOp) + 5);
        // Starts 24 pixels lower than the repurchase rows because the holder row comes between the
        // operation and the product.
        RestackColumn(form, Ctrls(kPurchaseLabels), opTop + 48, 24);
        RestackColumn(form, Ctrls(kPurchaseValues), opTop + 48, 24);
        RestackColumn(form, Ctrls(kPurchaseUnits), opTop + 125, 25);
        // Needs the order amount's new top, hence its place after the restacking.
        form.MoveTo(kOrderAmountSpin, form.Left(kOrderAmountSpin), form.Top(kOrderAmount));
    }
    CWnd& dialog = form.Dialog();
    // Repaints the controls of both operations, shown or hidden, after the move; an id the dialog
    // lacks is passed over.
    for (int id : Ctrls(kPurchaseOnly, kRepurchaseOnly, kOperationShared, kOrder))
        if (CWnd* control = dialog.GetDlgItem(id)) control->Invalidate();
}

// Moves the contract rows as one block so that the first visible one starts at the top of the
// product code. Other modes are left as the rules placed them.
void AlignContractRows(CFormEditor& form, BftqzzMode mode, int broker) {
    if (mode != kEarlyRepurchase && mode != kRenewalAdjust) return;
    const int first = FirstContractRow(mode, broker);
    CtrlIds rows =
        Ctrls(kContractLabels, kContractValues, kQuantity, kContractOrder, kContractUnits, kNotice);
    // Rows that brokers 18 and 36 have stacked into the form must be in the block too, or they
    // would stay behind when it moves.
    if (mode == kEarlyRepurchase && broker == 18)
        rows.insert(rows.end(), {kRedeemUnitLabel, kRedeemUnitUnit, kRedeemUnit, kAmountLabel,
                                 kAmountUnit, kAmount});
    if (mode == kEarlyRepurchase && broker == 36)
        rows.insert(rows.end(), {kMaturityYieldLabel, kMaturityYieldUnit, kMaturityYield});
    // One distance for the whole block keeps its spacing: a product code at 30 and a first row at
    // 42 move it up 12.
    form.MoveBy(rows, 0, form.Top(kProductCode) - form.Top(first));
    if (first == kContractNo) {
        // The rows hidden between the name and the button would leave a hole. The button is placed
        // first because the notice is measured from it.
        form.MoveTo(kContractOrder, form.Left(kContractOrder), form.Bottom(kCntrName) + 5);
        form.MoveTo(kNotice, form.Left(kNotice), form.Bottom(kContractOrder) + 5);
    }
}

// Works from current positions, so the layout and the alignment have to be done before it is
// called.
CRect BftqzzListRect(CFormEditor& form, BftqzzMode mode, int broker, const CRect& client) {
    if (mode == kWithdrawalCancel)
        return CRect(client.left, form.Bottom(kWithdrawCancel) + 3, client.right, client.bottom);
    const bool contractRows = mode == kEarlyRepurchase || mode == kRenewalAdjust;
    const int reference = contractRows ? FirstContractRow(mode, broker) : kProductCode;
    // The list begins 20 pixels to the right of the first row's value and level with it. With that
    // value ending at 230 with its top at 30, and a client area of 800 by 500, it spans 250 to 800
    // and 30 to 500.
    return CRect(form.Right(reference) + 20, form.Top(reference), client.right, client.bottom);
}
