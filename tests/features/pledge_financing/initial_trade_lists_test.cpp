// The initial-trade window's frame driven as the user does: the tabs and list queries of each
// variant and broker, the lending parties, products and term types, the accounts, the
// broker-122 notice and the failures that only say so.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "features/pledge_financing/initial_trade/cssq_variant.h"
#include "initial_trade_fixture.h"
#include "support/combo_lines.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;
using Lines = std::vector<std::string>;
using qvtest::ComboLines;
using qvtest::InitialTradeTest;

// Control ids of the window, as passed to item(), text(), choose() and visible(). kTerm122 is the
// term combo filled for broker 122, while kTermType takes its lines from the term-rate answers.
constexpr int kAccount = 3017, kLender = 3018, kProduct = 3019, kTermType = 3129, kTerm122 = 3284,
              kRate = 3065, kCode = 3054, kQuantity = 3057, kAmount = 3058, kPurpose = 3023,
              kRefill = 3203, kTabs = 3098, kName = 3090;

// One opening of the window for a broker and a feature code, with the tabs and queries it must
// lead to. The name becomes the last part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct OpeningCase {
    const char* name;
    int broker;
    const char* code;
    Lines tabs;
    // Index from 0 into tabs, so 1 with kPledgeTabs means 标的证券.
    int selected;
    int list;  // the selected tab's function, sent at initialisation and activation
    // Function asked for the lending parties: 1824 for broker 40 and for broker 76 with
    // GPZYHG_RZSG, 1812 in the other rows.
    int lenders;
    // Pairs of field number and value in sending order. They are compared for equality, so an
    // empty list demands a query without fields.
    Fields lenderFields;
    int termRates;  // 0: none asked for
};

class InitialTradeOpeningTest : public qvtest::InitialTradeTest,
                                public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(InitialTradeOpeningTest, AsksForTheListsOfTheVariantAndBroker) {
    const OpeningCase& c = GetParam();
    ASSERT_NE(openAs(c.broker, c.code), nullptr);
    EXPECT_EQ(tabTitles(), c.tabs);
    EXPECT_EQ(selectedTab(), c.selected);
    // Initialisation and the first activation both ask for the list.
    ASSERT_EQ(listQueries(c.list), 2u);
    // The opening list query is bare even for broker 25 with GPZYHG_CSSQ, whose queries from its
    // other two tabs carry field 113.
    EXPECT_TRUE(request(c.list).fields.empty());
    // Unlike the list, the lending parties are asked for once over the whole opening.
    ASSERT_EQ(sent(c.lenders, c.lenders).size(), 1u);
    EXPECT_EQ(fields(request(c.lenders)), c.lenderFields);
    // fields() gives each value as text, so the integer type needs a check of its own: {113, "0"}
    // must have been sent as a number.
    for (const hostsim::FieldCall& field : request(c.lenders).fields) EXPECT_TRUE(field.isInt);
    if (c.termRates) {
        ASSERT_EQ(sent(c.termRates, c.termRates).size(), 1u);
        EXPECT_TRUE(request(c.termRates).fields.empty());
    }
    // A term-rate query the case does not expect must not go out. For Broker76Jfr 1808 is
    // expected, so 1876 alone is checked; for DefaultBroker both must be absent.
    for (int other : {1876, 1808}) {
        if (other != c.termRates && other != c.list) {
            EXPECT_TRUE(requests(other).empty()) << other;
        }
    }
}

// The two sets differ in their third title alone; choosing that tab sends function 1808 in either
// case.
const Lines kPledgeTabs = {"持仓列表", "标的证券", "期限利率"};
const Lines kProductTabs = {"持仓列表", "标的证券", "产品信息"};

// Broker and code decide together. Broker 122 has two tabs and starts on 1890 with GPZYHG_CSSQ,
// yet with QHJ_CSSQ it opens like the default broker. For broker 25, field 113 is 0, 1 or 2 for
// GPZYHG_CSSQ, QHJ_CSSQ and JFR_CSSQ, and is left out for GPZYHG_RZKQ.
INSTANTIATE_TEST_SUITE_P(
    Variants, InitialTradeOpeningTest,
    ::testing::Values(
        OpeningCase{"DefaultBroker", 0, "GPZYHG_CSSQ", kPledgeTabs, 1, 1818, 1812, {}, 0},
        OpeningCase{"Rzky", 0, "GPZYHG_RZKY", kPledgeTabs, 1, 1818, 1812, {}, 0},
        OpeningCase{"Broker40", 40, "GPZYHG_CSSQ", kPledgeTabs, 0, 1114, 1824, {}, 0},
        OpeningCase{"Broker76Rzsg", 76, "GPZYHG_RZSG", kPledgeTabs, 0, 1114, 1824, {}, 0},
        OpeningCase{"Broker76Jfr", 76, "JFR_CSSQ", kPledgeTabs, 0, 1114, 1812, {}, 1808},
        OpeningCase{"Broker3", 3, "QHJ_CSSQ", kPledgeTabs, 0, 1114, 1812, {}, 0},
        OpeningCase{"Broker25", 25, "GPZYHG_CSSQ", kProductTabs, 0, 1114, 1812, {{113, "0"}}, 0},
        OpeningCase{"Broker25Qhj", 25, "QHJ_CSSQ", kProductTabs, 0, 1114, 1812, {{113, "1"}}, 0},
        OpeningCase{"Broker25Jfr", 25, "JFR_CSSQ", kProductTabs, 0, 1114, 1812, {{113, "2"}}, 0},
        OpeningCase{"Broker25Rzkq", 25, "GPZYHG_RZKQ", kProductTabs, 0, 1114, 1812, {}, 0},
        OpeningCase{"Broker42", 42, "GPZYHG_RZKQ", kPledgeTabs, 1, 1818, 1812, {}, 0},
        OpeningCase{"Financing",
                    12,
                    "HMT_CSSQ",
                    {"持仓列表", "合同查询", "期限利率"},
                    0,
                    1890,
                    1812,
                    {},
                    1876},
        OpeningCase{
            "Broker122", 122, "GPZYHG_CSSQ", {"持仓列表", "期限利率"}, 0, 1890, 1812, {}, 0},
        OpeningCase{"Broker122Qhj", 122, "QHJ_CSSQ", kPledgeTabs, 1, 1818, 1812, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Both an unknown code and a null pointer give kNoVariant, so callers may pass either without a
// check before the call.
TEST(InitialTradeVariantTest, TheCodeIsComparedIgnoringCase) {
    EXPECT_EQ(CssqVariantOf("gpzyhg_rzky"), kRzkyVariant);
    EXPECT_EQ(CssqVariantOf("Hmt_Cssq"), kFinancingVariant);
    EXPECT_EQ(CssqVariantOf("KFY_CSSQ"), kNoVariant);
    EXPECT_EQ(CssqVariantOf(nullptr), kNoVariant);
}

// One change to a tab, counted from 0, with the function and the fields its query must carry. The
// fields are compared in order and with repeats.
struct TabCase {
    const char* name;
    int broker;
    const char* code;
    int tab;
    int function;
    Fields fields;
};

class InitialTradeTabTest : public qvtest::InitialTradeTest,
                            public ::testing::WithParamInterface<TabCase> {};

TEST_P(InitialTradeTabTest, AsksForTheTabsListWithItsProductKind) {
    const TabCase& c = GetParam();
    ASSERT_NE(openAs(c.broker, c.code), nullptr);
    // A window that opens on the tab under test is moved off it first, so that choosing it is a
    // real change. Securities with broker 0 opens on tab 1, goes to 0 and then back to 1.
    if (selectedTab() == c.tab) chooseTab(kTabs, c.tab == 0 ? 1 : 0);
    // Both counts are taken after that detour, so the queries of the opening and of the detour do
    // not enter the comparison.
    const size_t before = listQueries(c.function);
    const size_t handovers = list()->handovers().size();
    chooseTab(kTabs, c.tab);
    ASSERT_EQ(listQueries(c.function), before + 1);
    EXPECT_EQ(fields(request(c.function)), c.fields);
    for (const hostsim::FieldCall& field : request(c.function).fields) EXPECT_TRUE(field.isInt);
    // The list is handed the job before it goes out: mode 18, then the unsent job.
    ASSERT_GT(list()->handovers().size(), handovers);
    // The old size is the index of the first handover made by the tab change; the assertion above
    // keeps that index in range.
    const hostsim::ListHandover& handover = list()->handovers()[handovers];
    EXPECT_EQ(handover.mode, 18);
    EXPECT_EQ(handover.function, c.function);
    // The list holds the id of the very job that is sent afterwards, which is what ties the answer
    // to it.
    EXPECT_EQ(handover.jobId, request(c.function).id);
    EXPECT_FALSE(handover.sent);
}

// QHJ_CSSQ adds field 113 as 1 and JFR_CSSQ as 2 on the term rates; brokers 25 and 76 extend this
// to the securities tab. GPZYHG_CSSQ sends 0, and that for broker 25 alone.
INSTANTIATE_TEST_SUITE_P(
    Tabs, InitialTradeTabTest,
    ::testing::Values(
        TabCase{"Securities", 0, "GPZYHG_CSSQ", 1, 1818, {}},
        TabCase{"TermRates", 0, "GPZYHG_CSSQ", 2, 1808, {}},
        TabCase{"Positions", 0, "GPZYHG_CSSQ", 0, 1114, {}},
        TabCase{"QhjTermRates", 0, "QHJ_CSSQ", 2, 1808, {{113, "1"}}},
        TabCase{"JfrTermRates", 0, "JFR_CSSQ", 2, 1808, {{113, "2"}}},
        TabCase{"Broker25Securities", 25, "GPZYHG_CSSQ", 1, 1818, {{113, "0"}}},
        TabCase{"Broker25Products", 25, "GPZYHG_CSSQ", 2, 1808, {{113, "0"}}},
        TabCase{"Broker25QhjSecurities", 25, "QHJ_CSSQ", 1, 1818, {{113, "1"}}},
        TabCase{"Broker25QhjProducts", 25, "QHJ_CSSQ", 2, 1808, {{113, "1"}}},
        TabCase{"Broker25JfrSecurities", 25, "JFR_CSSQ", 1, 1818, {{113, "2"}}},
        TabCase{"Broker25RzsgSecurities", 25, "GPZYHG_RZSG", 1, 1818, {}},
        // Every rule that holds is set in turn.
        TabCase{"Broker76JfrTermRates", 76, "JFR_CSSQ", 2, 1808, {{113, "2"}, {113, "2"}}},
        TabCase{"Broker76JfrSecurities", 76, "JFR_CSSQ", 1, 1818, {{113, "2"}}},
        TabCase{"Broker40TermRates", 40, "GPZYHG_CSSQ", 2, 1808, {}},
        TabCase{"FinancingContracts", 0, "HMT_CSSQ", 1, 1872, {}},
        TabCase{"FinancingTermRates", 0, "HMT_CSSQ", 2, 1876, {}},
        TabCase{"Broker122TermRates", 122, "GPZYHG_CSSQ", 1, 1808, {}},
        TabCase{"Broker122Positions", 122, "GPZYHG_CSSQ", 0, 1890, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The opening sends 1818 twice and the tab change sends 1808 once. The refresh raises 1808 to two
// and leaves 1818 at two, so it follows the selected tab and not the one the window opened on.
TEST_F(InitialTradeTest, ARefreshAsksForTheSelectedTabsListAgain) {
    openAs(0, "GPZYHG_CSSQ");
    chooseTab(kTabs, 2);
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(listQueries(1808), 2u);
    EXPECT_EQ(listQueries(1818), 2u);
}

TEST_F(InitialTradeTest, PositionsAreShownAndCachedAndAFailedListAnswerIsItsBoxAlone) {
    // The answer must be set before the window opens, because broker 40 starts on the position tab
    // and asks for 1114 at once.
    host.backend.on(1114, hostsim::Answer::Ok({{{140, "600000"}, {201, "1000"}}}));
    openAs(40, "GPZYHG_CSSQ");
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Rows);
    EXPECT_EQ(list()->function(), 1114);
    EXPECT_EQ(list()->mode(), 18);
    EXPECT_TRUE(host.backend.isCached("C1", "ZRB_ID_FUNC_REQ_GFCX"));
    EXPECT_TRUE(host.gui.boxes().empty());

    // The failure is set after the opening, so it meets the query of the tab change and not an
    // earlier one.
    host.backend.on(1818, hostsim::Answer::Error(-1, "查询失败"));
    chooseTab(kTabs, 1);
    const hostsim::GuiBox& box = lastBox();
    EXPECT_EQ(box.text, "查询失败");
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(box.owner, feature()->GetHwnd());
    // The list was handed the pending job only: no failure, no mode 1.
    EXPECT_EQ(list()->handovers().back().function, 1818);
    EXPECT_NE(list()->mode(), 1);
    // A failed answer must end the wait as a good one does, or the window would stay busy.
    EXPECT_FALSE(host.busy());
}

TEST_F(InitialTradeTest, AnAnswerWithoutItsJobSaysSo) {
    host.backend.on(1114, hostsim::Answer::Ok());
    openAs(40, "GPZYHG_CSSQ");
    // The message names job 0x7fff, for which the window holds no job. The box differs from that
    // of a failed query in both caption and icon.
    post(UM_JOBANSWER, 0x7fff, 1114);
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
}

TEST_F(InitialTradeTest, TheAccountComboSkipsOtherTypesAndNamesEachAccountsRecord) {
    // Types 8 and 9 are mixed in on purpose. The number after # is the account's index in this
    // login list, skipped entries included: SB follows S1, H1 and X8, so it is #3 and not #2.
    // Using the combo position instead would pick the wrong account.
    loginAccounts({{"S1", 0},
                   {"H1", 1},
                   {"X8", 8},
                   {"SB", 2},
                   {"X9", 9},
                   {"HB", 3},
                   {"T1", 12},
                   {"T2", 13},
                   {"T3", 14}});
    openAs(0, "GPZYHG_CSSQ");
    EXPECT_EQ(ComboLines(item(kAccount)), (Lines{"深A S1 #0", "沪A H1 #1", "深B SB #3", "沪B HB #5",
                                                 "三板 T1 #6", "三板B T2 #7", "三板港 T3 #8"}));
    EXPECT_EQ(text(kAccount), "深A S1");
}

TEST_F(InitialTradeTest, Broker122ListsAShareAccountsAndNoticesEveryActivation) {
    // The B-share account sits between the two others, so H1 must keep record 2 although it is the
    // second line of the combo.
    loginAccounts({{"S1", 0}, {"SB", 2}, {"H1", 1}});
    openAs(122, "GPZYHG_CSSQ");
    EXPECT_EQ(ComboLines(item(kAccount)), (Lines{"深A S1 #0", "沪A H1 #2"}));
    EXPECT_FALSE(visible(3069));
    // Opening covers initialisation and the first activation, yet there is one box: the notice
    // belongs to the activation.
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text,
              "    1.您质押的上海市场股票，由于资金实时可用，所以当日无法对质押合约进行回购操作，"
              "\r\n也无法撤单。\r\n\r\n    "
              "2.由于资金实时可用，因此若您使用当日融入资金进行申购黄金ETF，委托大宗交易等T+"
              "0\r\n日非担保交收业务时，您将面临交收失败的风险。该等操作产生的风险及法律后果需由"
              "您个\r\n人承担。");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    open("GPZYHG_CSSQ");
    EXPECT_EQ(host.gui.boxes().size(), 2u);
    // Two list queries from the opening and one from the second activation.
    EXPECT_EQ(listQueries(1890), 3u);
}

TEST_F(InitialTradeTest, Broker122PairsTermsAndLendingPartiesByPosition) {
    host.backend.on(
        1812, hostsim::Answer::Ok(lenderRows({" L1,180,甲方,180天,X1 ", "L2,365,乙方,365天,X2"})));
    openAs(122, "GPZYHG_CSSQ");
    EXPECT_EQ(ComboLines(item(kLender)), (Lines{"甲方 #0", "乙方 #0"}));
    EXPECT_EQ(ComboLines(item(kTerm122)), (Lines{"180天 #0", "365天 #0"}));
    EXPECT_EQ(text(kLender), "甲方");
    EXPECT_EQ(text(kTerm122), "180天");
    EXPECT_TRUE(host.backend.isCached("C1", "_RCFCX_"));
    // The two combos are kept at the same index in both directions: the second party brings 365天,
    // and going back to the first term brings 甲方.
    choose(kLender, 1);
    EXPECT_EQ(text(kTerm122), "365天");
    choose(kTerm122, 0);
    EXPECT_EQ(text(kLender), "甲方");
}

TEST_F(InitialTradeTest, LendingPartiesBeyondTheHundredthAreNotListed) {
    std::vector<std::string> parts;
    // Five parties more than the combo takes, numbered from 0, so the last one listed is N99.
    for (int n = 0; n < 105; ++n)
        parts.push_back("L" + std::to_string(n) + ",1,N" + std::to_string(n));
    host.backend.on(1812, hostsim::Answer::Ok(lenderRows(parts)));
    openAs(122, "GPZYHG_CSSQ");
    const Lines lines = ComboLines(item(kLender));
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.back(), "N99 #0");
    // The term combo gets a line for each listed party even though these parts have no fourth
    // piece. That keeps the positions of the two combos paired.
    EXPECT_EQ(ComboLines(item(kTerm122)).size(), 100u);
}

TEST_F(InitialTradeTest, AnEmptyLendingPartyAnswerEmptiesTheCombos) {
    host.backend.on(1812, hostsim::Answer::Ok(lenderRows({"L1,180,甲方,180天,X1"})));
    openAs(122, "GPZYHG_CSSQ");
    // A good answer without rows replaces the old contents with nothing, unlike a failed answer,
    // which leaves the combos as they were.
    host.backend.on(1812, hostsim::Answer::Ok());
    open("GPZYHG_CSSQ");
    EXPECT_TRUE(ComboLines(item(kLender)).empty());
    EXPECT_TRUE(ComboLines(item(kTerm122)).empty());
    EXPECT_TRUE(ComboLines(item(kProduct)).empty());
}

TEST_F(InitialTradeTest, Broker25ListsProductsInPlaceOfLendingPartyCodes) {
    // For broker 25 the first piece of a part is a product code and goes to the product combo; the
    // third still fills the lending-party combo.
    host.backend.on(1812, hostsim::Answer::Ok(lenderRows({"P1,180,产品甲", "P2,90,产品乙"})));
    openAs(25, "QHJ_CSSQ");
    EXPECT_EQ(fields(request(1812)), (Fields{{113, "1"}}));
    EXPECT_EQ(ComboLines(item(kProduct)), (Lines{"P1 #0", "P2 #0"}));
    EXPECT_EQ(text(kProduct), "P1");
    EXPECT_EQ(ComboLines(item(kLender)), (Lines{"产品甲 #0", "产品乙 #0"}));
    EXPECT_TRUE(ComboLines(item(kTerm122)).empty());
}

TEST_F(InitialTradeTest, AFailedLendingPartyAnswerKeepsTheCombos) {
    // Broker 40 asks for its lending parties with 1824, so an answer set for 1812 would not be
    // used here.
    host.backend.on(1824, hostsim::Answer::Ok(lenderRows({"L1,182,甲方"})));
    openAs(40, "GPZYHG_CSSQ");
    host.backend.on(1824, hostsim::Answer::Error(-1, "融出方查询失败"));
    open("GPZYHG_CSSQ");
    EXPECT_EQ(lastBox().text, "融出方查询失败");
    EXPECT_EQ(ComboLines(item(kLender)), (Lines{"甲方 #0"}));
}

// Field 1227 packs code, rate and name, parted by the byte 0x01, and field 125 is the market. The
// literals are split after the escape because a hex escape takes in every hex digit that follows,
// such as the 4 of 4.50. The first row has outer spaces to be trimmed, and 七天 occurs in both
// markets with different rates.
const std::vector<hostsim::Row> kTermRates = {
    {{1227,
      " T07\x01"
      "4.50\x01"
      "七天 "},
     {125, "0"}},
    {{1227,
      "T30\x01"
      "5.20\x01"
      "三十天"},
     {125, "1"}},
    {{1227,
      "T90\x01"
      "6.00\x01"
      "七天"},
     {125, "1"}},
};

TEST_F(InitialTradeTest, TheTermRatesFillTheTermTypesWithoutReachingThePositionList) {
    host.backend.on(1890, hostsim::Answer::Ok({{{140, "600000"}}}));
    host.backend.on(1876, hostsim::Answer::Ok(kTermRates));
    openAs(0, "HMT_CSSQ");
    // Without a market filter all three rows are listed, the repeated name included.
    EXPECT_EQ(ComboLines(item(kTermType)), (Lines{"七天 #0", "三十天 #0", "七天 #0"}));
    EXPECT_EQ(text(kTermType), "七天");
    EXPECT_EQ(text(kRate), "4.50");
    EXPECT_TRUE(host.backend.isCached("C1", "1876"));
    EXPECT_EQ(list()->function(), 1890);
    // The term rates are asked for while the position tab is selected, so their answer must go to
    // the combo and leave the list alone.
    for (const hostsim::ListHandover& handover : list()->handovers())
        EXPECT_NE(handover.function, 1876);

    choose(kTermType, 1);
    EXPECT_EQ(text(kRate), "5.20");
    // On its own tab the term-rate answer is shown.
    chooseTab(kTabs, 2);
    EXPECT_EQ(list()->function(), 1876);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Rows);
}

TEST_F(InitialTradeTest, Broker76TermTypesHoldForTheChosenAccountsMarket) {
    loginAccounts({{"S1", 0}, {"H1", 1}});
    host.backend.on(1808, hostsim::Answer::Ok(kTermRates));
    openAs(76, "JFR_CSSQ");
    // S1 is of type 0, so of the three rows just the one with market 0 is kept.
    EXPECT_EQ(ComboLines(item(kTermType)), (Lines{"七天 #0"}));
    EXPECT_EQ(text(kRate), "4.50");
    choose(kAccount, 1);  // the term types are asked again for the account's market
    EXPECT_EQ(sent(1808, 1808).size(), 2u);
    EXPECT_EQ(ComboLines(item(kTermType)), (Lines{"三十天 #0", "七天 #0"}));
    EXPECT_EQ(text(kRate), "5.20");
    // The rate of a type is found by its text and the market, not by its position.
    choose(kTermType, 1);
    // Position 1 in the whole answer would give 5.20, and the first 七天 would give 4.50. The row
    // that matches both the name and market 1 gives 6.00.
    EXPECT_EQ(text(kRate), "6.00");
}

TEST_F(InitialTradeTest, ATermTypeWithoutItsCachedAnswerChangesNothing) {
    host.backend.on(1876, hostsim::Answer::Ok(kTermRates));
    openAs(0, "HMT_CSSQ");
    // The rate is looked up in the cached answer at the moment of choice. With the cache gone the
    // old 4.50 stays, where 5.20 would have come.
    host.backend.dropCached("C1", "1876");
    choose(kTermType, 1);
    EXPECT_EQ(text(kRate), "4.50");
}

TEST_F(InitialTradeTest, ActivationAndRefillClearTheForm) {
    openAs(12, "HMT_CSSQ");
    EXPECT_TRUE(visible(kRefill));
    type(kCode, "600000");
    type(kQuantity, "1000");
    type(kAmount, "5000");
    click(kRefill);
    for (int id : {kCode, kQuantity, kAmount, kName}) EXPECT_EQ(text(id), "") << id;
    // Typed again so that the next check proves the clearing by activation and not the one by the
    // button.
    type(kQuantity, "1000");
    open("HMT_CSSQ");
    EXPECT_EQ(text(kQuantity), "");
}

TEST_F(InitialTradeTest, TabStepsAlongTheChainAndPassesTheKeyOn) {
    openAs(0, "GPZYHG_CSSQ");
    focus(kCode);
    // The down arrow moves exactly one step, from the code to the quantity, which gives the start
    // for the Tab check.
    pressKey(VK_DOWN);
    EXPECT_EQ(focusedId(), kQuantity);
    // Tab steps to the amount and the dialog's own Tab goes one further.
    pressKey(VK_TAB);
    EXPECT_NE(focusedId(), kQuantity);
    EXPECT_NE(focusedId(), kAmount);
}

TEST_F(InitialTradeTest, TheListFillsTheRestOfTheWindowUnderTheTabs) {
    openAs(0, "GPZYHG_CSSQ");
    resize();
    const RECT tabs = rectOf(kTabs);
    const RECT listRect = rectOf(100);
    RECT client;
    // GetClientRect has its origin at 0,0, so the comparison holds as long as rectOf gives client
    // coordinates too.
    GetClientRect(feature()->GetHwnd(), &client);
    EXPECT_EQ(listRect.left, tabs.left);
    // The list begins exactly where the tabs end, without gap or overlap.
    EXPECT_EQ(listRect.top, tabs.bottom);
    EXPECT_EQ(listRect.right, client.right);
    EXPECT_EQ(listRect.bottom, client.bottom);
}

}  // namespace
