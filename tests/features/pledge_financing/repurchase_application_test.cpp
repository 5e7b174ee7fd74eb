// The repurchase application window driven as the user does: the lists of each broker and
// variant, the contract choice and its detail field by field, the application date and the
// category it gives, the confirmation and the order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pledge_financing/repurchase_release/pledge_contract.h"
#include "repurchase_release_fixture.h"
#include "support/combo_lines.h"

namespace {

using Lines = std::vector<std::string>;
using qvtest::Fields;
using qvtest::kKey1;
using qvtest::RepurchaseReleaseTest;

// kDay is the text with the scheduled date, kApplyDay the picker for the date applied for;
// kCategory follows from comparing the two.
constexpr int kContract = 3072, kCode = 3054, kName = 3090, kDay = 3059, kApplyDay = 3097,
              kCategory = 3073, kTerm = 3064, kRate = 3058, kPayable = 3067, kRatio = 3068,
              kOrder = 3070, kTabs = 3098, kTermLabel = 12034, kDayLabel = 3030;

// The contract's detail. The scheduled date is in 1199, but broker 25 reads 251; the two lie a day
// apart so that a test can tell which one was used. 1195, 1198 and 546 are the term, the rate and
// the ratio.
const hostsim::Row kDetail = {
    {1199, "20270626"}, {251, "20270627"}, {1195, "30"}, {1198, "6.50"}, {546, "150.00"}};
// The detail for a picked date. Its figures differ from kDetail's, so a field shows which answer
// filled it, and it adds the amount payable in 322.
const hostsim::Row kDateDetail = {
    {1195, "45"}, {1198, "7.20"}, {322, "1050000.00"}, {546, "160.00"}};

// The time of day and wDayOfWeek stay zero; only the date is set.
SYSTEMTIME Day(WORD year, WORD month, WORD day) {
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    return time;
}

class RepurchaseApplicationTest : public RepurchaseReleaseTest {
protected:
    // Two functions serve two purposes each, told apart by the tag. 1826 is the contract's detail
    // with tag 812 and the detail for a date with tag 1826; 1800 is broker 25's trial with tag 813
    // and the order with tag 1800. An answer set for the function covers both.
    void SetUp() override {
        RepurchaseReleaseTest::SetUp();
        host.backend.on(1826, hostsim::Answer::Ok({kDetail}));
        host.backend.on(1800, hostsim::Answer::Ok({{{146, "1000088.00"}}}));
    }
    // The date picked, the detail for it answered.
    void pickDay(const SYSTEMTIME& day) {
        // The new answer stays in force for the rest of the test, for contract details too. A
        // refused date fails the assertion but returns only from this helper, so the calling test
        // runs on.
        host.backend.on(1826, hostsim::Answer::Ok({kDateDetail}));
        ASSERT_TRUE(chooseDate(kApplyDay, day));
    }
    // The order button pressed, the confirmation answered.
    void orderWith(int answer) {
        // The answer must be waiting before the click, because the confirmation comes up while the
        // click is being handled.
        host.gui.answer(answer);
        click(kOrder);
    }
};

// One broker and window code, with the tab titles and the exact fields expected in the contract
// and term-rate queries.
struct ListCase {
    const char* name;
    int broker;
    const char* code;
    Lines tabs;
    Fields contracts;  // of 1804
    Fields termRates;  // of 1808
};

class RepurchaseApplicationListTest : public RepurchaseApplicationTest,
                                      public ::testing::WithParamInterface<ListCase> {};

// Selecting the second tab queries 1808 once and hands it to the same list control, so the list
// changes its contents while the contract combo must keep its own.
TEST_P(RepurchaseApplicationListTest, ListsEachTabWithTheKindOfTheBrokerAndVariant) {
    const ListCase& c = GetParam();
    openWindow(c.broker, c.code);
    EXPECT_EQ(tabTitles(), c.tabs);
    // Initialisation and the first activation both ask.
    ASSERT_EQ(listQueries(1804), 2u);
    EXPECT_EQ(fields(request(1804)), c.contracts);
    chooseTab(kTabs, 1);
    ASSERT_EQ(listQueries(1808), 1u);
    EXPECT_EQ(fields(request(1808)), c.termRates);
    EXPECT_EQ(list()->function(), 1808);
    // The term rates are no contracts: the combo keeps the contract list.
    EXPECT_EQ(qvtest::ComboLines(item(kContract)).size(), 2u);
}

// Under broker 25 the second tab has another title but still queries 1808.
const Lines kTabsOf = {"初始交易合同", "期限利率"};
const Lines kProductTabs = {"初始交易合同", "产品信息"};

// 113 carries the variant: 0, 1 and 2 for the GPZYHG, QHJ and JFR codes under broker 25. Elsewhere
// only JFR sends it. Field order counts as well: broker 25 puts 113 before 115, except for JFR,
// where it follows.
INSTANTIATE_TEST_SUITE_P(
    Brokers, RepurchaseApplicationListTest,
    ::testing::Values(
        ListCase{"Plain", 0, "GPZYHG_GHSQ", kTabsOf, {}, {}},
        ListCase{"Jfr", 0, "JFR_GHSQ", kTabsOf, {{113, "2"}}, {{113, "2"}}},
        ListCase{
            "Broker25", 25, "GPZYHG_GHSQ", kProductTabs, {{113, "0"}, {115, "4"}}, {{113, "0"}}},
        ListCase{
            "Broker25Qhj", 25, "QHJ_GHSQ", kProductTabs, {{113, "1"}, {115, "4"}}, {{113, "1"}}},
        ListCase{
            "Broker25Jfr", 25, "JFR_GHSQ", kProductTabs, {{115, "4"}, {113, "2"}}, {{113, "2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The list gets the job before it is sent and again once it is answered. Both come with mode 18,
// so only the sent and answered flags tell them apart.
TEST_F(RepurchaseApplicationTest, TheListIsHandedTheQueryBeforeItsAnswer) {
    openWindow(25, "GPZYHG_GHSQ");
    // fields() compares the values as text, so the integer form needs a check of its own. The
    // index counts from 0: field 1 is 115.
    EXPECT_TRUE(isInt(request(1804), 1));
    const auto& handovers = list()->handovers();
    ASSERT_GE(handovers.size(), 2u);
    EXPECT_EQ(handovers.front().mode, 18);
    EXPECT_FALSE(handovers.front().sent);
    EXPECT_EQ(handovers.back().mode, 18);
    EXPECT_TRUE(handovers.back().answered);
}

// The list takes its left and top from the tabs but its right and bottom from the client area, so
// it has to be laid out again with each new size.
TEST_F(RepurchaseApplicationTest, TheListFillsTheRoomBelowTheTabs) {
    openWindow(0, "GPZYHG_GHSQ");
    resize();
    const RECT tabs = rectOf(kTabs), list = rectOf(100);
    RECT client;
    GetClientRect(feature()->GetHwnd(), &client);
    EXPECT_EQ(list.left, tabs.left);
    EXPECT_EQ(list.top, tabs.bottom);
    EXPECT_EQ(list.right, client.right);
    EXPECT_EQ(list.bottom, client.bottom);
}

// One broker and window code, with the lines of the contract combo and the fields of the detail
// request that the opening sends.
struct DetailCase {
    const char* name;
    int broker;
    const char* code;
    Lines lines;
    Fields detail;  // of 1826 tag 812
};

class RepurchaseApplicationDetailTest : public RepurchaseApplicationTest,
                                        public ::testing::WithParamInterface<DetailCase> {};

// The test chooses nothing itself: once the contract list is answered, the window selects the
// first contract, fills in the security and asks for the detail.
TEST_P(RepurchaseApplicationDetailTest, TheFirstContractIsChosenAndAskedFor) {
    const DetailCase& c = GetParam();
    openWindow(c.broker, c.code);
    EXPECT_EQ(qvtest::ComboLines(item(kContract)), c.lines);
    EXPECT_EQ(fields(last(1826, 812)), c.detail);
    EXPECT_EQ(text(kCode), "600036");
    EXPECT_EQ(text(kName), "招商银行");
}

// The fields every detail request starts with, for the first contract: account C1, market 1, then
// the numbers and the code from the contract's row.
const Fields kHead = {{121, "C1"}, {125, "1"}, {759, "9001"}, {242, "2001"}, {140, "600036"}};

// The head is taken by value, so the shared kHead is not changed by appending to it.
Fields With(Fields head, const Fields& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Between the common head and the closing 1227 and 234 stand the broker's own fields: 391, 113 and
// 1177 for broker 25, today's date as 127 for brokers 40, 42 and 76. The combo shows the 759
// number, such as 9001, under broker 25 and the contract number, such as HT001, under the others.
// QHJ under broker 42 sends no 113, unlike under broker 25.
INSTANTIATE_TEST_SUITE_P(
    Brokers, RepurchaseApplicationDetailTest,
    ::testing::Values(
        DetailCase{"Plain",
                   0,
                   "GPZYHG_GHSQ",
                   {"HT001 #0", "HT002 #0"},
                   With(kHead, {{1227, kKey1}, {234, "3"}})},
        DetailCase{"Jfr",
                   0,
                   "JFR_GHSQ",
                   {"HT001 #0", "HT002 #0"},
                   With(kHead, {{113, "2"}, {1227, kKey1}, {234, "3"}})},
        DetailCase{
            "Broker25",
            25,
            "GPZYHG_GHSQ",
            {"9001 #0", "9002 #0"},
            With(kHead, {{391, "R391"}, {113, "0"}, {1177, "3"}, {1227, kKey1}, {234, "3"}})},
        DetailCase{
            "Broker25Jfr",
            25,
            "JFR_GHSQ",
            {"9001 #0", "9002 #0"},
            With(kHead, {{391, "R391"}, {1177, "3"}, {113, "2"}, {1227, kKey1}, {234, "3"}})},
        DetailCase{"Broker40",
                   40,
                   "GPZYHG_GHSQ",
                   {"HT001 #0", "HT002 #0"},
                   With(kHead, {{127, "20261228"}, {1227, kKey1}, {234, "3"}})},
        DetailCase{"Broker42",
                   42,
                   "QHJ_GHSQ",
                   {"HT001 #0", "HT002 #0"},
                   With(kHead, {{127, "20261228"}, {1227, kKey1}, {234, "3"}})},
        DetailCase{"Broker76",
                   76,
                   "GPZYHG_GHSQ",
                   {"HT001 #0", "HT002 #0"},
                   With(kHead, {{127, "20261228"}, {1227, kKey1}, {234, "3"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// The scheduled date comes from 1199, not from 251, which is one day later in kDetail.
TEST_F(RepurchaseApplicationTest, TheDetailGivesTheScheduledDateAndSetsThePicker) {
    openWindow(0, "GPZYHG_GHSQ");
    EXPECT_EQ(text(kDay), "20270626");
    const SYSTEMTIME picked = pickerDate(kApplyDay);
    EXPECT_EQ(picked.wYear, 2027);
    EXPECT_EQ(picked.wMonth, 6);
    EXPECT_EQ(picked.wDay, 26);
    // The window's own setting asks for nothing: the figures wait for a date the user picks.
    EXPECT_TRUE(sent(1826, 1826).empty());
    // The detail did answer 30 for 1195, but for this broker the term waits for the date's own
    // detail.
    EXPECT_EQ(text(kTerm), "");
    EXPECT_EQ(selected(kCategory), "");
}

// February 30 exists in no year. The text shows the answer as it came, while the picker cannot
// take it and stays on today, 2026-12-28.
TEST_F(RepurchaseApplicationTest, AnImpossibleScheduledDateLeavesThePicker) {
    // Replaced before the window opens, because the opening already asks for the first contract's
    // detail.
    host.backend.on(1826, hostsim::Answer::Ok({{{1199, "20240230"}}}));
    openWindow(0, "GPZYHG_GHSQ");
    EXPECT_EQ(text(kDay), "20240230");
    const SYSTEMTIME picked = pickerDate(kApplyDay);
    EXPECT_EQ(picked.wYear, 2026);
    EXPECT_EQ(picked.wMonth, 12);
    EXPECT_EQ(picked.wDay, 28);
}

// With no date to pick, broker 25 fills term, rate and ratio from the contract's detail at once.
// The amount payable is missing there, so it comes from a trial sent to the order function with
// tag 813.
TEST_F(RepurchaseApplicationTest, Broker25PricesTheContractWithAnOrderTrial) {
    openWindow(25, "GPZYHG_GHSQ");
    EXPECT_EQ(text(kTermLabel), "最低计息天数:");
    EXPECT_FALSE(visible(kApplyDay));
    EXPECT_FALSE(visible(kCategory));
    // Taken from 251; the 1199 that other brokers show would be 20270626.
    EXPECT_EQ(text(kDay), "20270627");
    EXPECT_EQ(text(kTerm), "30");
    EXPECT_EQ(text(kRate), "6.50");
    EXPECT_EQ(text(kRatio), "150.00");
    const hostsim::JobRecord& trial = last(1800, 813);
    EXPECT_EQ(fields(trial), (Fields{{121, "C1"},
                                     {123, "A123456789"},
                                     {1227, "9001"},
                                     {113, "0"},
                                     {391, "600036"},
                                     {146, "9001"},
                                     {140, "600036"},
                                     {242, "2001"},
                                     {125, "1"},
                                     {251, "1"},
                                     {234, "3"},
                                     {115, "4"}}));
    // Counted from 0, field 8 is 125, which the trial sends as an integer.
    EXPECT_TRUE(isInt(trial, 8));
    // 146 means different things by direction: the request carries the contract's 9001 in it, the
    // answer the amount.
    EXPECT_EQ(text(kPayable), "1000088.00");
}

// The scheduled date is the last one this broker can pick, so the range ends on 2027-06-27 where
// other brokers have an open end.
TEST_F(RepurchaseApplicationTest, Broker25CategoriesEndAtTheScheduledDate) {
    openWindow(25, "QHJ_GHSQ");
    EXPECT_EQ(qvtest::ComboLines(item(kCategory)),
              (Lines{"提前申请 #0", "到期购回 #0", "延期申请 #0", " #0"}));
    EXPECT_EQ(selected(kCategory), "延期申请");
    // The picker is hidden for broker 25; shown, it answers as it does for the others.
    ShowWindow(item(kApplyDay), SW_SHOW);
    // The pick falls exactly on the scheduled date, which for broker 25 changes the category from
    // "延期申请" to "到期购回"; other brokers leave it alone on that day.
    pickDay(Day(2027, 6, 27));
    EXPECT_EQ(selected(kCategory), "到期购回");
    const auto range = pickerRange(kApplyDay);
    EXPECT_EQ(range.first.wYear, 2026);
    EXPECT_EQ(range.first.wDay, 28);
    EXPECT_EQ(range.second.wYear, 2027);
    EXPECT_EQ(range.second.wMonth, 6);
    EXPECT_EQ(range.second.wDay, 27);
    // 125 appears twice, once in the common head and again after the date. The expected list keeps
    // both, as the fields are compared one by one.
    EXPECT_EQ(
        fields(last(1826, 1826)),
        With(kHead,
             {{126, "20270627"}, {125, "1"}, {1227, kKey1}, {234, "3"}, {113, "1"}, {1177, "3"}}));
    // Broker 25's amount payable is the order trial's, not the detail's.
    EXPECT_EQ(text(kPayable), "1000088.00");
    // The date's detail replaced the 30 of the contract's detail.
    EXPECT_EQ(text(kTerm), "45");
}

// The pick is compared with the scheduled 2027-06-26: July 1 lies after it and gives "延期申请",
// January 5 before it and gives "提前申请".
TEST_F(RepurchaseApplicationTest, ThePickedDateChoosesTheCategoryAndPricesTheContract) {
    openWindow(0, "GPZYHG_GHSQ");
    pickDay(Day(2027, 7, 1));
    EXPECT_EQ(selected(kCategory), "延期申请");
    EXPECT_EQ(fields(last(1826, 1826)),
              With(kHead, {{126, "20270701"}, {125, "1"}, {1227, kKey1}, {234, "3"}}));
    EXPECT_EQ(text(kTerm), "45");
    EXPECT_EQ(text(kRate), "7.20");
    // Without a trial the amount payable is the 322 of the date's detail.
    EXPECT_EQ(text(kPayable), "1050000.00");
    EXPECT_EQ(text(kRatio), "160.00");
    const auto range = pickerRange(kApplyDay);
    EXPECT_EQ(range.first.wYear, 2026);
    // 2999-01-01 serves as an open end, since an application for a later date must remain possible
    // here.
    EXPECT_EQ(range.second.wYear, 2999);
    EXPECT_EQ(range.second.wMonth, 1);
    EXPECT_EQ(range.second.wDay, 1);
    pickDay(Day(2027, 1, 5));
    EXPECT_EQ(selected(kCategory), "提前申请");
    // The scheduled day itself leaves the category as it was.
    pickDay(Day(2027, 6, 26));
    EXPECT_EQ(selected(kCategory), "提前申请");
    // Before today the range refuses.
    EXPECT_FALSE(chooseDate(kApplyDay, Day(2026, 12, 1)));
}

// This broker's requests carry the date in more places. 127 is today in the opening's detail and
// follows the picker afterwards, and the order ends with the picked date as 142, which other
// brokers' orders lack.
TEST_F(RepurchaseApplicationTest, Broker40SendsTheDateAndStartsEarly) {
    openWindow(40, "GPZYHG_GHSQ");
    EXPECT_EQ(selected(kCategory), "提前申请");
    EXPECT_EQ(text(kDayLabel), "原购回交易日:");
    pickDay(Day(2027, 7, 1));
    EXPECT_EQ(
        fields(last(1826, 1826)),
        With(kHead, {{126, "20270701"}, {127, "20270701"}, {125, "1"}, {1227, kKey1}, {234, "3"}}));
    orderWith(IDOK);
    const hostsim::JobRecord& order = last(1800, 1800);
    EXPECT_EQ(fields(order), (Fields{{121, "C1"},
                                     {391, "600036"},
                                     {146, "9001"},
                                     {140, "600036"},
                                     {242, "2001"},
                                     {125, "1"},
                                     {234, "3"},
                                     {115, "4"},
                                     {142, "20270701"}}));
    // Field 5, counted from 0, is 125.
    EXPECT_TRUE(isInt(order, 5));
}

// There is no date to choose, so the contract's detail with tag 812 is skipped and the opening
// asks directly for the detail of today, sent as both 126 and 127.
TEST_F(RepurchaseApplicationTest, Broker76JfrPricesForTodayWithoutDateRows) {
    openWindow(76, "JFR_GHSQ");
    EXPECT_FALSE(visible(kApplyDay));
    EXPECT_FALSE(visible(kCategory));
    EXPECT_EQ(text(kDayLabel), "购回交易日:");
    EXPECT_EQ(text(kDay), "20261228");
    EXPECT_TRUE(sent(1826, 812).empty());
    EXPECT_EQ(fields(last(1826, 1826)), With(kHead, {{126, "20261228"},
                                                     {127, "20261228"},
                                                     {125, "1"},
                                                     {1227, kKey1},
                                                     {234, "3"},
                                                     {113, "2"}}));
    // The figures close up under the security row.
    EXPECT_EQ(rectOf(kDay).top, rectOf(kCode).bottom + 3);
    EXPECT_EQ(rectOf(kDayLabel).top, rectOf(kDay).top + 3);
    EXPECT_EQ(rectOf(kTerm).top, rectOf(kDay).bottom + 12);
}

// A window of broker 0 is measured first to give the uncompacted places, then closed so that
// broker 25's can open.
TEST_F(RepurchaseApplicationTest, Broker25ClosesTheFiguresUpUnderTheScheduledDate) {
    openWindow(0, "GPZYHG_GHSQ");
    const RECT code = rectOf(kCode), day = rectOf(kDay), order = rectOf(kOrder);
    close();
    openWindow(25, "GPZYHG_GHSQ");
    EXPECT_EQ(rectOf(kDay).top, day.top - 23);
    // The gap is measured from the security row of the first window, so the sums hold only while
    // both brokers put that row at the same height. The rows below reuse it with their own extra
    // space, such as 9 above the rate and 25 above the order button.
    const int gap = rectOf(kDay).top - code.bottom;
    EXPECT_EQ(rectOf(kTerm).top, rectOf(kDay).bottom + gap);
    EXPECT_EQ(rectOf(kTermLabel).top, rectOf(kTerm).top + 3);
    EXPECT_EQ(rectOf(kRate).top, rectOf(kTerm).bottom + gap + 9);
    EXPECT_EQ(rectOf(kRatio).top, rectOf(kPayable).bottom + gap + 9);
    EXPECT_EQ(rectOf(kOrder).top, rectOf(kRatio).bottom + gap + 25);
    EXPECT_LT(rectOf(kOrder).top, order.top);
}

TEST_F(RepurchaseApplicationTest, TheConfirmationNamesTheCategoryAndTheOrderFollowsIt) {
    openWindow(0, "GPZYHG_GHSQ");
    // No date has been picked, so the category line is empty, yet the confirmation still comes up;
    // cancelling it must send no order.
    orderWith(IDCANCEL);
    EXPECT_EQ(lastBox().text,
              "关联合同号:HT001\r\n证券代码:600036\r\n证券名称:招商银行\r\n申请类别:\r\n您确定吗?");
    EXPECT_EQ(lastBox().caption, "购回申请确认");
    EXPECT_EQ(lastBox().flags, 0x100041u);
    EXPECT_TRUE(sent(1800, 1800).empty());
    pickDay(Day(2027, 7, 1));
    orderWith(IDOK);
    // The success message is the last box, so the confirmation is the one before it.
    EXPECT_EQ(boxTexts().at(boxTexts().size() - 2),
              "关联合同号:HT001\r\n证券代码:600036\r\n证券名称:招商银行\r\n申请类别:延期申请\r\n"
              "您确定吗?");
    // Neither the picked date nor the category goes with this order; they show in the confirmation
    // only.
    EXPECT_EQ(fields(last(1800, 1800)), (Fields{{121, "C1"},
                                                {391, "600036"},
                                                {146, "9001"},
                                                {140, "600036"},
                                                {242, "2001"},
                                                {125, "1"},
                                                {234, "3"},
                                                {115, "4"}}));
    EXPECT_EQ(lastBox().text, "提前或延期购回申请成功");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
    // The form is emptied; the contract and the scheduled date stay.
    EXPECT_EQ(text(kCode), "");
    EXPECT_EQ(text(kTerm), "");
    EXPECT_EQ(text(kDay), "20270626");
    EXPECT_EQ(selected(kContract), "HT001");
}

// The category combo is hidden for this broker, so the confirmation names a fixed "购回申请". The
// order adds the holder as 123 and the contract's key as 1227.
TEST_F(RepurchaseApplicationTest, Broker25AppliesWithTheContractKeyAndHolder) {
    openWindow(25, "JFR_GHSQ");
    orderWith(IDOK);
    EXPECT_EQ(boxTexts().at(boxTexts().size() - 2),
              "关联合同号:9001\r\n证券代码:600036\r\n证券名称:招商银行\r\n申请类别:购回申请\r\n"
              "您确定吗?");
    const hostsim::JobRecord& order = last(1800, 1800);
    EXPECT_EQ(fields(order), (Fields{{121, "C1"},
                                     {123, "A123456789"},
                                     {1227, "2001"},
                                     {113, "2"},
                                     {391, "600036"},
                                     {146, "9001"},
                                     {140, "600036"},
                                     {242, "2001"},
                                     {125, "1"},
                                     {234, "3"},
                                     {115, "4"}}));
    // Field 2, counted from 0, is 1227, sent as an integer with the same 2001 that 242 carries.
    EXPECT_TRUE(isInt(order, 2));
    EXPECT_EQ(lastBox().text, "提前或到期购回申请成功");
}

// Enter in the picker takes the same way as the order button. The confirmation is cancelled, so
// its caption is all that needs checking.
TEST_F(RepurchaseApplicationTest, EnterInThePickerApplies) {
    openWindow(0, "GPZYHG_GHSQ");
    focus(kApplyDay);
    host.gui.answer(IDCANCEL);
    pressKey(VK_RETURN);
    EXPECT_EQ(lastBox().caption, "购回申请确认");
}

TEST_F(RepurchaseApplicationTest, AListRowChoosesItsContract) {
    openWindow(0, "GPZYHG_GHSQ");
    // The text starts with the row number, counted from 0, so this is the second contract.
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(selected(kContract), "HT002");
    // Field 2 of the detail request is 759, after the account and the market.
    EXPECT_EQ(fields(last(1826, 812))[2], (std::tuple<int, std::string>{759, "9002"}));
    EXPECT_EQ(text(kCode), "000001");
}

TEST_F(RepurchaseApplicationTest, FailuresSayTheBackEndsWordAndKeepTheForm) {
    openWindow(0, "GPZYHG_GHSQ");
    host.backend.on(1826, hostsim::Answer::Error(-1, "合同不存在"));
    // pickDay would put a good answer in place of the error, so the date is chosen directly.
    ASSERT_TRUE(chooseDate(kApplyDay, Day(2027, 7, 1)));
    EXPECT_EQ(lastBox().text, "合同不存在");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(text(kCode), "600036");
    host.backend.on(1800, hostsim::Answer::Error(-1, "非交易时间"));
    orderWith(IDOK);
    EXPECT_EQ(lastBox().text, "非交易时间");
    EXPECT_EQ(text(kCode), "600036");
    // A failed list goes to the list; the contracts stay.
    host.backend.on(1804, hostsim::Answer::Error(-1, "查询失败"));
    // This message makes the window ask for its contract list again.
    post(0x178a);
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_EQ(qvtest::ComboLines(item(kContract)), (Lines{"HT001 #0", "HT002 #0"}));
}

// The cached list may come from another window, so its rows count only when this window asked for
// them. Until it lists again the combo still shows the old lines, but a choice finds no contract
// behind it.
TEST_F(RepurchaseApplicationTest, AnotherWindowsContractsAreNoneHere) {
    openWindow(25, "GPZYHG_GHSQ");
    const size_t details = sent(1826, 812).size();
    // The supplementary-pledge window lists its contracts under the same key.
    cacheContractsOf("GPZYHG_ZYBC");
    choose(kContract, 1);
    // No further detail was requested, and the security shown is still the first contract's.
    EXPECT_EQ(sent(1826, 812).size(), details);
    EXPECT_EQ(text(kCode), "600036");
    orderWith(IDOK);
    // With no contract of its own to read, the order carries 0 as 1227, the field at index 2.
    EXPECT_EQ(fields(last(1800, 1800))[2], (std::tuple<int, std::string>{1227, "0"}));
    // Once this window lists again, its own contracts are read.
    post(0x178a);
    choose(kContract, 1);
    EXPECT_EQ(text(kCode), "000001");
}

// The result is the index in kCodes. An unknown code and a null pointer both give 0, the same as
// the first code, so callers cannot tell them from GPZYHG_GHSQ. The query window's codes, in
// contrast, are matched by exact case.
TEST(PledgeVariantTest, TheCodeIsComparedIgnoringCase) {
    constexpr const char* kCodes[] = {"GPZYHG_GHSQ", "QHJ_GHSQ", "JFR_GHSQ"};
    EXPECT_EQ(PledgeVariantOf("jfr_ghsq", kCodes), 2);
    EXPECT_EQ(PledgeVariantOf("Qhj_GhSq", kCodes), 1);
    EXPECT_EQ(PledgeVariantOf("HMT_GHSQ", kCodes), 0);
    EXPECT_EQ(PledgeVariantOf(nullptr, kCodes), 0);
}

}  // namespace
