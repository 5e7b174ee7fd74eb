// The initial-trade window's figures as the user types: the security lookup, the maximum amount,
// the product and the trial requests field by field, their answers into the form, the typing
// timers on virtual time, and broker 25's amount limit and interest.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "initial_trade_fixture.h"
#include "support/combo_lines.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;
using Lines = std::vector<std::string>;
using qvtest::ComboLines;
using qvtest::InitialTradeTest;

// Control ids of the window, the vocabulary in which the tests type, choose and read. They are
// unrelated to the smaller numbers inside requests and rows, which are field ids: kRate is control
// 3065, while the rate it shows for the default broker arrives in field 1198.
constexpr int kAccount = 3017, kLender = 3018, kProduct = 3019, kCode = 3054, kName = 3090,
              kAvailable = 3056, kQuantity = 3057, kAmount = 3058, kMaxAmount = 3059, kPrice = 3060,
              kDiscount = 3061, kFees = 3062, kReceivable = 3063, kTermDays = 3064, kRate = 3065,
              kInterest = 3066, kPayable = 3067, kRatio = 3068, kPurpose = 3023, kDateText = 3071,
              kTermList = 3207, kTermType = 3129, kTerm122 = 3284, kProductAnswer = 3072,
              kDate = 3091, kTabs = 3098;
// Tags tell apart requests that go out under one function number. Lookup, maximum, product and
// trial can all be function 1826, and the HMT window sends lookup, maximum and trial as 1886 with
// the same tags, so sent() and last() need both the function and the tag.
constexpr WPARAM kLookupTag = 809, kMaxTag = 810, kProductTag = 820, kTrialTag = 1826;

// Fields 201 and 251 differ in each row, so a test can tell which of them reached the form or a
// request: 20000 can only be the first row's 201, and 18000 only its 251.
const std::vector<hostsim::Row> kPositions = {
    {{140, "600036"}, {141, "招商银行"}, {201, "20000"}, {251, "18000"}},
    {{140, "000001"}, {141, "平安银行"}, {201, "5000"}, {251, "4000"}},
};
// One row answers lookup, maximum and trial alike, so near-equal amounts differ on purpose and
// show which field a control was filled from: 148 is 90000, 265 is 89970, 154 is 92700 and 322 is
// 92790.00. The figures agree with each other: 90000 at 6.20 percent for 180 days of a 360-day
// year is 2790.00, and 90000 plus 2790 is 92790. Fields 546 and 1195 are both 180, so those two
// cannot be told apart by value.
const hostsim::Row kFigures = {
    {141, "招商银行"}, {201, "19000"}, {949, "12.50"},    {1184, "0.45"},    {1183, "30.00"},
    {148, "90000"},    {1195, "180"},  {1198, "6.20"},    {546, "180"},      {318, "2790.00"},
    {322, "92790.00"}, {146, "C001"},  {127, "20270626"}, {211, "15000"},    {265, "89970"},
    {1185, "2700"},    {154, "92700"}, {1186, "175"},     {250, "最低比例"}, {252, "130"},
    {253, "150"},
};

// Fixture for the tests below. Its answers are fixed per function, not per tag, so the form's text
// shows which fields of kFigures were read, while the recorded jobs show what was asked. A test
// that needs another answer registers it for the same function before the request goes out.
class InitialTradeTrialTest : public InitialTradeTest {
protected:
    // Each known code gets a market number, 1 for 600036 and 0 for 000001, which comes back as
    // field 125 and goes with the account in field 123. The lender rows are comma-separated: the
    // first part is sent as field 242, and broker 122 also sends the fourth part, such as 365天.
    void SetUp() override {
        InitialTradeTest::SetUp();
        knowSecurity("600036", 1);
        knowSecurity("000001", 0);
        host.backend.on(1114, hostsim::Answer::Ok(kPositions));
        host.backend.on(1890, hostsim::Answer::Ok(kPositions));
        host.backend.on(
            1812,
            hostsim::Answer::Ok(lenderRows({"R001,180,甲方,180天,X1", "R002,365,乙方,365天,X2"})));
        host.backend.on(1826, hostsim::Answer::Ok({kFigures}));
        host.backend.on(1886, hostsim::Answer::Ok({kFigures}));
    }
    // The positions are on tab 0 for these brokers.
    void openPositions(int broker, const std::string& code) {
        // The tab is changed only if the window opened on another one, so the helper serves
        // brokers with either starting tab. The lookup of a typed code depends on it, as the first
        // test shows for the default broker.
        openAs(broker, code);
        if (selectedTab() != 0) chooseTab(kTabs, 0);
    }
    // Gives the newest matching job, or null if none was sent. Callers assert on null or on the
    // number of jobs before they dereference it, so that a missing request fails the test instead
    // of crashing it.
    const hostsim::JobRecord* last(int function, WPARAM tag) const {
        const auto jobs = sent(function, tag);
        return jobs.empty() ? nullptr : jobs.back();
    }
    // Checks in both directions: a listed field sent as text fails, and so does an unlisted field
    // sent as an integer. A listed id that the job lacks goes unnoticed, which is why the callers
    // compare the whole field list as well.
    static void expectKinds(const hostsim::JobRecord& job, const std::vector<int>& integers) {
        for (const hostsim::FieldCall& field : job.fields) {
            const bool integer =
                std::find(integers.begin(), integers.end(), field.id) != integers.end();
            EXPECT_EQ(field.isInt, integer) << field.id;
        }
    }
};

// The account still follows the code's market here, so choosing the account does not depend on the
// lookup.
TEST_F(InitialTradeTrialTest, WithoutThePositionsTheCodeIsNotLookedUp) {
    openAs(0, "GPZYHG_CSSQ");  // on the securities tab
    type(kCode, "600036");
    EXPECT_TRUE(sent(1826, kLookupTag).empty());
    EXPECT_EQ(text(kAccount), "沪A A123456789");
}

TEST_F(InitialTradeTrialTest, TheDefaultBrokersLookupMaximumAndTrial) {
    openPositions(0, "GPZYHG_CSSQ");
    // Choices count from zero, so this takes the second lender, and R002 rather than R001 must
    // appear in field 242 of each request below.
    choose(kLender, 1);
    type(kCode, "600036");
    ASSERT_NE(last(1826, kLookupTag), nullptr);
    EXPECT_EQ(fields(*last(1826, kLookupTag)), (Fields{{121, "C1"},
                                                       {242, "R002"},
                                                       {140, "600036"},
                                                       {123, "A123456789"},
                                                       {125, "1"},
                                                       {234, "1"}}));
    expectKinds(*last(1826, kLookupTag), {125});
    EXPECT_EQ(text(kAccount), "沪A A123456789");
    EXPECT_EQ(text(kName), "招商银行");
    // This is field 201 of the lookup's answer. The position row has 20000 and 18000, so the
    // figure cannot have come from the list.
    EXPECT_EQ(text(kAvailable), "19000");

    type(kQuantity, "10000");
    // Typing only starts a timer. Moving the virtual clock by 800 lets it run out, and the maximum
    // is requested then.
    advance(800);
    ASSERT_NE(last(1826, kMaxTag), nullptr);
    // The order of the fields is compared too. Against the lookup, this request adds the quantity
    // in 144 and the two dates in 610 and 127, and the account moves behind the market.
    EXPECT_EQ(fields(*last(1826, kMaxTag)), (Fields{{121, "C1"},
                                                    {242, "R002"},
                                                    {140, "600036"},
                                                    {144, "10000"},
                                                    {610, "20261228"},
                                                    {127, "20261229"},
                                                    {125, "1"},
                                                    {123, "A123456789"},
                                                    {234, "1"}}));
    // Every other broker: the agreed price is also the amount, the payable is field 148.
    EXPECT_EQ(text(kPrice), "12.50");
    EXPECT_EQ(text(kAmount), "12.50");
    EXPECT_EQ(text(kDiscount), "0.45");
    EXPECT_EQ(text(kFees), "30.00");
    EXPECT_EQ(text(kReceivable), "90000");
    EXPECT_EQ(text(kTermDays), "180");
    EXPECT_EQ(text(kRate), "6.20");
    EXPECT_EQ(text(kRatio), "180");
    EXPECT_EQ(text(kInterest), "2790.00");
    EXPECT_EQ(text(kPayable), "90000");

    type(kAmount, "90000");
    advance(800);
    ASSERT_NE(last(1826, kTrialTag), nullptr);
    // The trial is the maximum request with the typed amount added as field 148 right after the
    // quantity.
    EXPECT_EQ(fields(*last(1826, kTrialTag)), (Fields{{121, "C1"},
                                                      {242, "R002"},
                                                      {140, "600036"},
                                                      {144, "10000"},
                                                      {148, "90000"},
                                                      {610, "20261228"},
                                                      {127, "20261229"},
                                                      {125, "1"},
                                                      {123, "A123456789"},
                                                      {234, "1"}}));
    expectKinds(*last(1826, kTrialTag), {125});
}

TEST_F(InitialTradeTrialTest, TypingWaitsForTheLastKeyAndAHiddenWindowForItsShowing) {
    openPositions(0, "GPZYHG_CSSQ");
    type(kCode, "600036");
    // Each key restarts the wait. The five keys span 1500 on the virtual clock, longer than the
    // delay, yet nothing is sent, because no pause between them exceeds 300. After the last key
    // 300 have passed, and 500 more complete the 800.
    for (const char* typed : {"1", "10", "100", "1000", "10000"}) {
        type(kQuantity, typed);
        advance(300);
    }
    EXPECT_EQ(sent(1826, kMaxTag).size(), 0u);
    advance(500);
    ASSERT_EQ(sent(1826, kMaxTag).size(), 1u);
    EXPECT_EQ(last(1826, kMaxTag)->field(144)->value, "10000");
    // The maximum is asked before an amount is known, so the field is absent altogether, not
    // merely empty.
    EXPECT_EQ(last(1826, kMaxTag)->field(148), nullptr);

    type(kAmount, "5000");
    // Hiding the window holds the trial back without losing it. The 2000 that pass while hidden
    // send nothing, and once the window shows again a single trial goes out within 800.
    ShowWindow(feature()->GetHwnd(), SW_HIDE);
    advance(2000);
    EXPECT_TRUE(sent(1826, kTrialTag).empty());
    ShowWindow(feature()->GetHwnd(), SW_SHOW);
    advance(800);
    ASSERT_EQ(sent(1826, kTrialTag).size(), 1u);
    // The timer does not repeat: another 2000 without a key leave the count at one.
    advance(2000);
    EXPECT_EQ(sent(1826, kTrialTag).size(), 1u);
}

TEST_F(InitialTradeTrialTest, TheCodeTakesDigitsOnlyAndAShortCodeEmptiesTheFigures) {
    openPositions(0, "GPZYHG_CSSQ");
    type(kCode, "600036");
    type(kQuantity, "100");
    EXPECT_EQ(sent(1826, kLookupTag).size(), 1u);
    // Five digits are no complete code, so the old security's figures are emptied, including the
    // quantity typed by the user, and no second lookup is sent.
    type(kCode, "60003");
    for (int id : {kName, kAvailable, kQuantity, kAmount}) EXPECT_EQ(text(id), "") << id;
    // A letter is undone as it is typed.
    type(kCode, "6a");
    EXPECT_EQ(text(kCode), "6");
    EXPECT_EQ(sent(1826, kLookupTag).size(), 1u);
    // The point is dropped and the digit after it is kept, so 1.5 becomes 15 and not 1.
    type(kQuantity, "1.5");
    EXPECT_EQ(text(kQuantity), "15");
    // An amount, unlike a quantity, takes a point, but at most four decimals: the sixth digit
    // typed is refused.
    type(kAmount, "1.23456");
    EXPECT_EQ(text(kAmount), "1.2345");
}

TEST_F(InitialTradeTrialTest, APositionRowFillsTheCodeAndLooksItUp) {
    openPositions(40, "GPZYHG_CSSQ");
    // The second row, whose own name is 平安银行. As the fixed answer names 招商银行 for any code, the
    // name checked below proves that the lookup's answer replaced what the row could offer.
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(text(kCode), "000001");
    EXPECT_EQ(text(kName), "招商银行");  // the lookup's answer
    EXPECT_EQ(text(kAccount), "深A 0012345678");
    // Filling the code from a row must cause one lookup, not one for the row and another for the
    // changed text.
    ASSERT_EQ(sent(1826, kLookupTag).size(), 1u);
    EXPECT_EQ(last(1826, kLookupTag)->field(125)->value, "0");

    // On another tab a row changes nothing.
    host.backend.on(1818, hostsim::Answer::Ok(kPositions));
    chooseTab(kTabs, 1);
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(text(kCode), "000001");
}

TEST_F(InitialTradeTrialTest, TheFinancingProductsRequestsCarryTheTermAndThePosition) {
    // Field 1227 packs the term's id, rate and name, separated by the character 1. The literal is
    // split after each \x01 because a hex escape takes in every hex digit that follows: "\x014"
    // would be the single character 0x14. Field 125 gives the market the term belongs to.
    host.backend.on(1876, hostsim::Answer::Ok({{{1227,
                                                 "T07\x01"
                                                 "4.5\x01"
                                                 "七天"},
                                                {125, "1"}}}));
    openPositions(0, "HMT_CSSQ");
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(text(kAvailable), "15000");  // field 211 of the lookup after 251 of the row
    ASSERT_NE(last(1886, kLookupTag), nullptr);
    // This window's lookup goes out as 1886. It carries the term id in 1195, the row's quantity
    // from field 201 in 144, and 115 in place of the 234 that the 1826 requests have.
    EXPECT_EQ(fields(*last(1886, kLookupTag)), (Fields{{121, "C1"},
                                                       {242, "R001"},
                                                       {140, "600036"},
                                                       {123, "A123456789"},
                                                       {125, "1"},
                                                       {1195, "T07"},
                                                       {144, "20000"},
                                                       {115, "1"}}));
    EXPECT_EQ(text(kDateText), "20270626");
    // The same control shows field 1198 here, whereas the default broker's form shows 1184 in it.
    // The receivable, interest, payable and ratio further down also come from other fields: 265,
    // 1185, 154 and 1186.
    EXPECT_EQ(text(kDiscount), "6.20");
    EXPECT_EQ(text(kPrice), "12.50");
    type(kQuantity, "1000");
    advance(800);
    type(kAmount, "9000");
    advance(800);
    ASSERT_NE(last(1886, kTrialTag), nullptr);
    EXPECT_EQ(fields(*last(1886, kTrialTag)), (Fields{{121, "C1"},
                                                      {242, "R001"},
                                                      {140, "600036"},
                                                      {144, "1000"},
                                                      {148, "9000"},
                                                      {610, "20261228"},
                                                      {127, "20261229"},
                                                      {125, "1"},
                                                      {123, "A123456789"},
                                                      {1195, "T07"},
                                                      {115, "1"}}));
    EXPECT_EQ(text(kFees), "30.00");
    EXPECT_EQ(text(kReceivable), "89970");
    EXPECT_EQ(text(kInterest), "2700");
    EXPECT_EQ(text(kPayable), "92700");
    EXPECT_EQ(text(kRatio), "175");
}

TEST_F(InitialTradeTrialTest, Broker76sJfrLooksUpWithTheTermAndThePickerDate) {
    // Two terms, one for each market, so the term shown afterwards tells which market's terms were
    // taken.
    host.backend.on(1808, hostsim::Answer::Ok({{{1227,
                                                 "T07\x01"
                                                 "4.5\x01"
                                                 "七天"},
                                                {125, "0"}},
                                               {{1227,
                                                 "T30\x01"
                                                 "5.5\x01"
                                                 "三十天"},
                                                {125, "1"}}}));
    openAs(76, "JFR_CSSQ");
    type(kCode, "600036");
    type(kQuantity, "1000");
    // The account's term types are asked again, and the new type looks the code up again.
    choose(kAccount, 0);
    choose(kAccount, 1);
    EXPECT_EQ(text(kTermType), "三十天");
    const hostsim::JobRecord* lookup = last(1826, kLookupTag);
    ASSERT_NE(lookup, nullptr);
    // Compared with the default broker's lookup, this one also carries the quantity already typed,
    // the term id in 1195 and a date in 127. That date is not the one shown in kDateText, which
    // comes from the answer.
    EXPECT_EQ(fields(*lookup), (Fields{{121, "C1"},
                                       {242, "R001"},
                                       {140, "600036"},
                                       {123, "A123456789"},
                                       {125, "1"},
                                       {234, "1"},
                                       {113, "2"},
                                       {144, "1000"},
                                       {1195, "T30"},
                                       {127, "20261229"}}));
    expectKinds(*lookup, {125, 113});
    EXPECT_EQ(text(kAvailable), "20000");  // the position's quantity
    EXPECT_EQ(text(kReceivable), "90000");
    EXPECT_EQ(text(kPayable), "92790.00");
    EXPECT_EQ(text(kDateText), "20270626");
}

TEST_F(InitialTradeTrialTest, Broker122SendsTheTermOfTheLendingParty) {
    openAs(122, "GPZYHG_CSSQ");
    // The second entry stands for lender R002, whose row ends in 365天 and X2, so field 242 and the
    // closing field 1195 must both follow this one choice.
    choose(kTerm122, 1);
    type(kCode, "600036");
    const hostsim::JobRecord* lookup = last(1826, kLookupTag);
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(fields(*lookup).back(), (std::tuple<int, std::string>{1195, "365天"}));
    EXPECT_EQ(lookup->field(242)->value, "R002");
    EXPECT_TRUE(visible(3215));  // a Shanghai code: the other markets' purposes
    // The amount starts no timer; the trial follows the quantity.
    type(kQuantity, "100");
    type(kAmount, "5000");
    advance(800);
    // Exactly one trial goes out though two fields were typed. Its answer then replaces the typed
    // 5000 in the amount.
    ASSERT_EQ(sent(1826, kTrialTag).size(), 1u);
    EXPECT_EQ(fields(*last(1826, kTrialTag)).back(), (std::tuple<int, std::string>{1195, "365天"}));
    EXPECT_EQ(text(kAmount), "90000");  // field 148 for broker 122
}

TEST_F(InitialTradeTrialTest, Broker40sTermChoiceSetsTheDateAndTheTrialFollows) {
    host.backend.on(1824, hostsim::Answer::Ok(lenderRows({"R001,180,甲方"})));
    openAs(40, "GPZYHG_CSSQ");
    type(kCode, "600036");
    type(kQuantity, "1000");
    type(kAmount, "5000");
    advance(800);
    // The third entry sets a date one year after 20261228, the day the requests send as field 610.
    // Changing the term restarts the trial's wait, so the next trial carries the new date in field
    // 127.
    choose(kTermList, 2);
    EXPECT_EQ(text(kDateText), "20271228");
    advance(800);
    ASSERT_FALSE(sent(1826, kTrialTag).empty());
    EXPECT_EQ(last(1826, kTrialTag)->field(127)->value, "20271228");
    // The first entry stands for no term: the date is emptied, and without a date no trial
    // follows. The count is taken beforehand because earlier trials are already recorded.
    choose(kTermList, 0);
    EXPECT_EQ(text(kDateText), "");
    const size_t trials = sent(1826, kTrialTag).size();
    advance(800);
    EXPECT_EQ(sent(1826, kTrialTag).size(), trials);
    choose(kTermList, 1);
    // Six calendar months, not 180 days, which would give 20270626. As that is also the date in
    // kFigures, a date taken from the answer would be noticed.
    EXPECT_EQ(text(kDateText), "20270628");
    EXPECT_EQ(text(kMaxAmount), "90000");
}

TEST_F(InitialTradeTrialTest, Broker40sLookupBuildsTheTermList) {
    host.backend.on(1824, hostsim::Answer::Ok(lenderRows({"R001,180,甲方"})));
    hostsim::Row lookup = kFigures;
    // The list ends at the first empty part, so 365天 after the double comma is not added.
    lookup[1195] = "90天,180天,,365天";
    host.backend.on(1826, hostsim::Answer::Ok({lookup}));
    openAs(40, "GPZYHG_RZKQ");
    type(kCode, "600036");
    EXPECT_EQ(ComboLines(item(kTermList)), (Lines{"90天 #0", "180天 #1"}));
}

TEST_F(InitialTradeTrialTest, TheMaximumAnswerFillsTheAmountAsTheBrokerHasIt) {
    // The expected text names the source: 90000 is field 148, 12.50 is field 949, and an empty
    // text means that the broker's form leaves the amount to the user.
    const struct {
        int broker;
        const char* code;
        const char* amount;
    } cases[] = {{3, "QHJ_CSSQ", "90000"},
                 {122, "QHJ_CSSQ", "90000"},
                 {42, "QHJ_CSSQ", "12.50"},
                 {40, "GPZYHG_CSSQ", ""},
                 {76, "GPZYHG_RZKY", ""}};
    for (const auto& c : cases) {
        openPositions(c.broker, c.code);
        type(kCode, "600036");
        type(kQuantity, "100");
        advance(800);
        ASSERT_FALSE(sent(1826, kMaxTag).empty()) << c.broker;
        EXPECT_EQ(text(kAmount), c.amount) << c.broker;
        // Each case needs a window opened for its own broker, so this one is closed before the
        // next pass.
        close();
    }
}

TEST_F(InitialTradeTrialTest, Broker12sFinancingMaximumIsTheAmountAndTheTrialFollowsAtOnce) {
    host.backend.on(1876, hostsim::Answer::Ok({{{1227,
                                                 "T07\x01"
                                                 "4.5\x01"
                                                 "七天"},
                                                {125, "1"}}}));
    openPositions(12, "HMT_CSSQ");
    type(kCode, "600036");
    type(kQuantity, "100");
    advance(800);
    ASSERT_EQ(sent(1886, kMaxTag).size(), 1u);
    // In this window the control shows the maximum amount, and the same figure is copied into the
    // amount.
    EXPECT_EQ(text(kPurpose), "90000");
    EXPECT_EQ(text(kAmount), "90000");
    // The clock was not moved after the maximum's answer, so this trial did not wait for a typing
    // timer of its own.
    ASSERT_EQ(sent(1886, kTrialTag).size(), 1u);
    EXPECT_EQ(last(1886, kTrialTag)->field(148)->value, "90000");
}

// Broker 25 picks a product where the others pick a lender. The product request shares function
// 1826 with the rest, so the answer has to be chosen by tag: a product row for kProductTag, and
// the figures with a maximum of 500000.00 and a rate of 8 for any other.
class Broker25Test : public InitialTradeTrialTest {
protected:
    void SetUp() override {
        InitialTradeTrialTest::SetUp();
        host.backend.on(1812, hostsim::Answer::Ok(lenderRows({"P1,180,产品甲", "P2,90,产品乙"})));
        hostsim::Row maximum = kFigures;
        maximum[949] = "500000.00";
        maximum[1198] = "8";
        // The row is captured by value because the handler runs long after SetUp and its locals
        // are gone.
        host.backend.on(1826, [maximum](const hostsim::JobRecord& job) {
            if (job.tag == kProductTag)
                return hostsim::Answer::Ok(
                    {{{250, "130%"}, {252, "130"}, {253, "150"}, {1195, "30"}, {1198, "8"}}});
            return hostsim::Answer::Ok({maximum});
        });
    }
};

TEST_F(Broker25Test, TheProductFillsTheFormAndTheAmountIsCheckedAgainstTheMaximum) {
    openAs(25, "GPZYHG_CSSQ");
    EXPECT_EQ(text(kPurpose), "畅行融P1");
    // The product's 180 days from 20261228. The second product has 90 days, which gives 20270328
    // below.
    EXPECT_EQ(text(kDateText), "20270626");
    const hostsim::JobRecord* product = last(1826, kProductTag);
    ASSERT_NE(product, nullptr);
    // Sent on opening, before any code is typed: field 140 is empty and the account is the one for
    // market 0. The product id travels in 391.
    EXPECT_EQ(fields(*product), (Fields{{121, "C1"},
                                        {140, ""},
                                        {391, "P1"},
                                        {123, "0012345678"},
                                        {125, "0"},
                                        {113, "0"},
                                        {1177, "1"},
                                        {234, "1"}}));
    expectKinds(*product, {125, 113, 1177});
    EXPECT_EQ(text(kProductAnswer), "130%");
    EXPECT_EQ(text(kRate), "8");
    choose(kProduct, 1);
    EXPECT_EQ(text(kPurpose), "畅行融P2");
    EXPECT_EQ(text(kDateText), "20270328");
    // Back to the 180-day product, as the interest checked at the end depends on its term.
    choose(kProduct, 0);

    type(kCode, "600036");
    const hostsim::JobRecord* lookup = last(1826, kLookupTag);
    ASSERT_NE(lookup, nullptr);
    // Field 242 stays in the request but is empty, since this broker has no lender to name.
    EXPECT_EQ(fields(*lookup), (Fields{{121, "C1"},
                                       {242, ""},
                                       {140, "600036"},
                                       {123, "A123456789"},
                                       {125, "1"},
                                       {234, "1"},
                                       {113, "0"},
                                       {1177, "1"}}));
    type(kQuantity, "40000");
    advance(800);
    EXPECT_EQ(text(kMaxAmount), "500000.00");
    EXPECT_EQ(text(kAmount), "");  // broker 25's maximum answer leaves the amount

    const size_t boxes = host.gui.boxes().size();
    // One cent above the maximum. The amount is refused only when the timer runs out, and it is
    // then emptied and focused so that no trial can follow.
    type(kAmount, "500000.01");
    advance(800);
    ASSERT_EQ(host.gui.boxes().size(), boxes + 1);
    EXPECT_EQ(lastBox().text, "您输入的初始金额大于最大初始金额，请重新输入");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(text(kAmount), "");
    EXPECT_EQ(focusedId(), kAmount);
    EXPECT_TRUE(sent(1826, kTrialTag).empty());

    // The maximum itself is allowed. The interest is 500000 x 8 percent x 180 / 360 = 20000.00. It
    // is computed by the form, for the answer's field 318 would have given 2790.00.
    type(kAmount, "500000.00");
    advance(800);
    EXPECT_EQ(text(kInterest), "20000.00");
    ASSERT_EQ(sent(1826, kTrialTag).size(), 1u);
    // Kept in a variable because both iterators below must belong to the same vector, and each
    // call of fields() may build a new one.
    const Fields trial = fields(*last(1826, kTrialTag));
    EXPECT_EQ(std::vector<Fields::value_type>(trial.end() - 3, trial.end()),
              (Fields{{234, "1"}, {113, "0"}, {1177, "1"}}));
}

TEST_F(Broker25Test, WithoutTheProductListNothingIsComputedOrSent) {
    openAs(25, "QHJ_CSSQ");
    EXPECT_EQ(text(kPurpose), "启航金P1");
    // Dropped after opening, as the form needs the list to show its first product. The amount
    // typed below is far under the maximum of 500000.00, so the limit is not what keeps the trial
    // back.
    host.backend.dropCached("C1", "_RCFCX_");
    type(kCode, "600036");
    type(kQuantity, "100");
    advance(800);
    type(kAmount, "100");
    advance(800);
    EXPECT_TRUE(sent(1826, kTrialTag).empty());
    EXPECT_EQ(text(kInterest), "");
}

}  // namespace
