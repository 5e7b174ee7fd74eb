// The collateral-change window's lists and lookups: the contracts and the collateral of the
// chosen contract with their cached answers, what a chosen row fills in, the security answer's
// natures, unit and remark, broker 53's subjects, tabs and terms, and the answers' failures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collateral_change_fixture.h"
#include "host/list_messages.h"
#include "support/combo_lines.h"

namespace {

using namespace qvtest;
using Lines = std::vector<std::string>;

// Sets the backend's answers, opens the window and chooses rows, then checks what reached the
// lists, the form and the host's cache. The contracts' answer (1866) goes to list 100 and is kept
// under ZYBG_1866; choosing a row reads that kept answer, fills the form and, for brokers with a
// second list, asks for the collateral (182), which goes to list 101 and is kept under ZYBG_13008.
// A row chosen in list 101 then fills the swap-out side. Broker 53 shows its three queries one at
// a time in list 100. An answer has to be set before the step that asks for it, and request counts
// add up over all windows of a test.
class CollateralListsTest : public CollateralChangeTest {
protected:
    // The contracts answered with the rows, and the window opened for the broker.
    void openWithContracts(int broker, const std::vector<hostsim::Row>& rows = {kContract}) {
        // Opening already sends 1866, so an answer set after openAs would come too late for the
        // first list.
        host.backend.on(1866, hostsim::Answer::Ok(rows));
        openAs(broker);
    }
    bool cached(const std::string& key) const { return host.backend.isCached("C1", key); }
    // Sets an edit's text as a paste does, whether or not the user could type into it.
    void paste(int id, const char* text) { SendMessageA(item(id), WM_SETTEXT, 0, (LPARAM)text); }

    static const std::vector<hostsim::Row> kCollateral;
};

// The two rows differ in 234 as well as in the code, so a test can tell that the nature came from
// the row: the second gives 112233 with nature 1.
const std::vector<hostsim::Row> CollateralListsTest::kCollateral = {{{140, "101234"}, {234, "0"}},
                                                                    {{140, "112233"}, {234, "1"}}};

TEST_F(CollateralListsTest, TheDictionaryAndTheContractsGoToTheirListsAndAreKept) {
    host.backend.on(180, hostsim::Answer::Ok({{{4190, "字典"}}}));
    openWithContracts(7);
    EXPECT_EQ(fields(request(180)), (Fields{{4188, "13008"}, {362, "PC.SZZY_ZYBG"}}));
    EXPECT_EQ(list(101)->dictionary().size(), 1u);
    // The last handover is the one to look at, because the list first receives its columns without
    // any data.
    const hostsim::ListHandover& shown = list(100)->handovers().back();
    EXPECT_EQ(shown.mode, 18);
    EXPECT_EQ(shown.function, 1866);
    EXPECT_TRUE(shown.answered);
    EXPECT_TRUE(cached("ZYBG_1866"));
}

TEST_F(CollateralListsTest, AFailedContractListIsSaidAndShownAsFailed) {
    host.backend.on(1866, hostsim::Answer::Error(-1, "系统繁忙"));
    openAs(7);
    EXPECT_EQ(lastBox().text, "系统繁忙");
    EXPECT_EQ(lastBox().caption, "信息提示");
    // 0x10 is MB_ICONERROR with a single OK button.
    EXPECT_EQ(lastBox().flags, 0x10u);
    EXPECT_EQ(list(100)->mode(), 1);
    // A failed answer must not be kept, since choosing a row reads whatever lies under this key.
    EXPECT_FALSE(cached("ZYBG_1866"));

    // An answer whose job the host no longer gives.
    post(UM_JOBANSWER, 424242, 1866);
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
}

// The second row's record starts with X before its first @, which is why the trader code becomes
// X: the record is cut at the @ signs and its first part is the own trader. The collateral request
// sends the chosen row's record whole in 1227, and its 4188 carries the same 13008 the dictionary
// was fetched with.
TEST_F(CollateralListsTest, AContractRowFillsBothTradersAndAsksForItsCollateral) {
    host.backend.on(182, hostsim::Answer::Ok(kCollateral));
    openWithContracts(7, {kContract, {{1227, "X@@@@@@@Y"}, {100, "2"}}});
    chooseRow(0);
    EXPECT_EQ(text(kTraderCode), "T001");
    EXPECT_EQ(text(kTraderName), "甲交易员");
    EXPECT_EQ(text(kCpTraderCode), "D002");
    EXPECT_EQ(text(kCpTraderName), "乙交易员");
    EXPECT_EQ(text(kRemark), "") << "only brokers 81 and 15 take the remark";
    const hostsim::JobRecord& query = request(182);
    EXPECT_EQ(query.resetCount, 1);
    EXPECT_EQ(
        fields(query),
        (Fields{{121, "C1"}, {1227, kContractRecord}, {362, "PC.SZZY_ZYBG"}, {4188, "13008"}}));
    EXPECT_EQ(query.tag, 182u);
    EXPECT_EQ(list(101)->handovers().back().message, static_cast<UINT>(NLM_SHOWDICTDATA));
    EXPECT_TRUE(cached("ZYBG_13008"));

    // The row's account type (field 100 when 125 is empty) selects its holder line.
    chooseRow(1);
    EXPECT_EQ(text(kHolder), "深B 2100001111");
    EXPECT_EQ(text(kTraderCode), "X");
}

// The answer has one row, so row 3 finds nothing to fill in, yet the collateral request still goes
// out.
TEST_F(CollateralListsTest, ARowBeyondTheAnswerFillsNothingButStillAsksForTheCollateral) {
    openWithContracts(7);
    chooseRow(3);
    EXPECT_EQ(text(kTraderCode), "");
    EXPECT_EQ(requests(182).size(), 1u);
    close();

    for (int broker : {56, 53}) {
        openWithContracts(broker);
        chooseRow(0);
        EXPECT_EQ(text(kCpTraderCode), "D002") << broker;
        close();
    }
    // The single request is the one broker 7 sent above; choosing a row under brokers 56 and 53
    // has added none.
    EXPECT_EQ(requests(182).size(), 1u) << "brokers 56 and 53 have no collateral list";
}

// The list on screen still shows the row, but its data is read from the kept answer. With that
// gone the choice ends in the message, and no collateral is asked for.
TEST_F(CollateralListsTest, ARowWhoseAnswerTheHostDroppedIsSaidToBeLost) {
    openWithContracts(7);
    host.backend.dropCached("C1", "ZYBG_1866");
    chooseRow(0);
    EXPECT_EQ(lastBox().text, "Job已损坏");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
    EXPECT_TRUE(requests(182).empty());
}

TEST_F(CollateralListsTest, TheLookupBrokersTakeTheTypeCodeAndRemarkFromTheRow) {
    // Parts 11 and 19 of the record hold the type code and the remark. The second row differs in
    // both, so each choice visibly replaces what the first one set.
    openWithContracts(81, {kContract, {{1227, Record({{11, "0201"}, {19, "另一原因"}})}}});
    // The number is typed before any row is chosen to show both outcomes: type 0301 leaves it
    // alone, type 0201 closes the field and empties it.
    ASSERT_TRUE(type(kAgreementNo, "A1"));
    chooseRow(0);
    EXPECT_EQ(text(kRemark), "原因");
    EXPECT_TRUE(enabled(kAgreementNo)) << "type 0301";
    EXPECT_EQ(text(kAgreementNo), "A1");
    chooseRow(1);
    EXPECT_EQ(text(kRemark), "另一原因");
    EXPECT_FALSE(enabled(kAgreementNo)) << "type 0201";
    EXPECT_EQ(text(kAgreementNo), "");
}

TEST_F(CollateralListsTest, ACollateralRowFillsTheSwapOutSideAndBrokers51And52LookItUp) {
    host.backend.on(182, hostsim::Answer::Ok(kCollateral));
    openWithContracts(51);
    chooseRow(0);
    chooseRow(1, 101);
    EXPECT_EQ(text(kSwapOutCode), "112233");
    EXPECT_EQ(comboSelection(kSwapOutNature), 1);
    ASSERT_EQ(sent(1124, 1).size(), 1u);
    EXPECT_EQ(fields(request(1124)),
              (Fields{{125, "0"}, {123, "0100005678"}, {362, "PC.SZZY_ZYBG"}, {140, "112233"}}));
    close();

    openWithContracts(7);
    chooseRow(0);
    chooseRow(0, 101);
    EXPECT_EQ(text(kSwapOutCode), "101234");
    // The one lookup is broker 51's from above. Broker 7 gets a six-character code from the row
    // without any request, although typing the same code would send one.
    EXPECT_TRUE(requests(1124).size() == 1u) << "no lookup for other brokers";
}

// Under the second type the row must not refill a side that is closed. Going back to the first
// type and choosing the same row again works, so the row is ignored only while that type is
// selected.
TEST_F(CollateralListsTest, TheLookupBrokersIgnoreACollateralRowWhileOnlyCashGoesOut) {
    host.backend.on(182, hostsim::Answer::Ok(kCollateral));
    openWithContracts(15);
    chooseRow(0);
    ASSERT_TRUE(choose(kChangeType, 1));
    chooseRow(0, 101);
    EXPECT_EQ(text(kSwapOutCode), "");
    ASSERT_TRUE(choose(kChangeType, 0));
    chooseRow(0, 101);
    EXPECT_EQ(text(kSwapOutCode), "101234");
}

// The unit is read from the one swap-out unit label whichever side's code was typed, so the
// swap-in cases also expect 份 or 张 there.
struct NatureCase {
    const char* name;
    int code;  // the edit typed
    const char* field960;
    int nature;  // the combo of the side
    bool open;
    const char* unit;
};

class CollateralNatureTest : public CollateralListsTest,
                             public ::testing::WithParamInterface<NatureCase> {};

TEST_P(CollateralNatureTest, TheSecurityAnswerOpensOrFixesTheNatureOfItsSide) {
    const NatureCase& c = GetParam();
    host.backend.on(1124, hostsim::Answer::Ok({{{960, c.field960}}}));
    openAs(52);
    // The nature is moved to 1 first. A fixed nature must fall back to 0 and an open one must keep
    // 1, which could not be told apart from a start at 0.
    ASSERT_TRUE(choose(c.nature, 1));
    ASSERT_TRUE(type(c.code, "101234"));
    EXPECT_EQ(enabled(c.nature), c.open);
    EXPECT_EQ(comboSelection(c.nature), c.open ? 1 : 0);
    EXPECT_EQ(text(kSwapOutUnit), c.unit);
}

// Only 1 in field 960 opens the nature; 0 and an empty field both fix it.
INSTANTIATE_TEST_SUITE_P(
    Sides, CollateralNatureTest,
    ::testing::Values(NatureCase{"SwapOutChoosable", kSwapOutCode, "1", kSwapOutNature, true, "份"},
                      NatureCase{"SwapOutFixed", kSwapOutCode, "0", kSwapOutNature, false, "张"},
                      NatureCase{"SwapInChoosable", kSwapInCode, "1", kSwapInNature, true, "份"},
                      NatureCase{"SwapInFixed", kSwapInCode, "", kSwapInNature, false, "张"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is strict: 100 x 2 / 100 = 2 opens the remark, while 50 x 2 / 100 = 1 does not. The
// quantity and amount have to be in place before the code, because its sixth character sends the
// lookup and the answer decides about the remark. The amount is pasted because it need not be open
// to typing under the first type.
TEST_F(CollateralListsTest, Broker52OpensTheRemarkWhenTheSwapOutsFaceExceedsOne) {
    struct {
        const char* face;
        bool open;
    } const cases[] = {{"100", true}, {"50", false}, {"0", false}};
    for (const auto& c : cases) {
        host.backend.on(1124, hostsim::Answer::Ok({{{960, "1"}, {983, c.face}}}));
        openAs(52);
        EXPECT_FALSE(enabled(kRemark));
        ASSERT_TRUE(type(kSwapOutQty, "100"));
        paste(kAmount, "2");
        ASSERT_TRUE(type(kSwapOutCode, "101234"));
        EXPECT_EQ(enabled(kRemark), c.open) << "983 = " << c.face << ": 983 x 2 / 100";
        close();
    }
}

// The three fields are comma lists matched by position: subject S2 is second, so it takes T2 and
// 乙.
TEST_F(CollateralListsTest, Broker53TakesItsSubjectsAndTradersFromEachAnswerAlone) {
    host.backend.on(1124, hostsim::Answer::Ok({{{105, "S1,S2"}, {1039, "T1,T2"}, {499, "甲,乙"}}}));
    openAs(53);
    EXPECT_EQ(ComboLines(item(kOwnSubject)), (Lines{"S1 #0", "S2 #0"}));
    EXPECT_EQ(text(kTraderCode), "T1");
    EXPECT_EQ(text(kTraderName), "甲");
    ASSERT_TRUE(choose(kOwnSubject, 1));
    EXPECT_EQ(text(kTraderCode), "T2");
    EXPECT_EQ(text(kTraderName), "乙");

    // A shorter answer leaves no trader of the earlier one under a later subject.
    host.backend.on(1124, hostsim::Answer::Ok({{{105, "S9,S8"}, {1039, "T9"}, {499, "丙"}}}));
    // Broker 53 asks again on every refresh, so no user change is needed here. The new answer has
    // two subjects but one trader; the second must come out empty and not as T2.
    post(UM_FEATUREREFRESH);
    ASSERT_TRUE(choose(kOwnSubject, 1));
    EXPECT_EQ(text(kTraderCode), "");
    EXPECT_EQ(text(kTraderName), "");
}

TEST_F(CollateralListsTest, Broker53ShowsTheChosenContractsTermsOnTheFirstTab) {
    openWithContracts(53, {{{1227, kContractRecord},
                            {759, "HY001"},
                            {241, "YD01"},
                            {140, "101234"},
                            {250, "违约后直接处置"}}});
    EXPECT_FALSE(visible(kTerms));
    chooseRow(0);
    EXPECT_TRUE(visible(kTerms));
    EXPECT_TRUE(visible(kTermsLabel));
    EXPECT_EQ(text(kTerms), "合约编号:HY001\r\n补充条款:违约后直接处置");
    EXPECT_EQ(text(kAgreementNo), "YD01");
    EXPECT_EQ(text(kSwapOutCode), "101234");
    EXPECT_EQ(text(kTraderCode), "") << "broker 53's own trader comes from its subject";
    EXPECT_EQ(text(kCpTraderCode), "D002");

    // The code is still 101234 from the first choice, so an empty field shows that it was really
    // cleared under the third type.
    ASSERT_TRUE(choose(kChangeType, 2));
    chooseRow(0);
    EXPECT_EQ(text(kSwapOutCode), "") << "the swap-out code only under the first type";
}

// Each query of the second tab fetches the dictionary anew before asking for the collateral, so
// choosing the tab and clicking the query button make two fetches. With no contract chosen the
// record in 1227 is empty, and the typed contract number narrows the query through 1217.
TEST_F(CollateralListsTest, Broker53sTabsAskForTheirListsTheSecondThroughTheDictionary) {
    openWithContracts(53);
    const hostsim::ListHandover pending = list(100)->handovers()[1];
    EXPECT_EQ(pending.function, 1866);
    EXPECT_FALSE(pending.answered) << "the list is emptied before the query goes out";

    ASSERT_TRUE(chooseTab(kTabs, 1));
    EXPECT_TRUE(visible(kContractNo));
    EXPECT_TRUE(visible(kPositionQuery));
    EXPECT_EQ(requests(180).size(), 1u);
    EXPECT_EQ(
        fields(request(182)),
        (Fields{{121, "C1"}, {1227, ""}, {362, "PC.SZZY_ZYBG"}, {1217, ""}, {4188, "13008"}}));
    ASSERT_TRUE(type(kContractNo, "HY001"));
    ASSERT_TRUE(click(kPositionQuery));
    EXPECT_EQ(requests(180).size(), 2u);
    EXPECT_EQ(request(182).field(1217)->value, "HY001");

    // The contracts are kept under the collateral's key from now on.
    host.backend.dropCached("C1", "ZYBG_13008");
    // The key was dropped just before, so finding it again can only come from the contracts' own
    // answer on returning to the first tab.
    ASSERT_TRUE(chooseTab(kTabs, 0));
    EXPECT_FALSE(visible(kContractNo));
    EXPECT_TRUE(cached("ZYBG_13008"));
    ASSERT_TRUE(chooseTab(kTabs, 2));
    // The third tab asks by the holder's account alone, with neither a record nor a contract
    // number.
    EXPECT_EQ(fields(request(1868)), (Fields{{362, "PC.SZZY_ZYBG"}, {123, "0100005678"}}));
}

TEST_F(CollateralListsTest, TheDealersFillTheirComboAndAFailureIsSaid) {
    host.backend.on(1790, hostsim::Answer::Ok({{{1042, "DL01"}}, {{1042, "DL02"}}}));
    openAs(53);
    EXPECT_EQ(ComboLines(item(kCpDealer)), (Lines{"DL01 #0", "DL02 #0"}));
    EXPECT_EQ(comboSelection(kCpDealer), 0);
    close();

    host.backend.on(1790, hostsim::Answer::Error(-1, "无交易商"));
    openAs(53);
    EXPECT_EQ(lastBox().text, "无交易商");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
}

}  // namespace
