/*
 * Adapts the buy dialog to a broker by moving, hiding and relabelling its template controls. Two
 * tables pair a test on the layout with a function that edits the form, and a pass walks a table
 * from top to bottom, running every entry whose test holds. Distances are measured from where
 * controls stand at that moment, hidden ones included, so an entry builds on what earlier entries
 * left and the order of a table is part of its meaning. One broker can match several entries, for
 * instance an account row first, then captions, then closing up the free rows. The second table is
 * a separate pass that overrides visibility, captions and places set by the first.
 */
#include "features/quoted_repo_trading/lc_buy_layout.h"

#include "features/quoted_repo_trading/lc_buy_codes.h"

#include <cstring>
#include <initializer_list>

#include "core/shared_helpers.h"
#include "res/resource.h"
#include "xml/res_string_table.h"

using lc_buy::BrokerIn;

namespace {

using S = StackItem;

// A COLORREF is laid out as 0x00BBGGRR, so the low byte is the red one.
constexpr COLORREF kRed = 0x0000FF;
// Upper bound, in bytes, on how much of the configured unit text is read.
constexpr int kLongestUnitText = 63;

// The template's rows, label, value and unit.
constexpr int kAmountRow[] = {IDC_BUY_AMOUNT_LBL, IDC_BUY_AMOUNT, IDC_BUY_AMOUNT_SPIN,
                              IDC_BUY_AMOUNT_UNIT};
constexpr int kMinRow[] = {IDC_BUY_MIN_LBL, IDC_BUY_MIN, IDC_BUY_MIN_UNIT};
constexpr int kUnitRow[] = {IDC_BUY_UNIT_LBL, IDC_BUY_UNIT, IDC_BUY_UNIT_UNIT};
constexpr int kTermRow[] = {IDC_BUY_TERM_LBL, IDC_BUY_TERM, IDC_BUY_TERM_UNIT};
constexpr int kYieldRow[] = {IDC_BUY_YIELD_LBL, IDC_BUY_YIELD, IDC_BUY_YIELD_UNIT};
constexpr int kEarlyRow[] = {IDC_BUY_EARLY_LBL, IDC_BUY_EARLY, IDC_BUY_EARLY_UNIT};
constexpr int kMaxQtyRow[] = {IDC_BUY_MAX_QTY_LBL, IDC_BUY_MAX_QTY, IDC_BUY_MAX_QTY_UNIT};
constexpr int kApproxRow[] = {IDC_BUY_APPROX_QTY_LBL, IDC_BUY_APPROX_QTY, IDC_BUY_APPROX_QTY_UNIT};
constexpr int kAccountRow[] = {IDC_BUY_ACCOUNT_LBL, IDC_BUY_ACCOUNT};
constexpr int kEndDate[] = {IDC_BUY_END_DATE_LBL, IDC_BUY_END_DATE};
// IDC_BUY_AUTO_RENEW_LBL is a separate caption and not part of this group, so rules that move or
// hide it have to name it themselves.
constexpr int kRenew[] = {IDC_BUY_RENEW, IDC_BUY_RENEW_LBL};
// The product, name, available-balance and amount rows: what an account row above pushes down.
constexpr int kUpperRows[] = {IDC_BUY_PRODUCT_LBL, IDC_BUY_PRODUCT,       IDC_BUY_NAME_LBL,
                              IDC_BUY_NAME,        IDC_BUY_AVAILABLE_LBL, IDC_BUY_AVAILABLE,
                              IDC_BUY_AMOUNT_LBL,  IDC_BUY_AMOUNT,        IDC_BUY_AMOUNT_SPIN,
                              IDC_BUY_AMOUNT_UNIT};
// The units that name what is bought: amount, minimum, trading unit and maximum quantity.
constexpr int kQuantityUnits[] = {IDC_BUY_AMOUNT_UNIT, IDC_BUY_MIN_UNIT, IDC_BUY_UNIT_UNIT,
                                  IDC_BUY_MAX_QTY_UNIT};

bool UsesAccounts(const BuyLayout& l) {
    // Either condition is enough: the account setting, or a Shenzhen form even when that setting
    // is off.
    return l.settings.bHaveGDDM || l.shenzhen;
}

// Counted in lots: the units read "张", the amount and minimum become quantities.
void CountInLots(BuyLayout& l, const CtrlIds& units, UINT unit = 30000, UINT minimum = 30002) {
    // The amount caption is the same for all callers; the other two strings can be overridden.
    // Broker 103 passes 18000 as the unit, broker 45 passes 30111 as the minimum caption.
    l.form.SetString(units, unit);
    l.form.SetString({IDC_BUY_AMOUNT_LBL}, 30001);
    l.form.SetString({IDC_BUY_MIN_LBL}, minimum);
}

// Callers usually compute d from the tops of two controls, often including one being moved. That
// works because the argument is evaluated before the call, while everything still stands in its
// old place. A negative d moves the other way.
void MoveUp(BuyLayout& l, const CtrlIds& ids, int d) {
    l.form.MoveBy(ids, 0, -d);
}

void MoveDown(BuyLayout& l, const CtrlIds& ids, int d) {
    l.form.MoveBy(ids, 0, d);
}

void ShowNotice(BuyLayout& l) {
    l.form.Show({IDC_BUY_NOTICE});
    l.form.SetString({IDC_BUY_NOTICE}, 30144);
}

void SetHint(BuyLayout& l, const char* text) {
    // Without a label object the call does nothing, so rules can set the hint without checking for
    // it first.
    if (ILabel* hint = l.hint.GetTyped()) hint->SetText(text);
}

void SetHintColour(BuyLayout& l) {
    if (ILabel* hint = l.hint.GetTyped()) hint->SetTextColor(kRed);
}

// The hint, its own size, right-aligned 15 pixels under the order button.
void HintUnderOrder(BuyLayout& l) {
    CFormEditor& f = l.form;
    f.Show({IDC_BUY_HINT});
    // The left edge is the button's right edge less the hint's width: a button ending at 200 and a
    // hint 120 wide give 80. The button must already be in its final place, since the hint does
    // not follow it later.
    f.MoveTo(IDC_BUY_HINT, f.Right(IDC_BUY_ORDER) - f.Width(IDC_BUY_HINT),
             f.Bottom(IDC_BUY_ORDER) + 15);
}

// The end date beside the order button, disabled, and the button below it.
void EndDateBesideOrder(BuyLayout& l, int show) {
    // The date takes its bottom from the button before the button is moved below it; swapping the
    // two moves would lose that reference. With a button 20 high ending at 300, the date ends at
    // 300 and the button then starts at 304. The show argument affects visibility alone, so the
    // button moves down for SW_HIDE too.
    CFormEditor& f = l.form;
    f.Show(Ctrls(kEndDate), show);
    f.Enable(Ctrls(kEndDate), FALSE);
    f.MoveBottomTo(Ctrls(kEndDate), f.Bottom(IDC_BUY_ORDER));
    f.MoveTo(IDC_BUY_ORDER, f.Left(IDC_BUY_ORDER), f.Bottom(IDC_BUY_END_DATE) + 4);
}

// Broker 27: the product code above the security code and name, then term, yields, balance,
// quantity, renewal and the order button.
void Broker27Form(BuyLayout& l) {
    // Has to run before AccountRow, which pushes the rearranged rows down together with the
    // IDC_BUY_VARIETY controls placed here. The trading-unit row is hidden but stays where it was,
    // because its top serves as a target below.
    CFormEditor& f = l.form;
    ShowNotice(l);
    CountInLots(l, Ctrls(kQuantityUnits));
    f.Show({IDC_BUY_ACCOUNT_LBL});
    f.Hide(Ctrls(kMinRow));
    f.SetString({IDC_BUY_RENEW_LBL}, 30068);
    f.SetString({IDC_BUY_EARLY_LBL}, 30016);
    f.Hide(Ctrls(kUnitRow, IDC_BUY_NAME_LBL));
    f.Show({IDC_BUY_VARIETY_LBL, IDC_BUY_VARIETY});
    f.SetText({IDC_BUY_VARIETY_LBL}, "产品代码:");
    // The order matters: this label takes the place of the product label before that one moves
    // down to the name row, whose own label is hidden.
    f.PlaceAt(IDC_BUY_VARIETY_LBL, IDC_BUY_PRODUCT_LBL);
    f.PlaceAt(IDC_BUY_PRODUCT_LBL, IDC_BUY_NAME_LBL);
    // The name row is split in two. With a common left of 80, a width of 100 and a name 160 wide,
    // the first box covers 80 to 130 and the name starts at 132 with width 108, so it still ends
    // at 240.
    const int left = f.Left(IDC_BUY_VARIETY), width = f.Width(IDC_BUY_VARIETY);
    const CRect name = f.Rect(IDC_BUY_NAME);
    f.Place(IDC_BUY_VARIETY, left, name.top, width / 2, name.Height());
    f.Place(IDC_BUY_NAME, left + width / 2 + 2, name.top, name.Width() - width / 2 - 2,
            name.Height());
    // The term row lands on the balance row, then balance and amount drop to the hidden
    // trading-unit row. With rows 25 apart and the balance at 50, term, yield and early yield go
    // from 150, 175, 200 to 50, 75, 100, and balance and amount go to 125 and 150.
    MoveUp(l, Ctrls(kTermRow, kYieldRow, kEarlyRow),
           f.Top(IDC_BUY_TERM) - f.Top(IDC_BUY_AVAILABLE));
    MoveDown(l, Ctrls(IDC_BUY_AVAILABLE_LBL, IDC_BUY_AVAILABLE, kAmountRow),
             f.Top(IDC_BUY_UNIT) - f.Top(IDC_BUY_AVAILABLE));
    // Puts the top of the order button 5 pixels under the amount and shifts the renewal controls
    // by the same distance, which keeps their position relative to the button. The amount must
    // have been moved already.
    MoveDown(l, {IDC_BUY_RENEW, IDC_BUY_AUTO_RENEW_LBL, IDC_BUY_ORDER},
             f.Bottom(IDC_BUY_AMOUNT) - f.Top(IDC_BUY_ORDER) + 5);
}

// The account row above the form.
void AccountRow(BuyLayout& l) {
    CFormEditor& f = l.form;
    switch (l.broker) {
        case 53: {
            ShowNotice(l);
            f.Show(Ctrls(kAccountRow));
            // The account controls copy the place of the product controls, so this must come
            // before the product row is pushed down.
            f.PlaceAt(IDC_BUY_ACCOUNT_LBL, IDC_BUY_PRODUCT_LBL);
            f.PlaceAt(IDC_BUY_ACCOUNT, IDC_BUY_PRODUCT);
            f.Hide(Ctrls(kMinRow));
            // p is the distance between two rows. The upper rows go down by p and the rows from
            // the trading unit on go up by p, so with even spacing amount and trading unit meet on
            // the row of the hidden minimum. The later caption rule for broker 53 hides the
            // trading-unit row, which leaves that place to the amount.
            const int p = f.Bottom(IDC_BUY_NAME_LBL) - f.Bottom(IDC_BUY_PRODUCT_LBL);
            MoveDown(l, Ctrls(kUpperRows), p);
            MoveUp(l,
                   Ctrls(IDC_BUY_UNIT_LBL, IDC_BUY_UNIT, kTermRow, kYieldRow, kEarlyRow,
                         IDC_BUY_RENEW, IDC_BUY_AUTO_RENEW_LBL, IDC_BUY_ORDER),
                   p);
            return;
        }
        case 42: {
            // One row of room is made for the account above the product. The amount label's bottom
            // is read after this move, so the renewal controls and the button follow the new
            // position.
            MoveDown(l, Ctrls(kUpperRows), f.Top(IDC_BUY_NAME) - f.Top(IDC_BUY_PRODUCT));
            f.Show(Ctrls(kAccountRow));
            const int amountBottom = f.Bottom(IDC_BUY_AMOUNT_LBL);
            const CtrlIds renewal = Ctrls(kRenew, kEndDate, IDC_BUY_ENDLESS_RENEW, IDC_BUY_ORDER);
            f.Show(renewal, SW_SHOWNORMAL);
            f.MoveBottomTo(renewal, amountBottom + 4);
            f.MoveBy({IDC_BUY_RENEW, IDC_BUY_ENDLESS_RENEW}, 5, 0);
            // These two are set by their top, 8 pixels under the amount, which replaces the bottom
            // alignment they were just given.
            for (int id : {IDC_BUY_ENDLESS_RENEW, IDC_BUY_ORDER})
                f.MoveTo(id, f.Left(id), amountBottom + 8);
            // The minimum to early-yield rows become a second column beside the accounts.
            f.Hide(Ctrls(kMinRow, kUnitRow, kTermRow, kYieldRow, kEarlyRow));
            // The five labels share one width, measured from string 30016, so the values placed to
            // their right start at the same x.
            const int labelWidth = f.TextWidth(IDC_BUY_EARLY_LBL, GetResString(nullptr, 30016));
            int top = f.Top(IDC_BUY_ACCOUNT) + 3;
            for (int id : {IDC_BUY_MIN_LBL, IDC_BUY_UNIT_LBL, IDC_BUY_TERM_LBL, IDC_BUY_YIELD_LBL,
                           IDC_BUY_EARLY_LBL}) {
                // Rows are 11 pixels apart on top of the label's own height: a label 12 high gives
                // a step of 23. The value column uses its own height plus 4, so it stays level
                // with the labels when the values are 19 high.
                const int height = f.Height(id);
                f.Place(id, f.Right(IDC_BUY_ACCOUNT) + 30, top, labelWidth, height);
                f.Show({id});
                top += height + 11;
            }
            // Values beside the labels, units beside the values: each column right of the
            // first control of the one before, from its top.
            const struct {
                std::initializer_list<int> ids;
                // The column starts at the right edge of this control plus dx and at its top plus
                // dy; gap is the space left under each control of the column.
                int beside;
                int dx;
                int dy;
                int gap;
            } columns[] = {
                {{IDC_BUY_MIN, IDC_BUY_UNIT, IDC_BUY_TERM, IDC_BUY_YIELD, IDC_BUY_EARLY},
                 IDC_BUY_MIN_LBL,
                 6,
                 0,
                 4},
                {{IDC_BUY_MIN_UNIT, IDC_BUY_UNIT_UNIT, IDC_BUY_TERM_UNIT, IDC_BUY_YIELD_UNIT,
                  IDC_BUY_EARLY_UNIT},
                 IDC_BUY_MIN,
                 3,
                 4,
                 6},
            };
            // The order of the two entries matters: the units start from IDC_BUY_MIN, which gets
            // its place while the first entry is handled.
            for (const auto& column : columns) {
                const int left = f.Right(column.beside) + column.dx;
                int y = f.Top(column.beside) + column.dy;
                for (int id : column.ids) {
                    f.MoveTo(id, left, y);
                    f.Show({id});
                    y += f.Height(id) + column.gap;
                }
            }
            return;
        }
        default: {
            // The account controls are not in this list: they keep their own place while the
            // listed controls go down by one row, measured from product to name. A control added
            // to the template has to be added here too if it should move with the form.
            const CtrlIds moved = Ctrls(
                IDC_BUY_PRODUCT, IDC_BUY_AMOUNT, IDC_BUY_ORDER, IDC_BUY_NAME, IDC_BUY_AVAILABLE,
                IDC_BUY_AMOUNT_SPIN, IDC_BUY_MIN, IDC_BUY_UNIT, IDC_BUY_TERM, IDC_BUY_YIELD,
                IDC_BUY_EARLY, IDC_BUY_PRODUCT_LBL, IDC_BUY_NAME_LBL, IDC_BUY_AVAILABLE_LBL,
                IDC_BUY_AMOUNT_LBL, IDC_BUY_MIN_LBL, IDC_BUY_UNIT_LBL, IDC_BUY_TERM_LBL,
                IDC_BUY_YIELD_LBL, IDC_BUY_EARLY_LBL, IDC_BUY_AMOUNT_UNIT, IDC_BUY_MIN_UNIT,
                IDC_BUY_UNIT_UNIT, IDC_BUY_TERM_UNIT, IDC_BUY_YIELD_UNIT, IDC_BUY_EARLY_UNIT,
                IDC_BUY_END_DATE, IDC_BUY_END_DATE_LBL, IDC_BUY_RENEW, IDC_BUY_RENEW_LBL,
                IDC_BUY_MAX_QTY, IDC_BUY_MAX_QTY_LBL, IDC_BUY_MAX_QTY_UNIT, IDC_BUY_AUTO_RENEW_LBL,
                IDC_BUY_QUOTA, IDC_BUY_QUOTA_LBL, IDC_BUY_APPROX_QTY, IDC_BUY_APPROX_QTY_LBL,
                IDC_BUY_APPROX_QTY_UNIT);
            CtrlIds ids = moved;
            // Broker 27 takes the product code it put in the name row along.
            if (l.broker == 27) ids.insert(ids.end(), {IDC_BUY_VARIETY_LBL, IDC_BUY_VARIETY});
            MoveDown(l, ids, f.Top(IDC_BUY_NAME) - f.Top(IDC_BUY_PRODUCT));
            f.Show(Ctrls(kAccountRow));
            return;
        }
    }
}

// The maximum-quantity row.
void MaxQuantityRow(BuyLayout& l) {
    CFormEditor& f = l.form;
    // The maximum quantity takes the place of the trading unit, and that row and those below it go
    // down by one. Both distances come from the trading-unit label, which has not moved when the
    // second one is computed.
    if (l.broker == 18) {
        f.SetString({IDC_BUY_MAX_QTY_UNIT}, 30000);
        f.Show(Ctrls(kMaxQtyRow));
        MoveUp(l, Ctrls(kMaxQtyRow), f.Top(IDC_BUY_MAX_QTY_LBL) - f.Top(IDC_BUY_UNIT_LBL));
        MoveDown(l, Ctrls(kUnitRow, kTermRow, kYieldRow, kEarlyRow, IDC_BUY_ORDER),
                 f.Top(IDC_BUY_TERM_LBL) - f.Top(IDC_BUY_UNIT_LBL));
        return;
    }
    if (l.broker == 27) {
        f.Show(Ctrls(kMaxQtyRow));
        // The row is fitted between balance and amount. The first move puts it 3 pixels under the
        // balance, the second puts the amount 3 pixels under it, and the renewal controls and the
        // button keep their distance to the amount. Either distance may be negative, which moves
        // the controls up.
        f.MoveBy(Ctrls(kMaxQtyRow), 0, f.Bottom(IDC_BUY_AVAILABLE) + 3 - f.Top(IDC_BUY_MAX_QTY));
        f.MoveBy(Ctrls(kAmountRow, IDC_BUY_RENEW, IDC_BUY_AUTO_RENEW_LBL, IDC_BUY_ORDER), 0,
                 f.Bottom(IDC_BUY_MAX_QTY) + 3 - f.Top(IDC_BUY_AMOUNT));
        return;
    }
    // For the other brokers the block from minimum to early yield moves up to where the balance
    // stands, or to the name label for broker 53, and balance, quantity and amount follow
    // underneath. With the balance at 50 and the minimum at 100, d is 50.
    int d = f.Top(IDC_BUY_MIN) - f.Top(l.broker == 53 ? IDC_BUY_NAME_LBL : IDC_BUY_AVAILABLE);
    if (l.broker == 77) {
        f.SetString({IDC_BUY_MIN_UNIT, IDC_BUY_AMOUNT_UNIT, IDC_BUY_MAX_QTY_UNIT}, 18000);
        f.SetString({IDC_BUY_MIN_LBL}, 30111);
        f.SetString({IDC_BUY_AMOUNT_LBL}, 30001);
        f.Hide(Ctrls(kUnitRow, kTermRow));
    }
    // Controls are moved one at a time because d can change on the way, so the sequence of the
    // rows in this list matters.
    for (int id : Ctrls(kMinRow, kUnitRow, kTermRow, kYieldRow, kEarlyRow)) {
        const bool unitRow =
            id == IDC_BUY_UNIT_LBL || id == IDC_BUY_UNIT || id == IDC_BUY_UNIT_UNIT;
        // The caption rule for broker 53 has already hidden the trading-unit row, so it is left
        // where it is.
        if (l.broker == 53 && unitRow) continue;
        // Broker 77's hidden trading-unit and term rows give their room to the rest.
        if (l.broker == 77 && id == IDC_BUY_UNIT_LBL) d += 3 * f.Height(IDC_BUY_UNIT_LBL) + 10;
        // For broker 77 the minimum row still moves by the original d, and from the trading-unit
        // label on the larger one applies. With a label 12 high, d grows from 50 to 96, so a yield
        // row at 175 goes to 79, close under a minimum row at 50.
        MoveUp(l, {id}, d);
    }
    // A chain from here to the button: each step reads the bottom of the control placed just
    // before it, so the steps cannot be reordered.
    f.MoveTopTo({IDC_BUY_AVAILABLE, IDC_BUY_AVAILABLE_LBL}, f.Bottom(IDC_BUY_EARLY) + 3);
    f.Show(Ctrls(kMaxQtyRow));
    f.MoveTopTo({IDC_BUY_MAX_QTY, IDC_BUY_MAX_QTY_LBL, IDC_BUY_MAX_QTY_UNIT},
                f.Bottom(IDC_BUY_AVAILABLE) + 3);
    f.MoveTopTo(Ctrls(IDC_BUY_AMOUNT, IDC_BUY_AMOUNT_LBL, IDC_BUY_AMOUNT_SPIN, IDC_BUY_AMOUNT_UNIT),
                f.Bottom(IDC_BUY_MAX_QTY) + 3);
    f.MoveTo(IDC_BUY_ORDER, f.Left(IDC_BUY_ORDER), f.Bottom(IDC_BUY_AMOUNT) + 3);
}

// The renewal check and its caption beside the order button.
void RenewalBesideOrder(BuyLayout& l) {
    CFormEditor& f = l.form;
    if (l.broker == 1) f.Show({IDC_BUY_NOTICE});
    // Caption and check are lined up with the button where it stands now; only afterwards may
    // EndDateBesideOrder move the button down.
    const int orderBottom = f.Bottom(IDC_BUY_ORDER);
    for (int id : {IDC_BUY_RENEW_LBL, IDC_BUY_RENEW}) {
        f.Show({id});
        f.Enable({id}, TRUE);
    }
    // The caption ends 2 pixels higher than the check box.
    f.MoveBottomTo({IDC_BUY_RENEW_LBL}, orderBottom - 2);
    f.MoveBottomTo({IDC_BUY_RENEW}, orderBottom);
    if (l.broker == 16) {
        // Works from right to left: the caption ends 4 pixels before the button, then the check
        // ends 2 pixels before the caption. With the button at 200 and the caption ending at 150,
        // the caption moves by 46. The check depends on the caption's new left edge.
        f.MoveBy({IDC_BUY_RENEW_LBL}, f.Left(IDC_BUY_ORDER) - 4 - f.Right(IDC_BUY_RENEW_LBL), 0);
        f.MoveBy({IDC_BUY_RENEW}, f.Left(IDC_BUY_RENEW_LBL) - 2 - f.Right(IDC_BUY_RENEW), 0);
    }
    // With an end date the button gives up its row and goes below; without one it stays, and check
    // and caption are shifted right by the button's width.
    if (l.settings.bHaveZQZZRQ)
        EndDateBesideOrder(l, SW_SHOW);
    else
        f.MoveBy(Ctrls(kRenew), f.Width(IDC_BUY_ORDER), 0);
}

void Broker22Form(BuyLayout& l) {
    CFormEditor& f = l.form;
    CComboBox& modes = l.renewMode;
    // Emptying the list first keeps the choices from being added twice if the rules run again on
    // the same dialog.
    modes.ResetContent();
    const struct {
        const char* text;
        DWORD_PTR data;
    } choices[] = {{"1-到期自动续作原期限", 1}, {"2到期自动续作1天期", 2}, {"3不自动续作", 3}};
    // The value is attached at the index AddString returns, so text and value stay together even
    // if the box sorts its entries.
    for (const auto& choice : choices) modes.SetItemData(modes.AddString(choice.text), choice.data);
    // Index 2 is the third entry, no automatic renewal, whose item data is 3.
    modes.SetCurSel(2);
    modes.SetDroppedWidth(150);
    f.Hide(Ctrls(kMinRow, kUnitRow));
    // The approximate quantity takes the amount's row before the amount goes down to the hidden
    // minimum row; the rows from the term on then close up over the trading unit. With amount,
    // minimum, unit and term at 75, 100, 125 and 150, the result is approximate quantity 75,
    // amount 100 and term 125.
    f.MoveTopTo({IDC_BUY_APPROX_QTY, IDC_BUY_APPROX_QTY_LBL, IDC_BUY_APPROX_QTY_UNIT},
                f.Top(IDC_BUY_AMOUNT));
    f.Show(Ctrls(kApproxRow));
    MoveDown(l, Ctrls(kAmountRow), f.Top(IDC_BUY_MIN) - f.Top(IDC_BUY_AMOUNT));
    MoveUp(l, Ctrls(kTermRow, kYieldRow, kEarlyRow, kRenew, kEndDate, IDC_BUY_ORDER),
           f.Top(IDC_BUY_TERM_LBL) - f.Top(IDC_BUY_UNIT));
    f.MoveTo(IDC_BUY_HINT, f.Left(IDC_BUY_HINT), f.Bottom(IDC_BUY_ORDER) + 20);
    const char* tip = l.settings.BJHGLCBUYTIPINFO;
    // An empty configured tip hides the hint, which an earlier rule or the template may have left
    // visible.
    if (tip[0] == '\0') {
        f.Hide({IDC_BUY_HINT});
    } else {
        f.Show({IDC_BUY_HINT});
        SetHint(l, tip);
    }
    f.SetString({IDC_BUY_AMOUNT_LBL}, 30116);
    f.SetString({IDC_BUY_AMOUNT_UNIT, IDC_BUY_APPROX_QTY_UNIT}, 30000);
    // RenewalBesideOrder may have shown these two earlier in the same pass, so they are hidden
    // here; the two renewal controls stacked below take over.
    f.Hide(Ctrls(kRenew));
    const int g = f.Top(IDC_BUY_EARLY) - f.Bottom(IDC_BUY_YIELD);
    f.Stack(f.Bottom(IDC_BUY_EARLY), g,
            {{IDC_BUY_RENEW_SAME_TERM, S::Advancing},
             {IDC_BUY_RENEW_ONE_DAY, S::Advancing},
             {IDC_BUY_ORDER, S::Advancing}});
}

void Broker51Form(BuyLayout& l) {
    CFormEditor& f = l.form;
    f.Hide(Ctrls(kMinRow, kTermRow));
    // The trading unit moves up by one row and what follows by two, for the hidden minimum and
    // term. The stacks below then set the rows they list afresh, so this shift remains for the
    // controls they leave out, such as the end date and the renewal captions.
    const int p = f.Top(IDC_BUY_UNIT_LBL) - f.Top(IDC_BUY_MIN_LBL);
    MoveUp(l, Ctrls(kUnitRow), p);
    MoveUp(l,
           Ctrls(kTermRow, kYieldRow, kEarlyRow, IDC_BUY_RENEW_LBL, IDC_BUY_RENEW, kEndDate,
                 IDC_BUY_AUTO_RENEW_LBL, IDC_BUY_ORDER),
           2 * p);
    f.Enable({IDC_BUY_PRODUCT}, FALSE);
    f.SetText({IDC_BUY_PRODUCT_LBL}, "产品代码:");
    f.SetText({IDC_BUY_NAME_LBL}, "品种期限:");
    f.Show({IDC_BUY_VARIETY_LBL, IDC_BUY_VARIETY});
    // The rows run down from the account box. Within a row the entries that do not advance come
    // first and the advancing one closes it; amount, spin and unit therefore share a row.
    int y = f.Stack(f.Bottom(IDC_BUY_ACCOUNT), 3,
                    {{IDC_BUY_VARIETY_LBL, S::Lowered},
                     {IDC_BUY_VARIETY, S::Advancing},
                     {IDC_BUY_PRODUCT_LBL, S::Lowered},
                     {IDC_BUY_PRODUCT, S::Advancing},
                     {IDC_BUY_NAME_LBL, S::Lowered},
                     {IDC_BUY_NAME, S::LoweredAdvancing},
                     {IDC_BUY_AVAILABLE_LBL, S::Lowered},
                     {IDC_BUY_AVAILABLE, S::LoweredAdvancing},
                     {IDC_BUY_AMOUNT_LBL, S::Lowered},
                     {IDC_BUY_AMOUNT, S::Fixed},
                     {IDC_BUY_AMOUNT_SPIN, S::Fixed},
                     {IDC_BUY_AMOUNT_UNIT, S::LoweredAdvancing},
                     {IDC_BUY_UNIT_LBL, S::Lowered},
                     {IDC_BUY_UNIT, S::Lowered},
                     {IDC_BUY_UNIT_UNIT, S::LoweredAdvancing},
                     {IDC_BUY_YIELD_LBL, S::Lowered},
                     {IDC_BUY_YIELD, S::Lowered},
                     {IDC_BUY_YIELD_UNIT, S::LoweredAdvancing},
                     {IDC_BUY_EARLY_LBL, S::Lowered},
                     {IDC_BUY_EARLY, S::Lowered},
                     {IDC_BUY_EARLY_UNIT, S::LoweredAdvancing}});
    // Both entries are fixed, so the renewal check and the button start from the same y, on one
    // line under the rows.
    f.Stack(y, 8, {{IDC_BUY_RENEW, S::Fixed}, {IDC_BUY_ORDER, S::Fixed}});
}

void Broker52Form(BuyLayout& l) {
    CFormEditor& f = l.form;
    f.Hide(Ctrls(IDC_BUY_RENEW_LBL, kUnitRow, kTermRow));
    // The template's spacing between amount and minimum, read before the stack moves the minimum,
    // and reused for the whole form.
    const int g = f.Top(IDC_BUY_MIN) - f.Bottom(IDC_BUY_AMOUNT);
    int y = f.Stack(f.Bottom(IDC_BUY_AMOUNT), g,
                    {{IDC_BUY_QUANTITY_LBL, S::Lowered},
                     {IDC_BUY_QUANTITY_UNIT, S::Lowered},
                     {IDC_BUY_QUANTITY, S::LoweredAdvancing},
                     {IDC_BUY_MIN_LBL, S::Lowered},
                     {IDC_BUY_MIN, S::Lowered},
                     {IDC_BUY_MIN_UNIT, S::Advancing},
                     {IDC_BUY_YIELD_LBL, S::Lowered},
                     {IDC_BUY_YIELD_UNIT, S::Lowered},
                     {IDC_BUY_YIELD, S::Advancing},
                     {IDC_BUY_EARLY_LBL, S::Lowered},
                     {IDC_BUY_EARLY_UNIT, S::Lowered},
                     {IDC_BUY_EARLY, S::Advancing},
                     {IDC_BUY_RENEW_FLAG_LBL, S::Lowered},
                     {IDC_BUY_RENEW_FLAG, S::LoweredAdvancing}});
    // y carries the end of the last row on. If a setting is off, its row is skipped and the button
    // closes up without a gap; the end date appears only together with the renewal row.
    if (l.settings.bHaveZQ) {
        y = f.Stack(y, g, {{IDC_BUY_AUTO_RENEW_LBL, S::Lowered}, {IDC_BUY_RENEW, S::Advancing}});
        // Changes only x, to line the check up with the amount box; y stays as stacked.
        f.MoveTo(IDC_BUY_RENEW, f.Left(IDC_BUY_AMOUNT), f.Top(IDC_BUY_RENEW));
        if (l.settings.bHaveZQZZRQ)
            y = f.Stack(y, g,
                        {{IDC_BUY_END_DATE_LBL, S::Lowered}, {IDC_BUY_END_DATE, S::Advancing}});
    }
    // The hint has its own gap of three times the normal one, which sets it apart from the button.
    f.Stack(y, g, {{IDC_BUY_ORDER, S::Advancing}, {IDC_BUY_HINT, S::LoweredAdvancing, 3 * g}});
    SetHint(l, "买入申报金额必须为1000元的整数倍");
    SetHintColour(l);
    f.SetText({IDC_BUY_RENEW_FLAG_LBL}, "自动续做标志:");
}

void Broker32ContractForm(BuyLayout& l) {
    CFormEditor& f = l.form;
    f.SetString({IDC_BUY_PRODUCT_LBL}, 30503);
    f.SetString({IDC_BUY_QUOTA_LBL}, 32844);
    // These unit controls are moved one row up further down: the term's unit ends up beside the
    // trading unit and the yield's unit beside the term. The strings therefore match the row where
    // a control ends, not the row it is named for.
    f.SetString({IDC_BUY_TERM_UNIT}, 30232);
    f.SetString({IDC_BUY_YIELD_UNIT}, 32845);
    const int y = f.Stack(f.Bottom(IDC_BUY_ACCOUNT), 3,
                          {{IDC_BUY_PRODUCT_LBL, S::Lowered},    {IDC_BUY_PRODUCT, S::Advancing},
                           {IDC_BUY_NAME_LBL, S::Lowered},       {IDC_BUY_NAME, S::Advancing},
                           {IDC_BUY_AVAILABLE_LBL, S::Lowered},  {IDC_BUY_AVAILABLE, S::Advancing},
                           {IDC_BUY_AMOUNT_LBL, S::Lowered},     {IDC_BUY_AMOUNT, S::Advancing},
                           {IDC_BUY_MIN_LBL, S::Lowered},        {IDC_BUY_MIN, S::Advancing},
                           {IDC_BUY_MAX_AMOUNT_LBL, S::Lowered}, {IDC_BUY_MAX_AMOUNT, S::Advancing},
                           {IDC_BUY_QUOTA_LBL, S::Lowered},      {IDC_BUY_QUOTA, S::Advancing},
                           {IDC_BUY_UNIT_LBL, S::Lowered},       {IDC_BUY_UNIT, S::Advancing},
                           {IDC_BUY_TERM_LBL, S::Lowered},       {IDC_BUY_TERM, S::Advancing},
                           {IDC_BUY_YIELD_LBL, S::Lowered},      {IDC_BUY_YIELD, S::Advancing}});
    // The spin and these units are not in the stack. Each goes down by its own height plus 3, so
    // one that is 14 high moves by 17.
    for (int id : {IDC_BUY_AMOUNT_SPIN, IDC_BUY_AMOUNT_UNIT, IDC_BUY_MIN_UNIT, IDC_BUY_UNIT_UNIT})
        MoveDown(l, {id}, f.Height(id) + 3);
    SetHintColour(l);
    SetHint(l, GetResString(nullptr, 32846));
    f.MoveTo(IDC_BUY_ORDER, f.Left(IDC_BUY_ORDER), y + 10);
    const CRect hint = f.Rect(IDC_BUY_HINT);
    // The hint gets twice its height and starts two button heights under the last row. With y at
    // 300 and a button 22 high, the button covers 310 to 332 and the hint starts at 344.
    f.Place(IDC_BUY_HINT, hint.left, y + 2 * f.Height(IDC_BUY_ORDER), hint.Width(),
            2 * hint.Height());
    const std::pair<int, int> unitsBeside[] = {{IDC_BUY_TERM_UNIT, IDC_BUY_UNIT_LBL},
                                               {IDC_BUY_YIELD_UNIT, IDC_BUY_TERM_LBL},
                                               {IDC_BUY_EARLY_UNIT, IDC_BUY_YIELD_LBL}};
    for (auto [unit, row] : unitsBeside) f.MoveTo(unit, f.Left(unit), f.Top(row));
    f.Show(Ctrls(kAccountRow, IDC_BUY_HINT));
    // IDC_BUY_EARLY_UNIT is left out on purpose of this list, since it now stands beside the
    // yield.
    f.Hide(Ctrls(IDC_BUY_EARLY_LBL, IDC_BUY_EARLY, kRenew, kEndDate));
}

// A test and the edit that goes with it. Both are plain function pointers, so the lambdas in the
// tables cannot capture anything and get all their state from the layout.
struct BuyRule {
    bool (*applies)(const BuyLayout&);
    void (*apply)(BuyLayout&);
};

// Group 1, in order.
const BuyRule kRules[] = {
    // The unit text of the broker's configuration; another unit than "元" counts quantities.
    {[](const BuyLayout& l) { return l.settings.LC_BUY_JYDW[0] != '\0'; },
     [](BuyLayout& l) {
         const char* unit = l.settings.LC_BUY_JYDW;
         // Reads at most kLongestUnitText bytes, so a field without an earlier terminator is cut
         // there.
         const CString text(unit, static_cast<int>(strnlen(unit, kLongestUnitText)));
         l.form.SetText(Ctrls(kQuantityUnits), text);
         if (text.CompareNoCase(GetResString(nullptr, 30232)) != 0) {
             l.form.SetString({IDC_BUY_AMOUNT_LBL}, 30001);
             l.form.SetString({IDC_BUY_MIN_LBL}, 30002);
         }
     }},
    {[](const BuyLayout& l) { return l.broker == 27; }, Broker27Form},
    {UsesAccounts, AccountRow},
    {[](const BuyLayout& l) { return l.broker == 24; },
     [](BuyLayout& l) {
         CountInLots(l, Ctrls(kQuantityUnits));
         l.form.Hide(Ctrls(kTermRow));
         // The yield row takes the place of the hidden term row, and the rows below follow by the
         // same distance.
         MoveUp(l, Ctrls(kYieldRow, kEarlyRow, IDC_BUY_ORDER),
                l.form.Top(IDC_BUY_YIELD) - l.form.Top(IDC_BUY_TERM));
     }},
    {[](const BuyLayout& l) {
         return BrokerIn(l.broker, {7, 16, 18, 53});
     },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         // The common lot captions come first, because the cases below replace some of them:
         // broker 16 changes three of the four units to 18000 and keeps 30000 for the trading
         // unit.
         CountInLots(l, Ctrls(kQuantityUnits));
         switch (l.broker) {
             case 53: {
                 f.SetString({IDC_BUY_RENEW_LBL}, 30068);
                 f.SetString({IDC_BUY_EARLY_LBL}, 30016);
                 f.Hide(Ctrls(kUnitRow, IDC_BUY_NAME_LBL));
                 // The old rectangle is kept because its right edge is needed after the box
                 // shrinks. A product box from 80 to 240 becomes 82 wide and ends at 162; the name
                 // starts at 167 with width 75 and ends at 242.
                 const CRect product = f.Rect(IDC_BUY_PRODUCT);
                 f.Place(IDC_BUY_PRODUCT, product.left, product.top, product.Width() / 2 + 2,
                         product.Height());
                 const int left = f.Right(IDC_BUY_PRODUCT) + 5;
                 f.Place(IDC_BUY_NAME, left, product.top, product.right + 2 - left,
                         f.Height(IDC_BUY_NAME));
                 break;
             }
             case 7:
                 f.SetString({IDC_BUY_RENEW_LBL}, 30005);
                 f.SetString({IDC_BUY_AVAILABLE_LBL}, 30006);
                 break;
             case 16:
                 f.SetString({IDC_BUY_PRODUCT_LBL}, 30007);
                 f.SetString({IDC_BUY_NAME_LBL}, 30008);
                 f.SetString({IDC_BUY_AVAILABLE_LBL}, 30009);
                 f.SetString({IDC_BUY_YIELD_LBL}, 30010);
                 f.SetString({IDC_BUY_EARLY_LBL}, 30011);
                 f.SetString({IDC_BUY_RENEW_LBL}, 30012);
                 f.SetString({IDC_BUY_AMOUNT_UNIT, IDC_BUY_MIN_UNIT, IDC_BUY_MAX_QTY_UNIT}, 18000);
                 break;
             case 18:
                 f.SetString({IDC_BUY_UNIT_LBL}, 18001);
                 break;
         }
     }},
    {[](const BuyLayout& l) { return l.broker == 52; },
     [](BuyLayout& l) { l.form.SetText({IDC_BUY_AVAILABLE_LBL}, "最大可买金额:"); }},
    {[](const BuyLayout& l) { return l.broker == 103; },
     [](BuyLayout& l) {
         CountInLots(l, Ctrls(kQuantityUnits), 18000);
         l.form.SetString({IDC_BUY_RENEW_LBL}, 30207);
         l.form.Hide(Ctrls(kMinRow));
         // The hidden minimum row's place goes to the trading unit, and the others follow.
         MoveUp(l, Ctrls(kUnitRow, kTermRow, kYieldRow, kEarlyRow, IDC_BUY_ORDER),
                l.form.Top(IDC_BUY_UNIT) - l.form.Top(IDC_BUY_MIN));
     }},
    {[](const BuyLayout& l) { return l.broker == 78; },
     [](BuyLayout& l) {
         l.form.SetText({IDC_BUY_ACCOUNT_LBL}, "账    户:");
         l.form.Hide(Ctrls(kUnitRow));
         MoveUp(l,
                Ctrls(kTermRow, kYieldRow, kEarlyRow, IDC_BUY_RENEW_BOX, IDC_BUY_AUTO_RENEW_LBL,
                      IDC_BUY_ORDER),
                l.form.Top(IDC_BUY_TERM) - l.form.Top(IDC_BUY_UNIT));
     }},
    {[](const BuyLayout& l) { return l.broker == 1; },
     [](BuyLayout& l) {
         l.form.SetString({IDC_BUY_PRODUCT_LBL}, 30007);
         l.form.SetString({IDC_BUY_NAME_LBL}, 30008);
     }},
    {[](const BuyLayout& l) { return l.broker == 21; },
     [](BuyLayout& l) {
         CountInLots(l, {IDC_BUY_AMOUNT_UNIT, IDC_BUY_MIN_UNIT, IDC_BUY_UNIT_UNIT});
     }},
    {[](const BuyLayout& l) { return l.broker == 45; },
     [](BuyLayout& l) {
         if (l.code == "LC_BUY") l.form.SetText({IDC_BUY_PRODUCT_LBL}, "品种代码:");
         CountInLots(l, {IDC_BUY_AMOUNT_UNIT}, 30000, 30111);
         // The minimum comes from the settings here, and the control is invalidated so that it is
         // painted again with the new value.
         l.minAmount = l.settings.szLCBUYZXMRJEGY;
         InvalidateDlgItem(&l.form.Dialog(), IDC_BUY_MIN);
         if (ILabel* label = l.minAmountLabel.GetTyped()) label->SetTextColor(kRed);
     }},
    {[](const BuyLayout& l) {
         return BrokerIn(l.broker, {32, 84});
     },
     [](BuyLayout& l) { l.form.Show({IDC_BUY_HINT}); }},
    {[](const BuyLayout& l) { return l.settings.HaveMaxBuy || l.broker == 77; }, MaxQuantityRow},
    {[](const BuyLayout& l) { return l.broker == 28; },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         f.SetString({IDC_BUY_PRODUCT_LBL}, 30013);
         f.SetString({IDC_BUY_NAME_LBL}, 30014);
         f.SetString({IDC_BUY_AMOUNT_LBL}, 30015);
         f.SetString({IDC_BUY_EARLY_LBL}, 30016);
         f.Hide(Ctrls(kMinRow));
         MoveUp(l,
                Ctrls(kUnitRow, kTermRow, kYieldRow, kEarlyRow, IDC_BUY_AUTO_RENEW_LBL,
                      IDC_BUY_RENEW, IDC_BUY_ORDER),
                f.Top(IDC_BUY_UNIT) - f.Top(IDC_BUY_MIN));
     }},
    {[](const BuyLayout& l) { return l.broker == 53; },
     [](BuyLayout& l) {
         // The name now shares the product's row, so everything below closes up by one row. That
         // distance is read from the account and product labels, which are not in the moved set.
         MoveUp(l,
                Ctrls(kTermRow, kYieldRow, kEarlyRow, IDC_BUY_AVAILABLE_LBL, IDC_BUY_AVAILABLE,
                      kMaxQtyRow, kAmountRow, kRenew, kEndDate, IDC_BUY_ORDER),
                l.form.Bottom(IDC_BUY_PRODUCT_LBL) - l.form.Bottom(IDC_BUY_ACCOUNT_LBL));
     }},
    {[](const BuyLayout& l) { return l.broker == 7; },
     [](BuyLayout& l) {
         l.form.Hide(Ctrls(kMinRow, kUnitRow, kTermRow));
         // Three rows are hidden, so the distance runs from the yield to the minimum rather than
         // over a single row.
         MoveUp(l, Ctrls(kYieldRow, kEarlyRow, IDC_BUY_ORDER),
                l.form.Top(IDC_BUY_YIELD) - l.form.Top(IDC_BUY_MIN));
     }},
    {[](const BuyLayout& l) { return l.broker == 16; },
     [](BuyLayout& l) {
         l.form.Hide(Ctrls(kMinRow));
         MoveUp(l, Ctrls(kUnitRow, kTermRow, kYieldRow, kEarlyRow, IDC_BUY_ORDER),
                l.form.Top(IDC_BUY_UNIT) - l.form.Top(IDC_BUY_MIN));
     }},
    {[](const BuyLayout& l) { return l.broker == 45; },
     [](BuyLayout& l) {
         l.form.Hide({IDC_BUY_MIN_UNIT, IDC_BUY_UNIT_LBL, IDC_BUY_UNIT, IDC_BUY_UNIT_UNIT});
         // The minimum's label and value stay visible and only the trading-unit row is given up,
         // so one row is enough.
         MoveUp(l, Ctrls(kTermRow, kYieldRow, kEarlyRow, IDC_BUY_ORDER),
                l.form.Top(IDC_BUY_UNIT) - l.form.Top(IDC_BUY_MIN_LBL));
     }},
    {[](const BuyLayout& l) {
         // Brokers 28 and 24 place the renewal controls in rules of their own, so they are kept
         // out of the general one.
         return l.settings.bHaveZQ && !BrokerIn(l.broker, {28, 24});
     },
     RenewalBesideOrder},
    {[](const BuyLayout& l) { return l.broker == 24; },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         f.SetText({IDC_BUY_AUTO_RENEW_LBL}, "自动展期:");
         f.Hide({IDC_BUY_RENEW_LBL});
         const int g = f.Top(IDC_BUY_EARLY) - f.Bottom(IDC_BUY_YIELD);
         f.Stack(f.Bottom(IDC_BUY_EARLY), g,
                 {{IDC_BUY_AUTO_RENEW_LBL, S::Lowered},
                  {IDC_BUY_RENEW, S::Advancing},
                  {IDC_BUY_END_DATE_LBL, S::Lowered},
                  {IDC_BUY_END_DATE, S::Advancing},
                  {IDC_BUY_ORDER, S::Advancing, 3 * g}});
         // Aligned after the stack, which has already fixed the check's y; only x changes here.
         f.MoveTo(IDC_BUY_RENEW, f.Left(IDC_BUY_END_DATE), f.Top(IDC_BUY_RENEW));
     }},
    {[](const BuyLayout& l) { return l.broker == 1; },
     [](BuyLayout& l) {
         // The end date is hidden but still placed, because the order button takes its new
         // position from it.
         EndDateBesideOrder(l, SW_HIDE);
         l.form.SetString({IDC_BUY_END_DATE_LBL}, 30113);
         l.form.SetString({IDC_BUY_RENEW_LBL}, 30114);
         l.form.Hide(Ctrls(kRenew));
     }},
    {[](const BuyLayout& l) { return l.broker == 77; },
     [](BuyLayout& l) { l.form.SetString({IDC_BUY_RENEW_LBL}, 30005); }},
    {[](const BuyLayout& l) { return l.broker == 42; },
     [](BuyLayout& l) {
         l.form.Show({IDC_BUY_ENDLESS_RENEW});
         // Replaces the place given by AccountRow, since the renewal check may have been moved in
         // between by RenewalBesideOrder.
         l.form.MoveTo(IDC_BUY_ENDLESS_RENEW, l.form.Left(IDC_BUY_RENEW),
                       l.form.Bottom(IDC_BUY_RENEW) + 3);
     }},
    {[](const BuyLayout& l) { return l.broker == 22; }, Broker22Form},
    {[](const BuyLayout& l) { return l.broker == 39; },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         MoveUp(l, Ctrls(kYieldRow, kEarlyRow, kRenew, kEndDate, IDC_BUY_ORDER),
                f.Top(IDC_BUY_NAME_LBL) - f.Top(IDC_BUY_PRODUCT_LBL));
         f.Hide(Ctrls(kTermRow));
         f.SetString({IDC_BUY_RENEW_LBL}, 30215);
         f.SetString({IDC_BUY_END_DATE_LBL}, 30489);
         f.Enable({IDC_BUY_END_DATE}, FALSE);
     }},
    {[](const BuyLayout& l) { return l.broker == 45; },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         f.SetText({IDC_BUY_MAX_QTY_LBL}, "最大可买:");
         f.SetString({IDC_BUY_MAX_QTY_UNIT}, 30000);
         f.Hide(Ctrls(kTermRow));
         // The maximum quantity uses the row of the hidden term. An earlier rule for this broker
         // has already moved that row up, so its current top is the right target.
         f.MoveTopTo({IDC_BUY_MAX_QTY, IDC_BUY_MAX_QTY_LBL, IDC_BUY_MAX_QTY_UNIT},
                     f.Top(IDC_BUY_TERM));
         f.Show(Ctrls(kMaxQtyRow));
     }},
    {[](const BuyLayout& l) { return l.broker == 51; }, Broker51Form},
    {[](const BuyLayout& l) { return l.broker == 52; }, Broker52Form},
    {[](const BuyLayout& l) { return l.broker == 42; },
     [](BuyLayout& l) {
         // Placed late in the group, after the rules that move this broker's button, because the
         // hint is positioned from it once.
         HintUnderOrder(l);
         SetHint(l, "委托时间：每个交易日的9：15-11：30、13：00-15: 10");
     }},
    {[](const BuyLayout& l) { return l.broker == 32 && l.code == "LC_BUY_SZ"; },
     [](BuyLayout& l) {
         l.form.Stack(l.form.Bottom(IDC_BUY_EARLY), 3,
                      {{IDC_BUY_ROLL_PERIODS_LBL, S::Lowered},
                       {IDC_BUY_ROLL_PERIODS, S::Advancing},
                       {IDC_BUY_RENEW, S::Lowered, 5},
                       {IDC_BUY_AUTO_RENEW_LBL, S::Advancing},
                       {IDC_BUY_ORDER, S::Fixed}});
     }},
};

// Group 2, in order.
const BuyRule kRulesAfterDates[] = {
    {[](const BuyLayout& l) { return l.shenzhen; },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         // Hiding comes first and is the default for Shenzhen forms; brokers 47 and 81 get check,
         // caption and end date back below, while IDC_BUY_AUTO_RENEW_LBL stays hidden for them.
         // Later rules in this group show further controls again, so they must stay behind this
         // one.
         f.Hide(Ctrls(kRenew, IDC_BUY_AUTO_RENEW_LBL, kEndDate));
         f.SetString({IDC_BUY_PRODUCT_LBL}, 30007);
         f.SetString({IDC_BUY_NAME_LBL}, 30008);
         if (BrokerIn(l.broker, {47, 81})) f.Show(Ctrls(kRenew, kEndDate));
     }},
    {[](const BuyLayout& l) {
         return l.code == "LC_BUY_SZ" && BrokerIn(l.broker, {32, 83});
     },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         f.SetString({IDC_BUY_PRODUCT_LBL}, 30503);
         f.SetString({IDC_BUY_NAME_LBL}, 30504);
         f.SetString({IDC_BUY_PRODUCT_INFO}, 30505);
         f.Show({IDC_BUY_RENEW, IDC_BUY_AUTO_RENEW_LBL});
         f.SetString({IDC_BUY_AUTO_RENEW_LBL}, 30215);
         if (l.broker == 83) {
             f.MoveBy({IDC_BUY_RENEW}, 30, 0);
         } else {
             f.Show({IDC_BUY_PRODUCT_INFO});
             f.MoveBy({IDC_BUY_RENEW}, 30, -5);
         }
     }},
    {[](const BuyLayout& l) {
         return l.shenzhen && BrokerIn(l.broker, {85, 92, 78});
     },
     [](BuyLayout& l) {
         // Undoes the hiding of IDC_BUY_AUTO_RENEW_LBL by the Shenzhen rule above and pairs it
         // with IDC_BUY_RENEW_BOX instead of the usual check.
         l.form.Show({IDC_BUY_RENEW_BOX, IDC_BUY_AUTO_RENEW_LBL});
         l.form.SetString({IDC_BUY_AUTO_RENEW_LBL}, 30215);
     }},
    {[](const BuyLayout& l) { return l.broker == 81 && l.code != "LC_BUY_SZ"; },
     [](BuyLayout& l) {
         CFormEditor& f = l.form;
         if (l.settings.BJHGLCBUYTIPINFO[0] != '\0') {
             HintUnderOrder(l);
             SetHint(l, l.settings.BJHGLCBUYTIPINFO);
         }
         // Broker 81 types the renewal end date as text.
         const CRect date = f.Rect(IDC_BUY_END_DATE);
         // The text field takes the date control's place and width but keeps its own height. It
         // starts disabled, and the date control is hidden afterwards, even where the Shenzhen
         // rule has just shown it.
         f.Place(IDC_BUY_END_DATE_TEXT, date.left, date.top, date.Width(),
                 f.Height(IDC_BUY_END_DATE_TEXT));
         f.Show({IDC_BUY_END_DATE_TEXT});
         f.Enable({IDC_BUY_END_DATE_TEXT}, FALSE);
         f.Hide({IDC_BUY_END_DATE});
     }},
    {[](const BuyLayout& l) { return l.broker == 32 && l.code == "WY_BUY_SZ"; },
     Broker32ContractForm},
    {[](const BuyLayout& l) { return l.broker == 32 && l.code.CompareNoCase("LC_BUY_SZ") == 0; },
     [](BuyLayout& l) { l.form.Hide({IDC_BUY_PRODUCT_INFO}); }},
};

template <size_t N>
void Apply(const BuyRule (&rules)[N], BuyLayout& layout) {
    // There is no stop at the first match. Each test runs right before its own edit, so it sees
    // the layout as the earlier rules left it.
    for (const BuyRule& rule : rules)
        if (rule.applies(layout)) rule.apply(layout);
}

}  // namespace

void ApplyBuyLayoutRules(BuyLayout& layout) {
    Apply(kRules, layout);
}

void ApplyBuyLayoutRulesAfterDates(BuyLayout& layout) {
    // Run this after the first group: it hides or shows again what those rules made visible and
    // takes positions from where they left the controls.
    Apply(kRulesAfterDates, layout);
}
