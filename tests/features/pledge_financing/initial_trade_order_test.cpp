// The initial-trade order: the checks in their order with their texts and focus, the
// confirmation each window words, the order's fields per variant and broker, and its answer.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "initial_trade_fixture.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;
using qvtest::InitialTradeTest;

// Control ids of the window. kPurpose serves as the purpose in most variants but shows an amount
// in the HMT_CSSQ window, and kTermList is the repurchase term that brokers 40 and 76 choose from.
constexpr int kAccount = 3017, kLender = 3018, kProduct = 3019, kCode = 3054, kQuantity = 3057,
              kAmount = 3058, kPurpose = 3023, kOrder = 3070, kTermList = 3207, kTabs = 3098,
              kAgentRadio = 3069, kPurposeListOther = 3215, kName = 3090;

// The trial's answer, whose values come back in later checks: 127 as the date of the broker 25 and
// financing orders, 146 as field 759, and 1183, 1185 and 154 as fee, interest and repurchase
// amount. The sums agree: 90000 + 2700 = 92700.
const hostsim::Row kFigures = {{141, "招商银行"}, {146, "C001"},      {127, "20270626"},
                               {148, "90000"},    {949, "500000.00"}, {1183, "30.00"},
                               {1185, "2700"},    {154, "92700"}};

class InitialTradeOrderTest : public InitialTradeTest {
protected:
    // The base set-up runs first, and the answers are in place before a test opens the window,
    // since opening already sends queries.
    void SetUp() override {
        InitialTradeTest::SetUp();
        knowSecurity("600036", 1);
        // One position row serves both 1114 and 1890, because broker and variant decide which of
        // the two the position tab asks for.
        const std::vector<hostsim::Row> positions = {{{140, "600036"}, {141, "招商银行"}}};
        host.backend.on(1114, hostsim::Answer::Ok(positions));
        host.backend.on(1890, hostsim::Answer::Ok(positions));
        // The five-piece parts are needed by broker 122; other brokers use the leading pieces.
        // Tests whose broker asks with 1824 set their own answer.
        host.backend.on(
            1812,
            hostsim::Answer::Ok(lenderRows({"R001,180,甲方,180天,X1", "R002,365,乙方,365天,X2"})));
        host.backend.on(1826, hostsim::Answer::Ok({kFigures}));
        host.backend.on(1886, hostsim::Answer::Ok({kFigures}));
        // 1800 is the ordinary order and 1884 the financing one; an answer that is not an error
        // counts as success.
        host.backend.on(1800, hostsim::Answer::Ok({{{149, ""}}}));
        host.backend.on(1884, hostsim::Answer::Ok({{{149, ""}}}));
    }
    // The form filled from the position row, then the quantity and amount; the trial answered.
    void fillForm(int broker, const std::string& code, const char* purpose = "个人经营") {
        openAs(broker, code);
        // The default broker opens on the securities tab, so the position tab must be selected
        // before a position row can be chosen. When it is already selected no further query is
        // caused.
        if (selectedTab() != 0) chooseTab(kTabs, 0);
        list()->choose("0,");
        host.pump();
        type(kQuantity, "10000");
        // The wait lets the trial that follows the quantity go out and be answered before the
        // amount is typed.
        advance(800);
        type(kAmount, "90000");
        // Typed last: the answers that follow keep what the user typed.
        if (purpose && visible(kPurpose) && enabled(kPurpose)) type(kPurpose, purpose);
        advance(800);
    }
    // The financing test passes 1884; the others rely on the default.
    const hostsim::JobRecord& order(int function = 1800) const { return request(function); }
};

TEST_F(InitialTradeOrderTest, TheDefaultBrokersOrderAfterItsConfirmation) {
    fillForm(0, "GPZYHG_CSSQ");
    // The second party is R002, which must turn up in field 242, while the confirmation shows its
    // name 乙方.
    choose(kLender, 1);
    // The reply is set before the click, because the confirmation comes up and is answered while
    // the click is being handled.
    host.gui.answer(IDOK);
    click(kOrder);
    ASSERT_GE(host.gui.boxes().size(), 2u);
    // The success box is the last one, so the confirmation is the one before it; the assertion
    // above keeps the index from running below zero.
    const hostsim::GuiBox& confirmation = host.gui.boxes()[host.gui.boxes().size() - 2];
    EXPECT_EQ(confirmation.caption, "初始交易申请确认");
    // 0x41 is MB_OKCANCEL (0x1) with MB_ICONINFORMATION (0x40).
    EXPECT_EQ(confirmation.flags, 0x41u);
    EXPECT_EQ(confirmation.owner, feature()->GetHwnd());
    EXPECT_EQ(
        confirmation.text,
        "股东代码:沪A A123456789\r\n融出方名称:乙方\r\n证券名称:招商银行\r\n质押数量:10000股\r\n"
        "初始交易金额:90000元\r\n购回交易日:2026年12月29日\r\n您确定吗?");
    ASSERT_EQ(requests(1800).size(), 1u);
    // The comparison covers the order of the fields as well as their values. The date the box
    // words as 2026年12月29日 travels as 20261229, and the security code goes in field 391.
    EXPECT_EQ(fields(order()), (Fields{{121, "C1"},
                                       {125, "1"},
                                       {123, "A123456789"},
                                       {391, "600036"},
                                       {144, "10000"},
                                       {148, "90000"},
                                       {142, "20261229"},
                                       {251, "个人经营"},
                                       {242, "R002"},
                                       {234, "1"},
                                       {115, "1"}}));
    EXPECT_TRUE(order().field(125)->isInt);
    EXPECT_EQ(order().tag, 1800u);
    EXPECT_EQ(lastBox().text, "初始交易申请成功");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    for (int id : {kCode, kQuantity, kAmount, kPurpose, kName}) EXPECT_EQ(text(id), "") << id;
    // The lists are not asked again.
    EXPECT_EQ(listQueries(1114), 1u);
}

TEST_F(InitialTradeOrderTest, TheChecksComeInOrderWithTheirFocus) {
    openAs(0, "GPZYHG_CSSQ");
    SendMessageA(item(kAgentRadio), BM_SETCHECK, BST_UNCHECKED, 0);
    // Each row is the next failure to meet, the control that must get the focus, and the step that
    // removes the failure. A focus of 0 means the focus is not checked. The first row mends
    // nothing, since the window checks the agent radio itself, as is confirmed after the loop.
    const struct {
        const char* text;
        int focus;
        std::function<void()> mend;
    } checks[] = {
        {"购回交易代理标志未选中！", 0, [] {}},
        {"请输入标的证券代码", kCode, [&] { type(kCode, "600036"); }},
        {"请输入质押数量", kQuantity, [&] { type(kQuantity, "100"); }},
        {"请输入初始交易金额", kAmount, [&] { type(kAmount, "500"); }},
        {"请输入资金用途", kPurpose, [&] { type(kPurpose, "经营"); }},
    };
    for (const auto& check : checks) {
        // The focus is first put on a control no check points to, so a match afterwards must come
        // from the check.
        focus(kLender);
        click(kOrder);
        ASSERT_FALSE(host.gui.boxes().empty());
        EXPECT_EQ(lastBox().text, check.text);
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        if (check.focus) {
            EXPECT_EQ(focusedId(), check.focus) << check.text;
        }
        // With this failure removed, the next click gets as far as the next check.
        check.mend();
    }
    EXPECT_EQ(SendMessageA(item(kAgentRadio), BM_GETCHECK, 0, 0), BST_CHECKED);
    host.gui.answer(IDCANCEL);
    click(kOrder);
    // The confirmation is still the last box, so nothing followed the cancel; the order was not
    // sent and the form keeps its contents.
    EXPECT_TRUE(host.gui.boxes().back().text.find("您确定吗?") != std::string::npos);
    EXPECT_TRUE(requests(1800).empty());
    EXPECT_EQ(text(kCode), "600036");
}

TEST_F(InitialTradeOrderTest, Broker40AsksForTheTermAndConfirmsTheAutomaticRepurchase) {
    host.backend.on(1824, hostsim::Answer::Ok(lenderRows({"R001,180,甲方"})));
    fillForm(40, "GPZYHG_CSSQ");
    // No term has been chosen yet, so this click must end in the request for one before any
    // confirmation.
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请选择购回期限");
    EXPECT_EQ(focusedId(), kTermList);
    // Entry 2 leads to 20271228, which the confirmation shows as plain digits and the order
    // repeats in field 142.
    choose(kTermList, 2);
    host.gui.answer(IDOK);
    click(kOrder);
    const auto& boxes = host.gui.boxes();
    EXPECT_EQ(
        boxes[boxes.size() - 2].text,
        "股东代码:沪A A123456789\r\n融出方名称:甲方\r\n证券名称:招商银行\r\n质押数量:10000股\r\n"
        "初始交易金额:90000元\r\n购回交易日:20271228\r\n到期自动购回:是\r\n您确定吗?");
    EXPECT_EQ(order().field(142)->value, "20271228");
    EXPECT_EQ(order().field(391)->value, "600036");
}

TEST_F(InitialTradeOrderTest, Broker42sHiddenPurposeDoesNotStopTheOrder) {
    // The null purpose makes fillForm skip the field. The default broker would stop at an empty
    // purpose; here the order goes out with an empty field 251.
    fillForm(42, "GPZYHG_RZKQ", nullptr);
    host.gui.answer(IDOK);
    click(kOrder);
    ASSERT_EQ(requests(1800).size(), 1u);
    EXPECT_EQ(order().field(251)->value, "");
}

TEST_F(InitialTradeOrderTest, AFailedOrderKeepsTheForm) {
    host.backend.on(1800, hostsim::Answer::Error(-1, "可用数量不足"));
    // The confirmation is accepted, so the order does go out and fails by its answer. Code and
    // amount stay so that the user can correct and send again.
    fillForm(0, "GPZYHG_CSSQ");
    host.gui.answer(IDOK);
    click(kOrder);
    EXPECT_EQ(lastBox().text, "可用数量不足");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kCode), "600036");
    EXPECT_EQ(text(kAmount), "90000");
}

TEST_F(InitialTradeOrderTest, EnterOnTheAmountOrders) {
    fillForm(0, "GPZYHG_CSSQ");
    // Cancelling leaves the confirmation as the last box, which is enough to show that Enter
    // started the order.
    host.gui.answer(IDCANCEL);
    focus(kAmount);
    pressKey(VK_RETURN);
    ASSERT_FALSE(host.gui.boxes().empty());
    EXPECT_EQ(lastBox().caption, "初始交易申请确认");
}

TEST_F(InitialTradeOrderTest, TheFinancingOrderCarriesTheTermTheContractAndTheTrialDate) {
    // The three pieces part ways: 七天 is worded in the confirmation, T07 goes out in field 1195 and
    // 4.5 is the rate.
    host.backend.on(1876, hostsim::Answer::Ok({{{1227,
                                                 "T07\x01"
                                                 "4.5\x01"
                                                 "七天"},
                                                {125, "1"}}}));
    fillForm(0, "HMT_CSSQ");  // 3023 shows the maximum amount, which goes as the purpose
    host.gui.answer(IDOK);
    click(kOrder);
    const auto& boxes = host.gui.boxes();
    EXPECT_EQ(
        boxes[boxes.size() - 2].text,
        "期限类型:七天\r\n初始金额:90000\r\n证券代码:600036\r\n费用:30.00\r\n证券名称:招商银行\r\n"
        "利息:2700\r\n质押数量:10000股\r\n到期购回金额:92700\r\n\r\n您确定吗?");
    // Unlike the default order this one sends the security code in field 140. Two dates travel:
    // 142 holds 20261229 and 127 the trial's 20270626.
    EXPECT_EQ(fields(order(1884)), (Fields{{121, "C1"},
                                           {125, "1"},
                                           {123, "A123456789"},
                                           {140, "600036"},
                                           {144, "10000"},
                                           {148, "90000"},
                                           {142, "20261229"},
                                           {251, "90000"},
                                           {242, "R001"},
                                           {1195, "T07"},
                                           {759, "C001"},
                                           {127, "20270626"},
                                           {234, "1"},
                                           {115, "1"}}));
}

struct Broker25Case {
    const char* code;
    Fields tail;  // from field 142 of the product on
};

class Broker25OrderTest : public InitialTradeOrderTest,
                          public ::testing::WithParamInterface<Broker25Case> {};

TEST_P(Broker25OrderTest, SendsTheProductAndItsPurposeCode) {
    host.backend.on(1812, hostsim::Answer::Ok(lenderRows({"P1,180,产品甲"})));
    fillForm(25, GetParam().code);
    host.gui.answer(IDOK);
    click(kOrder);
    ASSERT_EQ(requests(1800).size(), 1u);
    Fields all = fields(order());
    EXPECT_EQ(std::get<1>(all[3]), "600036");
    // The security code is in field 140 here, since field 391 carries the product code.
    EXPECT_EQ(std::get<0>(all[3]), 140);
    // The first seven fields are left out of the comparison. Checking starts at the eighth, the
    // 142 that holds the trial's date.
    EXPECT_EQ(Fields(all.begin() + 7, all.end()), GetParam().tail);
}

// Without a name generator the cases are numbered 0 to 2. The purpose text ends in the product
// code, as in 畅行融P1, and QHJ_CSSQ sends neither it nor field 1227. JFR_CSSQ sends field 113 twice,
// first 1 and then 2, so the repeat must be kept.
INSTANTIATE_TEST_SUITE_P(
    Variants, Broker25OrderTest,
    ::testing::Values(
        Broker25Case{"GPZYHG_CSSQ",
                     {{142, "20270626"},
                      {391, "P1"},
                      {113, "0"},
                      {251, "畅行融P1"},
                      {1227, "04"},
                      {242, ""},
                      {234, "1"},
                      {115, "1"}}},
        Broker25Case{
            "QHJ_CSSQ",
            {{142, "20270626"}, {391, "P1"}, {113, "1"}, {242, ""}, {234, "1"}, {115, "1"}}},
        Broker25Case{"JFR_CSSQ",
                     {{142, "20270626"},
                      {391, "P1"},
                      {113, "1"},
                      {113, "2"},
                      {251, "锦帆融P1"},
                      {1227, "04"},
                      {242, ""},
                      {234, "1"},
                      {115, "1"}}}));

TEST_F(InitialTradeOrderTest, Broker122SendsTheTermTheExtraTextAndThePurposeCode) {
    fillForm(122, "GPZYHG_CSSQ", nullptr);
    // Choosing the second party also moves the paired term, so 365天 and the extra text X2 reach
    // the order without touching the term combo.
    choose(kLender, 1);
    choose(kPurposeListOther, 7);  // "个人消费"
    host.gui.answer(IDOK);
    click(kOrder);
    const auto& boxes = host.gui.boxes();
    EXPECT_EQ(
        boxes[boxes.size() - 2].text,
        "股东代码:沪A A123456789\r\n融出方名称:乙方\r\n证券名称:招商银行\r\n质押数量:10000股\r\n"
        "初始交易金额:90000元\r\n您确定吗?");
    const Fields all = fields(order());
    // Field 251 occurs twice, first as the empty purpose text and then as the code 08 for entry 7
    // of the list. Looking the field up by number alone would not tell the two apart, so the whole
    // sequence is compared.
    EXPECT_EQ(Fields(all.begin() + 7, all.end()), (Fields{{251, ""},
                                                          {242, "R002"},
                                                          {142, "365天"},
                                                          {1227, "X2"},
                                                          {251, "08"},
                                                          {234, "1"},
                                                          {115, "1"}}));
}

TEST_F(InitialTradeOrderTest, Broker76SendsThePurposeTextOrTheFinancingPurposeList) {
    // With GPZYHG_RZSG broker 76 asks for its lending parties with 1824, which SetUp does not
    // answer.
    host.backend.on(1824, hostsim::Answer::Ok(lenderRows({"R001,180,甲方"})));
    fillForm(76, "GPZYHG_RZSG");
    // Entry 1 of the term list gives the date 20270628 that is checked in field 142.
    choose(kTermList, 1);
    host.gui.answer(IDOK);
    click(kOrder);
    EXPECT_EQ(order().field(251)->value, "个人经营");
    EXPECT_EQ(order().field(142)->value, "20270628");
}

}  // namespace
