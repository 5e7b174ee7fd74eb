/*
 * Turns a single dialog template into the form of one broker and variant by hiding, moving and
 * relabelling its controls and filling its lists. The layout blocks read the controls' current
 * positions and shift from there, so a block builds on what the one before it left, and a second
 * run would add the shifts up again. The size rows are computed from a neighbour's rectangle
 * instead and can be repeated. The lists filled here come back in the order: their positions, item
 * data or texts become its term check and its purpose fields.
 */
#include "features/pledge_financing/initial_trade/cssq_layout.h"

#include <iterator>

#include "features/pledge_financing/initial_trade/cssq_ids.h"
#include "xml/res_string_table.h"

using namespace cssq;

namespace {

// A purpose line: a resource string or a literal, and the code the order sends for it.
struct PurposeLine {
    UINT text;
    // When set, it wins over the resource number, which is why the rows with a literal carry 0 as
    // their text.
    const char* literal;
    DWORD_PTR code;
};

// Broker 122, Shenzhen A accounts.
constexpr PurposeLine kShenzhenPurposes122[] = {
    {30439, nullptr, 1}, {30440, nullptr, 2}, {30441, nullptr, 3}, {30442, nullptr, 4},
    {30443, nullptr, 5}, {30445, nullptr, 6}, {30446, nullptr, 7}, {30447, nullptr, 99},
};
// Broker 122, every other market.
constexpr PurposeLine kOtherPurposes122[] = {
    {30439, nullptr, 1}, {30440, nullptr, 2}, {30441, nullptr, 3},
    {30442, nullptr, 4}, {30443, nullptr, 5}, {30444, nullptr, 6},
    {30445, nullptr, 7}, {30446, nullptr, 8}, {30447, nullptr, 9},
};
// Broker 25: the position is the purpose code.
constexpr PurposeLine kPurposes25[] = {
    {0, "个人消费", 0},         {0, "企业经营", 1},   {0, "新股申购", 2},     {0, "定向增发", 3},
    {0, "二级市场定向交易", 4}, {0, "其他", 5},       {0, "补充流动资金", 6}, {0, "股权类投资", 7},
    {0, "债权类投资", 8},       {0, "不动产投资", 9}, {0, "偿还债务", 10},
};
// A position in kPurposes25, passed to SetCurSel. The order for the pledge variant sends the
// position as two digits, so an untouched list gives "04".
constexpr int kFirstPurpose25 = 4;  // "二级市场定向交易"
constexpr PurposeLine kPurposes76[] = {
    {0, "补充短期流动性", 0},
    {0, "投资", 1},
    {0, "监管允许的其他资金用途", 2},
};

// The prompt has to stay at position 0, because OnOrder takes selection 0 as no term chosen and
// refuses it.
constexpr UINT kTermTexts[] = {30404, 30405, 30406};  // "请选择选项", "182天", "365天"

constexpr int kTermChoiceRise = 45;      // the term column under the hidden fees rows
constexpr int kTermChoiceDrop = 20;      // room for the maximum-amount row
// The label and the unit get 7 and the field 1 because each is measured from its own counterpart
// in the quantity row, not from a common line.
constexpr int kMaxAmountLabelGap = 7;    // below the pledge-quantity row
constexpr int kMaxAmountFieldGap = 1;    //
constexpr int kProductColumnRise = 20;   // into the hidden agreed-price row
constexpr int kTabGap = 10;              // right of the form
constexpr int kFinancingButtonGap = 30;  // below the maximum-amount field
constexpr int kFinancing76Drop = 47;     // under the account and lending-party rows
constexpr int kStackGap = 3;             // between the rows stacked under the amount
constexpr int kJfr76ButtonGap = 13;      // below the purpose list

constexpr const char* kPurposeTypeLabel = "资金用途类型:";
constexpr const char* kPurposeLabel76 = "资金用途:";

// N is deduced from the table, so a longer or shorter table needs no other change. The selected
// argument is a list position, not a purpose code.
template <size_t N>
void FillPurposes(CComboBox& combo, const PurposeLine (&lines)[N], int selected) {
    combo.ResetContent();
    for (const PurposeLine& line : lines) {
        // The code is attached at the index AddString returns, so it stays with its text wherever
        // the combo box puts the line.
        const int item =
            combo.AddString(line.literal ? line.literal : GetResString(nullptr, line.text));
        combo.SetItemData(item, line.code);
    }
    combo.SetCurSel(selected);
}

// The distance between two neighbouring rows of the template.
int RowPitch(const CFormEditor& form) {
    // Measured from live positions. Moving both rows by the same amount leaves the result
    // unchanged, moving one of them alone does not.
    return form.Top(kQuantity) - form.Top(kAvailable);
}

// Broker 122's "GPZYHG_CSSQ": the term with the lending party, the purpose by market.
void TermFromLenderBlock(const CssqLayout& layout) {
    CFormEditor& form = layout.form;
    const int row = RowPitch(form);
    form.Hide({kDateLabel, kDate, kDateUnit});
    // Hiding the purpose field also switches off OnOrder's check for an empty purpose, which
    // applies to a visible field. The hidden field still lends its position to the two purpose
    // lists below.
    form.Hide({kPrice,           kDiscount,      kFees,           kReceivable,
               kTermDays,        kRate,          kInterest,       kPayable,
               kRatio,           kDiscountLabel, kPayableLabel,   kPriceLabel,
               kReceivableLabel, kFeesLabel,     kTermDaysLabel,  kInterestLabel,
               kRatioLabel,      kRateLabel,     kTermDaysUnit,   kRateUnit,
               kPriceUnit,       kFeesUnit,      kReceivableUnit, kInterestUnit,
               kRatioUnit,       kPayableUnit,   kDiscountUnit,   kPurpose});
    form.Show({kTermLabel122, kTerm122});
    // The term takes the code row's place before that row moves down. With a pitch of 25 and the
    // code at 75, the term lands at 75 and the code at 100; in the reverse order both would end at
    // 100.
    form.MoveTo(kTerm122, form.Left(kCode), form.Top(kCode));
    form.MoveTo(kTermLabel122, form.Left(kTermLabel122), form.Top(kCodeLabel));
    form.MoveBy({kCodeLabel, kCode, kName, kAvailableLabel, kAvailable, kAvailableUnit,
                 kQuantityLabel, kQuantity, kQuantityUnit, kAmountLabel, kAmount, kAmountUnit},
                0, row);
    // Uses the unit's right edge for the left side and keeps the tabs' own top, so the list starts
    // beside the form whatever width the template gives it.
    form.MoveTo(kTabs, form.Right(kAvailableUnit) + kTabGap, form.Top(kTabs));
    for (int list : {kPurposeList, kPurposeListOther})
        form.MoveTo(list, form.Left(kPurpose), form.Top(kPurpose));
    // Both lists are filled now, so a change of account has to switch visibility only. Their codes
    // differ for the same text: resource 30445 is 6 here and 7 in the other list.
    FillPurposes(layout.purpose, kShenzhenPurposes122, 0);
    FillPurposes(layout.purposeOther, kOtherPurposes122, 0);
    ShowCssqPurposeListOf(form, layout.accountMarket);
}

// Brokers 40 and 76 on the plain codes: a term choice in place of the term field.
void TermChoiceBlock(const CssqLayout& layout) {
    CFormEditor& form = layout.form;
    // The list takes the field's position first, and both then rise together with their label and
    // unit in the shift below.
    form.MoveTo(kTermList, form.Left(kTermDays), form.Top(kTermDays));
    form.Show({kTermList});
    form.Hide(
        {kTermDays, kFeesLabel, kFees, kFeesUnit, kReceivableLabel, kReceivable, kReceivableUnit});
    form.MoveBy({kTermDaysLabel, kTermList, kTermDaysUnit, kRateLabel, kRate, kRateUnit,
                 kInterestLabel, kInterest, kInterestUnit, kRatioLabel, kRatio, kRatioUnit,
                 kPayableLabel, kPayable, kPayableUnit},
                0, -kTermChoiceRise);
    // These windows get no fixed terms and no maximum-amount row: the list is left empty and the
    // rows from the amount down stay put. ArrangeCssqSizeRows makes the same test, and the two
    // have to agree.
    if (layout.window.TermsFromLookup()) {
        layout.termList.ResetContent();
        return;
    }
    // Opens the gap under the quantity row that ArrangeCssqSizeRows fills with the maximum amount.
    // The quantity row itself stays, since it is the anchor for that row.
    form.MoveBy({kAmountLabel, kAmount, kAmountUnit, kDateLabel, kDate, kDateUnit, kPurposeLabel,
                 kPurpose, kAgentRadio, kOrder},
                0, kTermChoiceDrop);
    FillCssqTermList(layout.termList);
}

// Broker 25's products in place of the lending parties.
void ProductBlock(const CssqLayout& layout) {
    CFormEditor& form = layout.form;
    const int row = RowPitch(form);
    // The user can't type a purpose here, yet the field stays visible and OnOrder still refuses it
    // when empty, so its text has to be set by code.
    static_cast<CEdit*>(form.Dialog().GetDlgItem(kPurpose))->SetReadOnly(TRUE);
    // The fees and receivable controls are reused for two ratios, which is why their units become
    // percent signs below.
    form.SetString({kFeesLabel}, 30407);        // "最低履约比例:"
    form.SetString({kReceivableLabel}, 30408);  // "预警履约比例:"
    form.SetString({kRateLabel}, 30409);        // "利率:"
    form.SetString({kTermDaysLabel}, 30410);    // "最低计息天数:"
    form.SetText({kFeesUnit, kReceivableUnit}, "%");
    form.SetString({kRatioUnit}, 30232);  // "元"
    // The ratio row is hidden for now. Its label comes back with another text, and its field's
    // position is reused, when the variant has a purpose list.
    form.Hide({kPayableLabel, kPayable, kPayableUnit, kPriceLabel, kPrice, kPriceUnit, kLender,
               kRatioLabel, kRatio, kRatioUnit});
    form.Show({kProductAnswer});

    // The product row takes the code row's tops, so this has to come before the code row moves
    // down.
    form.MoveTo(kProductLabel, form.Left(kProductLabel), form.Top(kCodeLabel));
    form.MoveTo(kProduct, form.Left(kProduct), form.Top(kCode));
    form.Show({kProductLabel, kProduct});
    const CtrlIds fromAmount = {kAmountLabel, kAmount,       kAmountUnit, kDateLabel,  kDate,
                                kDateUnit,    kPurposeLabel, kPurpose,    kAgentRadio, kOrder};
    form.MoveBy(Ctrls(kCodeLabel, kCode, kName, kAvailableLabel, kAvailable, kAvailableUnit,
                      kQuantityLabel, kQuantity, kQuantityUnit),
                0, row);
    // The rows from the amount down go two pitches in two steps, and the maximum amount takes the
    // place they hold in between. With a pitch of 25 and the amount at 150, the amount goes to
    // 175, the maximum amount is placed at 175, and the amount ends at 200.
    form.MoveBy(fromAmount, 0, row);

    form.MoveTo(kMaxAmountLabel, form.Left(kAmountLabel), form.Top(kAmountLabel));
    form.MoveTo(kMaxAmount, form.Left(kAmount), form.Top(kAmount));
    form.MoveTo(kMaxAmountUnit, form.Left(kAmountUnit), form.Top(kAmountUnit));
    form.Show({kMaxAmountLabel, kMaxAmount, kMaxAmountUnit});
    form.MoveBy(fromAmount, 0, row);
    form.Hide({kDate});
    // Follows both shifts, because the text copies the picker's place and would otherwise sit on a
    // row the picker has left.
    form.PlaceAt(kDateText, kDate);
    form.Show({kDateText});

    form.MoveBy({kDiscountLabel, kFeesLabel,  kReceivableLabel, kTermDaysLabel, kRateLabel,
                 kInterestLabel, kRatioLabel, kDiscountUnit,    kFeesUnit,      kReceivableUnit,
                 kTermDaysUnit,  kRateUnit,   kInterestUnit,    kRatioUnit,     kDiscount,
                 kFees,          kReceivable, kTermDays,        kRate,          kInterest,
                 kRatio},
                0, -kProductColumnRise);
    const int16_t variant = layout.window.variant;
    if (variant == kQhjVariant) form.Show({kNotice});
    if (variant == kPledgeVariant || variant == kJfrVariant) {
        // The hidden ratio field has already risen with its column, so the list lines up with the
        // ratio label, which moved by the same amount.
        form.MoveTo(kPurposeList, form.Left(kRatio), form.Top(kRatio));
        form.SetText({kRatioLabel}, kPurposeTypeLabel);
        form.Show({kRatioLabel, kPurposeList});
        FillPurposes(layout.purpose, kPurposes25, kFirstPurpose25);
    }
}

// "HMT_CSSQ": the financing product's form.
void FinancingBlock(const CssqLayout& layout) {
    CFormEditor& form = layout.form;
    const int broker = layout.window.broker;
    static_cast<CEdit*>(form.Dialog().GetDlgItem(kPurpose))->SetReadOnly(TRUE);
    form.Show({kRefill});
    // The account and the lender are hidden for all brokers here; the broker 76 part at the end
    // shows them again.
    form.Hide({kLenderLabel, kLender, kTermDaysLabel, kTermDays, kTermDaysUnit, kAccount, kDate,
               kAgentRadio, kPurposeLabel, kRateUnit});
    form.Show({kTermType, kDateUnit, kDateTextLabel, kDateText});
    form.SetString({kAccountLabel}, 30261);  // "期限类型:"
    form.SetString({kCodeLabel}, 30262);     // "证券代码:"
    form.SetString({kAmountLabel}, broker == 12 ? 30265 : 30263);
    form.SetString({kDateLabel}, broker == 12 ? 30266 : 30264);
    form.SetString({kRateLabel}, 30268);                       // "回购利率:"
    form.SetString({kAvailableLabel}, 30269);                  // "可质押数量:"
    if (broker != 76) form.SetString({kPayableLabel}, 30267);  // "到期购回金额:"

    // The left column's rows take the template's row tops in their new order; each label sits
    // as far below its field as the template's labels do.
    const int rowTops[] = {form.Top(kAccount),   form.Top(kLender),   form.Top(kCode),
                           form.Top(kAvailable), form.Top(kQuantity), form.Top(kAmount),
                           form.Top(kDate),      form.Top(kPurpose)};
    // These offsets and the tops around them are read before anything moves, since the loop below
    // overwrites the positions they come from. If the quantity field is at 120 and its label at
    // 123, the drop is 3, and a row placed at 200 gets its label at 203.
    const int labelDrop = form.Top(kQuantityLabel) - form.Top(kQuantity);
    const int unitDrop = form.Top(kQuantityUnit) - form.Top(kQuantity);
    const int nameDrop = form.Top(kName) - form.Top(kCode);
    // The term row is hidden and the rate goes to the left column, so the interest, ratio and
    // payable rows take the tops of the term, rate and interest rows.
    const int middleTops[] = {form.Top(kTermDays), form.Top(kRate), form.Top(kInterest)};

    // These moves settle the left edges of controls that change column or partner. Their tops
    // don't matter yet, as the loop sets them again.
    form.PlaceAt(kRateLabel, kLenderLabel);
    form.MoveTo(kRate, form.Left(kLender), form.Top(kRate));
    form.MoveTo(kRateUnit, form.Left(kAvailableUnit), form.Top(kRateUnit));
    form.MoveTo(kDateTextLabel, form.Left(kCodeLabel), form.Top(kDateTextLabel));
    form.MoveTo(kPurpose, form.Left(kDate), form.Top(kPurpose));
    // The order of the entries is the order on screen, and entry r takes rowTops[r]. The rate, at
    // 1, gets the lender's old top and the code, at 3, the available quantity's. Both arrays have
    // eight entries and must stay the same length; a unit of 0 means the row has none.
    const struct {
        int label, field, unit;
    } rows[] = {
        {kAccountLabel, kTermType, 0},
        {kRateLabel, kRate, kRateUnit},
        {kDateTextLabel, kDateText, 0},
        {kCodeLabel, kCode, 0},
        {kAvailableLabel, kAvailable, kAvailableUnit},
        {kQuantityLabel, kQuantity, kQuantityUnit},
        {kAmountLabel, kAmount, kAmountUnit},
        {kDateLabel, kPurpose, kDateUnit},
    };
    for (size_t r = 0; r < std::size(rows); ++r) {
        const int top = rowTops[r];
        form.MoveTo(rows[r].field, form.Left(rows[r].field), top);
        form.MoveTo(rows[r].label, form.Left(rows[r].label), top + labelDrop);
        if (rows[r].unit) form.MoveTo(rows[r].unit, form.Left(rows[r].unit), top + unitDrop);
        // The name has no entry of its own and follows the code at its old offset.
        if (rows[r].field == kCode) form.MoveTo(kName, form.Left(kName), top + nameDrop);
    }
    // Needs the purpose field's final place, so it comes after the loop.
    const int buttonsTop = form.Bottom(kPurpose) + kFinancingButtonGap;
    form.MoveTo(kRefill, form.Left(kRefill), buttonsTop);
    form.MoveTo(kOrder, form.Left(kOrder), buttonsTop);

    // The middle column's lower rows close up under the receivable row, each row whole.
    form.MoveTopTo({kInterest, kInterestLabel, kInterestUnit}, middleTops[0]);
    form.MoveTopTo({kRatio, kRatioLabel, kRatioUnit}, middleTops[1]);
    form.MoveTopTo({kPayable, kPayableLabel, kPayableUnit}, middleTops[2]);

    if (broker != 76) return;
    form.Hide({kReceivableLabel, kReceivable, kReceivableUnit});
    // The extra label takes the account label's place before that label moves down with the rest
    // of the column.
    form.PlaceAt(kAccountLabel76, kAccountLabel);
    form.Show({kAccountLabel76, kAccount, kLenderLabel, kLender});
    // Pushes the left column down as a block, so the account and lender rows shown again have
    // their template places free. The account and lender controls are left out of the list on
    // purpose, as they mark the space being opened.
    form.MoveBy(
        {kRefill,    kOrder,         kDateLabel,     kPurpose,      kDateUnit,     kAmountLabel,
         kAmount,    kAmountUnit,    kQuantityLabel, kQuantity,     kQuantityUnit, kAvailableLabel,
         kAvailable, kAvailableUnit, kCodeLabel,     kCode,         kName,         kDateTextLabel,
         kDateText,  kRateLabel,     kRate,          kAccountLabel, kTermType},
        0, kFinancing76Drop);
    form.SetText({kPriceLabel}, kPurposeLabel76);
    form.Hide({kPrice, kPriceUnit});
    form.MoveTo(kPurposeList, form.Left(kPrice), form.Top(kPrice));
    form.Show({kPurposeList});
    // For this form the order sends the chosen text in field 250, not the code stored with it.
    FillPurposes(layout.purpose, kPurposes76, 0);
}

// Broker 76's "JFR_CSSQ": term type, date and purpose stacked under the amount.
void Jfr76Block(const CssqLayout& layout) {
    CFormEditor& form = layout.form;
    form.SetText({kDateTextLabel}, "期限类型:");
    form.SetText({kDateLabel}, "购回日期:");
    form.SetText({kReceivableLabel}, "最大可融金额:");
    // With the purpose field hidden, OnOrder doesn't ask for its text.
    form.Hide({kDate, kTermDaysLabel, kTermDays, kTermDaysUnit, kAgentRadio, kPurpose});
    FillPurposes(layout.purpose, kPurposes76, 0);
    // Each row's field 3 pixels below the row above, its label 3 pixels lower than the field.
    const int y = form.Stack(form.Bottom(kAmount), kStackGap,
                             {{kDateTextLabel, StackItem::Lowered},
                              {kTermType, StackItem::Advancing},
                              {kDateLabel, StackItem::Lowered},
                              {kDateText, StackItem::Advancing},
                              {kPurposeLabel, StackItem::Lowered},
                              {kPurposeList, StackItem::Advancing}});
    // y comes back from the stack, so the button follows the last row even if rows are added to
    // the list above.
    form.MoveTo(kOrder, form.Left(kOrder), y + kJfr76ButtonGap);
}

}  // namespace

// The tests are independent ifs, not a chain, so several blocks can work on one form and their
// order counts.
void ArrangeCssqLayout(const CssqLayout& layout) {
    const CssqWindow& window = layout.window;
    if (window.TermFromLender()) TermFromLenderBlock(layout);
    if (window.TermChoice()) TermChoiceBlock(layout);
    if (window.ProductForm()) ProductBlock(layout);
    if (window.Financing()) FinancingBlock(layout);
    if (window.broker == 42) layout.form.Hide({kPurposeLabel, kPurpose});
    // Stacks its rows from the amount's current bottom, so it has to follow the blocks that can
    // move the amount.
    if (window.Jfr76()) Jfr76Block(layout);
}

// Safe to repeat as far as positions go: the rows are placed from the quantity row's rectangle and
// not shifted from their own last place.
void ArrangeCssqSizeRows(CFormEditor& form, const CssqWindow& window) {
    if (!window.TermChoice()) return;
    if (!window.TermsFromLookup()) {
        const struct {
            int row, above, gap;
        } rows[] = {
            {kMaxAmountLabel, kQuantityLabel, kMaxAmountLabelGap},
            {kMaxAmount, kQuantity, kMaxAmountFieldGap},
            {kMaxAmountUnit, kQuantityUnit, kMaxAmountLabelGap},
        };
        for (const auto& r : rows) {
            const CRect above = form.Rect(r.above);
            // Copies the upper control's left edge and size. A quantity field from 100 to 120 puts
            // the maximum amount at 121 with the same height.
            form.Place(r.row, above.left, above.bottom + r.gap, above.Width(), above.Height());
            form.Show({r.row});
        }
    }
    // The day unit goes because the fixed terms carry it in their text, as in "182天".
    form.Hide({kTermDaysUnit, kDate});
    form.PlaceAt(kDateText, kDate);
    form.Show({kDateText});
}

// A market of -1, for no account, counts as not Shenzhen and shows the other list. OnOrder picks
// the list it reads by the same test on the account's market, so the two must change together.
void ShowCssqPurposeListOf(CFormEditor& form, int market) {
    const bool shenzhenA = market == 0;
    form.Show({kPurposeList}, shenzhenA ? SW_SHOW : SW_HIDE);
    form.Show({kPurposeListOther}, shenzhenA ? SW_HIDE : SW_SHOW);
}

// Starts from an empty list, so a repeated call adds no duplicates but does drop the user's choice
// and return to the prompt.
void FillCssqTermList(CComboBox& termList) {
    termList.ResetContent();
    for (size_t i = 0; i < std::size(kTermTexts); ++i)
        termList.SetItemData(termList.AddString(GetResString(nullptr, kTermTexts[i])), i);
    termList.SetCurSel(0);
}
