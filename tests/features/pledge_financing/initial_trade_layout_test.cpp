// The initial-trade window's form per broker and variant: which rows show, what they read, the
// term and purpose lists, and where the rows go (the pixel offsets exactly, rows moved "by one
// row" by their order).
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "initial_trade_fixture.h"
#include "support/combo_lines.h"
#include "support/feature/form_rects.h"

namespace {

using Lines = std::vector<std::string>;
using qvtest::ComboLines;
using qvtest::InitialTradeTest;
using qvtest::px;

// The names follow the plain form. Other variants give the same control another meaning:
// kDateLabel, for one, reads as the maximum initial amount in the HMT_CSSQ form.
constexpr int kAccount = 3017, kLenderLabel = 3025, kLender = 3018, kProductAnswer = 3072,
              kProductLabel = 3033, kProduct = 3019, kCodeLabel = 3026, kCode = 3054,
              kAvailable = 3056, kAvailableUnit = 3038, kQuantityLabel = 3028, kQuantity = 3057,
              kQuantityUnit = 3039, kAmountLabel = 3029, kAmount = 3058, kMaxAmountLabel = 3032,
              kMaxAmount = 3059, kMaxAmountUnit = 3049, kDateLabel = 3030, kDate = 3091,
              kDateUnit = 3048, kDateTextLabel = 3205, kDateText = 3071, kPurposeLabel = 12037,
              kPurpose = 3023, kTermType = 3129, kTermLabel122 = 3283, kTerm122 = 3284,
              kAgentRadio = 3069, kOrder = 3070, kRefill = 3203, kAccountLabel76 = 3213,
              kNotice = 3246, kPriceLabel = 12031, kPrice = 3060, kDiscount = 3061,
              kFeesLabel = 12033, kFees = 3062, kReceivableLabel = 12032, kReceivable = 3063,
              kTermDaysLabel = 12034, kTermDays = 3064, kTermDaysUnit = 3036, kTermList = 3207,
              kRateLabel = 3031, kRate = 3065, kRateUnit = 3037, kInterestLabel = 12035,
              kInterest = 3066, kRatioLabel = 12036, kRatio = 3068, kRatioUnit = 3045,
              kPayableLabel = 12030, kPayable = 3067, kPurposeList = 3214, kPurposeListOther = 3215,
              kTabs = 3098, kFeesUnit = 3042, kReceivableUnit = 3043;

// The template case expects these shown and broker 122 expects all of them hidden, so both cases
// take the list from here.
const std::vector<int> kMiddleColumn = {
    kPrice, kDiscount, kFees,       kReceivable, kTermDays,  kRate,       kInterest,
    kRatio, kPayable,  kPriceLabel, kFeesLabel,  kRateLabel, kRatioLabel, kPayableLabel};

// One broker and feature code with what the form must look like. Controls in neither list are not
// checked, so a case names just the ones that matter to it. Texts and read-only fields may be left
// out.
struct FormCase {
    const char* name;
    int broker;
    const char* code;
    std::vector<int> shown;
    std::vector<int> hidden;
    std::vector<std::pair<int, const char*>> texts = {};
    std::vector<int> readOnly = {};
};

class InitialTradeFormTest : public qvtest::InitialTradeTest,
                             public ::testing::WithParamInterface<FormCase> {};

// The form is resized before it is read, because a resize also places rows. The agent radio must
// be disabled in every case, even where it is hidden.
TEST_P(InitialTradeFormTest, ShowsAndNamesTheRowsOfTheVariantAndBroker) {
    const FormCase& c = GetParam();
    ASSERT_NE(openAs(c.broker, c.code), nullptr);
    resize();
    for (int id : c.shown) EXPECT_TRUE(visible(id)) << "shown " << id;
    for (int id : c.hidden) EXPECT_FALSE(visible(id)) << "hidden " << id;
    for (const auto& [id, expected] : c.texts) EXPECT_EQ(text(id), expected) << id;
    for (int id : c.readOnly) EXPECT_TRUE(GetWindowLongA(item(id), GWL_STYLE) & ES_READONLY) << id;
    EXPECT_FALSE(enabled(kAgentRadio));
}

// Takes the first list by value and extends that copy, so kMiddleColumn stays as it is for the
// other cases.
std::vector<int> With(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The same code gives different forms by broker, and the same broker different forms by code.
// Broker 40 swaps the term field for a list under both GPZYHG_CSSQ and GPZYHG_RZKQ, but has the
// maximum-amount row only under the first. The name of each case becomes the test's suffix, so it
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Blocks, InitialTradeFormTest,
    ::testing::Values(
        FormCase{
            "Template",
            0,
            "GPZYHG_CSSQ",
            With(kMiddleColumn, {kAccount, kLender, kCode, kDate, kPurpose, kAgentRadio, kOrder}),
            {kTermType, kRefill, kDateText, kTermList, kMaxAmount, kProductAnswer, kProduct,
             kNotice, kPurposeList, kTerm122, kPurposeListOther, kAccountLabel76},
            {{kAgentRadio, "购回交易代理购回"}, {kOrder, "确定"}}},
        FormCase{"TermFromLender",
                 122,
                 "GPZYHG_CSSQ",
                 {kTermLabel122, kTerm122, kPurposeLabel, kPurposeList},
                 With(kMiddleColumn,
                      {kDateLabel, kDate, kDateUnit, kPurpose, kAgentRadio, kPurposeListOther})},
        FormCase{"TermChoice",
                 40,
                 "GPZYHG_CSSQ",
                 {kTermList, kTermDaysLabel, kRate, kInterest, kMaxAmountLabel, kMaxAmount,
                  kMaxAmountUnit, kDateText},
                 {kTermDays, kFeesLabel, kFees, kFeesUnit, kReceivableLabel, kReceivable,
                  kReceivableUnit, kTermDaysUnit, kDate},
                 {{kAgentRadio, "到期自动购回"}}},
        FormCase{"TermChoiceRzsg",
                 76,
                 "GPZYHG_RZSG",
                 {kTermList, kMaxAmount},
                 {kTermDays},
                 {{kAgentRadio, "购回交易代理购回"}}},
        // The lookup fills the terms: no maximum-amount row.
        FormCase{"TermsFromLookup",
                 40,
                 "GPZYHG_RZKQ",
                 {kTermList, kDateText},
                 {kMaxAmountLabel, kMaxAmount, kMaxAmountUnit, kDate, kTermDays}},
        FormCase{"Products",
                 25,
                 "GPZYHG_CSSQ",
                 {kProductAnswer, kProductLabel, kProduct, kMaxAmountLabel, kMaxAmount,
                  kMaxAmountUnit, kDateText, kPurposeList, kRatioLabel},
                 {kPayableLabel, kPayable, kPriceLabel, kPrice, kLender, kRatio, kDate, kNotice},
                 {{kFeesLabel, "最低履约比例:"},
                  {kReceivableLabel, "预警履约比例:"},
                  {kRateLabel, "利率:"},
                  {kTermDaysLabel, "最低计息天数:"},
                  {kFeesUnit, "%"},
                  {kReceivableUnit, "%"},
                  {kRatioUnit, "元"},
                  {kRatioLabel, "资金用途类型:"},
                  {kPurposeList, "二级市场定向交易"}},
                 {kPurpose}},
        FormCase{"ProductsQhj", 25, "QHJ_CSSQ", {kNotice, kProduct}, {kPurposeList, kRatioLabel}},
        FormCase{"Financing",
                 0,
                 "HMT_CSSQ",
                 {kRefill, kTermType, kDateUnit, kDateTextLabel, kDateText, kRate},
                 {kLenderLabel, kLender, kTermDaysLabel, kTermDays, kTermDaysUnit, kAccount, kDate,
                  kAgentRadio, kPurposeLabel, kRateUnit, kAccountLabel76},
                 {{3024, "期限类型:"},
                  {kCodeLabel, "证券代码:"},
                  {kAmountLabel, "初始金额:"},
                  {kDateLabel, "最大初始金额:"},
                  {kRateLabel, "回购利率:"},
                  {3027, "可质押数量:"},
                  {kPayableLabel, "到期购回金额:"}},
                 {kPurpose}},
        FormCase{"FinancingBroker12",
                 12,
                 "HMT_CSSQ",
                 {kRefill},
                 {},
                 {{kAmountLabel, "融资金额:"}, {kDateLabel, "最大可融资额:"}}},
        FormCase{"FinancingBroker76",
                 76,
                 "HMT_CSSQ",
                 {kAccountLabel76, kAccount, kLenderLabel, kLender, kPurposeList, kTermType},
                 {kReceivableLabel, kReceivable, kReceivableUnit, kPrice, 3041},
                 {{kPriceLabel, "资金用途:"},
                  {kPayableLabel, "预计购回应付金额:"},
                  {kPurposeList, "补充短期流动性"}}},
        // Both blocks: no purpose row remains.
        FormCase{"FinancingBroker42",
                 42,
                 "HMT_CSSQ",
                 {kRefill},
                 {kPurposeLabel, kPurpose, kPurposeList}},
        FormCase{"Broker42", 42, "GPZYHG_CSSQ", {kDate}, {kPurposeLabel, kPurpose}},
        FormCase{
            "Jfr76",
            76,
            "JFR_CSSQ",
            {kDateTextLabel, kTermType, kDateLabel, kDateText, kPurposeLabel, kPurposeList, kOrder},
            {kDate, kTermDaysLabel, kTermDays, kTermDaysUnit, kAgentRadio, kPurpose},
            {{kDateTextLabel, "期限类型:"},
             {kDateLabel, "购回日期:"},
             {kReceivableLabel, "最大可融金额:"},
             {kPurposeList, "补充短期流动性"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitialTradeTest, Broker122ShowsThePurposeListOfTheAccountsMarket) {
    // One account of each type, in this order, so that index 0 of the account box is type 0 and
    // index 1 is type 1. The choices further down rely on it.
    loginAccounts({{"S1", 0}, {"H1", 1}});
    openAs(122, "GPZYHG_CSSQ");
    EXPECT_EQ(ComboLines(item(kPurposeList)),
              (Lines{"生产经营 #1", "补充流动资金 #2", "股权性投资 #3", "债券类投资 #4",
                     "不动产类投资 #5", "偿还债务 #6", "个人消费 #7", "其他 #99"}));
    // The two lists number the same words differently: 偿还债务 is 6 in the first and 7 here, 其他 is 99
    // there and 9 here. The list shown must therefore match the account's market.
    EXPECT_EQ(
        ComboLines(item(kPurposeListOther)),
        (Lines{"生产经营 #1", "补充流动资金 #2", "股权性投资 #3", "债券类投资 #4",
               "不动产类投资 #5", "二级市场证券交易 #6", "偿还债务 #7", "个人消费 #8", "其他 #9"}));
    EXPECT_EQ(text(kPurposeList), "生产经营");
    // Both lists belong in the place of the plain purpose field, so that switching the account
    // swaps them without moving the row.
    EXPECT_EQ(rectOf(kPurposeList).left, rectOf(kPurpose).left);
    EXPECT_EQ(rectOf(kPurposeListOther).top, rectOf(kPurpose).top);
    choose(kAccount, 1);
    EXPECT_FALSE(visible(kPurposeList));
    EXPECT_TRUE(visible(kPurposeListOther));
    choose(kAccount, 0);
    EXPECT_TRUE(visible(kPurposeList));
    EXPECT_FALSE(visible(kPurposeListOther));
}

TEST_F(InitialTradeTest, Broker122PutsTheTermInTheCodesRowAndTheTabsBesideTheForm) {
    openAs(122, "GPZYHG_CSSQ");
    // The template place of the code field. The term takes it over, and the code has to move below
    // it.
    const RECT code = px(65, 34, 40, 14);
    EXPECT_EQ(rectOf(kTerm122).left, code.left);
    EXPECT_EQ(rectOf(kTerm122).top, code.top);
    EXPECT_EQ(rectOf(kTermLabel122).top, px(25, 38, 37, 8).top);
    // The rows from the code down one row lower, in their order.
    EXPECT_GT(rectOf(kCode).top, code.top);
    // From top to bottom. Each row is compared with the one before it, so the test fixes the order
    // and leaves the exact distances open.
    const int order[] = {kTerm122, kCode, kAvailable, kQuantity, kAmount};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_GT(rectOf(order[i]).top, rectOf(order[i - 1]).top) << order[i];
    EXPECT_EQ(rectOf(kTabs).left, rectOf(kAvailableUnit).right + 10);
    EXPECT_EQ(rectOf(kTabs).top, px(305, 4, 179, 13).top);
    // Two titles and 32 pixels.
    EXPECT_EQ(rectOf(kTabs).right - rectOf(kTabs).left, 4 * 12 * 2 + 32);
}

TEST_F(InitialTradeTest, TheTabStripIsAsWideAsItsThreeTitles) {
    openAs(0, "HMT_CSSQ");
    const RECT tabs = rectOf(kTabs);
    // Three titles of four characters make 144 pixels, and 45 more give 189. The two-title strip
    // adds 32 instead, so the extra grows with the number of tabs.
    EXPECT_EQ(tabs.right - tabs.left, 4 * 12 * 3 + 45);
    EXPECT_EQ(tabs.left, px(305, 4, 179, 13).left);
    EXPECT_EQ(tabs.bottom - tabs.top, px(305, 4, 179, 13).bottom - px(305, 4, 179, 13).top);
}

TEST_F(InitialTradeTest, TheTermChoiceRaisesTheTermColumnAndLowersTheAmountRows) {
    openAs(40, "GPZYHG_CSSQ");
    // In the term field's place, 45 px up.
    EXPECT_EQ(rectOf(kTermList).left, px(219, 63, 72, 14).left);
    EXPECT_EQ(rectOf(kTermList).top, px(219, 63, 72, 14).top - 45);
    // Labels and fields move by the same 45 pixels, so each label stays level with its field.
    for (const auto& [id, templ] :
         std::vector<std::pair<int, RECT>>{{kRate, px(219, 78, 72, 14)},
                                           {kRateLabel, px(179, 81, 37, 8)},
                                           {kInterest, px(219, 93, 72, 14)},
                                           {kPayable, px(219, 123, 72, 14)},
                                           {kPayableLabel, px(147, 125, 69, 8)}})
        EXPECT_EQ(rectOf(id).top, templ.top - 45) << id;
    // These rows give way by 20 pixels to the maximum-amount row, which comes between the pledge
    // quantity and the amount.
    for (const auto& [id, templ] :
         std::vector<std::pair<int, RECT>>{{kAmount, px(65, 79, 72, 14)},
                                           {kAmountLabel, px(9, 82, 53, 8)},
                                           {kPurpose, px(65, 110, 72, 14)},
                                           {kOrder, px(103, 144, 34, 14)}})
        EXPECT_EQ(rectOf(id).top, templ.top + 20) << id;
    // The prompt is an entry of its own with number 0, and it is the one selected at first. Real
    // terms start at 1.
    EXPECT_EQ(ComboLines(item(kTermList)), (Lines{"请选择选项 #0", "182天 #1", "365天 #2"}));
    EXPECT_EQ(text(kTermList), "请选择选项");

    // Every resize places the maximum-amount row under the pledge quantity and the date text
    // on the picker.
    resize();
    // The gaps differ because an edit field is taller than its label: 1 pixel under the quantity
    // field, 7 under its label and its unit.
    const struct {
        int row, above, gap;
    } rows[] = {{kMaxAmountLabel, kQuantityLabel, 7},
                {kMaxAmount, kQuantity, 1},
                {kMaxAmountUnit, kQuantityUnit, 7}};
    for (const auto& r : rows) {
        const RECT above = rectOf(r.above);
        // The expected rectangle is the upper control's own, moved down, so the new row must match
        // it in left edge and size as well as in position.
        EXPECT_EQ(rectOf(r.row), qvtest::Moved(above, above.left, above.bottom + r.gap)) << r.row;
    }
    EXPECT_EQ(rectOf(kDateText), rectOf(kDate));
}

// Under this code the terms come from a lookup, so not even the prompt is listed at the start.
// There is no maximum-amount row either, and the amount keeps its template place instead of going
// 20 pixels down.
TEST_F(InitialTradeTest, Broker40sLookupTermsStartEmpty) {
    openAs(40, "GPZYHG_RZKQ");
    EXPECT_TRUE(ComboLines(item(kTermList)).empty());
    EXPECT_EQ(rectOf(kAmount).top, px(65, 79, 72, 14).top);
}

TEST_F(InitialTradeTest, Broker25PutsTheProductUnderTheLendingPartyAndTheColumnUp) {
    openAs(25, "GPZYHG_CSSQ");
    // The lending party's text stands in the row above the product, and the product takes the
    // template place of the code field. That pushes the code and the rows after it down.
    EXPECT_EQ(rectOf(kProductAnswer).top, px(65, 20, 72, 12).top);
    // Rows in order: lending party, product, code, available, quantity, maximum, amount, date,
    // purpose, radio, button.
    const int order[] = {kProductAnswer, kProduct,  kCode,    kAvailable,  kQuantity, kMaxAmount,
                         kAmount,        kDateText, kPurpose, kAgentRadio, kOrder};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_GT(rectOf(order[i]).top, rectOf(order[i - 1]).top) << order[i];
    EXPECT_EQ(rectOf(kProduct).top, px(65, 34, 40, 14).top);
    EXPECT_EQ(rectOf(kDateText), rectOf(kDate));
    // Samples from the middle column, both labels and fields, which must all rise by the same 20
    // pixels.
    for (const auto& [id, templ] :
         std::vector<std::pair<int, RECT>>{{kDiscount, px(219, 18, 72, 14)},
                                           {kTermDays, px(219, 63, 72, 14)},
                                           {kFeesLabel, px(147, 36, 69, 8)},
                                           {kRatioLabel, px(163, 112, 53, 8)}})
        EXPECT_EQ(rectOf(id).top, templ.top - 20) << id;
    // The purpose list stands exactly where the ratio field was; that field is hidden for this
    // broker, so the two do not overlap.
    EXPECT_EQ(rectOf(kPurposeList).left, rectOf(kRatio).left);
    EXPECT_EQ(rectOf(kPurposeList).top, rectOf(kRatio).top);
    // Here the numbers start at 0 and follow the order of the list. The form case for this broker
    // expects number 4 to be selected at first, not the top line.
    EXPECT_EQ(ComboLines(item(kPurposeList)),
              (Lines{"个人消费 #0", "企业经营 #1", "新股申购 #2", "定向增发 #3",
                     "二级市场定向交易 #4", "其他 #5", "补充流动资金 #6", "股权类投资 #7",
                     "债权类投资 #8", "不动产投资 #9", "偿还债务 #10"}));
}

TEST_F(InitialTradeTest, TheFinancingFormStacksItsRowsInOrderWithTheButtonsBelow) {
    openAs(0, "HMT_CSSQ");
    // The rate belongs to the middle column in the plain form. Here it sits between the term type
    // and the date text, and its left edge must match that of the code field.
    const int order[] = {kTermType,  kRate,     kDateText, kCode,
                         kAvailable, kQuantity, kAmount,   kPurpose};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_GT(rectOf(order[i]).top, rectOf(order[i - 1]).top) << order[i];
    EXPECT_EQ(rectOf(kRate).left, rectOf(kCode).left);
    EXPECT_EQ(rectOf(kRateLabel).left, px(17, 23, 45, 8).left);
    // The buttons hang on the last row: the order button 30 pixels under the purpose field, the
    // refill button level with it. Moving the purpose row therefore moves both.
    EXPECT_EQ(rectOf(kOrder).top, rectOf(kPurpose).bottom + 30);
    EXPECT_EQ(rectOf(kRefill).top, rectOf(kOrder).top);
    // The controls left in the middle column need only keep their order; no distance is fixed for
    // them.
    const int middle[] = {kReceivable, kInterest, kRatio, kPayable};
    for (size_t i = 1; i < std::size(middle); ++i)
        EXPECT_GT(rectOf(middle[i]).top, rectOf(middle[i - 1]).top) << middle[i];
}

TEST_F(InitialTradeTest, Broker76sFinancingFormLowersItsRowsUnderTheAccount) {
    openAs(0, "HMT_CSSQ");
    // The plain financing form of broker 0 is the measure. Its rectangles are copied before the
    // window closes, since the controls cannot be measured afterwards.
    const RECT termType = rectOf(kTermType), order = rectOf(kOrder);
    close();
    openAs(76, "HMT_CSSQ");
    // First and last row are both 47 pixels lower, which shows that the whole block moves as one
    // to make room for the account rows at the top.
    EXPECT_EQ(rectOf(kTermType).top, termType.top + 47);
    EXPECT_EQ(rectOf(kOrder).top, order.top + 47);
    EXPECT_EQ(rectOf(kAccountLabel76).top, px(25, 8, 37, 8).top);
    EXPECT_EQ(rectOf(kAccount).top, px(65, 4, 72, 69).top);
    EXPECT_EQ(rectOf(kPurposeList).left, px(219, 3, 72, 14).left);
    EXPECT_EQ(rectOf(kPurposeList).top, px(219, 3, 72, 14).top);
}

TEST_F(InitialTradeTest, Broker76sJfrStacksTermTypeDateAndPurposeUnderTheAmount) {
    openAs(76, "JFR_CSSQ");
    // Every place below is derived from the amount field: each field starts 3 pixels under the one
    // above it, and each label 3 pixels under the top of its own field. An error in one row shows
    // up in the rows after it.
    const RECT amount = rectOf(kAmount);
    EXPECT_EQ(rectOf(kTermType).top, amount.bottom + 3);
    EXPECT_EQ(rectOf(kDateTextLabel).top, rectOf(kTermType).top + 3);
    EXPECT_EQ(rectOf(kDateText).top, rectOf(kTermType).bottom + 3);
    EXPECT_EQ(rectOf(kDateLabel).top, rectOf(kDateText).top + 3);
    EXPECT_EQ(rectOf(kPurposeList).top, rectOf(kDateText).bottom + 3);
    EXPECT_EQ(rectOf(kPurposeLabel).top, rectOf(kPurposeList).top + 3);
    // The button keeps a wider gap of 13 pixels from the last field.
    EXPECT_EQ(rectOf(kOrder).top, rectOf(kPurposeList).bottom + 13);
    EXPECT_EQ(rectOf(kTermType).left, px(65, 4, 72, 98).left);
    // Only the vertical place of the purpose list changes; its left edge is still that of the
    // middle column, not of the term type above it.
    EXPECT_EQ(rectOf(kPurposeList).left, px(219, 3, 72, 131).left);
    EXPECT_EQ(ComboLines(item(kPurposeList)),
              (Lines{"补充短期流动性 #0", "投资 #1", "监管允许的其他资金用途 #2"}));
}

TEST_F(InitialTradeTest, TheRepurchasePickerStartsTomorrow) {
    SYSTEMTIME now{};
    // The fixture has set the local time to 28 December 2026, 10:00, so the expected day is the
    // 29th.
    GetLocalTime(&now);
    openAs(0, "GPZYHG_CSSQ");
    const SYSTEMTIME picked = pickerDate(kDate);
    FILETIME a, b;
    SystemTimeToFileTime(&now, &a);
    // The picker's day is given the current time of day. Otherwise the hours between the two times
    // would enter the difference and it would not be a whole number of days.
    SYSTEMTIME day = picked;
    day.wHour = now.wHour;
    day.wMinute = now.wMinute;
    day.wSecond = now.wSecond;
    day.wMilliseconds = now.wMilliseconds;
    SystemTimeToFileTime(&day, &b);
    const auto ticks = [](FILETIME t) {
        // A FILETIME is a 64-bit count of 100-nanosecond steps in two halves, which are joined
        // before subtracting.
        return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // Ten million steps make one second, and 86400 seconds one day. Comparing the times this way
    // also holds across the end of a month or year, where comparing day numbers would fail.
    EXPECT_EQ((ticks(b) - ticks(a)) / 10000000LL, 86400);
}

}  // namespace
