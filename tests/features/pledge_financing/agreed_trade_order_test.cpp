// The agreed-repurchase trade window's trial, order and notice: the trial asked 600 ms after the
// last change and its answer filling the form, the repurchase term, the order's checks and
// request, broker 12's question and resend, and the default-disposal notice at activation.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "agreed_trade_fixture.h"
#include "core/settings.h"
#include "host/host_types.h"
#include "support/date_picker.h"
#include "support/temp_drive.h"
#include "win32sim/win32sim.h"

namespace {

using qvtest::kAccount;
using qvtest::kAmount;
using qvtest::kCode;
using qvtest::kConsent;
using qvtest::kInitial;
using qvtest::kOrder;
using qvtest::kPurpose;
using qvtest::kQuantity;
using qvtest::kRepurchase;
using Fields = std::vector<std::tuple<int, std::string>>;

constexpr int kTerm = 12030, kMaxAmount = 12036;
// A contract of the guarantee trade: its record, whose field 4 is the deal number, and its code.
constexpr const char* kRecord =
    "C1\x01"
    "600000\x01"
    "1000\x01"
    "D-01";

// An absent field and an empty one both read as "". Where presence or order matters, the tests
// compare the whole field list instead.
std::string value(const hostsim::JobRecord& job, int id) {
    return job.field(id) ? job.field(id)->value : "";
}

// Fixes the day, the accounts and the answers, so that the fields of a request can be written out
// in full. Trials and orders share request 2098 and differ in field 113: trials carry "0" or "2",
// orders "1" or "3".
class AgreedTradeOrderTest : public qvtest::AgreedTradeTest {
protected:
    void SetUp() override {
        AgreedTradeTest::SetUp();
        win32sim::SetNowLocal(2024, 3, 1);
        // H1 is the default of market 1, so the initial trade in 600000 goes out with H1. S0
        // stands in row 0, which is where the guarantee order's holder comes from.
        qvtest::LoadSettingsHolders({{"S0", 0}, {"H1", 1}});
        qvtest::SetDefaultHolder(1, "H1");
        host.backend.on(178, hostsim::Answer::Ok({{{125, "1"}, {141, "浦发银行"}}}));
        // Replaces the base fixture's empty answer, so the guarantee trade has one contract to
        // choose.
        host.backend.on(2072, hostsim::Answer::Ok({{{1227, kRecord}, {140, "600000"}}}));
        knowSecurity("600000", 1);
        answerTrials();
    }
    void answerTrials(
        hostsim::Row row = {
            {113, "0"}, {140, "600000"}, {148, "900.00"}, {154, "930.00"}, {1198, "5.0"}}) {
        // This answers whatever comes in as 2098, orders included, until another answer is
        // registered. A test that orders therefore sets the order's answer after the trial, and
        // calls this again before it fills the form anew.
        host.backend.on(2098, hostsim::Answer::Ok({row}));
    }
    std::vector<const hostsim::JobRecord*> trials() const {
        // The guarantee trial holds field 113 twice, "0" and then "2". Both values are accepted,
        // so it counts whichever of the two field() finds.
        std::vector<const hostsim::JobRecord*> found;
        for (const hostsim::JobRecord* job : requests(2098))
            if (value(*job, 113) == "0" || value(*job, 113) == "2") found.push_back(job);
        return found;
    }
    // Code and quantity typed, the trial answered, a purpose given: a form that orders.
    void fillForm() {
        type(kCode, "600000");
        type(kQuantity, "1000");
        // The amount is not typed here: the trial that goes out after 600 ms brings it, 900.00 by
        // default. Without this step an order would stop at the check for the amount.
        host.clock.advance(600);
        // The blanks are there to be trimmed: the order is expected to carry 周转 alone. A form that
        // hides this edit is left with the purpose it has.
        if (visible(kPurpose)) type(kPurpose, "  周转  ");
    }
    void activate() {
        // SendMessageA returns when the window has handled the message, and the pump then handles
        // what was posted meanwhile, so notices can be counted right after this method.
        SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
        host.pump();
    }
};

TEST_F(AgreedTradeOrderTest, OneTrialGoesOut600msAfterTheLastKeyAndItsAnswerFillsTheForm) {
    openTrade("YDGH_CSJY");
    type(kCode, "600000");
    type(kQuantity, "100");
    host.clock.advance(500);
    // The fuller answer is registered before the trial leaves; it replaces the short one from
    // SetUp.
    answerTrials({{113, "0"},
                  {140, "600000"},
                  {141, "浦发银行"},
                  {1195, "90"},
                  {148, "900.00"},
                  {1184, "0.5"},
                  {203, "8.00"},
                  {546, "150%"},
                  {949, "9.50"},
                  {154, "930.00"},
                  {1198, "5.0"},
                  {149, "周转"},
                  {142, "20240320"},
                  {251, "20240302"}});
    // Typing again restarts the wait. Counted from the first keys, the trial would be due at 600
    // ms, inside the next advance; instead nothing has gone at 1000 ms and one trial goes at 1100
    // ms.
    type(kQuantity, "1000");
    host.clock.advance(500);
    EXPECT_TRUE(trials().empty());
    host.clock.advance(100);
    // An ASSERT, because the next line indexes the vector and must not run on an empty one.
    ASSERT_EQ(trials().size(), 1u);
    const hostsim::JobRecord& trial = *trials()[0];
    EXPECT_EQ(fields(trial), (Fields{{113, "0"},
                                     {140, "600000"},
                                     {123, "H1"},
                                     {125, "1"},
                                     {142, "20240301"},
                                     {1199, "20240304"},
                                     {144, "1000"},
                                     {148, ""},
                                     {1227, ""},
                                     {121, "C1"}}));
    // The list above compares numbers and texts, so the integer type of field 125 needs a check of
    // its own.
    EXPECT_TRUE(trial.field(125)->isInt);
    EXPECT_EQ(trial.tag, 2098u);
    EXPECT_FALSE(host.busy());
    // The answer holds no term. The 18 is worked out from its dates: field 251, 2 March, becomes
    // the initial date and field 142, 20 March, the repurchase date.
    const std::pair<int, std::string> shown[] = {
        {12028, "浦发银行"}, {12034, "90"},   {kAmount, "900.00"}, {12029, "0.5"},
        {12031, "8.00"},     {12035, "9.50"}, {12033, "930.00"},   {12032, "5.0"},
        {kPurpose, "周转"},  {kTerm, "18"},
    };
    // The bound name text hides the fixture's method of that name, hence this->.
    for (const auto& [id, text] : shown) EXPECT_EQ(this->text(id), text) << id;
    EXPECT_EQ(day(kRepurchase), "2024-03-20");
    EXPECT_EQ(day(kInitial), "2024-03-02");
}

TEST_F(AgreedTradeOrderTest, TheTermIsTheDaysBetweenTheDates) {
    openTrade("YDGH_CSJY");
    chooseDate(kInitial, qvtest::Day(2024, 3, 1));
    chooseDate(kRepurchase, qvtest::Day(2024, 3, 31));
    EXPECT_EQ(text(kTerm), "30");
    // The initial date now lies 30 days after the repurchase date of 31 March, and the term turns
    // negative instead of stopping at 0.
    chooseDate(kInitial, qvtest::Day(2024, 4, 30));
    EXPECT_EQ(text(kTerm), "-30");
}

TEST_F(AgreedTradeOrderTest, Broker12TriesWithTodayAndTakesItsAmountFromTheAnswer) {
    openTrade("YDGH_CSJY", {.qsid = 12});
    // The user cannot type the amount here, so it has to come from a trial's answer.
    EXPECT_FALSE(enabled(kAmount));
    answerTrials({{113, "0"}, {140, "600000"}, {148, "900.00"}, {251, "20240305"}});
    fillForm();
    EXPECT_EQ(text(kAmount), "900.00");
    EXPECT_EQ(text(kMaxAmount), "900.00");
    EXPECT_EQ(day(kInitial), "2024-03-05");
    // A changed quantity empties the amount; the next trial still says today.
    type(kQuantity, "2000");
    // Looked at before the clock moves: the trial due 600 ms later is answered with 900.00 again
    // and would refill the field.
    EXPECT_EQ(text(kAmount), "");
    host.clock.advance(600);
    // The window shows 5 March as its initial date by now, so 20240301 in field 142 cannot have
    // been read from that picker.
    EXPECT_EQ(value(*trials().back(), 142), "20240301");
    EXPECT_EQ(value(*trials().back(), 1199), "20240305");
}

TEST_F(AgreedTradeOrderTest, Broker40TriesWhenTheFieldsAreLeftAndKeepsItsRepurchaseDate) {
    openTrade("YDGH_CSJY", {.qsid = 40});
    type(kCode, "600000");
    type(kQuantity, "1000");
    answerTrials({{113, "0"}, {140, "600000"}, {142, "20240320"}});
    focus(kRepurchase);
    host.clock.advance(600);
    const size_t tried = trials().size();
    EXPECT_EQ(tried, 1u) << "leaving the quantity tries";
    // Had the answer's 20 March been taken, the term would be 19 days from 1 March. It stays at
    // 360.
    EXPECT_EQ(text(kTerm), "360");
    chooseDate(kRepurchase, qvtest::Day(2024, 4, 1));
    host.clock.advance(600);
    EXPECT_EQ(trials().size(), tried) << "a changed date alone asks nothing";
    // The new date is in the picker, but the term is not worked out again until the field is left.
    EXPECT_EQ(text(kTerm), "360");
    // Leaving the date for the amount tries at once, and the timer once more.
    leave(kRepurchase);
    // From 1 March to 1 April is 31 days.
    EXPECT_EQ(text(kTerm), "31");
    EXPECT_EQ(focusedId(), kAmount);
    EXPECT_EQ(trials().size(), tried + 1);
    host.clock.advance(600);
    ASSERT_EQ(trials().size(), tried + 2);
    // Both later trials were answered with 20 March as well, so the date the user chose has
    // survived two answers.
    EXPECT_EQ(day(kRepurchase), "2024-04-01") << "the answer's date does not move it";
}

TEST_F(AgreedTradeOrderTest, EnteringTheAmountTriesAtOnce) {
    openTrade("YDGH_CSJY");
    type(kCode, "600000");
    type(kQuantity, "1000");
    // The clock is not advanced in this test, so the trial counted below cannot be the timer's.
    focus(kAmount);
    host.pump();
    EXPECT_EQ(trials().size(), 1u);
}

TEST_F(AgreedTradeOrderTest, TheGuaranteeTrialSendsTheContractAndItsSecuritysMarket) {
    openTrade("YDGH_LYJY");
    // The first contract, chosen when the contracts came, is tried at once.
    ASSERT_EQ(trials().size(), 1u);
    // Fields 113 and 140 occur twice, first for the typed security, still empty, and then for the
    // contract. The order of the list is what tells them apart, so it is compared as a whole.
    EXPECT_EQ(fields(*trials()[0]), (Fields{{113, "0"},
                                            {140, ""},
                                            {113, "2"},
                                            {146, "D-01"},
                                            {125, "1"},
                                            {140, "600000"},
                                            {142, "20240301"},
                                            {1199, "20240301"},
                                            {144, ""},
                                            {148, ""},
                                            {1227, kRecord},
                                            {121, "C1"}}));

    // Brokers 3 and 12 try only once the form is complete, with the typed code where it may go.
    knowSecurity("000001", 0);
    // The answer to 178 names market 1 for whatever code is asked. The market 0 expected for
    // 000001 below therefore comes from what the host knows.
    knowSecurity("600036", 1);
    // The contract's security 600000 is of market 1. Broker 3 refuses 000001 of market 0, and for
    // 600036 of the same market adds the code alone. Broker 12 takes 000001 and sends its market
    // too.
    const struct {
        int broker;
        const char* code;
        Fields market;  // fields 125 and 140 after the contract's, or none: refused
    } cases[] = {
        {3, "000001", {}},
        {3, "600036", {{140, "600036"}}},
        {12, "000001", {{125, "0"}, {140, "000001"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.broker) + " " + c.code);
        // The first pass closes the window opened above the loop, the later passes that of the
        // case before.
        close();
        openTrade("YDGH_LYJY", {.qsid = c.broker});
        // Requests and boxes pile up over the cases, so each case counts from here, after whatever
        // opening the window caused.
        const size_t tried = trials().size(), boxes = host.gui.boxes().size();
        type(kCode, c.code);
        type(kQuantity, "1000");
        host.clock.advance(600);
        if (c.market.empty()) {
            EXPECT_EQ(trials().size(), tried);
            ASSERT_EQ(host.gui.boxes().size(), boxes + 1);
            EXPECT_EQ(lastBox().text, "标的证券必须和合约属于同一个交易类别");
            EXPECT_EQ(lastBox().caption, "提示");
            EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
            continue;
        }
        ASSERT_EQ(trials().size(), tried + 1);
        Fields sent = fields(*trials().back());
        Fields expected = {{113, "0"},    {140, c.code}, {113, "2"},
                           {146, "D-01"}, {125, "1"},    {140, "600000"}};
        expected.insert(expected.end(), c.market.begin(), c.market.end());
        // The dates and amounts that follow are not compared here. A request shorter than expected
        // would be padded with empty entries and so fail.
        sent.resize(expected.size());
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(AgreedTradeOrderTest, TheOrderChecksItsFieldsInTurn) {
    openTrade("YDGH_CSJY");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请输入标的证券代码");
    EXPECT_EQ(lastBox().caption, "提示信息");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(focusedId(), kCode);
    // Trials stay unanswered from here on; an answer would write its own amount over the ones
    // typed below.
    host.backend.on(2098, hostsim::Answer::Never());
    type(kCode, "600000");
    // Zero is refused however it is written, while 0.01 further down passes this check.
    for (const char* amount : {"", "0", "0.00"}) {
        type(kAmount, amount);
        click(kOrder);
        EXPECT_EQ(lastBox().text, "请输入初始交易金额") << amount;
        EXPECT_EQ(focusedId(), kAmount);
    }
    type(kAmount, "0.01");
    type(kPurpose, "   ");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请输入资金用途");
    EXPECT_EQ(focusedId(), kPurpose);
    EXPECT_EQ(text(kPurpose), "") << "the purpose is written back trimmed";
    type(kPurpose, "x");
    // The tick is set when the window opens, so this one click removes it.
    click(kConsent);
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请勾选“同意申报购回交易委托”后再委托");
    EXPECT_EQ(focusedId(), kConsent);
    // An order would be among the 2098 requests but not among the trials, and the two counts would
    // differ.
    EXPECT_EQ(trials().size(), requests(2098).size()) << "no order went out";
    EXPECT_FALSE(host.busy());
}

TEST_F(AgreedTradeOrderTest, TheOrderGoesOutWithItsThirteenFieldsAndItsNumberIsShown) {
    openTrade("YDGH_CSJY");
    fillForm();
    // Registered after fillForm, since the trial has to get its own answer first to fill the
    // amount.
    host.backend.on(2098, hostsim::Answer::Ok({{{113, "1"}, {146, "C9"}}}));
    click(kOrder);
    // The trial went out under the same number; field 113 of "1" in the list shows that this is
    // the order that followed it.
    const hostsim::JobRecord& order = request(2098);
    EXPECT_EQ(fields(order), (Fields{{121, "C1"},
                                     {113, "1"},
                                     {140, "600000"},
                                     {144, "1000"},
                                     {148, "900.00"},
                                     {146, ""},
                                     {125, "1"},
                                     {123, "H1"},
                                     {1217, "周转"},
                                     {142, "20240301"},
                                     {1199, "20240304"},
                                     {1227, ""},
                                     {114, ""}}));
    EXPECT_TRUE(order.field(125)->isInt);
    EXPECT_EQ(order.tag, 2098u);
    EXPECT_EQ(lastBox().text, "初始交易申请申请已提交，合约号为C9");
    EXPECT_EQ(lastBox().caption, "提示信息");
    EXPECT_EQ(text(kCode), "");
    EXPECT_EQ(focusedId(), kAccount);
    EXPECT_FALSE(host.busy());

    // The order's answer is still registered and would be given to the next trial, which then
    // brings no amount.
    answerTrials();
    fillForm();
    host.backend.on(2098, hostsim::Answer::Error(-1, "额度不足"));
    click(kOrder);
    EXPECT_EQ(lastBox().text, "额度不足");
    EXPECT_EQ(lastBox().caption, "提示信息");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_EQ(focusedId(), kAccount);
    // A failed order empties the form just as a successful one does. When broker 12's question is
    // answered with no, the form is kept.
    EXPECT_EQ(text(kCode), "");
}

TEST_F(AgreedTradeOrderTest, Broker12sQuestionResendsTheSameOrderWithFlag0OnYes) {
    openTrade("YDGH_CSJY", {.qsid = 12});
    fillForm();
    // The back end asks about the first order and takes the resend.
    host.backend.on(2098, [](const hostsim::JobRecord& job) {
        // Trials pass through this handler too and still need an amount, also for the second
        // fillForm below.
        if (value(job, 113) != "1")
            return hostsim::Answer::Ok({{{113, "0"}, {140, "600000"}, {148, "900.00"}}});
        // Field 114 tells the two orders apart: "1" on the first gets the question, the resend's
        // "0" gets the contract number.
        return value(job, 114) == "1"
                   ? hostsim::Answer::Ok({{{113, "1"}, {1223, "1"}, {251, "是否继续？"}}})
                   : hostsim::Answer::Ok({{{113, "1"}, {146, "C12"}}});
    });
    // Set before the click, because the question opens while the order is being handled.
    host.gui.answer(IDYES);
    click(kOrder);
    const std::vector<const hostsim::JobRecord*> orders = requests(2098);
    ASSERT_GE(orders.size(), 2u);
    // A trial precedes them under the same number, so the order and its resend are found by
    // counting from the end.
    const hostsim::JobRecord& first = *orders[orders.size() - 2];
    const hostsim::JobRecord& resend = *orders.back();
    EXPECT_EQ(value(first, 1217), "1.补充流动资金");
    Fields expected = fields(first);
    // Field 114 must be the last one, as the next line overwrites the last entry. With that single
    // change the first order has to equal the resend.
    ASSERT_EQ(expected.back(), (std::tuple<int, std::string>{114, "1"}));
    std::get<1>(expected.back()) = "0";
    EXPECT_EQ(fields(resend), expected);
    EXPECT_EQ(resend.tag, 2098u);
    const std::vector<hostsim::GuiBox>& boxes = host.gui.boxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2].text, "是否继续？");
    EXPECT_EQ(boxes[boxes.size() - 2].caption, "提示");
    EXPECT_EQ(boxes[boxes.size() - 2].flags, 0x129u);
    EXPECT_EQ(boxes.back().text, "初始交易申请申请已提交，合约号为C12");
    EXPECT_FALSE(host.busy());

    fillForm();
    // Counted after fillForm has sent its trial, so the one request more is the order itself, with
    // no resend after it.
    const size_t sent = requests(2098).size();
    host.gui.answer(IDNO);
    click(kOrder);
    EXPECT_EQ(requests(2098).size(), sent + 1);
    EXPECT_EQ(lastBox().text, "交易已取消！");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(text(kCode), "600000") << "the form stays as it was";
}

TEST_F(AgreedTradeOrderTest, TheGuaranteeOrderCarriesItsContractAndBroker12NoHolder) {
    for (int broker : {0, 12}) {
        SCOPED_TRACE(broker);
        openTrade("YDGH_LYJY", {.qsid = broker});
        fillForm();
        host.backend.on(2098, hostsim::Answer::Ok({{{113, "3"}, {146, "C7"}}}));
        click(kOrder);
        const hostsim::JobRecord& order = request(2098);
        // The holder is S0 although 600000 is of market 1, whose default is H1. For broker 12 the
        // field keeps its place in the list but is empty.
        EXPECT_EQ(fields(order),
                  (Fields{{121, "C1"},
                          {113, "3"},
                          {140, "600000"},
                          {144, "1000"},
                          {148, "900.00"},
                          {146, "D-01"},
                          {125, "1"},
                          // The guarantee trade's account line is the contract's row.
                          {123, broker == 12 ? "" : "S0"},
                          {1217, broker == 12 ? "1.补充流动资金" : ""},
                          {142, "20240301"},
                          {1199, "20240301"},
                          {1227, kRecord},
                          {114, ""}}));
        EXPECT_EQ(lastBox().text, "履约保障交易申请申请已提交，合约号为C7");
        close();
        // Puts the trial's answer back for the next pass, whose fillForm would otherwise get the
        // order's answer.
        answerTrials();
    }
}

TEST_F(AgreedTradeOrderTest, TheNoticeFollowsTheBrokerAtEveryActivation) {
    const struct {
        const char* code;
        int broker;
        const char* words;  // of the notice, or none
    } cases[] = {
        {"YDGH_CSJY", 3, "秋实证券"},
        {"YDGH_CSJY", 7, "由本司向"},
        {"YDGH_CSJY", 40, nullptr},
        {"YDGH_LYJY", 7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.broker));
        // Taken before the window opens, since opening already shows the first notice and
        // activate() brings the second.
        const size_t before = host.gui.boxes().size();
        openTrade(c.code, {.qsid = c.broker});
        activate();
        if (!c.words) {
            EXPECT_EQ(host.gui.boxes().size(), before);
        } else {
            ASSERT_EQ(host.gui.boxes().size(), before + 2);
            for (size_t i = before; i < before + 2; ++i) {
                EXPECT_NE(host.gui.boxes()[i].text.find(c.words), std::string::npos);
                EXPECT_EQ(host.gui.boxes()[i].caption, "信息提示");
                EXPECT_EQ(host.gui.boxes()[i].flags, static_cast<UINT>(MB_ICONINFORMATION));
            }
        }
        close();
    }
}

class Broker12NoticeTest : public AgreedTradeOrderTest {
protected:
    void SetUp() override {
        AgreedTradeOrderTest::SetUp();
        // After the stand-in's reset, which forgets the drives.
        m_drive.emplace();
        host.setDocPath("C:\\docs\\");
        // A file in the same folder that is no marker; it has to outlive the clearing of old ones.
        drive().write("docs/keep.txt", "");
    }
    // Activations of the window under the client's account; the notices they showed.
    size_t noticesOf(hostsim::SimClient& client, int activations = 1) {
        host.setCurrentClient(&client);
        const size_t before = notices();
        openTrade("YDGH_CSJY", {.qsid = 12});
        // Starts at 1 because opening the window is the first activation.
        for (int i = 1; i < activations; ++i) activate();
        close();
        return notices() - before;
    }
    size_t notices() const {
        size_t n = 0;
        // Counts by the broker's name in the text, so that other boxes do not add to the number.
        for (const hostsim::GuiBox& box : host.gui.boxes())
            if (box.text.find("南屏证券") != std::string::npos) ++n;
        return n;
    }
    // Valid once SetUp has filled m_drive; reading an empty optional is undefined.
    const qvtest::TempDrive& drive() const { return *m_drive; }

    // Optional, because a plain member would be built along with the fixture, before SetUp and the
    // reset in it.
    std::optional<qvtest::TempDrive> m_drive;
};

TEST_F(Broker12NoticeTest, ShowsOnceADayPerAccountAndClearsTheAccountsOlderMarkers) {
    hostsim::SimClient& first = *host.currentClient();
    hostsim::SimClient& second = host.addClient("12345678", "U2", "A2");
    EXPECT_EQ(noticesOf(first, 2), 1u);
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@C1@20240301.txt"));
    // The window was closed and opened anew, so it is the file that remembers the notice.
    EXPECT_EQ(noticesOf(first), 0u);
    EXPECT_EQ(noticesOf(second), 1u);
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@12345678@20240301.txt"));

    win32sim::SetNowLocal(2024, 3, 2);
    // Neither name is trade, account and date alone: the first has no date, the second has a part
    // too many.
    drive().write("docs/YDGH_CSJY@12345678@old.txt", "");
    drive().write("docs/YDGH_CSJY@12345678@x@20240229.txt", "");
    // The marker of 1 March does not count on 2 March, so the notice returns and the old marker
    // gives way to a new one.
    EXPECT_EQ(noticesOf(second), 1u);
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@12345678@20240302.txt"));
    EXPECT_FALSE(drive().exists("docs/YDGH_CSJY@12345678@20240301.txt"));
    // Only the account's own markers go; names of another shape stay.
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@C1@20240301.txt"));
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@12345678@old.txt"));
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@12345678@x@20240229.txt"));
    EXPECT_TRUE(drive().exists("docs/keep.txt"));
}

TEST_F(Broker12NoticeTest, AnAccountThatIsNoPlainNameKeepsNoMarkerAndSeesTheNoticeEveryTime) {
    // What such an account would reach as a pattern or a name: files outside the folder.
    drive().write("x@20240229.txt", "");
    // Taken as a pattern, the account a* below would match this marker of a1 and delete it.
    drive().write("docs/YDGH_CSJY@a1@20240229.txt", "");
    for (const char* account : {"..\\..\\x", "../x", "a*", "C1 2"}) {
        SCOPED_TRACE(account);
        hostsim::SimClient& odd = host.addClient(account, "U3", "A3");
        // Both activations show the notice, since no marker is left after the first.
        EXPECT_EQ(noticesOf(odd, 2), 2u);
    }
    EXPECT_TRUE(drive().exists("x@20240229.txt"));
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@a1@20240229.txt"));
    EXPECT_FALSE(drive().exists("x@20240301.txt"));
    EXPECT_FALSE(drive().exists("docs/YDGH_CSJY@C1 2@20240301.txt"));
}

TEST_F(Broker12NoticeTest, NoAccountAtAllGivesTheMarkerWithAnEmptyAccount) {
    hostsim::SimClient& none = host.addClient("", "U4", "");
    // An empty account, unlike the odd ones above, does get a marker, so the second activation is
    // silent.
    EXPECT_EQ(noticesOf(none, 2), 1u);
    EXPECT_TRUE(drive().exists("docs/YDGH_CSJY@@20240301.txt"));
}

TEST_F(Broker12NoticeTest, AMarkerThatCannotBeMadeStillLetsTheNoticeShow) {
    // No such folder is made on the drive, so the marker cannot be written and both activations
    // show the notice.
    host.setDocPath("C:\\missing\\");
    EXPECT_EQ(noticesOf(*host.currentClient(), 2), 2u);
}

}  // namespace
