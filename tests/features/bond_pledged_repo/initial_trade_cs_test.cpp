// The Shenzhen initial trade and renewal window: its two forms, its lists and the account of a
// chosen row, and the declaration with its checks.
#include <cstdio>

#include "features/bond_pledged_repo/initial_trade/zyxyhg_ids.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_dates.h"
#include "host/list_messages.h"
#include "support/combo_lines.h"
#include "support/date_picker.h"
#include "support/feature/feature_window_test.h"
#include "support/tab_titles.h"
#include "xml/res_string_table.h"

namespace {

using namespace zyxyhg;
using Fields = std::vector<std::tuple<int, std::string>>;

// Four parts joined by "@": contract number, yearly rate as a fraction, counterparty seat and
// repurchase date. Choosing the contract row spreads them over the renewal form.
constexpr const char* kContractText = "C001@0.035@X1@20270115";

class InitialTradeCsTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // The default holders outlive a single window, so they are cleared before and after each
        // test to keep one test's accounts out of the next.
        qvtest::ClearDefaultHolders();
        // Each pair is an account and its market. There are two accounts in market 0 and one each
        // in 1 and 2, so tests can switch accounts within a market and across markets.
        qvtest::LoadSettingsHolders({{"0001", 0}, {"A001", 1}, {"0002", 2}, {"0003", 0}});
        host.currentClient()->user().SetCustomerName("李华");
        // The second row belongs to market 1 and is there to be refused. The first is the security
        // that most order tests choose.
        host.backend.on(1114, hostsim::Answer::Ok({{{140, "131990"}, {141, "R-001"}, {125, "0"}},
                                                   {{140, "600000"}, {141, "浦发"}, {125, "1"}}}));
        host.backend.on(1868, hostsim::Answer::Ok({{{140, "131991"}}}));
        // Field 130 of the contract selects the line of the side box and is sent back unchanged
        // when the renewal is declared.
        host.backend.on(1866,
                        hostsim::Answer::Ok(
                            {{{140, "131990"}, {125, "0"}, {130, "1"}, {1227, kContractText}}}));
        // Function 1124 serves both the lookup of a security and that of a trader, so this one row
        // carries the security name, the trader name and the dealer code together.
        host.backend.on(1124,
                        hostsim::Answer::Ok({{{141, "国债"}, {499, "交易员甲"}, {173, "D1"}}}));
        host.backend.on(1790, hostsim::Answer::Ok({{{1042, "D1"}}, {{1042, "D2"}}}));
        host.backend.on(1862, hostsim::Answer::Ok({{{146, "W0001"}}}));
    }
    void TearDown() override {
        qvtest::ClearDefaultHolders();
        FeatureWindowTest::TearDown();
    }
    // Opened and sized as the host sizes its windows.
    void openAs(const char* code, int broker, qvtest::BrokerConfig config = {}) {
        // The broker argument overrides any qsid in the passed configuration. Configuring has to
        // come before opening, because the form is laid out for the broker.
        config.qsid = broker;
        configure(config);
        open(code);
        // SWP_NOMOVE makes the two zeros irrelevant, so only the size changes. The layout checks
        // read positions after this resize.
        SetWindowPos(window().hwnd(), nullptr, 0, 0, 1000, 600, SWP_NOMOVE | SWP_NOZORDER);
    }
    void pick(int row) {
        // The message carries a pointer to the row number as text. SendMessage returns after the
        // window has handled it, so the local string lives long enough, and the pump then delivers
        // answers to requests the choice caused.
        const std::string text = std::to_string(row);
        SendMessage(window().hwnd(), UM_LISTSELECT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        host.pump();
    }
    int limitOf(int id) const {
        return static_cast<int>(SendMessage(item(id), EM_GETLIMITTEXT, 0, 0));
    }
    std::string day(int id) const { return qvtest::PickerDay(item(id)); }
    // "yyyymmdd" of the day that many days from today.
    static std::string ymdIn(int days) {
        // The later dash goes first, as removing position 4 would shift the other one:
        // "2027-01-15" becomes "2027-0115" and then "20270115".
        std::string day = dayIn(days);
        return day.erase(7, 1).erase(4, 1);
    }
    // "yyyy-mm-dd" of the day that many days from today.
    static std::string dayIn(int days) {
        const CTime date = AddCalendarDays(CTime::GetCurrentTime(), days);
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.GetYear(), date.GetMonth(),
                      date.GetDay());
        return text;
    }
    std::string orderField(int id) const {
        // "(none)" stands for a field that was not sent at all, which keeps it apart from one sent
        // empty. Some brokers omit a field that others send blank.
        const hostsim::FieldCall* field = request(1862).field(id);
        return field ? field->value : "(none)";
    }
    void setDate(int days) {
        const CTime date = AddCalendarDays(CTime::GetCurrentTime(), days);
        SYSTEMTIME time{};
        date.GetAsSystemTime(time);
        SendMessage(item(kDate), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
    }
    // "0x2341 (18,1)" and "0x2340 <function> sent|unsent", in order.
    std::vector<std::string> handovers() const {
        // Numbers are printed in decimal, so a list handed over before its request reads "18 1114
        // unsent" and after its answer "18 1114 sent".
        std::vector<std::string> trace;
        for (const hostsim::ListHandover& h : list()->handovers())
            trace.push_back(std::to_string(h.mode) + " " + std::to_string(h.function) +
                            (h.sent ? " sent" : " unsent"));
        return trace;
    }
};

// The renewal offers no code, quantity or amount: a chosen contract supplies the values, and rate
// and seat are shown but locked. Broker 52 reuses the seat edit for a trader code and hides the
// agreement number.
TEST_F(InitialTradeCsTest, TheRenewalFormTakesEverythingFromTheContract) {
    for (int broker : {7, 52}) {
        SCOPED_TRACE(broker);
        openAs("ZYXYHG_GH", broker);
        for (int id : {kCode, kQty, kAmount, kDate, kTrader, kRemark, kTabs, kNature})
            EXPECT_FALSE(visible(id)) << id;
        EXPECT_TRUE(visible(kContract));
        EXPECT_TRUE(visible(kContractDate));
        EXPECT_EQ(text(kContractLabel), "合约编号:");
        EXPECT_FALSE(enabled(kRate));
        EXPECT_FALSE(enabled(kSeat));
        EXPECT_EQ(visible(kAgreementNo), broker != 52);
        EXPECT_EQ(text(kSeatLabel), broker == 52 ? "对方交易员代码:\t" : "对方席位:");
        // The hidden tab strip, 20 px right of the accounts, anchors the list 3 px below the top.
        const RECT tabs = rectOf(kTabs);
        // Although invisible, the tab strip must still be positioned, since the list takes its
        // left edge from it.
        EXPECT_EQ(tabs.left, rectOf(kHolder).right + 20);
        EXPECT_EQ(rectOf(100).left, tabs.left);
        EXPECT_EQ(rectOf(100).top, 3);
        EXPECT_EQ(fields(request(1866)), (Fields{{362, "PC.ZYXYHG_GH"}}));
        pick(0);
        EXPECT_EQ(text(kContract), "C001");
        // These two brokers show the fraction as it stands in the contract. Broker 51 turns the
        // same value into 3.50.
        EXPECT_EQ(text(kRate), "0.035");
        EXPECT_EQ(text(kSeat), "X1");
        EXPECT_EQ(text(kContractDate), "20270115");
        EXPECT_EQ(SendMessage(item(kSide), CB_GETCURSEL, 0, 0), 1);
        close();
    }
}

TEST_F(InitialTradeCsTest, TheInitialTradeFormOfEveryBroker) {
    openAs("ZYXYHG_SQ", 7);
    for (int id : {kHolder, kCode, kNature, kQty, kAmount, kRate, kDate, kOrder, kTrader,
                   kTraderName, kDealer, kOwnTrader, kCpTrader, kCpDealer, kCpSubject, kInitiator})
        EXPECT_TRUE(visible(id)) << id;
    for (int id : {kSeat, kAgreementNo, kRemark, kTabs, kSide}) EXPECT_FALSE(visible(id)) << id;
    // The number after "#" is the data stored with the line. Both natures carry 0, so the stored
    // data can't tell them apart and the line's position has to.
    EXPECT_EQ(qvtest::ComboLines(item(kNature)),
              (std::vector<std::string>{"无限售流通股 #0", "首发后限售股 #0"}));
    // A001 is left out because it belongs to market 1. The stored number is the account's index
    // among all loaded accounts, so the third line carries 3, not 2.
    EXPECT_EQ(qvtest::ComboLines(item(kHolder)),
              (std::vector<std::string>{"深A 0001 #0", "深B 0002 #2", "深A 0003 #3"}));
    // The nature box takes the row of the hidden seat edit, so the two share a top edge and must
    // not be visible together.
    EXPECT_EQ(rectOf(kNature).top, rectOf(kSeat).top);
    EXPECT_EQ(day(kDate), dayIn(1));
    EXPECT_EQ(text(kDate), dayIn(1));
    EXPECT_EQ(rectOf(100).left, rectOf(kTabs).left);
    EXPECT_EQ(qvtest::TabTitles(item(kTabs)), (std::vector<std::string>{"持仓列表", "标的证券"}));
}

TEST_F(InitialTradeCsTest, TheBrokersRemarkAgreementAndGraceLimits) {
    // Broker 81 alone has the shorter remark limit here; the agreement number and grace limits are
    // the same for all six.
    const struct {
        int broker;
        int remark;
    } cases[] = {{81, 160}, {15, 900}, {42, 900}, {51, 900}, {52, 900}, {56, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker);
        openAs("ZYXYHG_SQ", c.broker);
        EXPECT_EQ(limitOf(kRemark), c.remark);
        EXPECT_TRUE(visible(kRemark));
        EXPECT_TRUE(visible(kAgreementNo));
        EXPECT_EQ(limitOf(kAgreementNo), 8);
        EXPECT_EQ(limitOf(kGrace), 4);
        EXPECT_EQ(qvtest::ComboLines(item(kDisposal)),
                  (std::vector<std::string>{"不同意 #0", "同意 #0"}));
        close();
    }
}

TEST_F(InitialTradeCsTest, Broker53sDaysGiveTheDateAndStayWithinTheirLimits) {
    openAs("ZYXYHG_SQ", 53);
    // The date picker is hidden but still in use: it is set from the number of days and supplies
    // the repurchase date of the order.
    EXPECT_FALSE(visible(kDate));
    EXPECT_EQ(qvtest::ComboLines(item(kOwnerType)),
              (std::vector<std::string>{"1(个人投资者) #1", "102(会员发起) #102",
                                        "103(机构投资者发起) #103", "104(自营交易发起) #104"}));
    // No owner type is selected in advance, so the user has to choose one.
    EXPECT_EQ(SendMessage(item(kOwnerType), CB_GETCURSEL, 0, 0), CB_ERR);
    // Out-of-range input is corrected, not refused: days are held within 1 to 365, with an empty
    // edit counting as 1, and a rate of 120 drops to 99.99. The valid 30 comes last among the days
    // because the date check after the loop depends on it.
    const struct {
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {{kDays, "0", "1"},   {kDays, "", "1"},        {kDays, "400", "365"},
                 {kDays, "30", "30"}, {kRate, "120", "99.99"}, {kRate, "3.5", "3.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.id, c.typed);
        leave(c.id);
        EXPECT_EQ(text(c.id), c.shown);
    }
    EXPECT_EQ(day(kDate), dayIn(30));
}

TEST_F(InitialTradeCsTest, Broker15sRemarkWaitsForTheTermsAndHoldsItsTemplate) {
    openAs("ZYXYHG_SQ", 15);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the remark and leaves the rest open. The name in it is the customer name from SetUp.
    EXPECT_EQ(
        text(kRemark).rfind("正回购方为 李华。\r\n利率在8%以上或折算比例高于120%的原因:XX", 0), 0u)
        << text(kRemark);
    EXPECT_FALSE(enabled(kRemark));
    EXPECT_TRUE(visible(kTermsCheck));
    EXPECT_EQ(text(kQtyUnit), "张/份");
    click(kTermsCheck);
    EXPECT_TRUE(enabled(kRemark));
    // Ticking is reversible: without the tick the remark must be locked again.
    click(kTermsCheck);
    EXPECT_FALSE(enabled(kRemark));
}

TEST_F(InitialTradeCsTest, TheAgreementNumberOf81And15TakesLettersDigitsAndBlanks) {
    for (int broker : {81, 15, 42}) {
        SCOPED_TRACE(broker);
        openAs("ZYXYHG_SQ", broker);
        // The "#" is dropped for 81 and 15, while letters, digits and the blank stay. Broker 42 is
        // the control case and keeps the text whole.
        type(kAgreementNo, "A1 b#");
        EXPECT_EQ(text(kAgreementNo), broker == 42 ? "A1 b#" : "A1 b");
        close();
    }
}

TEST_F(InitialTradeCsTest, EachListIsHandedToTheListBeforeItGoesOutAndAgainAnswered) {
    openAs("ZYXYHG_SQ", 7);
    // The first handover happens before the request leaves, the second once the answer is there.
    // Opening the window produces exactly this pair.
    EXPECT_EQ(handovers(), (std::vector<std::string>{"18 1114 unsent", "18 1114 sent"}));
    EXPECT_FALSE(host.busy());
    EXPECT_TRUE(CCachedAnswer(&host, "1114", FALSE, "ZYXYHG_SQ"));
    // The second tab, never shown, would list the underlying securities.
    SendMessage(item(kTabs), TCM_SETCURSEL, 1, 0);
    host.backend.on(1868, hostsim::Answer::Error(-1, "无数据"));
    // TCM_SETCURSEL sends no change notification, so it takes this refresh to request the list of
    // the newly selected tab.
    SendMessage(window().hwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(handovers(), (std::vector<std::string>{"18 1114 unsent", "18 1114 sent",
                                                     "18 1868 unsent", "18 1868 sent"}));
    // A failed list is reported within the list itself, without a message box, and is not cached.
    // Its handover still counts as sent.
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Failure);
    EXPECT_FALSE(CCachedAnswer(&host, "1868", FALSE, "ZYXYHG_SQ"));
    EXPECT_TRUE(host.gui.boxes().empty());
    // A row chosen on the second tab fills nothing.
    pick(0);
    EXPECT_EQ(text(kCode), "");
}

TEST_F(InitialTradeCsTest, OnlyASixCharacterCodeIsLookedUp) {
    openAs("ZYXYHG_SQ", 7);
    // Opening the window may already have used function 1124, so the test counts from here and not
    // from zero.
    const size_t asked = requests(1124).size();
    type(kCode, "13199");
    EXPECT_EQ(requests(1124).size(), asked);
    type(kCode, "131990");
    ASSERT_EQ(requests(1124).size(), asked + 1);
    // Besides the code, the lookup sends the market and the number of the account selected in the
    // form, here the first line, 0001.
    EXPECT_EQ(fields(request(1124)),
              (Fields{{125, "0"}, {123, "0001"}, {362, "PC.ZYXYHG_SQ"}, {140, "131990"}}));
    EXPECT_EQ(text(kName), "国债");
}

TEST_F(InitialTradeCsTest, ARowOfAnotherMarketIsRefusedAndTheFormCleared) {
    openAs("ZYXYHG_SQ", 7);
    // Gives the form some content, so that the refusal can be seen to clear it.
    type(kQty, "100");
    pick(1);
    EXPECT_EQ(lastBox().text, "请选择深圳债券代码!");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(text(kCode), "");
    EXPECT_EQ(text(kQty), "");
    pick(0);
    EXPECT_EQ(text(kCode), "131990");
    // The name comes from the chosen list row. Typing the same code would show the one from the
    // 1124 answer, 国债.
    EXPECT_EQ(text(kName), "R-001");
}

// An account already in the security's market is kept, even if another is the default there.
// Otherwise the form switches to that market's default holder, and with none set it leaves the
// account alone.
TEST_F(InitialTradeCsTest, AChosenSecurityTakesTheAccountOfItsMarket) {
    const struct {
        const char* what;
        int chosenLine;             // of 3017 before the row
        int market;                 // of the security, as the host knows it
        const char* defaultHolder;  // of that market; null for none
        std::string expected;
    } cases[] = {
        {"the account's own market", 0, 0, "0003", "深A 0001"},
        {"the own market on another line", 2, 0, "0001", "深A 0003"},
        {"Shenzhen B with its main holder", 0, 2, "0002", "深B 0002"},
        {"Shenzhen B without one", 2, 2, nullptr, "深A 0003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qvtest::ClearDefaultHolders();
        if (c.defaultHolder) qvtest::SetDefaultHolder(c.market, c.defaultHolder);
        // The chosen row says market 0 in every case, so a switch to Shenzhen B can come only from
        // what the host knows about the security. That is why it is set before the row is picked.
        host.currentClient()->user().KnowSecurity("131990",
                                                  {.market = static_cast<uint8_t>(c.market)});
        openAs("ZYXYHG_SQ", 7);
        // This is a position in the box, not the stored index: 0 is account 0001, 1 is 0002 and 2
        // is 0003.
        choose(kHolder, c.chosenLine);
        pick(0);
        EXPECT_EQ(text(kHolder), c.expected);
        close();
    }
}

TEST_F(InitialTradeCsTest, TheDeclarationOfTheDefaultBroker) {
    openAs("ZYXYHG_SQ", 7);
    pick(0);
    type(kQty, "1000");
    type(kAmount, "95000");
    type(kRate, "3.5");
    click(kOrder);
    // The success message is shown last, so the confirmation is the box before it.
    const hostsim::GuiBox& confirmation = host.gui.boxes().at(host.gui.boxes().size() - 2);
    const std::string tomorrow = ymdIn(1);
    EXPECT_EQ(confirmation.text,
              "证券代码: 131990 R-001\r\n委托数量: 1000\r\n委托金额: 95000\r\n购回日期: " +
                  tomorrow + "\r\n年收益率: 3.5%\r\n");
    EXPECT_EQ(confirmation.caption, "委托确认");
    // MB_OKCANCEL (0x1) combined with MB_ICONQUESTION (0x20).
    EXPECT_EQ(confirmation.flags, 0x21u);
    // The rate typed as 3.5 percent goes out as the fraction 0.0350, and the date without dashes.
    // Fields this form leaves blank are still sent, as empty strings, and the order of fields is
    // checked too.
    EXPECT_EQ(fields(request(1862)),
              (Fields{{125, "0"},       {123, "0001"}, {113, "0"},      {140, "131990"},
                      {234, "1"},       {241, ""},     {142, tomorrow}, {1217, "0"},
                      {242, ""},        {130, "0"},    {144, "1000"},   {148, "95000"},
                      {1227, "0.0350"}, {173, "D1"},   {106, ""},       {394, ""},
                      {105, ""},        {393, ""},     {244, ""},       {362, "PC.ZYXYHG_SQ"}}));
    EXPECT_EQ(lastBox().text, "委托成功,委托编号为:W0001");
    EXPECT_EQ(text(kCode), "");
}

TEST_F(InitialTradeCsTest, ARepurchaseDateOfTodayIsRefused) {
    openAs("ZYXYHG_SQ", 7);
    // The picker opens on tomorrow, which is accepted, so today is the nearest date that must be
    // refused.
    setDate(0);
    click(kOrder);
    EXPECT_EQ(lastBox().text, "购回日期必须晚于当前日期");
    EXPECT_TRUE(requests(1862).empty());
    // The renewal's hidden date is not checked.
    close();
    openAs("ZYXYHG_GH", 7);
    setDate(0);
    click(kOrder);
    EXPECT_EQ(requests(1862).size(), 1u);
}

TEST_F(InitialTradeCsTest, Broker51RenewsWithTheContractsText) {
    openAs("ZYXYHG_GH", 51);
    pick(0);
    // The contract's 0.035 is shown as a percentage with two decimals and converted back to 0.0350
    // for field 1217 when sent.
    EXPECT_EQ(text(kRate), "3.50");
    type(kAgreementNo, "AG01");
    click(kOrder);
    const hostsim::GuiBox& confirmation = host.gui.boxes().at(host.gui.boxes().size() - 2);
    EXPECT_EQ(
        confirmation.text,
        "合同编号: C001\r\n购回日期: 20270115\r\n年收益率: 3.50%\r\n约定号: AG01\r\n对方席位: X1");
    EXPECT_EQ(orderField(234), "2");
    // The contract text goes back whole in 1227, the field that carries the rate in an initial
    // trade, so the rate moves to 1217 here.
    EXPECT_EQ(orderField(1227), kContractText);
    EXPECT_EQ(orderField(1217), "0.0350");
    EXPECT_EQ(orderField(130), "1");
    EXPECT_EQ(orderField(250), "(none)");
}

TEST_F(InitialTradeCsTest, TheRemarkChecksOf52And42) {
    // Exactly 8 does not count as above 8%, so the notice about the rate appears for 8.5 but not
    // for 8. Broker 42 has no such notice, even at 9.
    const struct {
        int broker;
        const char* rate;
        std::vector<std::string> boxes;
    } cases[] = {
        {52, "8.5", {"回购利率在8%以上的，应当在交易申报中备注原因", "请输入备注信息"}},
        {52, "8", {"请输入备注信息"}},
        {42, "9", {"请输入备注信息"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.broker) + " " + c.rate);
        openAs("ZYXYHG_SQ", c.broker);
        type(kRate, c.rate);
        // Two blanks must count as an empty remark.
        type(kRemark, "  ");
        // Boxes add up over the loop, so each case compares just those shown after this point.
        const size_t shown = boxTexts().size();
        click(kOrder);
        const std::vector<std::string> all = boxTexts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(shown), all.end()),
                  c.boxes);
        EXPECT_TRUE(requests(1862).empty());
        EXPECT_EQ(focusedId(), kRemark);
        close();
    }
}

TEST_F(InitialTradeCsTest, Broker56sRemarkRuleAndRate) {
    const struct {
        int fateLimit;
        const char* rate;
        int market;        // of the security, whose main holder becomes the order's account
        const char* stop;  // the notice's beginning; null when the order goes out
        const char* sent;
    } cases[] = {
        {0, "3.5", 0, nullptr, "0.0350"},
        {1, "8", 0, nullptr, "0.0800"},
        {1, "8.01", 0, "深圳证券交易所债券交易业务指引第4号--债券质押式协议回购风险控制，第十一条",
         ""},
        {2, "3.5", 0, "    根据《深圳证券交易所债券交易业务指引第4号——债券质押式协议回购风险控制》",
         ""},
        {2, "3.5", 1, nullptr, "0.03500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fateLimit) + " " + c.rate);
        // Gives market 1 an account to switch to, which the last case needs.
        qvtest::SetDefaultHolder(1, "A001");
        host.currentClient()->user().KnowSecurity("131990",
                                                  {.market = static_cast<uint8_t>(c.market)});
        openAs("ZYXYHG_SQ", 56, {.fatelimitbz = c.fateLimit});
        pick(0);
        type(kRate, c.rate);
        type(kGrace, "5");
        const size_t sent = requests(1862).size();
        click(kOrder);
        if (c.stop) {
            EXPECT_EQ(lastBox().text.rfind(c.stop, 0), 0u) << lastBox().text;
            EXPECT_EQ(requests(1862).size(), sent);
        } else {
            ASSERT_EQ(requests(1862).size(), sent + 1);
            EXPECT_EQ(orderField(1227), c.sent);
            EXPECT_EQ(orderField(252), "0");
            EXPECT_EQ(orderField(253), "5");
        }
        close();
    }
}

TEST_F(InitialTradeCsTest, TheGracePeriodAndTermsOf81And15) {
    openAs("ZYXYHG_SQ", 81);
    // The missing grace period stops the order before the success path. For broker 15 below it is
    // filled in first, so that the unticked terms are what stops the order.
    type(kGrace, "");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请输入违约宽限期");
    close();
    openAs("ZYXYHG_SQ", 15);
    type(kGrace, "5");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请勾选并按要求填写补充条款");
    click(kTermsCheck);
    type(kAgreementNo, " A1 ");
    click(kOrder);
    // The blanks around the agreement number are trimmed before sending, though the edit accepts
    // them.
    EXPECT_EQ(orderField(241), "A1");
    EXPECT_EQ(orderField(250).rfind("正回购方为 李华。", 0), 0u);
}

TEST_F(InitialTradeCsTest, Broker53SendsItsOwnFields) {
    host.backend.on(
        1124,
        hostsim::Answer::Ok(
            {{{1039, "T1,T2"}, {499, "甲,乙"}, {173, "D1,D2"}, {105, "S1,S2"}, {106, "发起"}}}));
    openAs("ZYXYHG_SQ", 53);
    // The answer packs several traders into comma-joined lists, and the form starts with the first
    // entry of each.
    EXPECT_EQ(text(kTrader), "T1");
    EXPECT_EQ(text(kTraderName), "甲");
    EXPECT_EQ(text(kInitiator), "");
    // The entries at one position belong together, so the second line brings T2, D2 and S2 at
    // once.
    choose(kOwnTrader, 1);
    EXPECT_EQ(text(kDealer), "D2");
    type(kRate, "3.5");
    type(kDays, "30");
    choose(kNature, 1);
    choose(kOwnerType, 2);
    choose(kDisposal, 1);
    type(kGrace, "5");
    type(kRemark, "条款");
    click(kOrder);
    // This broker gets the percentage itself, not the fraction 0.0350 that the others are sent.
    EXPECT_EQ(orderField(1227), "3.50");  // as the rate edit shows it
    EXPECT_EQ(orderField(1217), "01");
    EXPECT_EQ(orderField(1195), "30");
    // The data stored with the third line is sent, not its position 2.
    EXPECT_EQ(orderField(251), "103");
    EXPECT_EQ(orderField(252), "1");
    EXPECT_EQ(orderField(253), "5");
    EXPECT_EQ(orderField(250), "条款");
    // The numbers cross over: S2 was received in field 105 but is sent in 106, while 105 carries
    // the trader code that arrived in 1039.
    EXPECT_EQ(orderField(106), "S2");
    EXPECT_EQ(orderField(105), "T2");
    EXPECT_EQ(orderField(142), ymdIn(30));
    // A failed declaration keeps this broker's form.
    host.backend.on(1862, hostsim::Answer::Error(-1, "失败"));
    // Typed again, so the check below does not depend on what the successful order left in the
    // edit.
    type(kDays, "30");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "失败");
    EXPECT_EQ(text(kDays), "30");
}

TEST_F(InitialTradeCsTest, AFailedDeclarationClearsTheFormOfOtherBrokers) {
    host.backend.on(1862, hostsim::Answer::Error(-1, "失败"));
    openAs("ZYXYHG_SQ", 7);
    type(kQty, "100");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "失败");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    // The opposite of broker 53: here a failure empties the form just as a success does.
    EXPECT_EQ(text(kQty), "");
}

TEST_F(InitialTradeCsTest, TheConfiguredTraderCodeAndTheCounterpartyDealers) {
    openAs("ZYXYHG_SQ", 51, {.szzyjyycode = "J900"});
    EXPECT_EQ(text(kTrader), "J900");
    // The code filled in from the configuration is looked up like a typed one, without the user
    // leaving the edit.
    EXPECT_EQ(request(1124).field(191)->value, "J900");
    EXPECT_EQ(qvtest::ComboLines(item(kCpDealerCombo)),
              (std::vector<std::string>{"D1 #0", "D2 #0"}));
    // For this broker boxes filled from the 1790 answer take the place of the plain counterparty
    // edits.
    EXPECT_TRUE(visible(kCpTraderCombo));
    EXPECT_FALSE(visible(kCpTrader));
}

TEST_F(InitialTradeCsTest, EnterInTheAgreementNumberOrdersAndElsewhereMovesOn) {
    openAs("ZYXYHG_SQ", 56);
    // Grace period and remark are filled in so that no check stops the order when Enter finally
    // places it.
    type(kGrace, "5");
    type(kRemark, "备注");
    focus(kRate);
    pressKey(VK_RETURN);
    EXPECT_NE(focusedId(), kRate);
    EXPECT_TRUE(requests(1862).empty());
    focus(kAgreementNo);
    pressKey(VK_RETURN);
    EXPECT_EQ(requests(1862).size(), 1u);
}

TEST_F(InitialTradeCsTest, AUserChangeResetsTheFormButBroker52sTraderAndNotBroker56s) {
    host.backend.on(1124, hostsim::Answer::Ok({{{499, "张三"}}}));
    const struct {
        int broker;
        const char* name;
        const char* trader;
    } cases[] = {{52, "张三", "T1"}, {56, "", ""}, {7, "", "T1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker);
        openAs("ZYXYHG_SQ", c.broker);
        type(kTrader, "T1");
        leave(kTrader);
        // Makes sure leaving the edit fetched the name, since an empty name later would otherwise
        // prove nothing.
        ASSERT_EQ(text(kTraderName), "张三");
        type(kQty, "100");
        // It is the session message that makes the following refresh reset the form. A refresh
        // without it keeps what was typed.
        SendMessage(window().hwnd(), UM_SESSIONCHANGED, 0, 0);
        SendMessage(window().hwnd(), UM_FEATUREREFRESH, 0, 0);
        host.pump();
        EXPECT_EQ(text(kQty), "");
        EXPECT_EQ(text(kTraderName), c.name);
        EXPECT_EQ(text(kTrader), c.trader);
        close();
    }
}

TEST_F(InitialTradeCsTest, ARefreshAloneKeepsTheFormAndAZoomAsksForNothing) {
    openAs("ZYXYHG_SQ", 7);
    type(kQty, "100");
    const size_t lists = requests(1114).size();
    // With these arguments the refresh must cause no request, whereas zeros in both ask for the
    // list exactly once more.
    SendMessage(window().hwnd(), UM_FEATUREREFRESH, 1, 5);
    EXPECT_EQ(requests(1114).size(), lists);
    SendMessage(window().hwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(requests(1114).size(), lists + 1);
    EXPECT_EQ(text(kQty), "100");
}

}  // namespace
