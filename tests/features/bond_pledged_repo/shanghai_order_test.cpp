// The Shanghai declaration window as the user fills it: the declaration type's form, the bond
// lookup, the field rules, the keyboard, and the order with its checks, confirmation, request
// and answer.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "shanghai_fixture.h"
#include "support/date_picker.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

using namespace shzyhg;
using Fields = std::vector<std::tuple<int, std::string>>;
using Lines = std::vector<std::string>;
using hostsim::Answer;

// Plays the user at the form: a test opens a code for one broker, picks a declaration type, fills
// the fields and presses the order button, then reads the boxes shown and the 1862 request sent.
// The type is chosen before the other fields, because changing it can empty or disable them.
// Answers for message boxes and modal dialogs are set before the action that raises them.
class ShanghaiOrderTest : public qvtest::ShanghaiTest {
protected:
    // Enough to carry a renewal past the checks for quantity, amount, agreement number and dealer
    // name. Code, date and trader are left to the caller. Choose the declaration type first, since
    // the agreement number is closed for some types.
    void fillOrder() {
        type(kQty, "100");
        type(kAmount, "9500");
        type(kYield, "3.5");
        type(kRefNo, "88");
        type(kCpDealerName, "对方");
    }
    // The caller passes the number of boxes counted before its action and gets those shown since.
    // The count must come from the same test and may not exceed the present one, or the range
    // would start past the end.
    std::vector<std::string> boxesFrom(size_t from) const {
        const std::vector<std::string> all = boxTexts();
        return {all.begin() + static_cast<long>(from), all.end()};
    }
};

TEST_F(ShanghaiOrderTest, TheDeclarationTypeOpensAndClosesItsFields) {
    openCode("SHZY_CSJY", {.qsid = 12});
    EXPECT_FALSE(enabled(kRefNo)) << "an intention has no agreement number";
    choose(kDeclType, 1);
    type(kRefNo, "12");
    // Moving between two types that both have an agreement number keeps the 12. Going to type 0
    // must clear it as well as disable the field, so that no stale number stays behind.
    choose(kDeclType, 3);
    EXPECT_TRUE(enabled(kRefNo));
    EXPECT_EQ(text(kRefNo), "12");
    choose(kDeclType, 0);
    EXPECT_FALSE(enabled(kRefNo));
    EXPECT_EQ(text(kRefNo), "");
    close();

    // The extended quote form starts over for the renewal, on the repo side.
    openCode("SHZY_BJSB", {.qsid = 12, .shzqzyhg = 1});
    type(kQty, "100");
    // The direction is first moved off the repo side, so that the return to it under type 2 shows
    // as a change.
    choose(kDirection, 1);
    choose(kDeclType, 2);
    EXPECT_EQ(text(kQty), "");
    EXPECT_EQ(text(kDirection), "正回购");
    EXPECT_FALSE(enabled(kDirection));
    EXPECT_TRUE(enabled(kRefNo));
    EXPECT_TRUE(enabled(kCpDealerCode));
    EXPECT_TRUE(visible(kPledgeeType));
    // The number after # is the entry's item data, here equal to its position.
    EXPECT_EQ(lines(kPledgeeType), (Lines{"非第三方 #0", "第三方 #1"}));
    EXPECT_EQ(text(kPledgeeType), "非第三方");
    close();

    openCode("SHZY_BJSB", {.qsid = 81});
    EXPECT_FALSE(enabled(kRefNo)) << "the trade entry has no reference";
    choose(kDeclType, 1);
    EXPECT_TRUE(enabled(kRefNo));
    EXPECT_TRUE(visible(kPledgeeType));
}

TEST_F(ShanghaiOrderTest, ABondOfBothExchangesIsPlacedInTheMarketChooser) {
    // Two matches with different values of 125 bring up the market chooser; a single one, as in
    // the second half, does not.
    host.backend.on(178,
                    Answer::Ok({{{125, "0"}, {141, "深市同码"}}, {{125, "1"}, {141, "沪国债"}}}));
    host.backend.on(1124, Answer::Ok({{{141, "沪国债一"}, {983, "0.95"}}}));
    // The handler has to be in place before the sixth digit is typed, because the chooser opens
    // during that typing and needs its button pressed to go on.
    host.onModal(3074, [](HWND d) { win32sim::ui::Click(GetDlgItem(d, 3356)); });
    openCode("SHZY_DQXZ", {.qsid = 12});
    type(kSecCode, "01000");
    EXPECT_TRUE(requests(1124).empty()) << "five digits look nothing up";
    type(kSecCode, "010001");
    ASSERT_EQ(requests(1124).size(), 1u);
    // Field 125 is 1, the market picked in the chooser. The list is compared in order, so the
    // position of a field is checked too.
    EXPECT_EQ(fields(request(1124)), (Fields{{121, "C1"},
                                             {125, "1"},
                                             {123, "A300001234"},
                                             {140, "010001"},
                                             {130, "0"},
                                             {213, "71"},
                                             {166, "0"},
                                             {362, "PC.SHZY_DQXZ"}}));
    EXPECT_EQ(request(1124).tag, 1124u);
    EXPECT_EQ(text(kSecName), "沪国债一");
    close();

    // One match names the bond; broker 42 asks as kind 104.
    host.backend.on(178, Answer::Ok({{{125, "1"}, {141, "沪国债"}}}));
    // The second lookup answers without a row, so the name must come from the match of 178. In the
    // first half the name of 1124 won over it.
    host.backend.on(1124, Answer::Ok());
    openCode("SHZY_DQXZ", {.qsid = 42});
    type(kSecCode, "010002");
    const Fields sent = fields(request(1124));
    // Field 130 goes out twice, first as 0 and then as 104. It is checked by position, since a
    // search by number would not show which came last.
    EXPECT_EQ(sent[4], (std::tuple<int, std::string>{130, "0"}));
    EXPECT_EQ(sent[5], (std::tuple<int, std::string>{130, "104"}));
    EXPECT_EQ(text(kSecName), "沪国债");
}

TEST_F(ShanghaiOrderTest, TheFieldRulesKeepQuantityAndYieldInRange) {
    openCode("SHZY_BJSB", {.qsid = 51, .shzqzyhg = 1});
    // The same 15 is typed under two codes. 508001 lets it stand, while under 010001 it is not a
    // multiple of ten, so leaving the field brings the box and empties it.
    type(kSecCode, "508001");
    type(kQty, "15");
    leave(kQty);
    EXPECT_EQ(text(kQty), "15") << "broker 51's quote codes take any quantity";
    type(kSecCode, "010001");
    type(kQty, "15");
    const size_t boxes = boxTexts().size();
    leave(kQty);
    EXPECT_EQ(boxesFrom(boxes), (Lines{"委托数量必须是10的整数倍。"}));
    EXPECT_EQ(text(kQty), "");
    close();

    openCode("SHZY_DQXZ", {.qsid = 15});
    type(kQty, "10");
    type(kAmount, "950");
    leave(kAmount);
    // An amount of 950 for a quantity of 10 is 95 per unit, shown as 95.000%.
    EXPECT_EQ(text(kHaircut), "95.000%");
    // Both bounds are excluded: 0 and 100 are refused and cleared, while 0.001 and 99.999 below
    // pass.
    for (const char* yield : {"0", "100"}) {
        type(kYield, yield);
        leave(kYield);
        EXPECT_EQ(lastBox().text, "到期年收益率必须大于0小于100。") << yield;
        EXPECT_EQ(text(kYield), "");
    }
    // A blank yield passes too, so the field can be left empty without a box.
    for (const char* yield : {"0.001", "99.999", ""}) {
        const size_t before = boxTexts().size();
        type(kYield, yield);
        leave(kYield);
        EXPECT_EQ(boxTexts().size(), before) << yield;
        EXPECT_EQ(text(kYield), yield);
    }
    type(kYield, "1.2345");
    // The fourth decimal is cut off while typing and not rounded, or 1.2345 could have become
    // 1.235.
    EXPECT_EQ(text(kYield), "1.234") << "three decimals at most";
}

TEST_F(ShanghaiOrderTest, TheKeysStepTheChainAndPlaceTheOrder) {
    int hooked = 0;
    // The hook counts its calls and returns FALSE, so it would not swallow a key. The count has to
    // be still 0 after both windows.
    host.preTranslateHook = [&hooked](HWND, MSG*, LRESULT*) {
        ++hooked;
        return FALSE;
    };
    openCode("SHZY_CJSB", {.qsid = 51, .shzqzyhg = 1});
    focus(kCpTraderCode);
    pressKey(VK_TAB);
    EXPECT_EQ(focusedId(), kRepoDate);
    // Up walks the same chain backwards, so it returns to the field that Tab left.
    pressKey(VK_UP);
    EXPECT_EQ(focusedId(), kCpTraderCode);
    close();

    openCode("SHZY_DQXZ", {.qsid = 12});
    focus(kCpTraderCode);
    const size_t boxes = boxTexts().size();
    // The quantity is still blank, so the first refusal shows that Enter began an order without
    // one being sent.
    pressKey(VK_RETURN);
    EXPECT_EQ(boxesFrom(boxes), (Lines{"请输入委托数量"})) << "Enter there places the order";
    EXPECT_EQ(hooked, 0) << "the host's hook is not offered this window's keys";
}

TEST_F(ShanghaiOrderTest, TheChecksRunInOrder) {
    openCode("SHZY_DQXZ", {.qsid = 12});
    // The 27th is refused, while the 28th goes on to the quantity check. The date is therefore
    // looked at before the fields in the table.
    chooseDate(kRepoDate, qvtest::Day(2026, 12, 27));
    click(kOrder);
    EXPECT_EQ(lastBox().text, "购回日期必须晚于当前日期");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    chooseDate(kRepoDate, qvtest::Day(2026, 12, 28));
    const struct {
        int id;
        const char* value;
        const char* refusal;
    } steps[] = {
        {kQty, "100", "请输入委托数量"},
        {kAmount, "9500", "请输入委托金额"},
        {kRefNo, "88", "请输入约定号"},
        {kCpDealerName, "对方", "对方销售商名称不能为空"},
    };
    // A field is filled after its refusal, so the next press reaches the next check; the table
    // must keep the order of the checks. Code and yield stay blank throughout, and the order still
    // gets to its confirmation.
    for (const auto& step : steps) {
        click(kOrder);
        EXPECT_EQ(lastBox().text, step.refusal);
        EXPECT_EQ(focusedId(), step.id);
        type(step.id, step.value);
    }
    // Set before the press, because the confirmation is shown and answered within the click.
    host.gui.answer(IDCANCEL);
    click(kOrder);
    EXPECT_EQ(lastBox().caption, "委托确认");
    EXPECT_TRUE(requests(1862).empty()) << "Cancel sends nothing";
    close();

    // The extended form asks for the original trade number until a row was chosen.
    openCode("SHZY_BJSB", {.qsid = 42});
    // Type 2 is chosen straight after opening. With type 1 tried first, the question is a
    // different one, as a later test shows.
    choose(kDeclType, 2);
    type(kQty, "100");
    type(kAmount, "9500");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请输入原成交编号");
}

TEST_F(ShanghaiOrderTest, ARenewalConfirmationGoesOutWithEveryField) {
    host.backend.on(1862, Answer::Ok({{{146, "N1"}}}));
    openCode("SHZY_DQXZ", {.qsid = 12});
    // Five digits start no lookup, so the test needs no bond answers, and the code still goes out
    // as typed.
    type(kSecCode, "01000");
    choose(kDeclType, 1);
    fillOrder();
    type(kTraderCode, "TR");
    click(kOrder);
    // The order shows two boxes, the confirmation and then the result, so the confirmation is the
    // last but one.
    EXPECT_EQ(host.gui.boxes()[host.gui.boxes().size() - 2].text,
              "证券代码: 01000 \r\n委托方向: 正回购\r\n委托数量: 100\r\n委托金额: 9500\r\n"
              "委托类型: 到期续作申报确认\r\n购回日期: 20261229\r\n  约定号: 88\r\n");
    ASSERT_EQ(requests(1862).size(), 1u);
    // The yield of 3.5 percent goes out in 1217 as a fraction with five decimals, 0.03500.
    // Declaration type 1 is sent as 1 in 1228 and as 2 in 234. Blank fields such as 173 and 394
    // are sent empty and not left out.
    EXPECT_EQ(
        fields(request(1862)),
        (Fields{{125, "1"},    {123, "A300001234"}, {113, "0"},        {140, "01000"},
                {241, "88"},   {142, "20261229"},   {1217, "0.03500"}, {234, "2"},
                {1228, "1"},   {105, "TR"},         {173, ""},         {244, ""},
                {242, ""},     {130, "0"},          {144, "100"},      {148, "9500"},
                {106, "对方"}, {1227, ""},          {394, ""},         {362, "PC.SHZY_DQXZ"}}));
    EXPECT_EQ(request(1862).tag, 1862u);
    EXPECT_EQ(lastBox().text, "委托成功,委托编号为:N1");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(text(kQty), "") << "the form starts over";
}

TEST_F(ShanghaiOrderTest, TheCombinedAnswerFormSendsTheMappedType) {
    openCode("SHZY_CJSB", {.qsid = 42});
    // The type's position in the combo is not what is sent: entry 5 goes out as 2 in 1228 and 3 in
    // 234.
    choose(kDeclType, 5);
    type(kQty, "100");
    type(kAmount, "9500");
    type(kYield, "");
    click(kOrder);
    const Fields sent = fields(request(1862));
    // A field can be sent more than once and the later value is the one returned. A field that was
    // never sent gives an empty string too, so this cannot tell it from a blank one.
    auto last = [&sent](int id) {
        std::string value;
        for (const auto& [field, text] : sent)
            if (field == id) value = text;
        return value;
    };
    EXPECT_EQ(last(1228), "2");
    EXPECT_EQ(last(234), "3");
    // A blank yield is sent as a formatted zero and not as an empty field.
    EXPECT_EQ(last(1217), "0.00000");
}

TEST_F(ShanghaiOrderTest, Broker56StopsAnEmptyRemarkByTheRemarkRule) {
    // With fatelimitbz at 2 the blank remark stops the order although no yield was typed. With 1,
    // in the second half, it is the yield that decides: 5.01 is stopped and 5.0 gets through to
    // the confirmation.
    openCode("SHZY_BJSB", {.qsid = 56, .shzqzyhg = 1, .fatelimitbz = 2});
    choose(kDeclType, 1);
    type(kQty, "100");
    type(kAmount, "9500");
    type(kCpDealerName, "对方");
    click(kOrder);
    // Searching backwards from position 0 can match at the start alone, so this tests how the text
    // begins and leaves the rest of the long rule open.
    EXPECT_EQ(lastBox().text.rfind("    根据《上海证券交易所债券交易规则适用指引第4号", 0), 0u);
    EXPECT_TRUE(requests(1862).empty());
    close();

    openCode("SHZY_BJSB", {.qsid = 56, .shzqzyhg = 1, .fatelimitbz = 1});
    choose(kDeclType, 1);
    type(kQty, "100");
    type(kAmount, "9500");
    type(kCpDealerName, "对方");
    type(kYield, "5.01");
    click(kOrder);
    EXPECT_EQ(
        lastBox().text.rfind("上海证券交易所债券交易规则适用指引第4号——债券质押式协议回购风险管理,"
                             "第十一条",
                             0),
        0u);
    // The refusal left the form as it was, so correcting the yield is enough for the next attempt.
    type(kYield, "5.0");
    click(kOrder);
    EXPECT_EQ(lastBox().caption, "委托确认");
}

}  // namespace

namespace {

// Gives the values of a field in the order they were sent. A field that was not sent gives an
// empty list and one sent blank gives a list with an empty string, a difference the remark checks
// below depend on.
std::vector<std::string> ValuesOf(const Fields& sent, int id) {
    std::vector<std::string> values;
    for (const auto& [field, value] : sent)
        if (field == id) values.push_back(value);
    return values;
}

TEST_F(ShanghaiOrderTest, AnEarlyTerminationIsDeclaredForToday) {
    openCode("SHZY_BJSB", {.qsid = 42});
    choose(kDeclType, 5);
    chooseDate(kRepoDate, qvtest::Day(2027, 1, 15));
    type(kQty, "100");
    type(kAmount, "9500");
    type(kRefNo, "77");
    type(kCpDealerName, "对方");
    type(kRemark, "  备注  ");
    click(kOrder);
    const Fields sent = fields(request(1862));
    // The chosen date goes out first and today's follows in the same field. Type 5 is treated
    // alike in 1228, where 5 is followed by 0.
    EXPECT_EQ(ValuesOf(sent, 142), (std::vector<std::string>{"20270115", "20261228"}));
    EXPECT_EQ(ValuesOf(sent, 250), (std::vector<std::string>{"备注"})) << "the trimmed remark";
    EXPECT_EQ(ValuesOf(sent, 1228), (std::vector<std::string>{"5", "0"}));
    close();

    // Broker 53 carries the repurchase and the original application date in one field.
    openCode("SHZY_BJSB", {.qsid = 53, .shzqzyhg = 1});
    choose(kDeclType, 5);
    chooseDate(kRepoDate, qvtest::Day(2027, 1, 15));
    type(kQty, "100");
    type(kAmount, "9500");
    click(kOrder);
    const Fields sent53 = fields(request(1862));
    // The third value joins the repurchase date and the original application date with @. The
    // latter is blank here, so nothing follows the sign.
    EXPECT_EQ(ValuesOf(sent53, 142),
              (std::vector<std::string>{"20270115", "20261228", "20270115@"}));
    EXPECT_EQ(ValuesOf(sent53, 362), (std::vector<std::string>{"PC.SHZY_BJSB", "PC.SHZY_BJSB"}));
}

// The boxes after the order button, with their captions.
Lines BoxesSince(const hostsim::GuiService& gui, size_t from) {
    Lines shown;
    // The caption is put in front so that a reminder and a confirmation can be told apart in one
    // comparison. A starting count equal to the present one gives an empty list.
    for (size_t i = from; i < gui.boxes().size(); ++i)
        shown.push_back(gui.boxes()[i].caption + ": " + gui.boxes()[i].text);
    return shown;
}

TEST_F(ShanghaiOrderTest, Broker52RemindsOfAHighRateAndSendsItsAgreementBlock) {
    openCode("SHZY_BJSB", {.qsid = 52, .shzqzyhg = 1});
    choose(kDeclType, 1);
    type(kQty, "100");
    type(kAmount, "9500");
    type(kYield, "6");
    // The asserts end the test here if part of the agreement block cannot be filled in, before its
    // fields are judged in the request.
    ASSERT_TRUE(type(kAgreementNo, "AG9"));
    ASSERT_TRUE(choose(kDisposalFlag, 1));
    ASSERT_TRUE(type(kGraceDays, "3"));
    // Read before the order goes out. The confirmation writes the date without dashes, so the
    // three pieces cut from 2026-12-29 are joined to 20261229.
    const std::string repoDate = day(kRepoDate);
    size_t boxes = host.gui.boxes().size();
    click(kOrder);
    // The reminder comes first and does not stop the order: the confirmation follows it, and the
    // request is read below.
    EXPECT_EQ(BoxesSince(host.gui, boxes),
              (Lines{"信息提示: 回购利率在5%以上的，应在补充条款中备注偏离原因",
                     "委托确认: 证券代码:  \r\n委托方向: 正回购\r\n委托数量: 100\r\n委托金额: "
                     "9500\r\n委托类型: " +
                         text(kDeclType) + "\r\n购回日期: " + repoDate.substr(0, 4) +
                         repoDate.substr(5, 2) + repoDate.substr(8, 2) + "\r\n "}));
    const Fields sent = fields(request(1862));
    EXPECT_EQ(ValuesOf(sent, 241), (Lines{"", "AG9"})) << "the agreement number replaces 3326's";
    EXPECT_EQ(ValuesOf(sent, 252), (Lines{"1"}));
    EXPECT_EQ(ValuesOf(sent, 253), (Lines{"3"}));
    // The remark is sent blank and not left out, unlike broker 15's in the next test.
    EXPECT_EQ(ValuesOf(sent, 250), (Lines{""}));
    close();

    // A rate of exactly 5, or a remark, needs no reminder.
    for (const auto& [yield, remark] : {std::pair{"5", ""}, std::pair{"6", "因"}}) {
        openCode("SHZY_BJSB", {.qsid = 52, .shzqzyhg = 1});
        choose(kDeclType, 1);
        type(kQty, "100");
        type(kAmount, "9500");
        type(kYield, yield);
        type(kRemark, remark);
        // Cancelling keeps the order from being sent, so a single new box can be expected: the
        // confirmation without a reminder before it.
        host.gui.answer(IDCANCEL);
        boxes = host.gui.boxes().size();
        click(kOrder);
        ASSERT_EQ(host.gui.boxes().size(), boxes + 1) << yield << remark;
        EXPECT_EQ(lastBox().caption, "委托确认");
        close();
    }
}

TEST_F(ShanghaiOrderTest, Broker15SendsItsSecondAgreementBlockInTheRenewal) {
    openCode("SHZY_BJSB", {.qsid = 15, .shzqzyhg = 1});
    choose(kDeclType, 2);
    type(kQty, "100");
    type(kAmount, "9500");
    type(kCpDealerName, "对方");
    ASSERT_TRUE(type(kAgreementNo2, "22"));
    ASSERT_TRUE(type(kGraceDays2, "7"));
    ASSERT_TRUE(choose(kDisposalFlag2, 1));
    // Field 252 carries the entry's item data, so the expected value is read from the combo and
    // not assumed to equal the position 1.
    const LPARAM flagData = SendMessageA(item(kDisposalFlag2), CB_GETITEMDATA, 1, 0);
    click(kOrder);
    // No original trade number was typed; the confirmation keeps its line and leaves the value
    // blank.
    EXPECT_NE(lastBox().text.find("原成交编号: \r\n"), std::string::npos) << lastBox().text;
    ASSERT_EQ(requests(1862).size(), 1u);
    const Fields sent = fields(request(1862));
    // As with broker 52, 241 is sent twice: first the empty reference, then the number from the
    // agreement block.
    EXPECT_EQ(ValuesOf(sent, 241), (Lines{"", "22"}));
    EXPECT_EQ(ValuesOf(sent, 252), (Lines{std::to_string(flagData)}));
    EXPECT_EQ(ValuesOf(sent, 253), (Lines{"7"}));
    EXPECT_TRUE(ValuesOf(sent, 250).empty()) << "the remark goes only with the terms ticked";
}

TEST_F(ShanghaiOrderTest, OnceANewDeclarationWasPlacedTheReferenceIsAskedAsTheAgreementNumber) {
    openCode("SHZY_BJSB", {.qsid = 42});
    choose(kDeclType, 1);
    // This attempt with type 1 is refused for its missing quantity, and that is already enough to
    // change the later question. Without it, the same broker and type 2 were asked for the
    // original trade number.
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请输入委托数量");
    choose(kDeclType, 2);
    type(kQty, "100");
    type(kAmount, "9500");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请输入约定号");
    EXPECT_EQ(focusedId(), kRefNo);
}

TEST_F(ShanghaiOrderTest, TheAnswerFormsConfirmationNamesTheQuoteNumberWhereThereIsOne) {
    for (const char* quote : {"", "77"}) {
        openCode("SHZY_CJSB", {.qsid = 15, .shzqzyhg = 1});
        choose(kDeclType, 0);
        type(kQty, "100");
        type(kAmount, "9500");
        type(kRefNo, quote);
        type(kCpDealerName, "对方");
        // Set anew for both rounds, so that neither order is sent and the confirmation stays the
        // last box.
        host.gui.answer(IDCANCEL);
        click(kOrder);
        // Has to hold before the text is cut below: the tail is measured from the end, and a text
        // shorter than the tail would make the start position wrap around.
        ASSERT_EQ(lastBox().caption, "委托确认") << lastBox().text;
        const std::string& shown = lastBox().text;
        const std::string tail = *quote ? std::string("\r\n报价编号: 77\r\n") : "\r\n";
        EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail) << shown;
        // The tail for a blank number is a bare line break, which would also fit a text that has
        // the label further up. This check closes that gap: the label is missing exactly when the
        // number is blank.
        EXPECT_EQ(shown.find("报价编号") == std::string::npos, !*quote) << shown;
        close();
    }
}

}  // namespace
