// The query window's list request: the fields per code and broker, the checks of the dates
// and the interval, the quick ranges, and broker 7's dictionaries before its agreed-repurchase
// queries.
#include <cstring>
#include <ostream>

#include "core/settings.h"
#include "host/list_messages.h"
#include "lc_cx_fixture.h"
#include "win32sim/win32sim.h"

namespace {

using qvtest::Day;
using qvtest::Fields;

// One dictionary row. The window compares 1228 with the dictionary it asked for, shows the text of
// 1229 in the combo and later sends the code of 1227 in the list query.
hostsim::Row Entry(const char* dictionary, const char* code, const char* text) {
    return {{1228, dictionary}, {1227, code}, {1229, text}};
}

class LcCxQueryTest : public qvtest::LcCxTest {
protected:
    // The fields of the one list query sent at activation.
    Fields firstQuery(int function) {
        // request gives the latest job of the function, so the count of one makes sure that it is
        // also the first.
        EXPECT_EQ(requests(function).size(), 1u) << function;
        return fields(request(function));
    }
};

TEST_F(LcCxQueryTest, TheHistoryOrdersOfTheWeekGoOutAtActivation) {
    // Left unanswered, so that the busy state of the host can still be seen after the window is
    // open.
    host.backend.on(2018, hostsim::Answer::Never());
    openQuery("LC_LSWTCX");
    const hostsim::JobRecord& job = request(2018);
    // The order counts as well as the values: start, end, 113, then 362, which is "PC." followed
    // by the window's code.
    EXPECT_EQ(fields(job),
              (Fields{{126, "20240308"}, {127, "20240315"}, {113, "1"}, {362, "PC.LC_LSWTCX"}}));
    EXPECT_EQ(job.tag, 2018u);
    EXPECT_EQ(job.resetArgument, 0);
    EXPECT_EQ(job.window, feature()->GetHwnd());
    EXPECT_EQ(job.message, static_cast<UINT>(UM_JOBANSWER));
    EXPECT_TRUE(host.busy());
    // The window lets go of the job and of its client reference once the job is sent, although the
    // answer is still to come.
    EXPECT_TRUE(job.released());
    EXPECT_EQ(host.currentClient()->refs(), 0);
}

TEST_F(LcCxQueryTest, AHiddenDateRowStillSendsTheCreationDay) {
    openQuery("LC_WTCX");
    // Both dates are the fixed day and not a week apart, because this code has no date row; the
    // pickers are read even though they are hidden.
    EXPECT_EQ(firstQuery(2014),
              (Fields{{126, "20240315"}, {127, "20240315"}, {113, "1"}, {362, "PC.LC_WTCX"}}));
}

struct FieldsCase {
    const char* name;
    const char* code;
    int broker;
    // Goes into the settings block in place of the configured broker; the last two cases set them
    // apart to show which of the two a rule reads.
    int loadedBroker;
    int function;
    // Every setting in order, repeats included; where a number occurs more than once, the last
    // value is the one that stands.
    Fields fields;
};

class LcCxFieldsTest : public qvtest::LcCxTest, public ::testing::WithParamInterface<FieldsCase> {};

TEST_P(LcCxFieldsTest, LaterFieldsReplaceEarlierOnes) {
    const FieldsCase& c = GetParam();
    // Each case gets the Shenzhen holder, so that its absence from the fields shows the rule and
    // not a missing value.
    openQuery(c.code, {.qsid = c.broker, .shenzhenHolder = "0001234567"}, c.loadedBroker);
    EXPECT_EQ(fields(request(c.function)), c.fields);
}

const std::string kWeekAgo = "20240308", kToday = "20240315";

// Field 113 shows how the values build up. LC_DRDQCX_SZ first gets the general 1, then 1 again for
// Shenzhen, then its own 3. LC_LSCPCX_SZ is not flagged as Shenzhen, so under broker 53 the tab's
// 4 follows the first 1 directly. For broker 110 the emptied dates come before the Shenzhen 1.
INSTANTIATE_TEST_SUITE_P(
    CodesAndBrokers, LcCxFieldsTest,
    ::testing::Values(
        FieldsCase{
            "ShenzhenSendsOneTwice",
            "LC_LSWTCX_SZ",
            0,
            0,
            2040,
            {{126, kWeekAgo}, {127, kToday}, {113, "1"}, {113, "1"}, {362, "PC.LC_LSWTCX_SZ"}}},
        FieldsCase{"Broker110EmptiesTheDates",
                   "LC_LSWTCX_SZ",
                   110,
                   110,
                   2040,
                   {{126, kToday},
                    {127, kToday},
                    {113, "1"},
                    {126, ""},
                    {127, ""},
                    {113, "1"},
                    {362, "PC.LC_LSWTCX_SZ"}}},
        FieldsCase{
            "Broker53FirstTab",
            "LC_LSCPCX_SZ",
            53,
            53,
            2050,
            {{126, kToday}, {127, kToday}, {113, "1"}, {113, "4"}, {362, "PC.LC_LSCPCX_SZ"}}},
        FieldsCase{"LoadedBroker27EndsWithSeven",
                   "LC_LSCPCX_SZ",
                   27,
                   27,
                   2050,
                   // Broker 27 has no tabs: none is chosen, then 7 stands.
                   {{126, kToday},
                    {127, kToday},
                    {113, "1"},
                    {113, "5"},
                    {113, "7"},
                    {362, "PC.LC_LSCPCX_SZ"}}},
        FieldsCase{"DueToday",
                   "LC_DRDQCX_SZ",
                   0,
                   0,
                   2052,
                   {{126, kToday},
                    {127, kToday},
                    {113, "1"},
                    {113, "1"},
                    {113, "3"},
                    {362, "PC.LC_DRDQCX_SZ"}}},
        FieldsCase{"DueHistory",
                   "LC_LSDQCX_SZ",
                   0,
                   0,
                   2052,
                   {{126, kToday},
                    {127, kToday},
                    {113, "1"},
                    {113, "1"},
                    {113, "4"},
                    {362, "PC.LC_LSDQCX_SZ"}}},
        FieldsCase{
            "LoadedBroker22OrdersCarryTheShenzhenHolder",
            "LC_WTCX",
            0,
            22,
            2014,
            {{126, kToday}, {127, kToday}, {113, "1"}, {123, "0001234567"}, {362, "PC.LC_WTCX"}}},
        FieldsCase{"Broker22OfTheSettingsBlockAloneDoesNot",
                   "LC_WTCX",
                   22,
                   0,
                   2014,
                   {{126, kToday}, {127, kToday}, {113, "1"}, {362, "PC.LC_WTCX"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LcCxQueryTest, Broker53sSecondTabAsksForSingleIssues) {
    openQuery("LC_LSCPCX_SZ", {.qsid = 53});
    ASSERT_TRUE(visible(3098));
    ASSERT_TRUE(chooseTab(3098, 1));
    // One query from opening and one from the tab: choosing a tab queries at once, without the
    // query button. The first tab's 4 in field 113 becomes 5.
    ASSERT_EQ(requests(2050).size(), 2u);
    EXPECT_EQ(request(2050).field(113)->value, "5");
}

TEST_F(LcCxQueryTest, Broker79sUnexpiredContractsAlsoAskForTheTotals) {
    openQuery("LC_WDQCX_SZ", {.qsid = 79});
    const auto sent = host.backend.sent();
    // Counted over all functions, so nothing else may go out at opening; the list query has to
    // come before the totals.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->function, 2052);
    const hostsim::JobRecord& totals = *sent[1];
    EXPECT_EQ(totals.function, 2010);
    EXPECT_EQ(fields(totals), (Fields{{362, "PC.LC_WDQCX_SZ"}, {1217, "CXQL"}}));
    EXPECT_EQ(totals.tag, 2010u);
}

TEST_F(LcCxQueryTest, WithoutAClientNothingIsSentAndTheWindowIsNotBusy) {
    openQuery("LC_LSWTCX");
    // The opening query is already answered, so a busy host at the end could come just from the
    // click.
    ASSERT_FALSE(host.busy());
    hostsim::SimClient* client = host.currentClient();
    host.setCurrentClient(nullptr);
    click(3009);
    // Put back before the checks, so that the rest of the test and its teardown find the client
    // again.
    host.setCurrentClient(client);
    // This is the query from opening; the click without a client added none and must not leave the
    // host waiting for an answer.
    EXPECT_EQ(requests(2018).size(), 1u);
    EXPECT_FALSE(host.busy());
}

// --- The checks before the query ---

struct IntervalCase {
    const char* name;
    const char* code;
    int broker;
    // The longest interval in days, with 0 for no limit: a start in 1990 passes. The agreed
    // contracts of broker 7 ignore it.
    int dayMax;
    SYSTEMTIME start;
    SYSTEMTIME end;
    const char* refusal;  // null: the query goes out
};

class LcCxIntervalTest : public qvtest::LcCxTest,
                         public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(LcCxIntervalTest, TheDatesAndTheIntervalAreCheckedBeforeTheQuery) {
    const IntervalCase& c = GetParam();
    // Gives the agreed contracts a status to choose; without one their query would not go out and
    // the date checks could not be seen.
    host.backend.on(172, hostsim::Answer::Ok({Entry("约定回购合约状态", "0", "有效")}));
    openQuery(c.code, {.qsid = c.broker, .lcLsDayMax = c.dayMax});
    const int function = query()->Function();
    // Opening has sent queries of its own, so the outcome is judged by what the click adds to
    // these counts.
    const size_t before = requests(function).size();
    const size_t boxes = host.gui.boxes().size();
    // Sent directly because setDate would put 10:00 in place of the case's hours, and the time of
    // day must not affect the result.
    SendMessageA(item(1132), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&c.start));
    SendMessageA(item(1131), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&c.end));
    // The focus starts on the end date, so finding it on the start date later proves that the
    // refusal moved it.
    focus(1131);
    click(3009);
    if (!c.refusal) {
        EXPECT_EQ(host.gui.boxes().size(), boxes);
        EXPECT_EQ(requests(function).size(), before + 1);
        return;
    }
    EXPECT_EQ(requests(function).size(), before);
    ASSERT_EQ(host.gui.boxes().size(), boxes + 1);
    EXPECT_EQ(lastBox().text, c.refusal);
    // The two refusals differ: reversed dates give an information box (0x40), while too long an
    // interval gives a warning box (0x30) and puts the focus on the start date.
    if (std::string(c.refusal) == "日期输入不合法") {
        EXPECT_EQ(lastBox().caption, "信息提示");
        EXPECT_EQ(lastBox().flags, 0x40u);
    } else {
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, 0x30u);
        EXPECT_EQ(focusedId(), 1132);
    }
}

// From 16 December 2023 to 15 March 2024 are 15 + 31 + 29 + 15 = 90 days, just allowed; one day
// earlier makes 91. From 15 March 2021 to 15 March 2024 are 365 + 365 + 366 = 1096 days, so 16
// March is the earliest start that passes. The equal dates run from 18:00 to 09:00 and still pass,
// since whole days are compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, LcCxIntervalTest,
    ::testing::Values(
        IntervalCase{"EqualDatesPass", "LC_LSWTCX", 0, 0, Day(2024, 3, 15, 18), Day(2024, 3, 15, 9),
                     nullptr},
        IntervalCase{"EndBeforeStart", "LC_LSWTCX", 0, 0, Day(2024, 3, 15), Day(2024, 3, 14, 23),
                     "日期输入不合法"},
        IntervalCase{"NoLimitWithoutMaximum", "LC_LSWTCX", 0, 0, Day(1990, 1, 1), Day(2024, 3, 15),
                     nullptr},
        IntervalCase{"NinetyDaysPass", "LC_LSWTCX", 0, 90, Day(2023, 12, 16), Day(2024, 3, 15),
                     nullptr},
        IntervalCase{"NinetyOneDaysDoNot", "LC_LSWTCX", 0, 90, Day(2023, 12, 15), Day(2024, 3, 15),
                     "查询间隔不能大于90天"},
        // Broker 7's agreed-repurchase contracts reach three years whatever is configured.
        IntervalCase{"Agreed1095DaysPass", "YDGH_DQHYCX", 7, 30, Day(2021, 3, 16), Day(2024, 3, 15),
                     nullptr},
        IntervalCase{"Agreed1096DaysDoNot", "YDGH_DQHYCX", 7, 2000, Day(2021, 3, 15),
                     Day(2024, 3, 15), "查询间隔不能大于1095天"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The first dates and the quick ranges ---

struct Ymd {
    int year, month, day;
    // Compares the calendar day alone, so a picker's time and weekday cannot make a check fail.
    bool operator==(const Ymd&) const = default;
};

Ymd YmdOf(const SYSTEMTIME& t) {
    return {t.wYear, t.wMonth, t.wDay};
}

// Found by GoogleTest to print both dates when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Ymd& d) {
    return out << d.year << "-" << d.month << "-" << d.day;
}

TEST_F(LcCxQueryTest, TheQuickRangesStartSevenThirtyAndEightyNineDaysBack) {
    openQuery("LC_LSWTCX", {.qsid = 15});
    // Counted back from 15 March 2024: 7 days give 8 March, 30 days cross the leap day to 14
    // February, and 89 days give 17 December 2023.
    const std::pair<int, Ymd> cases[] = {
        {3302, {2024, 3, 8}}, {3303, {2024, 2, 14}}, {3304, {2023, 12, 17}}};
    for (const auto& [button, start] : cases) {
        // Moves the end date away from today, so that the click is seen to set it back as well as
        // the start.
        setDate(1131, 2024, 3, 1);
        ASSERT_TRUE(click(button)) << button;
        EXPECT_EQ(YmdOf(pickerDate(1132)), start) << button;
        EXPECT_EQ(YmdOf(pickerDate(1131)), (Ymd{2024, 3, 15})) << button;
        // The click also queries. The sum writes the date as digits: 2024 * 10000 + 2 * 100 + 14 =
        // 20240214.
        EXPECT_EQ(request(2018).field(126)->value,
                  std::to_string(start.year * 10000 + start.month * 100 + start.day));
    }
}

TEST_F(LcCxQueryTest, FirstDatesByKindAndBroker) {
    openQuery("LC_LSCPCX_SZ", {.qsid = 32});
    // Broker 32's product history starts one day back, not a week, and keeps the current hour.
    EXPECT_EQ(YmdOf(pickerDate(1132)), (Ymd{2024, 3, 14}));
    EXPECT_EQ(pickerDate(1132).wHour, 10);
    EXPECT_EQ(YmdOf(pickerDate(1131)), (Ymd{2024, 3, 15}));

    // A leap day, which has no counterpart a year earlier: the start comes out as 1 March 2023,
    // 365 days before. The clock must be set before the window opens, as the dates are taken then.
    win32sim::SetNowLocal(2024, 2, 29, 10, 0);
    openQuery("YDGH_DQHYCX");
    EXPECT_EQ(YmdOf(pickerDate(1132)), (Ymd{2023, 3, 1}));
    const auto [lower, upper] = pickerRange(1132);
    EXPECT_EQ(YmdOf(lower), (Ymd{1983, 1, 1}));
    EXPECT_EQ(YmdOf(upper), (Ymd{2037, 1, 1}));
    EXPECT_EQ(text(1132), "2023-03-01");
}

// --- Broker 7's dictionaries ---

TEST_F(LcCxQueryTest, Broker7AsksForTypesThenMarketsThenQueriesWithTheFirstEntries) {
    // A single holder, chosen as the current one; its market and code become fields 125 and 123 of
    // the dictionary request.
    g_pSettings->m_nHolderCount = 1;
    g_pSettings->m_nCurHolder = 0;
    g_pSettings->m_Holders[0].nMarket = 1;
    std::strcpy(g_pSettings->m_Holders[0].szCode, "A123456789");
    // Nothing is answered by itself, so the test can give each answer by hand and look at the
    // window between the steps.
    host.backend.on(172, hostsim::Answer::Never());
    openQuery("YDGH_BDZQCX", {.qsid = 7});
    ASSERT_EQ(requests(172).size(), 1u);
    EXPECT_TRUE(requests(2088).empty());
    const hostsim::JobRecord& types = request(172);
    // The tag tells which dictionary an answer belongs to: 801 for types, 802 for markets, and 803
    // for the contract status.
    EXPECT_EQ(types.tag, 801u);
    EXPECT_EQ(fields(types), (Fields{{125, "1"}, {123, "A123456789"}, {1228, "约定回购证券类别"}}));
    EXPECT_TRUE(types.fields[0].isInt);
    EXPECT_TRUE(host.busy());

    // The middle row belongs to another dictionary and must be passed over. The space inside the
    // first text is removed for the combo, and the first entry is chosen.
    host.answer(types.id, hostsim::Answer::Ok({Entry("约定回购证券类别", "A0", "股 票"),
                                               Entry("约定回购证券市场", "X", "不是这个"),
                                               Entry("约定回购证券类别", "B1", "债券")}));
    ASSERT_EQ(requests(172).size(), 2u);
    EXPECT_EQ(request(172).tag, 802u);
    EXPECT_EQ(request(172).field(1228)->value, "约定回购证券市场");
    EXPECT_EQ(text(3027), "股票");

    // The second answer completes the filters and sets off the list query that was held back until
    // now.
    host.answer(request(172).id, hostsim::Answer::Ok({Entry("约定回购证券市场", "SH", "上海"),
                                                      Entry("约定回购证券市场", "SZ", "深圳")}));
    EXPECT_EQ(text(3028), "上海");
    // The codes of the chosen entries are sent, not their texts: A0 in field 251 and SH in field
    // 100.
    EXPECT_EQ(fields(request(2088)), (Fields{{126, "20240315"},
                                             {127, "20240315"},
                                             {113, "1"},
                                             {251, "A0"},
                                             {100, "SH"},
                                             {362, "PC.YDGH_BDZQCX"}}));
    // The filters are filled once; the next query goes straight out.
    click(3009);
    EXPECT_EQ(requests(172).size(), 2u);
    EXPECT_EQ(requests(2088).size(), 2u);
}

TEST_F(LcCxQueryTest, Broker7sContractsNeedAChosenStatus) {
    host.backend.on(172, hostsim::Answer::Ok({Entry("约定回购合约状态", "0", "有效"),
                                              Entry("约定回购合约状态", "1", "终止")}));
    openQuery("YDGH_DQHYCX", {.qsid = 7});
    EXPECT_EQ(request(172).tag, 803u);
    // The first status is chosen as the combo is filled, so the opening query can already go out
    // with its code 0.
    EXPECT_EQ(request(2080).field(251)->value, "0");
    choose(3030, 1);
    click(3009);
    EXPECT_EQ(request(2080).field(251)->value, "1");

    // An index of -1 clears the choice. The click is then refused with a box, and the count stays
    // at the two queries sent before.
    SendMessageA(item(3030), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    click(3009);
    EXPECT_EQ(requests(2080).size(), 2u);
    EXPECT_EQ(lastBox().text, "请选择合约状态");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
}

TEST_F(LcCxQueryTest, ADictionaryAnswerWithoutItsEntriesLeavesTheComboForTheNextQuery) {
    host.backend.on(172, hostsim::Answer::Ok({Entry("其他", "9", "其他")}));
    openQuery("YDGH_DQHYCX", {.qsid = 7});
    EXPECT_EQ(SendMessageA(item(3030), CB_GETCOUNT, 0, 0), 0);
    // With no entry to choose, the list query is held back.
    EXPECT_TRUE(requests(2080).empty());
    click(3009);
    // An empty combo counts as not yet filled, so the click asks for the dictionary again instead
    // of querying with no status.
    EXPECT_EQ(requests(172).size(), 2u);
}

}  // namespace
