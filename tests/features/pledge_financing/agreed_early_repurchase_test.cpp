// The agreed-repurchase early repurchase and deferral window: the contracts listed and kept, the
// chosen contract's detail with the dates it derives, the detail asked again once the applied
// date rests, the zoom of the font setting, and the application with its date check, broker
// 12's question and the answer's text.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "host/host_types.h"
#include "support/date_picker.h"
#include "support/feature/feature_window_test.h"
#include "win32sim/controls.h"
#include "win32sim/win32sim.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;

// Drives the window through its controls on a back end where function 2098 serves both details and
// orders; field 113 tells them apart, 4 or 6 for a detail and 5 or 7 for an order. SetUp fixes
// today's date, the contracts and the detail. A test then opens the window, changes the applied
// date, advances the simulated clock so that the delayed detail request goes out, and sends the
// order. An answer has to be in place before the act that asks for it.
constexpr int kContract = 3017, kCode = 3020, kInitial = 1132, kRepurchase = 1131, kApplied = 3030,
              kTermDays = 12030, kAppliedRate = 12034, kOrder = 2010, kTabs = 3025;

// A contract record: field 4 the deal number, field 6 the term in days, field 9 the initial
// trade date.
std::string Record(const std::string& deal, const std::string& days = "30") {
    // Fields count from 1, and x, y and z only fill places so that the term lands in field 6 and
    // the date in field 9. The literals are split after \x01 because the digits that follow would
    // otherwise be read as part of the escape.
    return "C1\x01"
           "600000\x01"
           "1000\x01" +
           deal + "\x01x\x01" + days + "\x01y\x01z\x01" + "20240215";
}

// A missing field reads as empty, so this cannot tell the two apart; comparing the whole field
// list can.
std::string value(const hostsim::JobRecord& job, int id) {
    return job.field(id) ? job.field(id)->value : "";
}

class AgreedEarlyRepurchaseTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // The applied date starts at today, so a fixed day keeps the dates and terms expected
        // below constant.
        win32sim::SetNowLocal(2024, 3, 1);
        host.currentClient()->user().KnowSecurity("600000", {.market = 1});
        answerContracts({{{1227, Record("D-01")}, {140, "600000"}},
                         {{1227, Record("D-02", "60")}, {140, "600000"}}});
        host.backend.on(2090, hostsim::Answer::Ok({{{140, ""}}}));
        answerDetails();
    }
    void TearDown() override {
        // The font setting is a global that outlives the window, and a level left set would zoom
        // the windows of later tests.
        g_nFontSize = 0;
        FeatureWindowTest::TearDown();
    }
    // YDGH_TQGH lists its contracts with 2074 and YDGH_YQSQ with 2076; answering both lets a test
    // open either.
    void answerContracts(std::vector<hostsim::Row> rows) {
        for (int function : {2074, 2076}) host.backend.on(function, hostsim::Answer::Ok(rows));
    }
    // The agreed date in field 142, 31 March, is the one from which the window derives the initial
    // date.
    static hostsim::Answer detail() {
        return hostsim::Answer::Ok({{{113, "4"},
                                     {140, "600000"},
                                     {141, "浦发银行"},
                                     {1198, "5.0"},
                                     {154, "1050.00"},
                                     {351, "4.0"},
                                     {359, "1020.00"},
                                     {142, "20240331"}}});
    }
    void answerDetails() { host.backend.on(2098, detail()); }
    // Details answered as ever, orders with the type and the message, or with the question.
    void answerOrders(const char* type, const char* message, bool asks = false) {
        // The handler runs after this method has returned. It copies the pointers, not the texts,
        // so type and message must outlive it, as literals do. Details still need their own answer
        // here, since the window goes on asking for them through the same function.
        host.backend.on(2098, [=](const hostsim::JobRecord& job) {
            if (value(job, 113) != "5" && value(job, 113) != "7") return detail();
            if (asks) return hostsim::Answer::Ok({{{113, type}, {1223, "1"}, {251, "是否继续？"}}});
            return hostsim::Answer::Ok({{{113, type}, {149, message}}});
        });
    }
    std::vector<const hostsim::JobRecord*> orders() const {
        std::vector<const hostsim::JobRecord*> found;
        for (const hostsim::JobRecord* job : requests(2098))
            if (value(*job, 113) == "5" || value(*job, 113) == "7") found.push_back(job);
        return found;
    }
    void openWindow(const char* code, int broker = 0) {
        // The broker number is set before the window opens, since the tabs and the automatic
        // detail already depend on it at opening.
        configure({.qsid = broker});
        open(code);
    }
    std::vector<const hostsim::JobRecord*> details() const {
        std::vector<const hostsim::JobRecord*> found;
        for (const hostsim::JobRecord* job : requests(2098))
            if (value(*job, 113) == "4" || value(*job, 113) == "6") found.push_back(job);
        return found;
    }
    std::string day(int id) const { return qvtest::PickerDay(item(id)); }
};

TEST_F(AgreedEarlyRepurchaseTest, TheContractsAreListedKeptAndTheFirstOnesDetailAsked) {
    openWindow("YDGH_YQSQ");
    ASSERT_FALSE(list()->handovers().empty());
    // The first handover primes the list with the function and is marked as not sent.
    EXPECT_EQ(list()->handovers()[0].function, 2076);
    EXPECT_FALSE(list()->handovers()[0].sent);
    EXPECT_TRUE(request(2076).fields.empty());
    EXPECT_EQ(request(2076).tag, 2076u);
    EXPECT_TRUE(host.backend.isCached("C1", "_CJBHCH_2076"));
    EXPECT_EQ(text(kContract), "D-01");
    ASSERT_EQ(details().size(), 1u);
    EXPECT_EQ(fields(*details()[0]), (Fields{{113, "6"},
                                             {125, "1"},
                                             {142, "20240301"},
                                             {146, "D-01"},
                                             {1227, Record("D-01")},
                                             {121, "C1"}}));
    // The detail request carries field 125 as text, while the order carries the same field as an
    // integer.
    EXPECT_FALSE(details()[0]->field(125)->isInt);
    // The answer's agreed date less the contract's 30 days, and the days to the applied date.
    EXPECT_EQ(day(kRepurchase), "2024-03-31");
    // 31 March less 30 days is 1 March. The applied date is still today, also 1 March, so the term
    // is 0.
    EXPECT_EQ(day(kInitial), "2024-03-01");
    EXPECT_EQ(text(kTermDays), "0");
    EXPECT_EQ(text(kAppliedRate), "4.0");
    EXPECT_FALSE(enabled(kCode));
    EXPECT_FALSE(enabled(kRepurchase));

    // The second contract, chosen in the list, has 60 days; an applied date before the initial
    // trade date is a negative term.
    list()->choose("1");
    host.pump();
    EXPECT_EQ(text(kContract), "D-02");
    EXPECT_EQ(value(*details().back(), 146), "D-02");
    // 31 March 2024 less 60 days crosses 29 February and gives 31 January. 21 January lies ten
    // days before that, hence -10.
    EXPECT_EQ(day(kInitial), "2024-01-31");
    chooseDate(kApplied, qvtest::Day(2024, 1, 21));
    EXPECT_EQ(text(kTermDays), "-10");
}

TEST_F(AgreedEarlyRepurchaseTest, ARecordWithoutItsTermGivesTheAgreedDateAsInitialDate) {
    // The record ends after its fourth field. A missing term counts as 0 days, so nothing is taken
    // off the agreed date.
    answerContracts({{{1227,
                       "C1\x01"
                       "600000\x01"
                       "1000\x01"
                       "D-01"},
                      {140, "600000"}}});
    openWindow("YDGH_TQGH");
    EXPECT_EQ(value(*details().back(), 113), "4");
    EXPECT_EQ(day(kInitial), "2024-03-31");
    EXPECT_EQ(day(kRepurchase), "2024-03-31");
}

TEST_F(AgreedEarlyRepurchaseTest, Broker50HasOneHalfWidthTabAndBroker12NoAutomaticDetail) {
    openWindow("YDGH_TQGH", 50);
    EXPECT_EQ(SendMessageA(item(kTabs), TCM_GETITEMCOUNT, 0, 0), 1);
    const RECT broker50 = rectOf(kTabs);
    close();
    openWindow("YDGH_TQGH");
    EXPECT_EQ(SendMessageA(item(kTabs), TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(broker50.right - broker50.left, (rectOf(kTabs).right - rectOf(kTabs).left) / 2);
    chooseTab(kTabs, 1);
    EXPECT_EQ(request(2090).tag, 2090u);
    close();

    // Requests of the windows opened before stay recorded, so only the growth of the count tells
    // what this one asked.
    const size_t asked = details().size();
    openWindow("YDGH_TQGH", 12);
    EXPECT_EQ(details().size(), asked);
    // Its initial date is the record's own.
    choose(kContract, 0);
    EXPECT_EQ(details().size(), asked + 1);
    // This is field 9 of the record. Deriving it from the agreed date, as for the other brokers
    // tested, would give 1 March.
    EXPECT_EQ(day(kInitial), "2024-02-15");
}

TEST_F(AgreedEarlyRepurchaseTest, TheFontSettingZoomsOnlyForItsLevelsOneAndTwo) {
    for (const auto& [setting, zoomed] : {std::pair{3, false}, std::pair{2, true}}) {
        g_nFontSize = setting;
        openWindow("YDGH_TQGH");
        const RECT combo = rectOf(kContract);
        // A width of 150 pixels separates the plain combo from the zoomed one.
        EXPECT_EQ(combo.right - combo.left > 150, zoomed) << setting;
        close();
    }
}

TEST_F(AgreedEarlyRepurchaseTest, TheDetailIsAskedOnceTheAppliedDateRests) {
    openWindow("YDGH_TQGH");
    const size_t asked = details().size();
    // The changes come at 0, 100 and 200 ms, and each one starts the wait again. The check at 400
    // ms is only 200 ms after the last change, so nothing has gone out; by 700 ms a single request
    // has, with the last date. The term needs no request: 1 to 12 March is 11 days.
    for (int d : {10, 11, 12}) {
        chooseDate(kApplied, qvtest::Day(2024, 3, d));
        host.clock.advance(100);
    }
    EXPECT_EQ(text(kTermDays), "11") << "the term follows each change at once";
    host.clock.advance(100);
    EXPECT_EQ(details().size(), asked) << "less than 300 ms after the last change";
    host.clock.advance(300);
    ASSERT_EQ(details().size(), asked + 1);
    EXPECT_EQ(value(*details().back(), 142), "20240312");
    host.clock.advance(1000);
    EXPECT_EQ(details().size(), asked + 1);
}

TEST_F(AgreedEarlyRepurchaseTest, Broker12CountsEveryOtherChangeWithTheCalendarOpen) {
    openWindow("YDGH_TQGH", 12);
    // Broker 12 gets no detail on opening, so the contract is chosen by hand first.
    choose(kContract, 0);
    std::vector<bool> acted;
    for (int d : {10, 11, 12, 13}) {
        const size_t asked = details().size();
        chooseDate(kApplied, qvtest::Day(2024, 3, d));
        // 600 ms is longer than the wait for a resting date, so a change that counts has sent its
        // request before the next one is made.
        host.clock.advance(600);
        acted.push_back(details().size() > asked);
    }
    // Only neighbours are compared: the changes must act in turn, but whether the first or the
    // second one acts is left open.
    EXPECT_NE(acted[0], acted[1]);
    EXPECT_NE(acted[1], acted[2]);
    EXPECT_NE(acted[2], acted[3]);
}

TEST_F(AgreedEarlyRepurchaseTest, TheAppliedDateIsCheckedAgainstTheAgreedOne) {
    const struct {
        const char* code;
        int day;           // of March; the agreed date is the 31st
        // An early repurchase has to lie before the agreed date, so the 30th passes and the 31st
        // does not. A deferral has to lie after it, so both are refused; the next test sends one
        // for 1 April.
        const char* type;  // sent, or none
    } cases[] = {
        {"YDGH_TQGH", 31, nullptr},
        {"YDGH_TQGH", 30, "5"},
        {"YDGH_YQSQ", 31, nullptr},
        {"YDGH_YQSQ", 30, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.day));
        openWindow(c.code);
        chooseDate(kApplied, qvtest::Day(2024, 3, c.day));
        // Lets the detail request caused by the new date go out before the counts are taken, so
        // that any growth comes from the click.
        host.clock.advance(600);
        const size_t sent = requests(2098).size(), boxes = host.gui.boxes().size();
        // The order stays unanswered, so no answer can add a box or a further request to what is
        // counted.
        host.backend.on(2098, hostsim::Answer::Never());
        click(kOrder);
        if (!c.type) {
            EXPECT_EQ(requests(2098).size(), sent);
            ASSERT_EQ(host.gui.boxes().size(), boxes + 1);
            EXPECT_EQ(lastBox().text, "请输入正确的申请购回交易日。");
            EXPECT_EQ(lastBox().caption, "信息提示");
            EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        } else {
            ASSERT_EQ(requests(2098).size(), sent + 1);
            EXPECT_EQ(value(request(2098), 113), c.type);
        }
        close();
        // Replaces the answer that never comes, or the next window opened would get no detail.
        answerDetails();
    }
}

TEST_F(AgreedEarlyRepurchaseTest, TheApplicationGoesOutWithItsFieldsAndItsAnswerListsAgain) {
    const struct {
        const char* code;
        const char* type;
        SYSTEMTIME applied;
        const char* sent;
        int contracts;
        const char* done;
    } cases[] = {
        {"YDGH_TQGH", "5", qvtest::Day(2024, 3, 30), "20240330", 2074, "提前购回申请已提交"},
        {"YDGH_YQSQ", "7", qvtest::Day(2024, 4, 1), "20240401", 2076, "延期购回已提交"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        openWindow(c.code);
        chooseDate(kApplied, c.applied);
        host.clock.advance(600);
        // Two blanks trim to an empty message, and the window then shows its own text for the kind
        // of order.
        answerOrders(c.type, "  ");
        const size_t listed = requests(c.contracts).size();
        focus(kContract);
        // Tab leads from the contract to the applied date, and Enter there sends the order without
        // a click on the button.
        pressKey(VK_TAB);
        EXPECT_EQ(focusedId(), kApplied);
        pressKey(VK_RETURN);
        const hostsim::JobRecord& order = *orders().back();
        // Code and deal number, fields 140 and 146, go out empty: the contract is identified by
        // its whole record in field 1227. Field 114 is empty here, while broker 12 sends 1 in it.
        EXPECT_EQ(fields(order), (Fields{{121, "C1"},
                                         {113, c.type},
                                         {140, ""},
                                         {144, ""},
                                         {148, ""},
                                         {146, ""},
                                         {125, "1"},
                                         {123, ""},
                                         {1217, ""},
                                         {142, c.sent},
                                         {1199, ""},
                                         {1227, Record("D-01")},
                                         {114, ""}}));
        EXPECT_TRUE(order.field(125)->isInt);
        EXPECT_EQ(order.tag, 2098u);
        EXPECT_EQ(lastBox().text, c.done);
        EXPECT_EQ(lastBox().caption, "提示信息");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(requests(c.contracts).size(), listed + 1);
        EXPECT_EQ(focusedId(), kContract);
        EXPECT_FALSE(host.busy());
        close();
    }
    // The back end's own word stands in place of the window's.
    openWindow("YDGH_TQGH");
    answerOrders("5", " 已受理 ");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "已受理");
}

TEST_F(AgreedEarlyRepurchaseTest, Broker12sQuestionResendsTheOrderWithItsRecordCut) {
    // 300 extra characters carry the record well past the 127 that the resend keeps, so the cut
    // shows.
    const std::string longRecord = Record("D-01") + std::string(300, 'r');
    answerContracts({{{1227, longRecord}, {140, "600000"}}});
    openWindow("YDGH_TQGH", 12);
    choose(kContract, 0);
    // The first sending is asked about, the resend taken.
    host.backend.on(2098, [this](const hostsim::JobRecord& job) {
        if (value(job, 113) == "4") return detail();
        // Field 114 tells the two sendings apart: 1 is answered with the question, and the
        // resend's 0 is accepted.
        return value(job, 114) == "1"
                   ? hostsim::Answer::Ok({{{113, "5"}, {1223, "1"}, {251, "是否继续？"}}})
                   : hostsim::Answer::Ok({{{113, "5"}, {149, "已受理"}}});
    });
    // The reply is queued before the click, because the question comes up while the click is
    // handled.
    host.gui.answer(IDYES);
    click(kOrder);
    ASSERT_GE(orders().size(), 2u);
    const hostsim::JobRecord& first = *orders()[orders().size() - 2];
    // The resend must equal the first order but for two fields: the record at index 11, cut to 127
    // characters, and the last field, changed from 1 to 0.
    Fields expected = fields(first);
    ASSERT_EQ(expected.back(), (std::tuple<int, std::string>{114, "1"}));
    ASSERT_EQ(std::get<1>(expected[11]), longRecord);
    std::get<1>(expected[11]) = longRecord.substr(0, 127);
    std::get<1>(expected.back()) = "0";
    EXPECT_EQ(fields(*orders().back()), expected);
    const std::vector<hostsim::GuiBox>& boxes = host.gui.boxes();
    EXPECT_EQ(boxes[boxes.size() - 2].text, "是否继续？");
    EXPECT_EQ(boxes[boxes.size() - 2].caption, "提示");
    EXPECT_EQ(boxes[boxes.size() - 2].flags, 0x129u);
    EXPECT_EQ(lastBox().text, "已受理");

    // Declined: nothing more goes out, and the contract keeps its detail.
    choose(kContract, 0);
    answerOrders("5", "", true);
    const size_t sent = orders().size();
    host.gui.answer(IDNO);
    click(kOrder);
    // The one new order is the sending that raised the question; a resend would make it two.
    EXPECT_EQ(orders().size(), sent + 1);
    EXPECT_EQ(lastBox().text, "交易已取消！");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kContract), "D-01");
    EXPECT_EQ(text(kAppliedRate), "4.0");
}

}  // namespace
