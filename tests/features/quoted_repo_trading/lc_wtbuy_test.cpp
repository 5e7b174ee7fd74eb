// The entrusted and reserved purchase window end to end: the product list per code and broker,
// the product chosen in the combo or the list and its detail, the form per broker, the order's
// checks, confirmation texts and request, its answer, and the questions-and-answers text.
#include <string>
#include <vector>

#include "core/settings.h"
#include "features/quoted_repo_trading/lc_wtbuy.h"
#include "res/resource.h"
#include "support/feature/feature_window_test.h"
#include "ui/dlg_agreement_text.h"
#include "win32sim/win32sim.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;

// Row 1 is the one most tests choose. Field 391 is the product code, 126 the date shown for a
// reservation, and 127 the end date that broker 23 sends. Field 397 decides for broker 27 whether
// renewal is possible, so the two rows differ in it.
const std::vector<hostsim::Row> kProducts = {
    {{391, "131981"}, {397, "0"}, {126, "20240318"}, {127, "20240325"}},
    {{391, "131982"}, {397, "1"}, {126, "20240319"}, {127, "20240402"}},
};

// The parameters are the values that tests vary: the key that comes back in the order as field
// 1227, the flag that reports a missing permission when "1", and whether renewal is offered.
// Fields 211 and 250 differ, 520 and 300, so a test can tell which one became the maximum.
hostsim::Row Detail(const char* key = "K2", const char* flag = "0", const char* renewable = "1") {
    return {{118, key},        {1223, flag},   {665, renewable}, {392, "十四天期"},
            {301, "52000.00"}, {1195, "14"},   {1184, "2.15"},   {211, "520"},
            {250, "300"},      {1198, "1.10"}, {149, ""}};
}

// A test opens the window for a code and broker, chooses a list row to load its detail, then
// orders. Answers replaced with another call of on take effect for the requests that follow.
class LcWtbuyTest : public qvtest::FeatureWindowTest {
protected:
    // The clock is fixed because broker 79's end date defaults to the current day, which the tests
    // expect as 20240315. The three answers cover the product list, the detail and the order, so a
    // test replaces just the one it is about.
    void SetUp() override {
        FeatureWindowTest::SetUp();
        win32sim::SetNowLocal(2024, 3, 15, 10, 0);
        host.backend.on(2050, hostsim::Answer::Ok(kProducts));
        host.backend.on(2010, hostsim::Answer::Ok({Detail()}));
        host.backend.on(2002, hostsim::Answer::Ok({{{146, "H0001"}, {149, ""}}}));
    }

    // Closing first lets one test walk through several brokers. The settings are applied before
    // opening, since the form and the first list request depend on them. The result is null when
    // the opened feature is of another class.
    CDlg_LC_WTBUY* openWtbuy(const char* code, qvtest::BrokerConfig config = {}) {
        close();
        // Orders without accounts need a holder, so one is filled in unless the test brought its
        // own.
        if (!config.shenzhenHolder[0]) config.shenzhenHolder = "0012345678";
        configure(config);
        open(code);
        return dynamic_cast<CDlg_LC_WTBUY*>(feature());
    }
    // Callers pass bare Value elements; the wrapping puts them at the place in the login profile
    // where the shareholder accounts are read.
    void accounts(const std::string& values) {
        host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values>" + values +
                                                   "</Values></Gddms></ROOT>");
    }
    // Chooses the product of the list's row, as the user does.
    void chooseRow(int row) {
        // The list reports its choice as text with a comma after the row, such as "1,". The pump
        // then delivers the detail before the test reads the form.
        list()->choose(std::to_string(row) + ",");
        host.pump();
    }
    // Types the quantity and presses the order button; the confirmation takes answer.
    void order(const char* quantity, int answer = IDOK) {
        type(IDC_WTBUY_QUANTITY, quantity);
        // The reply is queued before the click because the confirmation appears, and has to be
        // answered, inside it.
        host.gui.answer(answer);
        click(IDC_WTBUY_ORDER);
    }
    std::string comboText(int id) const { return text(id); }
};

// --- the product list and the chosen product ---

TEST_F(LcWtbuyTest, TheProductListIsAskedForByCodeBrokerAndTab) {
    // The purchase code asks with value 2 and the reservation with 3; broker 27 adds a second
    // value, 7 for the purchase and 6 for the reservation.
    const struct {
        const char* code;
        int broker;
        int tab;  // -1: none chosen
        std::vector<std::string> values;
    } cases[] = {{"LC_WTBUY_SZ", 0, -1, {"2"}},
                 {"LC_YYBUY_SZ", 0, -1, {"3"}},
                 {"LC_WTBUY_SZ", 27, -1, {"2", "7"}},
                 {"LC_YYBUY_SZ", 27, 0, {"3", "6"}}};
    for (const auto& c : cases) {
        openWtbuy(c.code, {.qsid = c.broker});
        std::vector<std::string> values;
        // Field 113 can occur twice in one request, so its values are gathered in order; a lookup
        // by id would give just one of them.
        for (const auto& [id, value] : fields(request(2050)))
            if (id == 113) values.push_back(value);
        EXPECT_EQ(values, c.values) << c.code << " " << c.broker;
        EXPECT_EQ(request(2050).field(362)->value, std::string("PC.") + c.code);
    }
    // The window left open is the last case, broker 27's reservation, and its tab control holds a
    // single tab.
    EXPECT_TRUE(visible(IDC_WTBUY_KIND_TABS));
    EXPECT_EQ(SendMessageA(item(IDC_WTBUY_KIND_TABS), TCM_GETITEMCOUNT, 0, 0), 1);
}

TEST_F(LcWtbuyTest, AnEmptyListLeavesOnlyTheEmptyProductSelected) {
    host.backend.on(2050, hostsim::Answer::Ok());
    openWtbuy("LC_WTBUY_SZ");
    HWND combo = item(IDC_WTBUY_PRODUCT);
    // One entry remains, selected and marked by the item data 99999 in place of a real product.
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 0, 0), 99999);
    // An answer without rows still leaves this entry in the cache.
    EXPECT_TRUE(host.backend.isCached("C1", "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008"));
}

TEST_F(LcWtbuyTest, AChosenRowAsksForItsDetailAndFillsTheForm) {
    openWtbuy("LC_WTBUY_SZ", {.qsid = 56});
    chooseRow(1);
    // The product comes from the list row and the holder from the settings, as this test has no
    // accounts.
    EXPECT_EQ(fields(request(2010)),
              (Fields{{391, "131982"}, {123, "0012345678"}, {113, "1"}, {362, "PC.LC_WTBUY_SZ"}}));
    EXPECT_EQ(text(IDC_WTBUY_PRODUCT), "131982");
    EXPECT_EQ(text(IDC_WTBUY_NAME), "十四天期");
    EXPECT_EQ(text(IDC_WTBUY_TERM), "14");
    EXPECT_EQ(text(IDC_WTBUY_YIELD), "2.15");
    EXPECT_EQ(text(IDC_WTBUY_AVAILABLE), "52000.00");
    // Broker 56 shows field 211 as it is, though field 250 is smaller; compare broker 96 below.
    EXPECT_EQ(text(IDC_WTBUY_MAX), "520");
    EXPECT_EQ(text(IDC_WTBUY_EARLY), "1.10");
    EXPECT_EQ(SendMessageA(item(IDC_WTBUY_RENEW), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(LcWtbuyTest, ARowOfAnotherProductLeavesTheComboAndAsksForItsChoiceAgain) {
    openWtbuy("LC_WTBUY_SZ");
    chooseRow(0);
    ASSERT_EQ(requests(2010).size(), 1u);
    host.backend.on(2050, hostsim::Answer::Ok({{{391, "999999"}}}));
    // The refresh has to fetch the new list before the row is chosen, because row 0 stood for
    // 131981 until then.
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    choose(IDC_WTBUY_PRODUCT, 0);
    chooseRow(0);
    // The combo must follow the row to a product that was not in the first list.
    EXPECT_EQ(text(IDC_WTBUY_PRODUCT), "999999");
}

TEST_F(LcWtbuyTest, Broker96sMaximumIsTheSmallerOfTwo) {
    openWtbuy("LC_WTBUY_SZ", {.qsid = 96});
    // This broker gets an edit box in place of the combo, yet choosing a row still asks for the
    // detail by that row's code.
    EXPECT_TRUE(visible(IDC_WTBUY_PRODUCT_EDIT));
    EXPECT_FALSE(visible(IDC_WTBUY_PRODUCT));
    chooseRow(1);
    EXPECT_EQ(request(2010).field(391)->value, "131982");
    // The detail offers 520 and 300, and the smaller one is shown.
    EXPECT_EQ(text(IDC_WTBUY_MAX), "300");
}

TEST_F(LcWtbuyTest, RenewalFollowsTheDetailPerBroker) {
    // A renewable product enables the box for both brokers, but only the default one ticks it; for
    // broker 79 the user has to. A product that can't be renewed leaves it disabled and unticked.
    const struct {
        int broker;
        const char* renewable;
        bool enabled;
        int ticked;
    } cases[] = {{0, "1", true, BST_CHECKED},
                 {0, "0", false, BST_UNCHECKED},
                 {79, "1", true, BST_UNCHECKED},
                 {79, "0", false, BST_UNCHECKED}};
    for (const auto& c : cases) {
        host.backend.on(2010, hostsim::Answer::Ok({Detail("K", "0", c.renewable)}));
        openWtbuy("LC_WTBUY_SZ", {.qsid = c.broker});
        chooseRow(1);
        EXPECT_EQ(enabled(IDC_WTBUY_RENEW), c.enabled) << c.broker << c.renewable;
        EXPECT_EQ(SendMessageA(item(IDC_WTBUY_RENEW), BM_GETCHECK, 0, 0), c.ticked)
            << c.broker << c.renewable;
    }
    // Broker 27: the list row decides, the detail leaves it.
    openWtbuy("LC_WTBUY_SZ", {.qsid = 27});
    // The detail answer left from the last case says "0" for renewal, so the box enabled for row 1
    // can only come from field 397 of the list.
    chooseRow(0);
    EXPECT_FALSE(enabled(IDC_WTBUY_RENEW));
    chooseRow(1);
    EXPECT_TRUE(enabled(IDC_WTBUY_RENEW));
    EXPECT_EQ(SendMessageA(item(IDC_WTBUY_RENEW), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(LcWtbuyTest, AMissingPermissionPromptsAtOnceOrAtTheOrder) {
    host.backend.on(2010, hostsim::Answer::Ok({Detail("K", "1")}));
    openWtbuy("LC_WTBUY_SZ");
    // Without the setting the prompt comes up while the row is being chosen, so its reply must
    // already be waiting.
    host.gui.answer(IDOK);
    chooseRow(1);
    EXPECT_EQ(lastBox().text, "您没有开通相关权限，请先签署协议再做委托。\r\n点“确定”签署协议。");
    EXPECT_EQ(lastBox().caption, "提示");
    // The refused product is taken out of the form even though the user agreed to sign.
    EXPECT_EQ(text(IDC_WTBUY_NAME), "");
    ASSERT_FALSE(host.featureCalls().empty());
    // OK leads on to the feature where the agreement is signed.
    EXPECT_EQ(host.featureCalls().back().operation, "OpenFeature");
    EXPECT_EQ(host.featureCalls().back().code, "BJHGWQ");

    // This setting puts the question off until the order button is pressed; until then the detail
    // fills the form as usual.
    openWtbuy("LC_WTBUY_SZ", {.lcBuyTstsxxfs = 1});
    // Earlier boxes stay in the record, so the test compares counts instead of expecting none.
    const size_t boxes = host.gui.boxes().size();
    chooseRow(1);
    EXPECT_EQ(host.gui.boxes().size(), boxes);
    EXPECT_EQ(text(IDC_WTBUY_NAME), "十四天期");
    host.gui.answer(IDCANCEL);
    click(IDC_WTBUY_ORDER);
    EXPECT_EQ(lastBox().text, "您没有开通相关权限，请先签署协议再做委托。\r\n点“确定”签署协议。");
    // Cancel empties the form as well, and no order leaves.
    EXPECT_EQ(text(IDC_WTBUY_NAME), "");
    EXPECT_TRUE(requests(2002).empty());
}

// --- the form ---

TEST_F(LcWtbuyTest, TheReservationShowsItsDateRowAndItsTexts) {
    openWtbuy("LC_YYBUY_SZ");
    EXPECT_TRUE(visible(IDC_WTBUY_RESERVE));
    EXPECT_EQ(text(IDC_WTBUY_ORDER), "买入预约");
    EXPECT_EQ(text(IDC_WTBUY_YIELD_LBL), "预期年收益率");
    EXPECT_TRUE(
        hostCalled(IDC_WTBUY_NOTICE,
                   {"SetText", "“预期年收益率”仅供参考，实际以产品开始日报的约定年收益率为准。"}));
    chooseRow(1);
    // The date is field 126 of the chosen list row, not part of the detail.
    EXPECT_EQ(text(IDC_WTBUY_RESERVE), "20240319");
    openWtbuy("LC_WTBUY_SZ");
    EXPECT_FALSE(visible(IDC_WTBUY_RESERVE));
    EXPECT_EQ(text(IDC_WTBUY_ORDER), "下单");
}

TEST_F(LcWtbuyTest, Broker79ShowsTheEndDateExactlyWhileRenewalIsTicked) {
    openWtbuy("LC_WTBUY_SZ", {.qsid = 79});
    EXPECT_FALSE(visible(IDC_WTBUY_MAX));
    EXPECT_EQ(text(IDC_WTBUY_QUANTITY_LBL), "委托金额:");
    EXPECT_EQ(text(IDC_WTBUY_END_DATE_LBL), "续作截止日期:");
    EXPECT_FALSE(visible(IDC_WTBUY_END_DATE));
    // A product must be chosen first, since its detail enables the renewal box and leaves it
    // unticked here. The first click therefore ticks it and the second takes the tick away.
    chooseRow(1);
    click(IDC_WTBUY_RENEW);
    EXPECT_TRUE(visible(IDC_WTBUY_END_DATE));
    click(IDC_WTBUY_RENEW);
    EXPECT_FALSE(visible(IDC_WTBUY_END_DATE));
}

TEST_F(LcWtbuyTest, TheSpinStepsByBrokerAndStopsAtZero) {
    // Starting at 5000, one step up gives 5001, 5010, 5100 and 6000 in turn.
    const std::pair<int, int> steps[] = {{0, 1}, {18, 10}, {56, 100}, {79, 1000}};
    for (auto [broker, step] : steps) {
        openWtbuy("LC_WTBUY_SZ", {.qsid = broker});
        type(IDC_WTBUY_QUANTITY, "5000");
        spin(IDC_WTBUY_QUANTITY_SPIN, true);
        EXPECT_EQ(text(IDC_WTBUY_QUANTITY), std::to_string(5000 + step)) << broker;
    }
    // Broker 79's window is still open with its step of 1000, so stepping down from 0 would give
    // -1000 if nothing held it at zero.
    type(IDC_WTBUY_QUANTITY, "0");
    spin(IDC_WTBUY_QUANTITY_SPIN, false);
    EXPECT_EQ(text(IDC_WTBUY_QUANTITY), "0");
    type(IDC_WTBUY_QUANTITY, "12a");
    // A letter is removed and the digits before it stay.
    EXPECT_EQ(text(IDC_WTBUY_QUANTITY), "12");
}

TEST_F(LcWtbuyTest, Broker18CountsTheAmountOfTheQuantity) {
    openWtbuy("LC_WTBUY_SZ", {.qsid = 18});
    EXPECT_FALSE(visible(IDC_WTBUY_ACCOUNT));
    EXPECT_FALSE(visible(IDC_WTBUY_TERM));
    EXPECT_TRUE(visible(IDC_WTBUY_UNIT));
    EXPECT_TRUE(visible(IDC_WTBUY_AMOUNT));
    EXPECT_EQ(text(IDC_WTBUY_UNIT), "10");
    type(IDC_WTBUY_QUANTITY, "30");
    // A quantity of 30 makes 3000, so the amount is the quantity times 100; the 10 in the unit box
    // is not the factor.
    EXPECT_EQ(text(IDC_WTBUY_AMOUNT), "3000");
    const RECT quantity = rectOf(IDC_WTBUY_QUANTITY), unit = rectOf(IDC_WTBUY_UNIT),
               amount = rectOf(IDC_WTBUY_AMOUNT), max = rectOf(IDC_WTBUY_MAX);
    // Going down the form come the maximum, the unit, the quantity and the amount. The last check
    // uses the amount's bottom edge, so it may not reach into the button.
    EXPECT_LT(max.top, unit.top);
    EXPECT_LT(unit.top, quantity.top);
    EXPECT_LT(quantity.top, amount.top);
    EXPECT_LT(amount.bottom, rectOf(IDC_WTBUY_ORDER).top);
}

// --- the order ---

TEST_F(LcWtbuyTest, TheOrderOfTheDefaultBrokerTakesTheSettingsHolderWithoutAccounts) {
    openWtbuy("LC_WTBUY_SZ");
    chooseRow(1);
    order("100");
    EXPECT_EQ(lastBox().caption, "提示");
    const hostsim::JobRecord& job = request(2002);
    // Fields compare as a sequence, so their order counts too. Field 1227 returns the detail's key
    // K2, and 1284 is empty because no suitability check ran and left a context.
    EXPECT_EQ(fields(job), (Fields{{125, "0"},
                                   {123, "0012345678"},
                                   {1217, "SDX.ORDER,"},
                                   {1284, ""},
                                   {362, "PC.LC_WTBUY_SZ"},
                                   {115, "0"},
                                   {391, "131982"},
                                   {144, "100"},
                                   {1227, "K2"},
                                   {113, "1"}}));
    // The comparison above sees text alone, so it can't tell that field 125 was set as a number.
    EXPECT_TRUE(job.fields[0].isInt);
    EXPECT_EQ(job.tag, 2002u);
    const auto& boxes = host.gui.boxes();
    ASSERT_GE(boxes.size(), 2u);
    // Two boxes appear, the confirmation and then the result, which makes the confirmation the
    // last but one.
    const hostsim::GuiBox& confirmation = boxes[boxes.size() - 2];
    EXPECT_EQ(confirmation.caption, "委托确认");
    EXPECT_EQ(confirmation.flags, 0x100041u);
    EXPECT_EQ(confirmation.text,
              "股东代码:0012345678\r\n产品代码:131982\r\n产品名称:十四天期\r\n约定年收益率:2.15\r\n"
              "委托数量:100\r\n您确定吗?");
    EXPECT_EQ(lastBox().text, "买入成功,合同号为:H0001");
    // Success empties the form and asks for the product list again: one request from opening, one
    // after the order.
    EXPECT_EQ(text(IDC_WTBUY_NAME), "");
    EXPECT_EQ(requests(2050).size(), 2u);
}

TEST_F(LcWtbuyTest, WithAccountsTheChosenShenzhenAccountOrders) {
    // The Shenzhen account, with F125 "0", is put second on purpose, so that merely taking the
    // first account would fail.
    accounts("<Value F123=\"B001\" F125=\"1\"/><Value F123=\"A001\" F125=\"0\"/>");
    openWtbuy("LC_YYBUY_SZ", {.bHaveGDDM = 1});
    EXPECT_EQ(text(IDC_WTBUY_ACCOUNT), "深A A001");
    chooseRow(0);
    order("10");
    const hostsim::JobRecord& job = request(2002);
    // With accounts switched on, the account replaces the holder 0012345678 from the settings.
    EXPECT_EQ(job.field(123)->value, "A001");
    EXPECT_EQ(job.field(125)->value, "0");
    // A reservation sends 7 here, where the entrusted purchase sends 0, and its success text names
    // a serial number instead of a contract.
    EXPECT_EQ(job.field(115)->value, "7");
    EXPECT_EQ(lastBox().text, "买入预约成功,流水号为:H0001");
}

TEST_F(LcWtbuyTest, RenewalAndEndDateFieldsPerBroker) {
    struct Case {
        const char* code;
        int broker;
        int bHaveZQ;
        const char* renew;    // field 665, null: not sent
        const char* endDate;  // field 127, null: not sent
    };
    // The end dates of brokers 79 and 23 are the entrusted purchase's only.
    const Case cases[] = {
        {"LC_WTBUY_SZ", 0, 0, nullptr, nullptr},     {"LC_WTBUY_SZ", 0, 1, "1", nullptr},
        {"LC_WTBUY_SZ", 1, 0, "1", nullptr},         {"LC_WTBUY_SZ", 132, 0, "1", nullptr},
        {"LC_WTBUY_SZ", 79, 0, nullptr, "20240315"}, {"LC_WTBUY_SZ", 23, 0, nullptr, "20240402"},
        {"LC_YYBUY_SZ", 79, 0, nullptr, nullptr},    {"LC_YYBUY_SZ", 23, 0, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        openWtbuy(c.code, {.qsid = c.broker, .bHaveZQ = c.bHaveZQ});
        chooseRow(1);
        order("100");
        const hostsim::JobRecord& job = request(2002);
        // A field that was not sent gives null, which is how the absent cases are told apart; the
        // asserts below guard the reads.
        const hostsim::FieldCall* renew = job.field(665);
        const hostsim::FieldCall* end = job.field(127);
        if (c.renew) {
            ASSERT_NE(renew, nullptr) << c.broker;
            EXPECT_EQ(renew->value, c.renew) << c.broker;
        } else {
            EXPECT_EQ(renew, nullptr) << c.broker;
        }
        if (c.endDate) {
            ASSERT_NE(end, nullptr) << c.broker;
            EXPECT_EQ(end->value, c.endDate) << c.broker;
        } else {
            EXPECT_EQ(end, nullptr) << c.broker;
        }
    }
}

TEST_F(LcWtbuyTest, Broker98AsksWhetherToRenewAndSendsItsChoice) {
    openWtbuy("LC_WTBUY_SZ", {.qsid = 98, .bHaveZQ = 1});
    EXPECT_FALSE(visible(IDC_WTBUY_RENEW));
    EXPECT_TRUE(visible(IDC_WTBUY_RENEW_CHOICE));
    chooseRow(1);
    // The steps of order are written out here, because this click is to be stopped before any
    // confirmation and no reply should be queued for one.
    type(IDC_WTBUY_QUANTITY, "100");
    click(IDC_WTBUY_ORDER);
    // Nothing is chosen at first, so the user has to decide: the order stops and the focus moves
    // to the choice.
    EXPECT_EQ(lastBox().text, "请选择是否需要自动续作");
    EXPECT_EQ(focusedId(), IDC_WTBUY_RENEW_CHOICE);
    EXPECT_TRUE(requests(2002).empty());
    // Entry 2 sends "1" and entry 1 below sends "0".
    choose(IDC_WTBUY_RENEW_CHOICE, 2);
    host.gui.answer(IDOK);
    click(IDC_WTBUY_ORDER);
    EXPECT_EQ(request(2002).field(665)->value, "1");
    // The first order went through and emptied the form, so the product has to be chosen again.
    chooseRow(1);
    choose(IDC_WTBUY_RENEW_CHOICE, 1);
    order("100");
    ASSERT_EQ(requests(2002).size(), 2u);
    EXPECT_EQ(request(2002).field(665)->value, "0");
}

TEST_F(LcWtbuyTest, TheConfirmationTextPerCodeAndBroker) {
    // These three lines are common to all cases; brokers 4 and 28 put a notice before them.
    const std::string head = "股东代码:0012345678\r\n产品代码:131982\r\n产品名称:十四天期\r\n";
    const struct {
        const char* code;
        int broker;
        bool tickRenewal;
        std::string text;
    } cases[] = {
        {"LC_WTBUY_SZ", 56, false, head + "约定年收益率:2.15\r\n委托金额:100\r\n您确定吗?"},
        {"LC_WTBUY_SZ", 79, false, head + "约定年收益率:2.15\r\n委托金额:100\r\n您确定吗?"},
        {"LC_WTBUY_SZ", 79, true,
         head + "约定年收益率:2.15\r\n委托金额:100\r\n到期自动续作\r\n截止续作日期:"
                "20240315\r\n您确定吗?"},
        {"LC_WTBUY_SZ", 77, false,
         head + "约定年收益率:2.15\r\n委托数量:100\r\n到期自动续做\r\n您确定吗?"},
        {"LC_WTBUY_SZ", 23, false, head + "约定年收益率:2.15%\r\n委托数量:100\r\n您确定吗?"},
        {"LC_YYBUY_SZ", 0, false, head + "预期年收益率:2.15\r\n委托数量:100\r\n您确定吗?"},
        {"LC_YYBUY_SZ", 98, false, head + "预期年收益率:2.15\r\n委托金额:100\r\n您确定吗?"},
        {"LC_WTBUY_SZ", 4, false,
         "温馨提示:云梯宝的交易时间为交易日\r\n9:30-11:30,13:00-15:05\r\n\r\n"
         "本产品约定收益率与其他市场利率可能\r\n存在偏差\r\n\r\n" +
             head + "约定年收益率:2.15\r\n委托数量:100\r\n您确定吗?"},
        {"LC_WTBUY_SZ", 28, false,
         "尊敬的投资者，报价回购业务的约定利率可能与其他市场利率存在偏差，请注意其中的风险."
         "\r\n\r\n" +
             head + "约定年收益率:2.15\r\n委托数量:100\r\n您确定吗?"},
    };
    for (const auto& c : cases) {
        openWtbuy(c.code, {.qsid = c.broker});
        chooseRow(1);
        if (c.tickRenewal) click(IDC_WTBUY_RENEW);
        // Cancelling keeps the confirmation as the last box and sends nothing, so both can be
        // checked for each case.
        order("100", IDCANCEL);
        EXPECT_EQ(lastBox().text, c.text) << c.code << " " << c.broker;
        EXPECT_TRUE(requests(2002).empty()) << c.code << " " << c.broker;
    }
}

TEST_F(LcWtbuyTest, TheChecksStopTheOrderWithTheirMessagesAndFocus) {
    openWtbuy("LC_WTBUY_SZ", {.qsid = 23});
    // No product is chosen yet, and that is reported before the empty quantity.
    click(IDC_WTBUY_ORDER);
    EXPECT_EQ(lastBox().text, "请选择要操作的产品");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(focusedId(), IDC_WTBUY_PRODUCT);
    chooseRow(1);
    // With a product in place the next check is reached; a quantity of 0 counts as none entered.
    type(IDC_WTBUY_QUANTITY, "0");
    click(IDC_WTBUY_ORDER);
    EXPECT_EQ(lastBox().text, "请输入委托数量！");
    EXPECT_EQ(focusedId(), IDC_WTBUY_QUANTITY);
    EXPECT_TRUE(requests(2002).empty());
}

TEST_F(LcWtbuyTest, Broker96OrdersTheTypedProductCode) {
    openWtbuy("LC_WTBUY_SZ", {.qsid = 96});
    chooseRow(1);
    // The row has filled the edit with 131982. Typing over it afterwards shows that the order
    // takes the edit's text and not the chosen row's code.
    ASSERT_TRUE(type(IDC_WTBUY_PRODUCT_EDIT, "131999"));
    order("100");
    // If no order was sent, the last box is printed to tell which check stopped it.
    ASSERT_FALSE(requests(2002).empty()) << lastBox().text;
    EXPECT_EQ(request(2002).field(391)->value, "131999");
}

TEST_F(LcWtbuyTest, TheAppropriatenessCheckRunsForAListedSuitabilityFunction) {
    // The profile switches the check on and lists this window's code, which is what makes an order
    // ask function 198 first.
    const std::string configs =
        "<Configs><TOTAL_SDX><SDX_GN Val=\"1\"/><SDX_FID_01 Val=\"LC_WTBUY_SZ;5\"/>"
        "</TOTAL_SDX></Configs>";
    // Code 0 lets the order go with the check's context; code 4 stops it.
    for (const char* verdict : {"0", "4"}) {
        // The window's entry is checked too once listed: the last verdict lets it open.
        openWtbuy("LC_WTBUY_SZ");
        // Setting the verdict after the window is open matters in the second round: the profile is
        // listed by then, and the opening itself must still meet verdict 0.
        host.backend.on(198, hostsim::Answer::Ok({{{1223, verdict}, {1217, ""}, {1284, "ctx"}}}));
        host.currentClient()->loginProfile.LoadXml("<ROOT>" + configs + "</ROOT>");
        chooseRow(1);
        // The first round sends an order that stays in the record, so each round compares with its
        // own starting count.
        const size_t orders = requests(2002).size();
        order("100");
        const hostsim::JobRecord& check = request(198);
        // The check is made for the same product and holder that the order would carry.
        EXPECT_EQ(check.field(391)->value, "131982");
        EXPECT_EQ(check.field(123)->value, "0012345678");
        EXPECT_EQ(check.field(1217)->value, "SDX.CHECK_RISK_PRODUCTCODE,");
        EXPECT_EQ(check.field(362)->value, "PC.LC_WTBUY_SZ");
        const bool goes = std::string(verdict) == "0";
        ASSERT_EQ(requests(2002).size(), orders + (goes ? 1 : 0)) << verdict;
        if (goes) {
            // The context returned by the check travels on in the order; without a check this
            // field is empty.
            EXPECT_EQ(request(2002).field(1284)->value, "ctx");
        }
    }
}

TEST_F(LcWtbuyTest, AFailedOrderSaysWhyWithoutBlanks) {
    // The blanks are put between words and before the comma to show that they are removed
    // throughout, not just at the ends.
    host.backend.on(2002, hostsim::Answer::Error(-1, "额度 不足 ,请 重试"));
    openWtbuy("LC_WTBUY_SZ");
    chooseRow(1);
    order("100");
    EXPECT_EQ(lastBox().text, "您的申请处理失败，原因是:额度不足,请重试");
    EXPECT_EQ(lastBox().caption, "提示");
    // A failure keeps the form filled, unlike a success, so the user can try again.
    EXPECT_EQ(text(IDC_WTBUY_NAME), "十四天期");
}

// --- questions and answers ---

TEST_F(LcWtbuyTest, TheQuestionsLinkShowsOnlyWithItsSettingAndNotForBroker41) {
    openWtbuy("LC_WTBUY_SZ");
    EXPECT_FALSE(visible(IDC_WTBUY_FAQ));
    // The setting is present here, so the broker alone accounts for the hidden link.
    openWtbuy("LC_WTBUY_SZ", {.qsid = 41, .wtbuytsxx = "a[+]b"});
    EXPECT_FALSE(visible(IDC_WTBUY_FAQ));
    openWtbuy("LC_WTBUY_SZ", {.wtbuytsxx = "a[+]b"});
    EXPECT_TRUE(visible(IDC_WTBUY_FAQ));
    EXPECT_TRUE(hostCalled(IDC_WTBUY_FAQ, {"SetStyleFlag", "1"}));
    // The mark [+] in the setting stands for a line break in the notice: "a[+]b" becomes two
    // lines.
    EXPECT_TRUE(hostCalled(IDC_WTBUY_NOTICE, {"SetText", "a\r\nb"}));
}

TEST_F(LcWtbuyTest, TheQuestionsOpenInTheAgreementDialogFromTheDocumentFolder) {
    // The file is written to a temporary drive, so the path under C: does not touch the real disk.
    host.useTemporaryDrive();
    host.setDocPath("C:\\doc\\");
    openWtbuy("LC_WTBUY_SZ", {.wtbuytsxx = "x"});
    // The text file does not exist yet, and the click must then open no agreement dialog.
    click(IDC_WTBUY_FAQ);
    for (const win32sim::DialogRecord& dialog : win32sim::Dialogs())
        EXPECT_NE(dialog.templateId, static_cast<UINT>(IDD_AGREEMENT_TEXT));

    CreateDirectoryA("C:\\doc", nullptr);
    HANDLE file = CreateFileA("C:\\doc\\qczquestion.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::string questions = "问：什么是报价回购？\r\n答：……";
    DWORD written = 0;
    WriteFile(file, questions.data(), static_cast<DWORD>(questions.size()), &written, nullptr);
    // The file was opened without sharing, so the window could not read it until this handle is
    // closed.
    CloseHandle(file);
    CDlgAgreementText* shown = nullptr;
    CString shownText;
    // The dialog is examined while it is modal and its text is copied, since the object may be
    // gone after EndDialog.
    host.onModal(IDD_AGREEMENT_TEXT, [&](HWND dialog) {
        shown = dynamic_cast<CDlgAgreementText*>(CWnd::FromHandlePermanent(dialog));
        if (shown) {
            EXPECT_EQ(shown->m_nMode, 13);
            EXPECT_EQ(std::string(shown->m_strTitle), "晴川舟（报价回购）常见问题");
            EXPECT_EQ(std::string(shown->m_strOkText), "关闭");
            EXPECT_EQ(shown->m_rcWindow.right, 600);
            EXPECT_EQ(shown->m_rcWindow.bottom, 400);
            EXPECT_TRUE(shown->m_bCenter);
            shownText = shown->m_strText;
        }
        EndDialog(dialog, IDOK);
    });
    click(IDC_WTBUY_FAQ);
    // The pointer is only tested for null, to prove that a dialog of the right class appeared; the
    // text is compared through the copy.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::string(shownText), questions);
}

}  // namespace
