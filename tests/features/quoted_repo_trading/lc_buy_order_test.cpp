// The buy window's order as the user places it: a product chosen and its detail in, an amount
// typed, the order button (or Enter), the checks, the confirmation, request 2002 field by field
// and its answer; broker 39's two steps and the contract document.
#include <gtest/gtest.h>

#include "host/list_messages.h"
#include "lc_buy_fixture.h"
#include "res/resource.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

using hostsim::Answer;
using hostsim::Row;
using qvtest::BrokerConfig;
using qvtest::Fields;
using qvtest::ProductListFunction;

constexpr int kOrder = 2010, kAmount = 12007, kProduct = 12015;

const std::vector<Row> kProducts = {
    {{391, "P1"}, {100, "1"}, {1227, "K1"}, {448, "V1"}, {251, "W1"}},
    {{391, "P2"}, {100, "1"}, {1227, "1,9"}, {251, "W2"}},
};
const Row kDetail = {{392, "名称"}, {133, "1000"}, {1184, "3.1"}, {1198, "1.2"},
                     {1195, "91"},  {118, "SZ1"},  {1227, "D1"},  {665, "1"}};

class LcBuyOrderTest : public qvtest::LcBuyTest {
protected:
    // The window open with the first product chosen (in the list where the combo is disabled),
    // its detail in and the amount typed; firstRow changes fields of the product's list row.
    void ready(const char* code, const BrokerConfig& config, const char* amount,
               const Row& detail = kDetail, const Row& firstRow = {}) {
        std::vector<Row> products = kProducts;
        for (const auto& [id, value] : firstRow) products[0][id] = value;
        holders({{"S0", 0}, {"H1", 1}});
        host.backend.on(ProductListFunction(code, config.qsid), Answer::Ok(products));
        host.backend.on(2010, Answer::Ok({detail}));
        host.backend.on(2002, Answer::Ok({{{146, "H001"}}}));
        openBuy(code, config);
        if (!choose(kProduct, 0)) {
            list()->choose("0,");
            host.pump();
        }
        type(kAmount, amount);
        host.clock.advance(1000);  // the user takes a moment before ordering
        host.gui.Clear();
    }
    size_t orders() const { return requests(2002).size(); }
};

TEST_F(LcBuyOrderTest, TheDefaultOrderIsConfirmedSentAndAnsweredWithItsContractNumber) {
    ready("LC_BUY", {.shanghaiHolder = "A111"}, "5000");
    click(kOrder);
    const hostsim::GuiBox& confirm = host.gui.boxes().at(0);
    EXPECT_EQ(confirm.text,
              "股东代码:A111\r\n证券代码:P1\r\n证券名称:名称\r\n委托金额:5000\r\n每手金额:1000\r\n"
              "年收益率:3.1%\r\n提前购回年收益率:1.2%\r\n\r\n您确定吗?");
    EXPECT_EQ(confirm.caption, "委托确认");
    EXPECT_EQ(confirm.flags, 0x100041u);
    ASSERT_EQ(orders(), 1u);
    EXPECT_EQ(FieldsOf(request(2002)), (Fields{{125, "1"},
                                               {123, "A111"},
                                               {115, "0"},
                                               {391, "P1"},
                                               {144, "5000"},
                                               {362, "PC.LC_BUY"}}));
    EXPECT_EQ(request(2002).tag, 2002u);
    EXPECT_EQ(lastBox().text, "买入成功,合同号为:H001");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(text(12028), "");            // the form is emptied
    EXPECT_EQ(requests(2008).size(), 2u);  // and the list asked again

    // Enter in the amount edit orders as the button does.
    choose(kProduct, 0);
    type(kAmount, "3000");
    focus(kAmount);
    pressKey(VK_RETURN);
    ASSERT_EQ(orders(), 2u);
    EXPECT_EQ(request(2002).field(144)->value, "3000");
}

struct OrderCase {
    const char* name;
    const char* code;
    BrokerConfig config;
    const char* amount;
    Row detail;
    Fields fields;
    Row listRow = {};              // over the product's list row
    std::vector<int> ticked = {};  // boxes the user clicks first
};

class LcBuyOrderFieldsTest : public LcBuyOrderTest,
                             public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LcBuyOrderFieldsTest, TheOrderCarriesTheBrokersFields) {
    const OrderCase& c = GetParam();
    Row detail = kDetail;
    for (const auto& [id, value] : c.detail) detail[id] = value;
    ready(c.code, c.config, c.amount, detail, c.listRow);
    for (int box : c.ticked) ASSERT_TRUE(click(box)) << box;
    host.gui.Clear();
    click(kOrder);
    ASSERT_EQ(orders(), 1u) << (host.gui.boxes().empty() ? "" : host.gui.boxes()[0].text);
    EXPECT_EQ(FieldsOf(request(2002)), c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Brokers, LcBuyOrderFieldsTest,
    ::testing::Values(
        // Renewal with its end date (now plus one day, the default picker date).
        OrderCase{"RenewalWithEndDate",
                  "LC_BUY",
                  {.bHaveZQ = 1, .bHaveZQZZRQ = 1},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "1"},
                   {127, "20240316"},
                   {1284, ""},
                   {362, "PC.LC_BUY"}}},
        // The minimum raises the empty amount while the form is written; the renewal the
        // detail offers stays ticked.
        OrderCase{"RenewalOfferedAboveTheMinimum",
                  "LC_BUY",
                  {.bHaveZQ = 1},
                  "5000",
                  {{419, "1000"}},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "1"},
                   {1284, ""},
                   {362, "PC.LC_BUY"}}},
        // The account chosen by the row's type; the amount in hundreds; the renewal flag of
        // the detail and the open end.
        OrderCase{"Broker52",
                  "LC_BUY",
                  {.qsid = 52},
                  "3000",
                  {{665, "1"}},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "3000"},
                   {144, "30"},
                   {665, "1"},
                   {127, "20991231"},
                   {362, "PC.LC_BUY"}}},
        OrderCase{"Broker12Account",
                  "LC_BUY",
                  {.qsid = 12, .bHaveGDDM = 1},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, "H1"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {125, "1"},
                   {123, "H1"},
                   {362, "PC.LC_BUY"}}},
        OrderCase{"Broker45Variety",
                  "LC_BUY",
                  {.qsid = 45},
                  "20",
                  {},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "20"},
                   {448, "V1"},
                   {362, "PC.LC_BUY"}}},
        OrderCase{"Shenzhen",
                  "LC_BUY_SZ",
                  {},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {362, "PC.LC_BUY_SZ"}}},
        OrderCase{"Broker47ShenzhenMarket",
                  "LC_BUY_SZ",
                  {.qsid = 47},
                  "5000",
                  {},
                  {{125, "0"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {362, "PC.LC_BUY_SZ"}}},
        // Broker 32's contracts renew as "2".
        OrderCase{"Broker32Contracts",
                  "LC_BUY_SZ",
                  {.qsid = 32},
                  "5000",
                  {{234, "1"}},
                  {{125, "1"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {665, "2"},
                   {362, "PC.LC_BUY_SZ"}}},
        OrderCase{"Broker27Term",
                  "LC_BUY",
                  {.qsid = 27, .bHaveGDDM = 1},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, "H1"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1195, "91"},
                   {362, "PC.LC_BUY"}}},
        // The term is the Shanghai order's only, as the variety is broker 45's.
        OrderCase{"Broker27Shenzhen",
                  "LC_BUY_SZ",
                  {.qsid = 27},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {362, "PC.LC_BUY_SZ"}}},
        OrderCase{"Broker45Shenzhen",
                  "LC_BUY_SZ",
                  {.qsid = 45},
                  "20",
                  {},
                  {{125, "1"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "20"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {362, "PC.LC_BUY_SZ"}}},
        // The product row's parameter, then the chosen account.
        OrderCase{"Broker51RowParameter",
                  "LC_BUY",
                  {.qsid = 51, .bHaveGDDM = 1},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, "H1"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "K1"},
                   {125, "1"},
                   {123, "H1"},
                   {362, "PC.LC_BUY"}}},
        OrderCase{"Broker140DetailParameter",
                  "LC_BUY",
                  {.qsid = 140},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "D1"},
                   {362, "PC.LC_BUY"}}},
        // Broker 1 renews without the switch, its end date with it.
        OrderCase{"Broker1Renewal",
                  "LC_BUY",
                  {.qsid = 1},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "1"},
                   {127, "20250316"},
                   {1284, ""},
                   {362, "PC.LC_BUY"}}},
        // Broker 77's end date goes even without renewal.
        OrderCase{"Broker77EndDateUnrenewed",
                  "LC_BUY",
                  {.qsid = 77, .bHaveZQ = 1, .bHaveZQZZRQ = 1},
                  "5000",
                  {{665, "0"}},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "0"},
                   {127, "20240316"},
                   {1284, ""},
                   {362, "PC.LC_BUY"}}},
        // Broker 81's Shenzhen order: the market of the product's row; the end date is the
        // text of its edit, which this form leaves hidden and empty.
        OrderCase{"Broker81Shenzhen",
                  "LC_BUY_SZ",
                  {.qsid = 81, .bHaveZQ = 1, .bHaveZQZZRQ = 1},
                  "5000",
                  {},
                  {{125, "2"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "1"},
                   {127, ""},
                   {1284, ""},
                   {1227, "SZ1"},
                   {113, "1"},
                   {362, "PC.LC_BUY_SZ"}},
                  {{125, "2"}}},
        // Broker 42's endless renewal.
        OrderCase{"Broker42Endless",
                  "LC_BUY",
                  {.qsid = 42, .bHaveZQ = 1},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "0"},
                   {127, ""},
                   {665, "1"},
                   {127, "0"},
                   {1284, ""},
                   {362, "PC.LC_BUY"}},
                  {},
                  {IDC_BUY_ENDLESS_RENEW}},
        // Broker 22's renewal at maturity: one day, or none.
        OrderCase{"Broker22OneDay",
                  "LC_BUY",
                  {.qsid = 22},
                  "5000",
                  {{665, "2"}, {1227, "R22"}},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "2"},
                   {1227, "R22"},
                   {362, "PC.LC_BUY"}}},
        OrderCase{"Broker22NoRenewal",
                  "LC_BUY",
                  {.qsid = 22},
                  "5000",
                  {{665, "0"}, {1227, "R22"}},
                  {{125, "1"},
                   {123, ""},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, ""},
                   {1227, "R22"},
                   {362, "PC.LC_BUY"}}},
        // The renewal box as an integer for brokers 92 and 78 too; 78's Shenzhen market is 0.
        OrderCase{"Broker92RenewalBox",
                  "LC_BUY_SZ",
                  {.qsid = 92},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {125, "0"},
                   {123, "S0"},
                   {665, "1"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {362, "PC.LC_BUY_SZ"}},
                  {},
                  {IDC_BUY_RENEW_BOX}},
        OrderCase{"Broker78RenewalBox",
                  "LC_BUY_SZ",
                  {.qsid = 78},
                  "5000",
                  {},
                  {{125, "0"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {665, "0"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {362, "PC.LC_BUY_SZ"}}},
        // Broker 83's contracts renew as "1", and as "0" unrenewed.
        OrderCase{"Broker83Contracts",
                  "LC_BUY_SZ",
                  {.qsid = 83},
                  "5000",
                  {},
                  {{125, "1"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {665, "1"},
                   {362, "PC.LC_BUY_SZ"}}},
        OrderCase{"Broker83Unrenewed",
                  "LC_BUY_SZ",
                  {.qsid = 83},
                  "5000",
                  {{665, "0"}},
                  {{125, "1"},
                   {123, "S0"},
                   {115, "0"},
                   {391, "P1"},
                   {144, "5000"},
                   {1227, "SZ1"},
                   {113, "1"},
                   {665, "0"},
                   {362, "PC.LC_BUY_SZ"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LcBuyOrderTest, Broker22SendsItsRenewalChoiceAndBrokers85ShenzhenTheBoxAsAnInteger) {
    ready("LC_BUY", {.qsid = 22}, "5000", {{665, "1"}, {1227, "R22"}});
    click(kOrder);
    ASSERT_EQ(orders(), 1u);
    EXPECT_EQ(request(2002).field(665)->value, "1");
    EXPECT_EQ(request(2002).field(1227)->value, "R22");

    ready("LC_BUY_SZ", {.qsid = 85}, "5000");
    click(kOrder);
    ASSERT_EQ(orders(), 2u);
    const hostsim::FieldCall* renew = request(2002).field(665);
    ASSERT_NE(renew, nullptr);
    EXPECT_TRUE(renew->isInt);
    EXPECT_EQ(renew->value, "0");
}

// The chosen account's type and code go again for the brokers that name it, and only for them.
// Brokers 75, 102, 12, 42 and 51 choose the account of the product row's type, the others the
// first.
TEST_F(LcBuyOrderTest, TheChosenAccountIsSentAgainForItsBrokers) {
    const struct {
        int broker;
        const char* holder;
        const char* market;  // null: not sent again
    } cases[] = {{75, "H1", "1"},    {102, "H1", "1"},   {12, "H1", "1"}, {85, "S0", "0"},
                 {92, "S0", "0"},    {42, "H1", "1"},    {51, "H1", "1"}, {76, "S0", "0"},
                 {0, "S0", nullptr}, {61, "S0", nullptr}};
    for (const auto& c : cases) {
        ready("LC_BUY", {.qsid = c.broker, .bHaveGDDM = 1}, "5000");
        const size_t before = orders();
        click(kOrder);
        ASSERT_EQ(orders(), before + 1) << c.broker;
        Fields expected = {{125, "1"}, {123, c.holder}, {115, "0"}, {391, "P1"}, {144, "5000"}};
        if (c.broker == 51) expected.push_back({1227, "K1"});
        if (c.market) {
            expected.push_back({125, c.market});
            expected.push_back({123, c.holder});
        }
        expected.push_back({362, "PC.LC_BUY"});
        EXPECT_EQ(FieldsOf(request(2002)), expected) << c.broker;
    }
}

TEST_F(LcBuyOrderTest, EachCheckSaysWhyAndSendsNothingAndTheNextPressTriesAgain) {
    struct {
        const char* name;
        BrokerConfig config;
        const char* amount;
        Row detail;
        const char* message;
        int focus;  // 0: not looked at
    } cases[] = {
        {"zero", {}, "0", {}, "请输入有效的委托金额", kAmount},
        {"zero for 27", {.qsid = 27}, "0", {}, "请输入有效的委托数量", kAmount},
        {"below the minimum", {}, "500", {{419, "1000"}}, "委托金额不能小于最低金额", kAmount},
        {"below for 24",
         {.qsid = 24},
         "500",
         {{419, "1000"}, {211, "500"}},
         "委托数量不能小于最小买入数量",
         kAmount},
        {"45 below its quantity", {.qsid = 45}, "5", {}, "委托数量不能小于最小买入数量", kAmount},
        {"52 not in thousands", {.qsid = 52}, "1500", {}, "买入申报金额必须是1000元的整数倍", 0},
    };
    for (const auto& c : cases) {
        Row detail = kDetail;
        for (const auto& [id, value] : c.detail) detail[id] = value;
        ready("LC_BUY", c.config, c.amount, detail);
        click(kOrder);
        ASSERT_EQ(host.gui.boxes().size(), 1u) << c.name;
        EXPECT_EQ(lastBox().text, c.message) << c.name;
        EXPECT_EQ(lastBox().caption, "提示") << c.name;
        if (c.focus) {
            EXPECT_EQ(focusedId(), c.focus) << c.name;
        }
        EXPECT_EQ(orders(), 0u) << c.name;
        click(kOrder);  // refused again: the first refusal left no order mark
        EXPECT_EQ(host.gui.boxes().size(), 2u) << c.name;
    }
    // Brokers 28 and 103 pass below the minimum.
    for (int broker : {28, 103}) {
        Row detail = kDetail;
        detail[419] = "1000";
        ready("LC_BUY", {.qsid = broker}, "500", detail);
        click(kOrder);
        EXPECT_EQ(requests(2002).size(), broker == 28 ? 1u : 2u) << broker;
    }
    // No product chosen.
    ready("LC_BUY", {}, "500");
    choose(kProduct, 2);
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请选择要操作的产品");
    EXPECT_EQ(focusedId(), kProduct);
}

TEST_F(LcBuyOrderTest, AnEndDateAYearAheadIsRefusedForBroker32) {
    // Cleared to now plus 365 days, a moment ago: not yet a whole year.
    ready("LC_BUY", {.qsid = 32}, "5000");
    click(kOrder);
    EXPECT_EQ(orders(), 1u);
    // The success cleared it again; at once it is a year.
    choose(kProduct, 0);
    type(kAmount, "5000");
    host.gui.Clear();
    click(kOrder);
    EXPECT_EQ(lastBox().text, "展期最长不超过一年(365天)");
    EXPECT_EQ(orders(), 1u);
}

TEST_F(LcBuyOrderTest, Broker12AsksAboutAnEndDateOfTodayAndCancelStops) {
    Row detail = kDetail;
    detail[1199] = "20240320";
    ready("LC_BUY", {.qsid = 12, .bHaveZQ = 1, .bHaveZQZZRQ = 1}, "5000", detail);
    SYSTEMTIME today{};
    today.wYear = 2024;
    today.wMonth = 3;
    today.wDay = 15;
    chooseDate(1131, today);
    click(3009);  // the detail leaves broker 12's renewal unticked
    host.gui.answer(IDCANCEL);
    click(kOrder);
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "请确认结束日期是否正确！");
    EXPECT_EQ(lastBox().flags, 0x41u);
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(orders(), 0u);
    click(kOrder);  // OK goes on to the confirmation and the order
    EXPECT_EQ(orders(), 1u);
}

// The host keeps clicks off a busy window; Enter in the amount still reaches the order.
TEST_F(LcBuyOrderTest, OneOrderAtATimeUntilItsAnswerEvenAJoblessOne) {
    ready("LC_BUY", {}, "5000");
    host.backend.on(2002, Answer::Never());
    click(kOrder);
    focus(kAmount);
    pressKey(VK_RETURN);
    EXPECT_EQ(orders(), 1u);
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 424242, 2002);
    host.pump();
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    click(kOrder);
    EXPECT_EQ(orders(), 2u);

    // Broker 32's contracts are not held back.
    ready("WY_BUY_SZ", {.qsid = 32}, "5000");
    host.backend.on(2002, Answer::Never());
    click(kOrder);
    focus(kAmount);
    pressKey(VK_RETURN);
    EXPECT_EQ(orders(), 4u);
}

TEST_F(LcBuyOrderTest, TheAnswerShowsTheFailureWithoutBlanksOrTheBackEndsMessage) {
    ready("LC_BUY", {}, "5000");
    host.backend.on(2002, Answer::Error(-1, "资金 不足 A"));
    click(kOrder);
    EXPECT_EQ(lastBox().text, "您的申请处理失败，原因是:资金不足A");
    EXPECT_EQ(text(12028), "名称");  // kept for correction

    host.backend.on(2002, Answer::Ok({{{146, "H9"}, {149, "委托已受理"}}}));
    click(kOrder);
    EXPECT_EQ(lastBox().text, "委托已受理");
}

TEST_F(LcBuyOrderTest, Broker39ConfirmsTheNoticeAndResendsTheSameOrder) {
    ready("LC_BUY", {.qsid = 39, .bHaveZQ = 1}, "5000");
    host.backend.on(2002, Answer::Ok({{{1223, "1"}, {149, "该产品需再次确认"}}}));
    click(kOrder);
    ASSERT_EQ(orders(), 2u);
    EXPECT_EQ(FieldsOf(*requests(2002)[0]), (Fields{{125, "1"},
                                                    {123, ""},
                                                    {115, "0"},
                                                    {391, "P1"},
                                                    {144, "5000"},
                                                    {665, "1"},
                                                    {1223, "1"},
                                                    {1284, ""},
                                                    {362, "PC.LC_BUY"}}));
    EXPECT_EQ(host.gui.boxes().at(1).text, "该产品需再次确认");
    EXPECT_EQ(host.gui.boxes().at(1).caption, "注意");
    // The resend: the saved values, step "0", no channel and no check text.
    EXPECT_EQ(FieldsOf(*requests(2002)[1]), (Fields{{125, "1"},
                                                    {123, ""},
                                                    {115, "0"},
                                                    {391, "P1"},
                                                    {144, "5000"},
                                                    {665, "1"},
                                                    {1223, "0"}}));
    // Its answer is the order's: here the notice again, which a step "0" does not resend.
    EXPECT_EQ(orders(), 2u);

    // Step 2 offers the agreement feature.
    ready("LC_BUY", {.qsid = 39, .bHaveZQ = 1, .lcBuyQytztoid = "LC_QY"}, "5000");
    host.backend.on(2002, Answer::Ok({{{1223, "2"}, {149, "请先签署协议"}}}));
    click(kOrder);
    EXPECT_EQ(lastBox().caption, "注意");
    ASSERT_FALSE(host.featureCalls().empty());
    EXPECT_EQ(host.featureCalls().back().code, "LC_QY");
    click(kOrder);  // the order is over
    EXPECT_EQ(orders(), 4u);
}

TEST_F(LcBuyOrderTest, TheContractDocumentIsAskedForAndShownAtTheAnswersSize) {
    struct {
        const char* size;
        int width, height;
    } cases[] = {{"600,400", 600, 400}, {"600,0", 480, 330}, {"", 480, 330}};
    for (const auto& c : cases) {
        // The second product's row marks a contract to read before the order.
        ready("LC_BUY_SZ", {.qsid = 32}, "5000");
        host.backend.on(322, Answer::Ok({{{149, "<html>合同</html>"}, {1227, c.size}}}));
        RECT shown{};
        host.onModal(IDD_CONTRACT_CONFIRM, [&](HWND dialog) {
            GetWindowRect(dialog, &shown);
            EndDialog(dialog, IDOK);
        });
        choose(kProduct, 1);
        click(kOrder);
        ASSERT_FALSE(requests(322).empty()) << c.size;
        EXPECT_EQ(FieldsOf(*requests(322).back()),
                  (Fields{{1227, "1,9"}, {1262, "P2"}, {362, "PC.LC_BUY_SZ"}}));
        EXPECT_EQ(shown.right - shown.left, c.width) << c.size;
        EXPECT_EQ(shown.bottom - shown.top, c.height) << c.size;
    }
    EXPECT_EQ(orders(), 3u);  // the order goes on whatever the document showed

    // A time-out and a failure are said.
    ready("LC_BUY_SZ", {.qsid = 32}, "5000");
    host.backend.on(322, Answer::Never());
    choose(kProduct, 1);
    host.gui.Clear();
    click(kOrder);
    EXPECT_EQ(host.gui.boxes().at(0).text, "通讯超时");
}

// Without a row the answer names no size: the document opens empty at the default one, from
// the order and from the list's contract column alike.
TEST_F(LcBuyOrderTest, AContractAnswerWithoutRowsShowsTheEmptyDocumentAtTheDefaultSize) {
    for (bool fromOrder : {true, false}) {
        ready("LC_BUY_SZ", {.qsid = 32}, "5000");
        host.backend.on(322, Answer::Ok());
        SIZE shown{};
        closeModalKeepingSize(IDD_CONTRACT_CONFIRM, shown);
        const size_t asked = requests(322).size();
        if (fromOrder) {
            choose(kProduct, 1);
            click(kOrder);
        } else {
            SendMessageA(feature()->GetHwnd(), UM_LISTCONTRACT, 1, 0);
        }
        ASSERT_EQ(requests(322).size(), asked + 1) << fromOrder;
        EXPECT_EQ(shown.cx, 480) << fromOrder;
        EXPECT_EQ(shown.cy, 330) << fromOrder;
    }
}

}  // namespace

namespace {

TEST_F(LcBuyOrderTest, TheAppropriatenessCheckRunsForAListedSuitabilityFunction) {
    const std::string configs =
        "<Configs><TOTAL_SDX><SDX_GN Val=\"1\"/><SDX_FID_01 Val=\"LC_BUY;5\"/>"
        "</TOTAL_SDX></Configs>";
    // Code 0 lets the order go with the check's text; code 4 stops it.
    for (const char* verdict : {"0", "4"}) {
        host.backend.on(198, Answer::Ok({{{1223, verdict}, {1217, ""}, {1284, "ctx"}}}));
        ready("LC_BUY", {.bHaveZQ = 1, .shanghaiHolder = "A111"}, "5000");
        host.currentClient()->loginProfile.LoadXml("<ROOT>" + configs + "</ROOT>");
        const size_t before = orders();
        click(kOrder);
        const hostsim::JobRecord& check = request(198);
        EXPECT_EQ(check.field(391)->value, "P1");
        EXPECT_EQ(check.field(123)->value, "A111");
        EXPECT_EQ(check.field(1217)->value, "SDX.CHECK_RISK_PRODUCTCODE,");
        EXPECT_EQ(check.field(362)->value, "PC.LC_BUY");
        const bool goes = std::string(verdict) == "0";
        ASSERT_EQ(orders(), before + (goes ? 1 : 0)) << verdict;
        if (goes) {
            EXPECT_EQ(request(2002).field(1284)->value, "ctx");
        }
    }
}

}  // namespace
