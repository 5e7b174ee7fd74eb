// The new-share subscription windows: "HMT_XGSG" (the quotas and funds, the lookup of a code,
// the order that waits for it) and "KFY_XGSG" (the issue list, the code's price and account,
// the funds query and the order).
#include <gtest/gtest.h>

#include "financing_fixture.h"
#include "support/feature/broker_config.h"

namespace {

using hostsim::Answer;
using qvtest::Fields;

// Shared base of both windows' tests. It knows one code and one default account for each market,
// so a request's fields 125 and 123 show whether the market of the typed code was followed: 730001
// goes with 1 and A123456789, 002999 with 0 and 0012345678.
class NewSharesTest : public qvtest::FinancingTest {
protected:
    void SetUp() override {
        FinancingTest::SetUp();
        knowSecurity("730001", 1);
        knowSecurity("002999", 0);
        qvtest::SetDefaultHolder(0, "0012345678");
        qvtest::SetDefaultHolder(1, "A123456789");
    }
    // The reply is queued before the click because the click itself opens the box and waits for
    // it. When the order is refused, the box that takes the reply is the refusal instead of the
    // confirmation.
    void order(int button) {
        host.gui.answer(button);
        click(3070);
    }
};

// --- subscription from the special funds ---

constexpr int kCode = 3029, kName = 3134, kPrice = 3135, kSubscribable = 3136, kQuantity = 3030,
              kShanghaiQuota = 3144, kShenzhenQuota = 3140, kSpecialFunds = 3141, kOwnFunds = 3142,
              kSharesFunds = 3143, kNotice = 3219, kSpecialFundsLabel = 12033;

// Function 1886 serves two purposes in this window: tag 800 asks the quotas, and tag 1886 looks a
// code up. The answers are members that the tests may replace while the window is open.
class SpecialFundsTest : public NewSharesTest {
protected:
    void SetUp() override {
        NewSharesTest::SetUp();
        // The handler captures the fixture and reads the members at each request, so assigning to
        // lookup in the middle of a test changes the next answer without registering it again.
        host.backend.on(1886, [this](const hostsim::JobRecord& job) {
            return job.tag == 800 ? quota : lookup;
        });
        answer(1884, {});
    }
    // Leaves out the quota requests, which share the function number and would otherwise spoil the
    // counts.
    std::vector<const hostsim::JobRecord*> lookups() const {
        std::vector<const hostsim::JobRecord*> tagged;
        for (const hostsim::JobRecord* job : requests(1886))
            if (job->tag == 1886) tagged.push_back(job);
        return tagged;
    }

    // The values are separated by the character 1, and the leading blank must not reach the form.
    // Only three of the five values are filled. The first belongs to Shenzhen and the second to
    // Shanghai, and the special funds come third. The literal is split so that the digits are not
    // read as part of the hex escape.
    Answer quota = Answer::Ok({{{1227,
                                 " 100\x01"
                                 "200\x01"
                                 "300\x01"}}});
    Answer lookup = Answer::Ok({{{141, "新股甲"}, {211, "5000"}, {949, "10.50"}, {125, "1"}}});
};

TEST_F(SpecialFundsTest, OpeningAsksTheQuotasAndShowsTheirFiveValuesInRed) {
    open("HMT_XGSG");
    ASSERT_EQ(requests(1886).size(), 1u);
    EXPECT_EQ(request(1886).tag, 800u);
    EXPECT_EQ(fields(request(1886)),
              (Fields{{121, "C1"}, {140, ""}, {115, "5"}, {125, "0"}, {123, "0012345678"}}));
    // Field 125 is an integer in this request, but text in the order.
    EXPECT_TRUE(request(1886).fields[3].isInt);
    EXPECT_EQ(text(kShenzhenQuota), "100");
    EXPECT_EQ(text(kShanghaiQuota), "200");
    EXPECT_EQ(text(kSpecialFunds), "300");
    EXPECT_EQ(text(kOwnFunds), "");
    EXPECT_EQ(text(kSharesFunds), "");
    // 255 is pure red as a COLORREF, whose lowest byte is red. The notice is coloured too,
    // although it stays hidden for this broker.
    for (int id : {kShanghaiQuota, kShenzhenQuota, kSpecialFunds, kOwnFunds, kSharesFunds, kNotice})
        EXPECT_TRUE(hostCalled(id, {"SetTextColor", "255"})) << id;
    EXPECT_FALSE(visible(kNotice));
    EXPECT_EQ(text(kSpecialFundsLabel), "安心贷专项可用资金:");
}

TEST_F(SpecialFundsTest, TheBrokersWordTheirSpecialFundsAndBroker12ShowsTheNotice) {
    const struct {
        int broker;
        const char* label;
        bool notice;
    } cases[] = {{76, "速得宝专项可用资金:", false},
                 {25, "启航金专项可用资金:", false},
                 {12, "安心贷专项可用资金:", true}};
    for (const auto& c : cases) {
        // The broker is set before the window opens, and the window is closed after each case, so
        // that every label belongs to a fresh window.
        configure({.qsid = c.broker});
        open("HMT_XGSG");
        EXPECT_EQ(text(kSpecialFundsLabel), c.label) << c.broker;
        EXPECT_EQ(visible(kNotice), c.notice) << c.broker;
        close();
    }
}

TEST_F(SpecialFundsTest, TheSixthDigitLooksTheCodeUpAndTheOrderIsConfirmedAndAnswered) {
    open("HMT_XGSG");
    // Five digits ask nothing, and the sixth sends the lookup without a button or a timer. A
    // seventh digit, tried further down, is cut off again.
    type(kCode, "73000");
    EXPECT_TRUE(lookups().empty());
    type(kCode, "730001");
    ASSERT_EQ(lookups().size(), 1u);
    EXPECT_EQ(fields(*lookups().back()),
              (Fields{{121, "C1"}, {140, "730001"}, {115, "5"}, {125, "1"}, {123, "A123456789"}}));
    EXPECT_EQ(text(kName), "新股甲");
    EXPECT_EQ(text(kPrice), "10.50");
    EXPECT_EQ(text(kSubscribable), "5000");
    type(kCode, "7300011");
    EXPECT_EQ(text(kCode), "730001");
    type(kQuantity, "1000");
    order(IDOK);
    // After a confirmed order the last box is the success message, so the confirmation is the one
    // before it. Its flags 0x41 are MB_OKCANCEL with MB_ICONINFORMATION.
    const hostsim::GuiBox& confirmation = boxBeforeLast();
    EXPECT_EQ(confirmation.caption, "新股申购确认");
    EXPECT_EQ(confirmation.flags, 0x41u);
    EXPECT_EQ(
        confirmation.text,
        "证券代码:730001\r\n证券名称:新股甲\r\n申购价格:10.50\r\n申购数量:1000股\r\n您确定吗?");
    EXPECT_EQ(request(1884).tag, 1884u);
    EXPECT_EQ(fields(request(1884)), (Fields{{121, "C1"},
                                             {140, "730001"},
                                             {144, "1000"},
                                             {145, "10.50"},
                                             {125, "1"},
                                             {123, "A123456789"},
                                             {115, "5"}}));
    EXPECT_FALSE(request(1884).fields[4].isInt);
    EXPECT_EQ(lastBox().text, "新股申购申请成功");
    EXPECT_EQ(lastBox().caption, "提示");
    // Success empties the order's fields but keeps the quotas, so the form is ready for the next
    // code.
    for (int id : {kCode, kName, kPrice, kSubscribable, kQuantity}) EXPECT_EQ(text(id), "") << id;
    EXPECT_EQ(text(kShanghaiQuota), "200");
}

TEST_F(SpecialFundsTest, TheOrderNeedsTheCodeItsLookupAndAQuantity) {
    open("HMT_XGSG");
    order(IDOK);
    EXPECT_EQ(lastBox().text, "请输入证券代码");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(focusedId(), kCode);
    type(kCode, "730001");
    type(kQuantity, "");
    order(IDOK);
    EXPECT_EQ(lastBox().text, "请输入申购数量");
    EXPECT_EQ(focusedId(), kQuantity);
    // Before its lookup answered, the code has no price and no market: no order goes out. The
    // host takes no click while the lookup is under way, Enter in the quantity it does.
    lookup = Answer::Never();
    type(kCode, "002999");
    type(kQuantity, "1000");
    focus(kQuantity);
    pressKey(VK_RETURN);
    EXPECT_EQ(lastBox().text, "请输入证券代码");
    EXPECT_EQ(focusedId(), kCode);
    EXPECT_TRUE(requests(1884).empty());
    // The lookup of a code no longer in the edit fills nothing.
    type(kCode, "00299");
    // The answer arrives when the edit holds only 00299. It must be dropped, or the price of
    // 002999 would stand beside another code.
    host.answer(lookups().back()->id, Answer::Ok({{{141, "新股乙"}, {949, "8.20"}, {125, "0"}}}));
    EXPECT_EQ(text(kPrice), "");
    lookup = Answer::Ok({{{141, "新股乙"}, {949, "8.20"}, {125, "0"}}});
    type(kCode, "002999");
    EXPECT_EQ(text(kPrice), "8.20");
    // The quantity of 1000 typed earlier is still in the form, otherwise this order would be
    // refused as the one above was.
    order(IDOK);
    EXPECT_EQ(request(1884).field(125)->value, "0");
    EXPECT_EQ(request(1884).field(145)->value, "8.20");
}

// After the error the code is still in the edit, but there is no price or market for it, so the
// order is refused with the same words as for an empty code.
TEST_F(SpecialFundsTest, AFailedLookupIsSaidAndLeavesTheOrderRefused) {
    open("HMT_XGSG");
    lookup = Answer::Error(-1, "代码不存在");
    type(kCode, "730001");
    EXPECT_EQ(lastBox().text, "代码不存在");
    type(kQuantity, "1000");
    order(IDOK);
    EXPECT_EQ(lastBox().text, "请输入证券代码");
    EXPECT_TRUE(requests(1884).empty());
}

TEST_F(SpecialFundsTest, KeysStepToTheQuantityAndEnterThereOrders) {
    open("HMT_XGSG");
    type(kCode, "730001");
    focus(kCode);
    pressKey(VK_RETURN);
    EXPECT_EQ(focusedId(), kQuantity);
    type(kQuantity, "1000");
    focus(kQuantity);
    // Cancelling keeps the order from being sent, and no further message follows, so the
    // confirmation itself is the last box.
    host.gui.answer(IDCANCEL);
    pressKey(VK_RETURN);
    EXPECT_EQ(lastBox().caption, "新股申购确认");
    EXPECT_TRUE(requests(1884).empty());
}

TEST_F(SpecialFundsTest, RefreshAndAClientChangeAskTheQuotasAgainKeepingTheInput) {
    open("HMT_XGSG");
    type(kCode, "730001");
    // Both messages lead to the same result. The quota request now carries the typed code in field
    // 140, where the one on opening had it empty.
    for (UINT message : {0x178au, 0x1790u}) {
        SendMessageA(feature()->GetHwnd(), message, 0, 0);
        host.pump();
        EXPECT_EQ(request(1886).tag, 800u) << message;
        EXPECT_EQ(request(1886).field(140)->value, "730001") << message;
        EXPECT_EQ(text(kCode), "730001") << message;
    }
}

// --- subscription of the financing family ---

constexpr int kHolder = 3017, kIssueCode = 3029, kIssueName = 3208, kIssuePrice = 3244,
              kMaxQuantity = 3040, kAll = 3236, kIssueQuantity = 3031, kSpin = 3219, kOwn = 3237,
              kShares = 3235;

// The funds answer brings this text in field 1227, and the order returns it in field 250. It
// contains commas, so a form that split it would send back only a part.
constexpr const char* kReference = "R20261228-0001,730001,A123456789,1000,10.50";

// The form draws on two answers: the issue list of 1340 supplies the price, and 1886 supplies the
// funds, the name and the largest quantity. Field 250 means something different in each message: a
// price in the list, the own funds in the 1886 answer, and the reference in the order.
class FamilySubscriptionTest : public NewSharesTest {
protected:
    void SetUp() override {
        NewSharesTest::SetUp();
        answer(1340, {{{140, "730001"}, {141, "新股甲"}, {250, "10.50"}},
                      {{140, "002999"}, {141, "新股乙"}, {250, "8.20"}}});
        answer(
            1886,
            {{{250, "50000"}, {251, "新股甲"}, {253, "40000"}, {254, "3000"}, {1227, kReference}}});
        answer(1884, {});
    }
};

TEST_F(FamilySubscriptionTest, OpeningListsTheIssuesAndKeepsThem) {
    open("KFY_XGSG");
    EXPECT_EQ(fields(request(1340)), Fields{});
    EXPECT_EQ(request(1340).tag, 1340u);
    EXPECT_EQ(list()->handovers().at(0).mode, 18);
    EXPECT_FALSE(list()->handovers().at(0).sent);
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{0, 1}));
    // The list is kept under the client and its function number. The price and the funds query of
    // a typed code depend on this copy.
    EXPECT_TRUE(host.backend.isCached("C1", "1340"));
    EXPECT_TRUE(requests(1886).empty());
}

TEST_F(FamilySubscriptionTest, ACodeTakesItsAccountAndPriceAndAsksTheFunds) {
    open("KFY_XGSG");
    type(kIssueCode, "730001");
    EXPECT_EQ(text(kHolder), "沪A A123456789");
    EXPECT_EQ(text(kIssuePrice), "10.50");
    ASSERT_EQ(requests(1886).size(), 1u);
    EXPECT_EQ(fields(request(1886)),
              (Fields{{115, "5"}, {140, "730001"}, {123, "A123456789"}, {125, "1"}}));
    EXPECT_TRUE(request(1886).fields[3].isInt);
    EXPECT_EQ(text(kOwn), "50000");
    EXPECT_EQ(text(kIssueName), "新股甲");
    EXPECT_EQ(text(kShares), "40000");
    EXPECT_EQ(text(kMaxQuantity), "3000");
    // A code missing from the list has no price; the funds are still asked.
    knowSecurity("600000", 1);
    type(kIssueCode, "600000");
    EXPECT_EQ(text(kIssuePrice), "");
    EXPECT_EQ(requests(1886).size(), 2u);
}

TEST_F(FamilySubscriptionTest, WithoutACachedListACodeAsksNothing) {
    // With the query failed nothing is cached, so the funds are not asked for. The account is
    // still chosen, since it depends on the code's market alone.
    host.backend.on(1340, Answer::Error(-1, "查询失败"));
    open("KFY_XGSG");
    EXPECT_EQ(list()->handovers().back().mode, 1);
    type(kIssueCode, "730001");
    EXPECT_TRUE(requests(1886).empty());
    EXPECT_EQ(text(kHolder), "沪A A123456789");
    list()->choose("0");
    host.pump();
    EXPECT_EQ(text(kIssueCode), "730001");
}

TEST_F(FamilySubscriptionTest, ARowFillsTheCodeAndTheOrderCarriesTheWholeReference) {
    open("KFY_XGSG");
    list()->choose("1");
    host.pump();
    EXPECT_EQ(text(kIssueCode), "002999");
    EXPECT_EQ(text(kIssuePrice), "8.20");
    EXPECT_EQ(text(kHolder), "深A 0012345678");
    EXPECT_EQ(request(1886).field(140)->value, "002999");
    // An empty quantity is confirmed and sent.
    order(IDOK);
    const hostsim::GuiBox& confirmation = boxBeforeLast();
    EXPECT_EQ(confirmation.caption, "初始交易申请确认");
    EXPECT_EQ(confirmation.flags, 0x41u);
    EXPECT_EQ(confirmation.text,
              "交易类型:新股申购\r\n证券代码:002999 新股甲\r\n申购价格:8.20\r\n申购数量:\r\n\r\n"
              "您确定吗?");
    // The order is for 002999 although the reference names 730001 and 1000 shares. It is thus
    // passed on as received, neither parsed nor compared with the form.
    EXPECT_EQ(fields(request(1884)), (Fields{{140, "002999"},
                                             {123, "0012345678"},
                                             {125, "0"},
                                             {144, ""},
                                             {115, "5"},
                                             {250, kReference}}));
    EXPECT_EQ(lastBox().text, "新股申购申请成功");
    for (int id : {kIssueCode, kIssueName, kIssuePrice, kMaxQuantity, kOwn, kShares})
        EXPECT_EQ(text(id), "") << id;
    // The issues stay listed after the order, so another row can be chosen at once.
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{0, 1}));
}

TEST_F(FamilySubscriptionTest, TheOrderNeedsACodeAndTheAllButtonAndSpinDoNothing) {
    open("KFY_XGSG");
    order(IDOK);
    EXPECT_EQ(lastBox().text, "请输入证券代码");
    EXPECT_EQ(focusedId(), kIssueCode);
    type(kIssueCode, "730001");
    type(kIssueQuantity, "100");
    // Counted first, so that both controls can be shown to open no box and send no request,
    // besides leaving the quantity alone. In this window id 3219 is the spin, while in HMT_XGSG it
    // is the notice.
    const size_t boxes = host.gui.boxes().size(), sent = host.backend.sent().size();
    click(kAll);
    spin(kSpin, true);
    EXPECT_EQ(text(kIssueQuantity), "100");
    EXPECT_EQ(host.gui.boxes().size(), boxes);
    EXPECT_EQ(host.backend.sent().size(), sent);
}

TEST_F(FamilySubscriptionTest, TheListFillsTheRightOfTheForm) {
    open("KFY_XGSG");
    resize(1200, 500);
    const RECT own = rectOf(kOwn), list = rectOf(100);
    // The list begins 18 pixels right of the own-funds field, level with its top, and takes the
    // rest of the client area up to 1200 by 500.
    EXPECT_EQ(list.left, own.right + 18);
    EXPECT_EQ(list.top, own.top);
    EXPECT_EQ(list.right, 1200);
    EXPECT_EQ(list.bottom, 500);
}

}  // namespace
