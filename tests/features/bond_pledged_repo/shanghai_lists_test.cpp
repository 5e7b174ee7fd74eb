// The Shanghai declaration window's traffic: activation, refresh and zoom, the accounts, the list
// queries field by field, their answers, the rows chosen from them and broker 53's pages.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "hostsim/lib/window.h"
#include "host/list_messages.h"
#include "shanghai_fixture.h"

namespace {

using namespace shzyhg;
using Fields = std::vector<std::tuple<int, std::string>>;
using Lines = std::vector<std::string>;
using hostsim::Answer;

// Runs the declaration window against canned backend answers keyed by function number. A test
// registers the answers that the opening itself will ask for, opens a code for one broker with
// openCode, acts on the controls, then compares the recorded requests, the field texts and the
// message boxes. A test that goes on to another broker or code closes the window first.
class ShanghaiListsTest : public qvtest::ShanghaiTest {
protected:
    // Fields is an ordered vector, so a comparison with it fails on a changed order or a repeated
    // field as well as on a wrong value. The tests rely on request giving the latest job of that
    // function: the last one reads 13017 and then 13018 from the same call.
    Fields fieldsOf(int function) const { return fields(request(function)); }
    // Rows are given as indexes with a trailing comma, "0," for the first. The pump comes before
    // the caller looks at the form, so the choice has been handled by then. Inside this class the
    // name hides the two-argument choose that the order tests use for combo boxes.
    void choose(const std::string& rows) {
        list()->choose(rows);
        host.pump();
    }
    // CB_GETCURSEL gives the zero-based index, or -1 when nothing is selected, so an unset combo
    // cannot pass for the first entry.
    int selection(int combo) const {
        return static_cast<int>(SendMessageA(item(combo), CB_GETCURSEL, 0, 0));
    }
};

TEST_F(ShanghaiListsTest, AZoomAppliesItsLevelAndAReloadWaitsForTheUserChange) {
    openCode("SHZY_DQXZ", {.qsid = 12});
    // Opening has already asked the list once; the counts below are measured against this 1.
    ASSERT_EQ(requests(1892).size(), 1u);
    const RECT before = rectOf(kOrder);
    // A zoom is answered with 1 and a plain refresh with 0. The width is compared rather than the
    // edges, so a window that merely moved would not pass.
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 2, FEATUREREFRESH_ZOOM), 1);
    EXPECT_NE(rectOf(kOrder).right - rectOf(kOrder).left, before.right - before.left);
    EXPECT_EQ(requests(1892).size(), 1u);

    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0), 0);
    EXPECT_EQ(requests(1892).size(), 1u) << "no reload without a user change";
    // The quantity serves as a marker: it must outlive the session change and vanish with the
    // reload.
    type(kQty, "100");
    SendMessageA(feature()->GetHwnd(), UM_SESSIONCHANGED, 0, 0);
    EXPECT_EQ(text(kQty), "100") << "the change only marks the reload";
    // This refresh uses up the mark left by UM_SESSIONCHANGED: the count goes from 1 to 2 and the
    // form is emptied. The next refresh finds no mark and the count stays at 2.
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(requests(1892).size(), 2u);
    EXPECT_EQ(text(kQty), "");
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    EXPECT_EQ(requests(1892).size(), 2u);
    close();

    // Broker 53 asks its page's list at every refresh.
    openCode("SHZY_BJSB", {.qsid = 53, .shzqzyhg = 1});
    // The count is taken after opening, so the two refreshes are measured by themselves. They add
    // two requests although no session change was sent.
    const size_t asked = requests(1114).size();
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    EXPECT_EQ(requests(1114).size(), asked + 2);
}

TEST_F(ShanghaiListsTest, TheAccountsAreTheShanghaiOnesUpToTheFirstWithoutCode) {
    // The profile is replaced before the window opens. Types 1 and 3 are listed, 2 and 8 are
    // passed over, yet the number after # still counts them: B3 is the third value and shows #2.
    // The blank code ends the reading, so A6 is left out although its type is 1.
    host.currentClient()->loginProfile.LoadXml(
        "<ROOT><Gddms><Values>"
        "<Value F123=\"A1\" F125=\"1\"/><Value F123=\"S2\" F125=\"2\"/>"
        "<Value F123=\"B3\" F125=\"3\"/><Value F123=\"T8\" F125=\"8\"/>"
        "<Value F123=\"\" F125=\"1\"/><Value F123=\"A6\" F125=\"1\"/>"
        "</Values></Gddms></ROOT>");
    openCode("SHZY_DQXZ", {.qsid = 12});
    EXPECT_EQ(lines(kHolder), (Lines{"沪A A1 #0", "沪B B3 #2"}));
    EXPECT_EQ(text(kHolder), "沪A A1");
}

TEST_F(ShanghaiListsTest, TheListQueryCarriesTheFieldsOfTheCodeAndBroker) {
    openCode("SHZY_DQXZ", {.qsid = 12});
    // Field 1228 goes out even when it is empty, so it has to stay in the expected list.
    EXPECT_EQ(fieldsOf(1892), (Fields{{362, "PC.SHZY_DQXZ"}, {1228, ""}}));
    EXPECT_EQ(request(1892).tag, 1892u);
    close();

    // Brokers 51 and 52 send the query bar's dates only from its button.
    openCode("SHZY_BJSB", {.qsid = 51, .shzqzyhg = 1});
    // The dates come from the bar's defaults: 127 holds 20261228 and 126 the day one week earlier,
    // 20261221.
    click(kQueryBar);
    EXPECT_EQ(
        fieldsOf(1114),
        (Fields{
            {234, "1"}, {362, "PC.SHZY_BJSB"}, {1228, ""}, {127, "20261228"}, {126, "20261221"}}));
    close();
    openCode("SHZY_BJSB", {.qsid = 52, .shzqzyhg = 1});
    click(kQueryBar);
    // Broker 52 adds 1039 and 241 behind the dates, and sends them although nothing was typed.
    EXPECT_EQ(fieldsOf(1114), (Fields{{234, "1"},
                                      {362, "PC.SHZY_BJSB"},
                                      {1228, ""},
                                      {127, "20261228"},
                                      {126, "20261221"},
                                      {1039, ""},
                                      {241, ""}}));
    close();

    // Broker 53 sends the range while its bar shows.
    openCode("SHZY_BJSB", {.qsid = 53, .shzqzyhg = 1});
    // The page change alone sends this query, without the button, and by 1892 where the refreshes
    // above counted 1114. Here the range reaches back a month, from 20261228 to 20261128.
    chooseTab(kTabs, 2);
    EXPECT_TRUE(visible(kStart));
    EXPECT_EQ(
        fieldsOf(1892),
        (Fields{
            {234, "1"}, {362, "PC.SHZY_BJSB"}, {1228, ""}, {127, "20261228"}, {126, "20261128"}}));
    close();

    // Broker 15's answers by agreement number.
    openCode("SHZY_CJSB", {.qsid = 15, .shzqzyhg = 1});
    type(kQueryAgreementNo, "A77");
    click(kQueryBar);
    // The typed agreement number goes out as 241, and neither 127 nor 126 accompanies it.
    EXPECT_EQ(fieldsOf(1868),
              (Fields{{234, "1"}, {362, "PC.SHZY_CJSB"}, {1228, ""}, {241, "A77"}}));
}

TEST_F(ShanghaiListsTest, Broker51AsksItsAnswersOnlyForAWholeCodeAndATrader) {
    openCode("SHZY_CJSB", {.qsid = 51, .shzqzyhg = 1});
    const size_t asked = requests(1868).size();
    click(kQueryQuote);
    EXPECT_EQ(lastBox().text, "请输入证券代码");
    EXPECT_EQ(focusedId(), kSecCode);
    type(kSecCode, "01000");
    // The trader is filled in before the short code is tried, so the code's length is the one
    // thing left that can hold the query back.
    type(kCpTraderCode, "T1");
    click(kQueryQuote);
    EXPECT_EQ(requests(1868).size(), asked) << "a five-digit code asks nothing";
    // A query that was held back must not leave the window waiting for an answer.
    EXPECT_FALSE(host.busy());
    type(kSecCode, "010001");
    click(kQueryQuote);
    ASSERT_EQ(requests(1868).size(), asked + 1);
    EXPECT_EQ(
        fieldsOf(1868),
        (Fields{{234, "1"}, {362, "PC.SHZY_CJSB"}, {1228, ""}, {140, "010001"}, {244, "T1"}}));
}

TEST_F(ShanghaiListsTest, AFailedListIsShownAsItsFailureAndNotKept) {
    // The failure has to be registered before opening, because opening sends the 1892 query.
    host.backend.on(1892, Answer::Error(-1, "查询失败"));
    openCode("SHZY_DQXZ", {.qsid = 12});
    EXPECT_EQ(lastBox().text, "查询失败");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Failure);
    // The key is DLWT_ followed by the code. Broker 42's test below finds the same kind of key
    // cached after a good answer, so its absence here comes from the failure.
    EXPECT_FALSE(host.backend.isCached("C1", "DLWT_SHZY_DQXZ"));
    EXPECT_FALSE(host.busy());
}

TEST_F(ShanghaiListsTest, Broker42FiltersItsDeclarationsByTheQuoteBeforeTheyShow) {
    host.backend.on(1868, Answer::Ok({{{140, "010001"}, {1227, "x"}}}));
    openCode("SHZY_CJSB", {.qsid = 42});
    EXPECT_TRUE(requests(1868).empty()) << "its list comes from the quote query alone";
    type(kSecCode, "010001");
    type(kQty, "100");
    type(kAmount, "9500");
    type(kYield, "3.5");
    type(kCpTraderCode, "T");
    // Counted after the typing, so that the four messages expected below belong to the quote
    // query.
    const size_t from = list()->messages().size();
    click(kQueryQuote);
    ASSERT_EQ(requests(1868).size(), 1u);
    const auto& messages = list()->messages();
    // The order matters: mode, the filter on 1217, the filter on 140, then the job. If the job
    // came before the filters, the list would show rows that do not match the quote.
    ASSERT_EQ(messages.size(), from + 4);
    EXPECT_EQ(messages[from].message, static_cast<UINT>(NLM_SETMODE));
    EXPECT_EQ(messages[from].wParam, 18u);
    EXPECT_EQ(messages[from + 1].wParam, 1217u);
    // Quantity, amount, yield and trader are joined by @. The amount is padded to two decimals and
    // the yield to three, so 9500 becomes 9500.00 and 3.5 becomes 3.500.
    EXPECT_EQ(messages[from + 1].texts, (Lines{"100@9500.00@3.500@T"}));
    EXPECT_EQ(messages[from + 2].wParam, 140u);
    EXPECT_EQ(messages[from + 2].texts, (Lines{"010001"}));
    EXPECT_EQ(messages[from + 3].message, static_cast<UINT>(NLM_SHOWJOB));
    EXPECT_TRUE(host.backend.isCached("C1", "DLWT_SHZY_CJSB"));
}

TEST_F(ShanghaiListsTest, Broker42ChecksTheQuoteInOrder) {
    openCode("SHZY_CJSB", {.qsid = 42});
    const struct {
        int id;
        const char* value;
        const char* refusal;
        int focus;
    } steps[] = {
        {kSecCode, "010001", "请输入证券代码", kSecCode},
        {kQty, "100", "请输入委托数量", kQty},
        {kAmount, "9500", "请输入委托金额", kAmount},
        {kYield, "3.5", "请输入到期年收益率", kYield},
        {kCpTraderCode, "T", "请输入对方交易员", kCpTraderCode},
    };
    // A step presses the button while its field is still blank, then fills it so that the next
    // press gets one check further. The table must therefore follow the order of the checks.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.refusal);
        const size_t boxes = host.gui.boxes().size();
        click(kQueryQuote);
        // Exactly one new box: the first missing field ends the checking, and later ones are not
        // reported with it.
        ASSERT_EQ(host.gui.boxes().size(), boxes + 1);
        EXPECT_EQ(lastBox().text, step.refusal);
        EXPECT_EQ(focusedId(), step.focus);
        type(step.id, step.value);
    }
    // With all five fields filled, the sixth press must raise no box.
    const size_t boxes = host.gui.boxes().size();
    click(kQueryQuote);
    EXPECT_EQ(host.gui.boxes().size(), boxes);
}

TEST_F(ShanghaiListsTest, AChosenContractFillsTheFormFromItsRecord) {
    // The parts of 1227, split at @, fill the form by position: part 1 is the reference, 2 the
    // quantity, 3 the amount, 5 the yield. Parts 11 and 12 are fillers that put 20250630 in
    // thirteenth place. Code, name, side and account type come from fields of their own.
    host.backend.on(1892,
                    Answer::Ok({{{140, "010001"},
                                 {141, "国债一"},
                                 {130, "1"},
                                 {125, "3"},
                                 {155, "H155"},
                                 {1227, "R1@100@950@20250101@3.5@TR@DL@CD@CN@CT@x@y@20250630"}}}));
    openCode("SHZY_DQXZ", {.qsid = 12});
    choose("0,");
    EXPECT_EQ(text(kSecCode), "010001");
    EXPECT_EQ(text(kSecName), "国债一");
    EXPECT_EQ(text(kRefNo), "R1");
    EXPECT_EQ(text(kQty), "100");
    EXPECT_EQ(text(kAmount), "950");
    EXPECT_EQ(text(kOrigApplyDate), "20250101");
    EXPECT_EQ(text(kYield), "3.5");
    EXPECT_EQ(text(kTraderCode), "TR");
    EXPECT_EQ(text(kDealerCode), "DL");
    EXPECT_EQ(text(kCpDealerCode), "CD");
    EXPECT_EQ(text(kCpDealerName), "CN");
    EXPECT_EQ(text(kCpTraderCode), "CT");
    EXPECT_EQ(selection(kDirection), 1);
    // Field 125 is 3, which moves the holder to the B account.
    EXPECT_EQ(text(kHolder), "沪B C900001111");
    EXPECT_EQ(day(kRepoDate), "2026-12-29") << "the basic form keeps its date";
    close();

    // The extended form takes the repurchase date of part 13; broker 53's positions their
    // reference of field 155.
    openCode("SHZY_BJSB", {.qsid = 53, .shzqzyhg = 1});
    // The same answer is read again by another form. The reference is now H155 in place of part 1,
    // R1, and part 13 turns into 2025-06-30, while the quantity still comes from part 2.
    chooseTab(kTabs, 2);
    choose("0,");
    EXPECT_EQ(day(kRepoDate), "2025-06-30");
    EXPECT_EQ(text(kRefNo), "H155");
    EXPECT_EQ(text(kQty), "100");
}

TEST_F(ShanghaiListsTest, AChosenDeclarationTakesTheOppositeSide) {
    // A declaration's 1227 is laid out differently from a contract's: the reference is part 2, the
    // original trade number part 3, the quantity part 11 and the amount part 12. The second row
    // stops after part 2 to show what missing parts do.
    host.backend.on(1868,
                    Answer::Ok({{{140, "010001"},
                                 {130, "1"},
                                 {250, "备注一"},
                                 {1227, "0@Q1@O1@20250101@3.5@TR@DL@CD@CN@CT@100@950@2025063"}},
                                {{140, "010002"}, {130, "0"}, {1227, "0@Q2"}}}));
    openCode("SHZY_CJSB", {.qsid = 15, .shzqzyhg = 1});
    click(kQueryBar);
    choose("0,");
    EXPECT_EQ(text(kRefNo), "Q1");
    EXPECT_EQ(text(kOrigTradeNo), "O1");
    EXPECT_EQ(text(kQty), "100");
    EXPECT_EQ(text(kAmount), "950");
    EXPECT_EQ(text(kRemark), "备注一");
    EXPECT_EQ(selection(kDirection), 1) << "broker 15 takes the row's own side";
    EXPECT_EQ(day(kRepoDate), "2026-12-29") << "a part 13 of seven digits leaves the date";
    close();

    openCode("SHZY_CJSB", {.qsid = 52, .shzqzyhg = 1});
    // Broker 52 gets its rows through the quote query, which is given a code first; broker 15
    // above used the query bar.
    type(kSecCode, "010001");
    click(kQueryQuote);
    choose("0,");
    // The row's side 1 becomes 0 here, and the second row's 0 becomes 1.
    EXPECT_EQ(selection(kDirection), 0);
    EXPECT_FALSE(enabled(kQty)) << "a trade confirmation takes the declaration as it stands";
    choose("1,");
    EXPECT_EQ(selection(kDirection), 1);
    EXPECT_EQ(text(kRefNo), "Q2");
    // Nothing from the row chosen before may remain, or its quantity would be declared under the
    // reference Q2.
    EXPECT_EQ(text(kQty), "") << "a missing part empties its field";
}

TEST_F(ShanghaiListsTest, Broker53ShowsTheRowsTermsWithTheirEscapesUndone) {
    // An escape is # with the character's two hex digits: 2C is a comma and 3D an equals sign, so
    // a#2Cb#3Dc reads a,b=c.
    host.backend.on(1892, Answer::Ok({{{250, "a#2Cb#3Dc"}, {377, "HT1"}, {1227, "R"}}}));
    host.backend.on(180, Answer::Ok({{{1, "dictionary"}}}));
    host.backend.on(182, Answer::Ok({{{250, "a#2Cb#3Dc"}, {1227, "x"}}}));
    openCode("SHZY_BJSB", {.qsid = 53, .shzqzyhg = 1});
    EXPECT_FALSE(visible(kTerms));
    chooseTab(kTabs, 2);
    choose("0,");
    EXPECT_TRUE(visible(kTerms));
    EXPECT_TRUE(visible(kTermsCaption));
    EXPECT_EQ(text(kTerms), "合约/合同编号:HT1\r\n补充条款:a,b=c");

    chooseTab(kTabs, 1);
    // This page asks in two steps, 180 for the dictionary and 182 for the rows, which is why both
    // were given answers.
    EXPECT_EQ(request(180).fields.front().value, "13006");
    EXPECT_TRUE(host.backend.isCached("C1", "DLWT_SHZY_BJSB"));
    choose("0,");
    // The 182 row has no field 377, so the contract line and its line break are dropped and the
    // terms stand alone.
    EXPECT_EQ(text(kTerms), "补充条款:a,b=c");
}

TEST_F(ShanghaiListsTest, RowsComeOnlyFromTheWindowsOwnAnswer) {
    host.backend.on(1892, Answer::Ok({{{140, "010001"}, {1227, "R1"}}}));
    openCode("SHZY_DQXZ", {.qsid = 12});
    // The answer is swapped between the two openings, so the windows hold different rows of the
    // same function: 010001 in the first, 010009 in the second.
    host.backend.on(1892, Answer::Ok({{{140, "010009"}, {1227, "R9"}}}));
    IFeature* other = host.open("SHZY_TQZZ");
    ASSERT_NE(other, nullptr);
    choose("0,");
    EXPECT_EQ(text(kSecCode), "010001") << "the other window's answer is its own";
    EXPECT_EQ(text(kRefNo), "R1");
    hostsim::Window otherWindow(other->GetHwnd());
    // The choice made in the first window must not reach the second one's form.
    EXPECT_EQ(otherWindow.text(kSecCode), "");
    other->Destroy();

    // A row beyond the answer fills nothing; no answer at all is said.
    choose("3,");
    EXPECT_EQ(text(kSecCode), "010001");
    close();
    // With a job that never answers there is no record to read, so the choice must end in an error
    // box and not in a filled form.
    host.backend.on(1892, Answer::Never());
    openCode("SHZY_HQSB", {.qsid = 12});
    choose("0,");
    EXPECT_EQ(lastBox().text, "Job已损坏");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
}

TEST_F(ShanghaiListsTest, Broker53sPagesChooseTheirQueryAndRoad) {
    host.backend.on(180, Answer::Ok({{{1, "dictionary"}}}));
    host.backend.on(182, Answer::Error(-1, "坏", 7));
    host.backend.on(1290, Answer::Ok({}));
    // With newGspt set, page 1 asks 1290 directly and skips the dictionary, while page 2 goes
    // through 180 with 13066. The second half opens without it and gets 13017 and 13018, both
    // through 180.
    openCode("SHZY_CJSB", {.qsid = 53, .shzqzyhg = 1, .newGspt = 1});
    chooseTab(kTabs, 1);
    EXPECT_EQ(requests(1290).size(), 1u);
    EXPECT_TRUE(requests(180).empty());
    chooseTab(kTabs, 2);
    ASSERT_EQ(requests(180).size(), 1u);
    EXPECT_EQ(request(180).fields.front().value, "13066");
    // The data request: reset before its function and every field.
    const hostsim::JobRecord& data = request(182);
    ASSERT_EQ(data.resets.size(), 1u);
    EXPECT_EQ(data.resets[0].position, 0u);
    // Field 4188 repeats the number that was sent with the dictionary request, which ties the two
    // steps together.
    EXPECT_EQ(
        fields(data),
        (Fields{{121, "C1"}, {114, "0"}, {362, "PC.SHZY_CJSB"}, {4188, "13066"}, {1227, ""}}));
    EXPECT_EQ(data.tag, 182u);
    // The text is built from the answer's type -1, its code 7 and its message. Unlike the failed
    // 1892 list, which shows the bare message with a stop icon, this one warns.
    EXPECT_EQ(lastBox().text, "错误种类:-1 错误代码:7 错误信息:坏");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_FALSE(visible(kStart));
    chooseTab(kTabs, 0);
    EXPECT_TRUE(visible(kStart));
    close();

    openCode("SHZY_CJSB", {.qsid = 53, .shzqzyhg = 1});
    chooseTab(kTabs, 1);
    EXPECT_EQ(request(180).fields.front().value, "13017");
    chooseTab(kTabs, 2);
    EXPECT_EQ(request(180).fields.front().value, "13018");
}

}  // namespace
