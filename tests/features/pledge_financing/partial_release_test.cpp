// The partial release window driven as the user does: the contract list of each broker, the
// form arranged by the contract's market, the detail, release-type and trial queries field by
// field, the dividend button's rule, the warning, the confirmation and the order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "repurchase_release_fixture.h"
#include "support/combo_lines.h"

namespace {

using Lines = std::vector<std::string>;
using qvtest::Fields;
using qvtest::kKey1;
using qvtest::kKey2;
using qvtest::RepurchaseReleaseTest;

// Control ids of the form. The ones ending in Label are captions, listed apart from their fields
// because the layout test checks the position of both.
constexpr int kContractLabel = 3075, kContract = 3087, kCodeLabel = 3026, kCode = 3054,
              kName = 3090, kTypeLabel = 3082, kType = 3089, kDividend = 3096,
              kQuantityLabel = 3076, kQuantity = 3077, kRatio = 3069, kReleasable = 3088,
              kDividends = 3080, kNewRatioLabel = 12036, kNewRatio = 3068, kOrder = 3070;

// The Shanghai contract's answer. On the form 201 becomes the releasable quantity, 148 the
// dividends and 546 the ratio.
const hostsim::Row kDetail = {
    {140, "600036"}, {141, "招商银行"}, {201, "20000"}, {148, "1500.00"}, {546, "150.00"}};
// The 30000 in field 201 matters to the whole-release test, which types exactly that quantity.
const hostsim::Row kShenzhenDetail = {
    {140, "000001"}, {141, "平安银行"}, {201, "30000"}, {148, "800.00"}, {546, "170.00"}};

// Function 1826 carries three queries, told apart by the second number given to sent and last: 817
// is the detail, 818 the releasable quantity of a release type and 1826 the trial. The back end's
// answers are set per function, so the latest one set for 1826 serves all three. A test must
// therefore set the fitting answer before the step that asks.
class PartialReleaseTest : public RepurchaseReleaseTest {
protected:
    void SetUp() override {
        RepurchaseReleaseTest::SetUp();
        // Set before any test calls open, because opening the window already asks for the first
        // contract's detail.
        host.backend.on(1826, hostsim::Answer::Ok({kDetail}));
        host.backend.on(1800, hostsim::Answer::Ok());
    }
    void open(int broker, const std::string& code = "GPZYHG_BFJCZYSQ") { openWindow(broker, code); }
    // The quantity typed and left to pause, the trial answered.
    void typeQuantity(const std::string& quantity) {
        // This replaces the detail answer and stays in force, so a later detail query gets field
        // 546 alone unless the test sets another answer.
        host.backend.on(1826, hostsim::Answer::Ok({{{546, "180.00"}}}));
        type(kQuantity, quantity);
        // 500 just reaches the typing delay: the trial test below sees no query after 400 and one
        // after 100 more.
        advance(500);
    }
    // The second contract chosen: a Shenzhen one, whose form shows the dividend button.
    void chooseShenzhen() {
        // The answer comes before the choice because choosing a contract sends its detail query at
        // once.
        host.backend.on(1826, hostsim::Answer::Ok({kShenzhenDetail}));
        choose(kContract, 1);
    }
    // Asks the button itself for its state, which also works while a Shanghai contract keeps it
    // hidden.
    bool ticked() const { return SendMessageA(item(kDividend), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // The order button pressed, the boxes answered in order.
    void orderWith(std::initializer_list<int> answers) {
        // The answers are queued before the click, since the boxes open while the click is being
        // handled.
        for (int answer : answers) host.gui.answer(answer);
        click(kOrder);
    }
};

// The five fields that open the detail and release-type queries of the first contract, at
// positions 0 to 4. The tail given to With therefore starts at position 5. The trial puts 144
// among these fields, so its tests spell out the whole list.
const Fields kHead = {{121, "C1"}, {125, "1"}, {759, "9001"}, {242, "2001"}, {140, "600036"}};

// Takes the head by value, so the shared kHead is not changed by the insertion.
Fields With(Fields head, const Fields& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(PartialReleaseTest, ListsTheContractsAndAsksForTheFirst) {
    open(0);
    ASSERT_EQ(listQueries(1804), 2u);
    EXPECT_EQ(fields(request(1804)), Fields{});
    EXPECT_EQ(list()->mode(), 18);
    EXPECT_EQ(qvtest::ComboLines(item(kContract)), (Lines{"HT001 #0", "HT002 #0"}));
    EXPECT_EQ(selected(kType), "质押股份");
    EXPECT_TRUE(ticked());
    const hostsim::JobRecord& detail = last(1826, 817);
    EXPECT_EQ(fields(detail), With(kHead, {{113, "1"}, {429, "2"}, {1227, kKey1}, {234, "4"}}));
    // Position 6 is 429, the release type: five head fields, then 113, then 429.
    EXPECT_TRUE(isInt(detail, 6));
    EXPECT_EQ(text(kCode), "600036");
    EXPECT_EQ(text(kName), "招商银行");
    EXPECT_EQ(text(kReleasable), "20000");
    EXPECT_EQ(text(kDividends), "1500.00");
    EXPECT_EQ(text(kRatio), "150.00");
}

// For this broker the list query carries a field 115, the combo shows whole keys instead of HT
// numbers, and the detail has two fields 113 in a row followed by 1177. Because a field number can
// repeat, the order of the fields is compared too.
TEST_F(PartialReleaseTest, Broker25ListsWholeKeysAndSendsItsKind) {
    open(25, "JFR_BFJCZYSQ");
    EXPECT_EQ(fields(request(1804)), (Fields{{115, "3"}}));
    EXPECT_TRUE(isInt(request(1804), 0));
    EXPECT_EQ(qvtest::ComboLines(item(kContract)),
              (Lines{std::string(kKey1) + " #0", std::string(kKey2) + " #0"}));
    const hostsim::JobRecord& detail = last(1826, 817);
    EXPECT_EQ(
        fields(detail),
        With(kHead, {{113, "1"}, {113, "2"}, {1177, "4"}, {429, "2"}, {1227, kKey1}, {234, "4"}}));
    // The second 113 moves the rest along by one, so position 7 is 1177.
    EXPECT_TRUE(isInt(detail, 7));
    // A list row's field 377 is no line of broker 25's combo: nothing changes.
    const size_t details = sent(1826, 817).size();
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(SendMessageA(item(kContract), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(sent(1826, 817).size(), details);
}

TEST_F(PartialReleaseTest, TheMarketArrangesTheForm) {
    open(0);
    // The row spacing is measured from two rows of the form itself, so the checks below don't
    // depend on a fixed pixel height.
    const int spacing = rectOf(kCodeLabel).top - rectOf(kContractLabel).top;
    // Shanghai: the release type under the security row, the rows from the second spacing.
    EXPECT_FALSE(visible(kDividend));
    EXPECT_TRUE(visible(kType));
    EXPECT_EQ(rectOf(kTypeLabel).top, rectOf(kCodeLabel).bottom + 10);
    EXPECT_EQ(rectOf(kType).top, rectOf(kCode).bottom + 3);
    EXPECT_EQ(rectOf(kQuantityLabel).top, rectOf(kCodeLabel).top + 2 * spacing);
    EXPECT_EQ(rectOf(kQuantity).top, rectOf(kCode).top + 2 * spacing);
    // The rows move as a block: the quantity is at spacing 2 and the new ratio at 6 for Shanghai,
    // 1 and 5 for Shenzhen, four apart in both.
    EXPECT_EQ(rectOf(kNewRatioLabel).top, rectOf(kCodeLabel).top + 6 * spacing);
    // Shenzhen: the dividend button, the rows from the first; no release type is sent.
    choose(kContract, 1);
    EXPECT_TRUE(visible(kDividend));
    EXPECT_FALSE(visible(kType));
    EXPECT_FALSE(visible(kTypeLabel));
    EXPECT_EQ(rectOf(kQuantity).top, rectOf(kCode).top + spacing);
    EXPECT_EQ(rectOf(kNewRatio).top, rectOf(kCode).top + 5 * spacing);
    EXPECT_EQ(fields(last(1826, 817)), (Fields{{121, "C1"},
                                               {125, "0"},
                                               {759, "9002"},
                                               {242, "2002"},
                                               {140, "000001"},
                                               {113, "1"},
                                               {1227, kKey2},
                                               {234, "4"}}));
    resize();
    const RECT name = rectOf(kName), list = rectOf(100);
    // The gap is six fifths of the name field's height in whole pixels: a field 20 high gives 24,
    // one 21 high gives 25.
    EXPECT_EQ(list.left, name.right + (name.bottom - name.top) * 6 / 5);
    EXPECT_EQ(list.top, 10);
}

TEST_F(PartialReleaseTest, TheDividendButtonDecidesTheKindOfTheDetail) {
    open(0);
    chooseShenzhen();
    const size_t trials = sent(1826, 1826).size();
    click(kDividend);
    EXPECT_FALSE(ticked());
    // Without a quantity the click asks nothing.
    EXPECT_EQ(sent(1826, 1826).size(), trials);
    choose(kContract, 0);
    // Position 5 is field 113. It was 1 at opening with the button ticked and is 0 now, so the
    // unticked state still counts for a Shanghai contract, where the button is hidden.
    EXPECT_EQ(fields(last(1826, 817))[5], (std::tuple<int, std::string>{113, "0"}));
}

TEST_F(PartialReleaseTest, AReleaseTypeAsksForItsReleasableQuantity) {
    open(0);
    host.backend.on(1826, hostsim::Answer::Ok({{{201, "300"}}}));
    // The first line of the combo sends 429 as 0, where the type selected at opening sent 2.
    choose(kType, 0);
    const hostsim::JobRecord& query = last(1826, 818);
    EXPECT_EQ(fields(query), With(kHead, {{113, "0"}, {429, "0"}, {1227, kKey1}, {234, "4"}}));
    EXPECT_TRUE(isInt(query, 6));
    EXPECT_EQ(text(kReleasable), "300");
}

TEST_F(PartialReleaseTest, OneTrialFollowsTheLastKeyAndWaitsWhileHidden) {
    open(25);
    host.backend.on(1826, hostsim::Answer::Ok({{{546, "180.00"}}}));
    type(kQuantity, "10");
    advance(400);
    type(kQuantity, "100");
    advance(400);
    // The letter is refused but still restarts the delay. The keys come at 0, 400 and 800, and the
    // trial goes out at 1300; without the last restart it would have gone at 900.
    type(kQuantity, "100a");
    EXPECT_EQ(text(kQuantity), "100");
    advance(400);
    EXPECT_TRUE(sent(1826, 1826).empty());
    advance(100);
    ASSERT_EQ(sent(1826, 1826).size(), 1u);
    EXPECT_EQ(fields(last(1826, 1826)), (Fields{{121, "C1"},
                                                {125, "1"},
                                                {759, "9001"},
                                                {144, "100"},
                                                {242, "2001"},
                                                {140, "600036"},
                                                {113, "1"},
                                                {113, "0"},
                                                {1177, "4"},
                                                {1227, kKey1},
                                                {234, "4"}}));
    EXPECT_EQ(text(kNewRatio), "180.00");
    // Hidden behind another feature, the window waits to be shown again.
    type(kQuantity, "200");
    ShowWindow(feature()->GetHwnd(), SW_HIDE);
    // Four whole delays pass without a query. The pending quantity is kept, and one more delay
    // after the window is shown sends it.
    advance(2000);
    EXPECT_EQ(sent(1826, 1826).size(), 1u);
    ShowWindow(feature()->GetHwnd(), SW_SHOW);
    advance(500);
    ASSERT_EQ(sent(1826, 1826).size(), 2u);
    EXPECT_EQ(fields(last(1826, 1826))[3], (std::tuple<int, std::string>{144, "200"}));
}

TEST_F(PartialReleaseTest, AWholeShenzhenReleaseTakesTheDividends) {
    open(0);
    chooseShenzhen();
    // Unticked first, so that the tick seen next can only come from typing the whole 30000.
    click(kDividend);
    typeQuantity("30000");
    EXPECT_TRUE(ticked());
    EXPECT_FALSE(enabled(kDividend));
    // A smaller quantity frees the button again but leaves it ticked.
    typeQuantity("100");
    EXPECT_TRUE(ticked());
    EXPECT_TRUE(enabled(kDividend));
    // The button's click asks again with its new state.
    click(kDividend);
    // Position 6 of the trial is 113. No time is advanced after the click, so this query does not
    // wait for the typing delay.
    EXPECT_EQ(fields(last(1826, 1826))[6], (std::tuple<int, std::string>{113, "0"}));
    // Shanghai never changes the button, which it hides.
    // Its answer leaves the button as the user set it.
    EXPECT_FALSE(ticked());
    choose(kContract, 0);
    typeQuantity("20000");
    EXPECT_FALSE(ticked());
    EXPECT_TRUE(enabled(kDividend));
}

TEST_F(PartialReleaseTest, NothingToReleaseWarnsAndOkGoesOn) {
    open(0);
    chooseShenzhen();
    click(kDividend);
    // The quantity is empty and the dividends are unticked, so the warning comes first. Cancel
    // ends there, with one box in all.
    orderWith({IDCANCEL});
    EXPECT_EQ(lastBox().text, "请输入解压数量或选择解押红利");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x100041u);
    EXPECT_EQ(boxTexts().size(), 1u);
    // OK on the warning leads to the confirmation, whose quantity line stays empty. Cancel there
    // keeps the order from being sent.
    orderWith({IDOK, IDCANCEL});
    EXPECT_EQ(lastBox().text,
              "合同号:HT002\r\n证券代码:000001\r\n证券名称:平安银行\r\n解押数量:\r\n您确定吗?");
    EXPECT_EQ(lastBox().caption, "部分解除质押申请确认");
    EXPECT_EQ(lastBox().flags, 0x100041u);
    EXPECT_TRUE(sent(1800, 1800).empty());
    // With the dividends ticked a quantity of 0 goes straight to the confirmation.
    click(kDividend);
    type(kQuantity, "0");
    // The boxes of the earlier presses are still counted, so the check is for one more.
    const size_t boxes = boxTexts().size();
    orderWith({IDCANCEL});
    EXPECT_EQ(boxTexts().size(), boxes + 1);
    EXPECT_EQ(lastBox().caption, "部分解除质押申请确认");
}

TEST_F(PartialReleaseTest, TheOrderReleasesTheQuantityAndEmptiesTheForm) {
    open(0);
    typeQuantity("100");
    orderWith({IDOK});
    const hostsim::JobRecord& order = last(1800, 1800);
    // The security code goes out twice, as 140 and 391, and the 9001 that the queries send as 759
    // is 146 here.
    EXPECT_EQ(fields(order), (Fields{{121, "C1"},
                                     {140, "600036"},
                                     {391, "600036"},
                                     {146, "9001"},
                                     {144, "100"},
                                     {242, "2001"},
                                     {125, "1"},
                                     {234, "4"},
                                     {115, "3"}}));
    EXPECT_TRUE(isInt(order, 6));
    EXPECT_EQ(lastBox().text, "部分解除质押申请成功");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(text(kQuantity), "");
    EXPECT_EQ(text(kCode), "");
    // The fields are emptied but the contract stays selected, and the list count is still the two
    // queries made at opening.
    EXPECT_EQ(selected(kContract), "HT001");
    EXPECT_EQ(listQueries(1804), 2u);
}

TEST_F(PartialReleaseTest, Broker25ReleasesWithTheListedKeyHolderAndKind) {
    open(25, "QHJ_BFJCZYSQ");
    typeQuantity("100");
    focus(kQuantity);
    host.gui.answer(IDOK);
    // Enter in the quantity field works as the order button does, so its answer is queued first
    // here too.
    pressKey(VK_RETURN);
    // Holder, key and kind stand between 121 and 140; the rest matches the other broker's order.
    EXPECT_EQ(fields(last(1800, 1800)), (Fields{{121, "C1"},
                                                {123, "A123456789"},
                                                {1227, kKey1},
                                                {113, "1"},
                                                {140, "600036"},
                                                {391, "600036"},
                                                {146, "9001"},
                                                {144, "100"},
                                                {242, "2001"},
                                                {125, "1"},
                                                {234, "4"},
                                                {115, "3"}}));
}

TEST_F(PartialReleaseTest, FailuresSayTheBackEndsWordAndKeepTheForm) {
    open(0);
    typeQuantity("100");
    host.backend.on(1800, hostsim::Answer::Error(-1, "可解押数量不足"));
    orderWith({IDOK});
    EXPECT_EQ(lastBox().text, "可解押数量不足");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kQuantity), "100");
    host.backend.on(1826, hostsim::Answer::Error(-1, "合同状态不正确"));
    choose(kType, 1);
    EXPECT_EQ(lastBox().text, "合同状态不正确");
    // The failed query leaves the quantity from the opening detail in place.
    EXPECT_EQ(text(kReleasable), "20000");
}

TEST_F(PartialReleaseTest, AListRowChoosesItsContract) {
    open(0);
    // Unlike broker 25's, this combo shows HT numbers, so the row's contract is found in it.
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(selected(kContract), "HT002");
    EXPECT_EQ(fields(last(1826, 817))[2], (std::tuple<int, std::string>{759, "9002"}));
}

TEST_F(PartialReleaseTest, AnotherWindowsContractsAreNoneHere) {
    open(0);
    const size_t details = sent(1826, 817).size();
    // The repurchase application window lists its contracts under the same key.
    cacheContractsOf("GPZYHG_GHSQ");
    choose(kContract, 1);
    // With another window's contracts in the cache, neither the combo nor a list row sends a
    // detail query, and the form keeps what it showed.
    EXPECT_EQ(sent(1826, 817).size(), details);
    EXPECT_EQ(text(kCode), "600036");
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(sent(1826, 817).size(), details);
    // After this message the choice that just asked nothing sends a detail query again, now with
    // 000001.
    post(0x178a);
    choose(kContract, 1);
    EXPECT_EQ(text(kCode), "600036");  // the detail answer's code
    EXPECT_EQ(fields(last(1826, 817))[4], (std::tuple<int, std::string>{140, "000001"}));
}

}  // namespace
