// The supplementary-pledge window's lists, contracts and lookups driven as the user does: the
// tabs and list queries of each mode and broker, the contract combo, the security, contract and
// trial requests field by field, and the rows chosen in the list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pledge_financing/supplementary_pledge/zybc_mode.h"
#include "supplementary_pledge_fixture.h"
#include "support/combo_lines.h"

namespace {

using Lines = std::vector<std::string>;
using qvtest::ComboLines;
using qvtest::Fields;
using qvtest::SupplementaryPledgeTest;
using namespace qvtest;

// Titles and functions run in parallel: entry n of each belongs to tab n. Fields are compared for
// the first and the last tab only, so a middle tab is checked just for its function and its number
// of queries.
struct TabCase {
    const char* name;
    int broker;
    const char* code;
    Lines titles;
    std::vector<int> functions;  // of the tabs in order
    Fields firstFields;          // of tab 0's list
    Fields lastFields;           // of the last tab's list
};

class SupplementaryPledgeTabTest : public SupplementaryPledgeTest,
                                   public ::testing::WithParamInterface<TabCase> {};

TEST_P(SupplementaryPledgeTabTest, ListsEachTabWithItsFields) {
    const TabCase& c = GetParam();
    openWindow(c.broker, c.code);
    EXPECT_EQ(tabTitles(), c.titles);
    // Initialisation and the first activation both ask for the contracts.
    ASSERT_EQ(listQueries(c.functions[0]), 2u);
    EXPECT_EQ(fields(request(c.functions[0])), c.firstFields);
    // Starts at 1 because opening the window has already queried tab 0. Every other tab must stay
    // unqueried until it is chosen, then ask exactly once.
    for (size_t tab = 1; tab < c.functions.size(); ++tab) {
        chooseTab(kTabs, static_cast<int>(tab));
        ASSERT_EQ(listQueries(c.functions[tab]), 1u) << tab;
    }
    EXPECT_EQ(fields(request(c.functions.back())), c.lastFields);
}

const Lines kThreeTabs = {"初始交易合同", "股票持仓", "标的证券"};

// The cases vary broker and code separately. Broker 122 loses the third tab and lists positions
// with 1890 instead of 1114. For broker 25 the code decides field 113, 0 for GPZYHG and 1 for QHJ,
// while its financing list sends 234 and 115 without 113.
INSTANTIATE_TEST_SUITE_P(
    Modes, SupplementaryPledgeTabTest,
    ::testing::Values(
        TabCase{"Pledge", 0, "GPZYHG_ZYBC", kThreeTabs, {1804, 1114, 1818}, {}, {}},
        TabCase{
            "Broker122", 122, "GPZYHG_ZYBC", {"初始交易合同", "股票持仓"}, {1804, 1890}, {}, {}},
        TabCase{
            "Financing", 0, "HMT_ZYBC", {"合同查询", "标的持仓"}, {1872, 1890}, {{234, "1"}}, {}},
        TabCase{"Broker25",
                25,
                "GPZYHG_ZYBC",
                kThreeTabs,
                {1804, 1114, 1818},
                {{113, "0"}, {115, "2"}},
                {{113, "0"}}},
        TabCase{"Broker25Qhj",
                25,
                "QHJ_ZYBC",
                kThreeTabs,
                {1804, 1114, 1818},
                {{113, "1"}, {115, "2"}},
                {{113, "1"}}},
        TabCase{"Broker25Financing",
                25,
                "HMT_ZYBC",
                {"合同查询", "标的持仓"},
                {1872, 1890},
                {{234, "1"}, {115, "2"}},
                {}},
        TabCase{"Broker76Jfr",
                76,
                "JFR_ZYBC",
                kThreeTabs,
                {1804, 1114, 1818},
                {{113, "2"}},
                {{113, "2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SupplementaryPledgeModeTest, TheCodeIsComparedIgnoringCase) {
    EXPECT_EQ(ZybcModeOf("hmt_zybc"), kFinancingMode);
    EXPECT_EQ(ZybcModeOf("JFR_ZYBC"), kJfrMode);
    // A code that isn't one of the special ones falls back to the plain pledge mode.
    EXPECT_EQ(ZybcModeOf("KFY_ZYBC"), kPledgeMode);
}

// Opening is enough to start the chain: the contracts arrive, the first one is selected, and its
// security is looked up under tag 815. Field 242 takes the middle part of the contract's 1227
// text, 2001, while the whole text goes back in 1227 with its outer spaces kept. The day shown is
// field 1199 of the answer and the available quantity is field 201.
TEST_F(SupplementaryPledgeTest, TheFirstContractFillsTheFormAndAsksForItsSecurity) {
    openWindow(0, "GPZYHG_ZYBC");
    EXPECT_EQ(ComboLines(item(kContract)), (Lines{"HT001 #0", "HT002 #0"}));
    EXPECT_EQ(list()->mode(), 18);
    const hostsim::JobRecord& lookup = last(1826, 815);
    EXPECT_EQ(fields(lookup), (Fields{{121, "C1"},
                                      {242, "2001"},
                                      {759, "HT001"},
                                      {125, "1"},
                                      {140, "600036"},
                                      {234, "2"},
                                      {1227, " HT001,2001,合同一 "}}));
    EXPECT_EQ(text(kCode), "600036");
    EXPECT_EQ(text(kName), "招商银行");
    EXPECT_EQ(text(kAvailable), "50000");
    EXPECT_EQ(text(kDay), "20270626");
    EXPECT_EQ(text(kPayable), "1000000.00");
    EXPECT_EQ(text(kRatio), "150.00");
}

TEST_F(SupplementaryPledgeTest, Broker25SendsItsKindRateDaysAndDefaultHolder) {
    openWindow(25, "GPZYHG_ZYBC");
    EXPECT_EQ(ComboLines(item(kContract)), (Lines{"HT001 #0", "HT002 #0"}));
    // Field 125 appears twice, first with the contract's market and again after the holder in 123,
    // so the order matters and a lookup by field number alone couldn't tell them apart.
    EXPECT_EQ(fields(last(1826, 815)), (Fields{{121, "C1"},
                                               {242, "2001"},
                                               {759, "HT001"},
                                               {125, "1"},
                                               {140, "600036"},
                                               {234, "2"},
                                               {113, "0"},
                                               {1177, "2"},
                                               {123, "A123456789"},
                                               {125, "1"},
                                               {1227, " HT001,2001,合同一 "}}));
    // Index 9 is the second 125. The field list compares text only, so whether it was set as a
    // number needs its own check.
    EXPECT_TRUE(last(1826, 815).fields[9].isInt);
    // This broker shows field 251 as the day, one day later than the 1199 shown for broker 0.
    EXPECT_EQ(text(kDay), "20270627");
    EXPECT_EQ(text(3029), "最低补充质押数量:");
    EXPECT_EQ(text(3041), "股");
    EXPECT_FALSE(visible(kNewRatio));
    typeQuantity("1000");
    EXPECT_EQ(fields(last(1826, 1826)), (Fields{{121, "C1"},
                                                {759, "HT001"},
                                                {125, "1"},
                                                {140, "600036"},
                                                {144, "1000"},
                                                {242, "2001"},
                                                {1227, " HT001,2001,合同一 "},
                                                {234, "2"},
                                                {113, "0"},
                                                {1177, "2"},
                                                {123, "A123456789"},
                                                {125, "1"}}));
    // The fee box is relabelled here as the minimum supplementary quantity, so it takes field 144
    // of the trial, 3000, and not the fee of 12.50 in 1183.
    EXPECT_EQ(text(kFee), "3000");
}

// Compared with the plain mode under the same broker, the one addition is 113 with the value 2,
// placed after 234 and before the closing 1227.
TEST_F(SupplementaryPledgeTest, Mode3AddsItsKindLast) {
    openWindow(0, "JFR_ZYBC");
    EXPECT_EQ(fields(last(1826, 815)), (Fields{{121, "C1"},
                                               {242, "2001"},
                                               {759, "HT001"},
                                               {125, "1"},
                                               {140, "600036"},
                                               {234, "2"},
                                               {113, "2"},
                                               {1227, " HT001,2001,合同一 "}}));
}

// Two requests of function 1886 are told apart by tag: 816 asks for the contract on opening, and
// 815 looks up a code once it is typed. The contract's number in this mode is the third part of
// its 1227 text, which is why both the combo and field 759 show 合同一 instead of HT001.
TEST_F(SupplementaryPledgeTest, TheFinancingModeAsksForTheContractAndLeavesTheCode) {
    openWindow(0, "HMT_ZYBC");
    EXPECT_EQ(ComboLines(item(kContract)), (Lines{"合同一 #0", "合同二 #0"}));
    EXPECT_EQ(fields(last(1886, 816)), (Fields{{121, "C1"},
                                               {759, "合同一"},
                                               {125, "1"},
                                               {140, "600036"},
                                               {242, "2001"},
                                               {115, "2"},
                                               {1227, " HT001,2001,合同一 "}}));
    // The contract's code goes out in the request but isn't written to the form; the user has to
    // type it.
    EXPECT_EQ(text(kCode), "");
    EXPECT_EQ(text(kDay), "20270626");
    resize();
    EXPECT_TRUE(visible(kRefill));
    type(kCode, "600036");
    // Field 144 is sent even though no quantity has been typed, so it is empty.
    EXPECT_EQ(fields(last(1886, 815)), (Fields{{121, "C1"},
                                               {242, "2001"},
                                               {759, "合同一"},
                                               {125, "1"},
                                               {140, "600036"},
                                               {144, ""},
                                               {115, "2"},
                                               {1227, " HT001,2001,合同一 "}}));
    // The typed lookup shows field 211, 40000, where the plain mode shows 50000 from 201.
    EXPECT_EQ(text(kAvailable), "40000");
}

TEST_F(SupplementaryPledgeTest, TheTrialWaitsForTheTypingToPause) {
    openWindow(0, "GPZYHG_ZYBC");
    // Set after opening, so that the first lookup still receives the security answer and only the
    // trial gets this one.
    host.backend.on(1826, hostsim::Answer::Ok({kTrial}));
    type(kQuantity, "10");
    advance(500);
    // Typing again restarts the wait. At the next check 1000 ms have passed since the first entry
    // but only 500 since this one, so nothing has been sent. Another 300 ms completes the pause,
    // and the single trial carries 1000, never 10.
    type(kQuantity, "1000");
    advance(500);
    EXPECT_TRUE(sent(1826, 1826).empty());
    advance(300);
    ASSERT_EQ(sent(1826, 1826).size(), 1u);
    EXPECT_EQ(fields(last(1826, 1826)), (Fields{{121, "C1"},
                                                {759, "HT001"},
                                                {125, "1"},
                                                {140, "600036"},
                                                {144, "1000"},
                                                {242, "2001"},
                                                {1227, " HT001,2001,合同一 "},
                                                {234, "2"}}));
    EXPECT_EQ(text(kFee), "12.50");
    EXPECT_EQ(text(kNewRatio), "180.00");
}

TEST_F(SupplementaryPledgeTest, ShortCodesAndBroker122SendNoLookup) {
    openWindow(122, "GPZYHG_ZYBC");
    EXPECT_FALSE(visible(kDay));
    EXPECT_FALSE(visible(kNewRatio));
    // Counted after opening, so that only requests caused by the typing below matter.
    const size_t lookups = sent(1826, 815).size();
    type(kCode, "60003");
    EXPECT_EQ(sent(1826, 815).size(), lookups);
    // The letter is refused, which leaves five digits and therefore still no lookup.
    type(kCode, "60003a");
    EXPECT_EQ(text(kCode), "60003");
    type(kQuantity, "1000");
    // Well past the pause that sends a trial for other brokers.
    advance(1000);
    EXPECT_TRUE(sent(1826, 1826).empty());
}

TEST_F(SupplementaryPledgeTest, ChoosingAContractRowSelectsItsContract) {
    openWindow(0, "GPZYHG_ZYBC");
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(SendMessageA(item(kContract), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(fields(last(1826, 815))[1], (std::tuple<int, std::string>{242, "2002"}));
    EXPECT_EQ(text(kCode), "000001");
}

// The position's code differs from that of the selected contract, 600036, so a lookup for 000001
// can only come from the row. In the QHJ window the row sends nothing; in the JFR window it does.
TEST_F(SupplementaryPledgeTest, APositionRowFillsTheCodeOnlyWhereTheModeTakesIt) {
    const std::vector<hostsim::Row> positions = {{{140, "000001"}, {141, "平安银行"}}};
    host.backend.on(1114, hostsim::Answer::Ok(positions));
    openWindow(0, "QHJ_ZYBC");
    chooseTab(kTabs, 1);
    // Opening has already looked up the first contract, so the check needs this count and not
    // zero.
    const size_t lookups = sent(1826, 815).size();
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(sent(1826, 815).size(), lookups);
    close();
    openWindow(0, "JFR_ZYBC");
    chooseTab(kTabs, 1);
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(fields(last(1826, 815))[4], (std::tuple<int, std::string>{140, "000001"}));
}

TEST_F(SupplementaryPledgeTest, AFailedListGoesToTheListAndKeepsTheCombo) {
    openWindow(0, "GPZYHG_ZYBC");
    // Fails only from here on: the combo was filled from the good answer, and the later failure
    // must not empty it. The list control leaves mode 18 for mode 1.
    host.backend.on(1804, hostsim::Answer::Error(-1, "查询失败"));
    post(0x178a);
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_EQ(ComboLines(item(kContract)), (Lines{"HT001 #0", "HT002 #0"}));
}

TEST_F(SupplementaryPledgeTest, AFailedLookupSaysSoAndChangesNothing) {
    // Installed before opening because the window looks up the first contract's security by
    // itself. The contract list still succeeds, so the failure comes from the lookup alone, and
    // the available quantity stays empty.
    host.backend.on(1826, hostsim::Answer::Error(-1, "证券不存在"));
    openWindow(0, "GPZYHG_ZYBC");
    EXPECT_EQ(lastBox().text, "证券不存在");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kAvailable), "");
}

}  // namespace
