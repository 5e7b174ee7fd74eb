// The pledge-repo query window's list: the request of each feature code under its brokers, the
// list's messages around the request and the answer, the dates, the filters of the visible
// controls and of the cached answer, the count, export and zoom.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pledge_financing/repo_query/zyhg_cx_modes.h"
#include "host/list_messages.h"
#include "repo_query_fixture.h"

namespace {

using hostsim::Answer;
using Lines = std::vector<std::string>;

// Control ids, as click, choose, type, text and rectOf take them.
constexpr int kCount = 3008, kQuery = 3009, kExport = 3101, kCategory = 3127, kCode = 3029,
              kStatus = 3030, kType = 3451;

class RepoQueryListTest : public qvtest::RepoQueryTest {};

// Each row opens a window of its own and its request is compared whole: the fields before the
// channel, "362=PC." with the code, then the fields after it. ZYXYHG_HYCX under broker 53
// therefore expects 362=PC.ZYXYHG_HYCX, 127=20240308, 126=20240301, in that order.
TEST_F(RepoQueryListTest, EachCodeQueriesItsFunctionWithItsFields) {
    // HMT_PLCSSQ needs this answer, because its list query takes 1195 and 146 from the first and
    // fourth parts of the term, with the outer spaces removed: " T30" gives T30 and "F4 " gives
    // F4. The literal is cut after each \x01 because a hex escape swallows the hex digits that
    // follow it, as the 3 and the F would be.
    host.backend.on(1876, Answer::Ok({{{1227,
                                        " T30\x01"
                                        "3.5\x01"
                                        "30天\x01"
                                        "F4 "}}}));
    // The clock stands at 2024-03-08, so the range starts seven days earlier on 2024-03-01. The
    // end date, 127, is sent before the start date, 126.
    const Lines dates = {"127=20240308", "126=20240301"};
    const struct {
        const char* code;
        int broker;
        int function;
        Lines fields;  // before the channel, then after it
        Lines after = {};
    } cases[] = {
        {"LC_ZQXXCX", 0, 2048, {}},
        {"LC_ZYZSLCX", 0, 2046, {}},
        {"GPZYHG_HTCX", 0, 1804, {}},
        {"GPZYHG_LSHTCX", 0, 1816, dates},
        {"GPZYHG_QYCX", 0, 1806, {}},
        {"GPZYHG_BDZQCX", 0, 1818, {}},
        {"GPZYHG_QXLLCX", 0, 1808, {}},
        {"GPZYHG_LSCX", 0, 1810, {}},
        {"GPZYHG_RCFCX", 0, 1812, {}},
        {"GPZYHG_LXCX", 0, 1814, {}},
        {"GPZYHG_DRWTCX", 0, 1820, {}},
        {"GPZYHG_DRWTCX", 40, 1820, {"113=1"}},
        {"GPZYHG_DRCJCX", 0, 1822, {}},
        {"GPZYHG_YQYRCFCX", 0, 1824, {}},
        {"GPZYHG_KYZJCX", 0, 1810, {}},
        {"GPZYHG_CD", 0, 1820, {}},
        {"GPZYHG_CD", 76, 1820, {"113=0"}},
        {"GPZYHG_SQCX", 0, 1802, dates},
        {"GPZYHG_CCCX", 0, 1890, {}},
        {"HMT_PLCSSQ", 0, 1888, {"1195=T30", "146=F4"}},  // the first term's
        {"HMT_GHSQ", 0, 1872, {"234=1"}},
        {"HMT_CD", 0, 1878, {"234=1"}},
        {"HMT_HTCX", 0, 1872, {}},
        {"HMT_LSHTCX", 0, 1874, dates},
        {"HMT_BDZQCX", 0, 1870, {}},
        {"HMT_QXLLCX", 0, 1876, {}},
        {"HMT_DRWTCX", 0, 1878, {}, {"234=0"}},
        {"HMT_LSWTCX", 0, 1880, dates},
        {"HMT_LSWTCX", 18, 1880, dates},
        {"HMT_ZHXXCX", 0, 1882, {}},
        {"SZBJHG_DLZZSETCX", 0, 2058, {}},
        {"SZBJHG_HYCX", 0, 2068, {}},
        {"ZYXYHGCD", 0, 1864, {}},
        {"ZYXYHGCD", 53, 1864, {}},
        {"ZYXYHGCX", 0, 1864, {}},
        {"ZYXYHGCX", 53, 1864, {}, dates},
        {"ZYXYHG_HYCX", 0, 1866, {}},
        {"ZYXYHG_HYCX", 51, 1866, {"548=#0", "1177=#0"}},
        {"ZYXYHG_HYCX", 52, 1866, {"548=#7", "1177=#0"}},
        {"ZYXYHG_HYCX", 53, 1866, {}, dates},
        {"ZYXYHG_BDQCX", 0, 1868, {}},
        {"SHZY_HYCX", 0, 1892, {}},
        {"SHZY_HYCX", 51, 1892, {}},  // the dates go with the query button only
        {"SHZY_HYCX", 53, 1892, {}, dates},
    };
    // All windows share one backend, whose record of requests grows from row to row.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " broker " + std::to_string(c.broker));
        // Several rows use the same function, such as 1820 for GPZYHG_DRWTCX and GPZYHG_CD, and
        // HMT_PLCSSQ already asks 1876 before the HMT_QXLLCX row does. Counting before the opening
        // keeps those earlier requests out of the check for exactly one new one.
        const size_t sent = requests(c.function).size();
        openQuery(c.code, {.qsid = c.broker});
        ASSERT_EQ(requests(c.function).size(), sent + 1);
        const hostsim::JobRecord& job = request(c.function);
        Lines expected = c.fields;
        expected.push_back(std::string("362=PC.") + c.code);
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(typed(job), expected);
        // The tag repeats the function number, here as in the term-type request of the batch
        // initial trade.
        EXPECT_EQ(job.tag, static_cast<WPARAM>(c.function));
        EXPECT_EQ(job.mode, hostsim::SendMode::Window);
        EXPECT_FALSE(host.busy());
    }
}

// An unknown code gets a usable mode, not an error: function 1804 with no bit set in shows.
// "HMT_CD" queries 1878 in the table above, while "hmt_cd" matches no row and falls back to 1804.
TEST_F(RepoQueryListTest, ACodeOfNoRowQueries1804AndShowsNothingMore) {
    const RepoQueryMode mode = RepoQueryModeOf("GPZYHG_NONE", 53);
    EXPECT_EQ(mode.function, 1804);
    EXPECT_EQ(mode.shows, 0u);
    // The codes are compared exactly as written.
    EXPECT_EQ(RepoQueryModeOf("hmt_cd", 0).function, 1804);
}

// Covers the two handovers of a successful query and the key its answer is cached under, which
// depends on the code: "lbcx", "_CDCX_" or the function number.
TEST_F(RepoQueryListTest, TheListIsHandedTheUnsentJobThenTheAnswerShownAndKept) {
    host.backend.on(1804, Answer::Ok({{{140, "600000"}}, {{140, "000001"}}}));
    openQuery("GPZYHG_HTCX");
    // Mode 16 comes with the job before it is sent, mode 18 with the same query answered, so one
    // good query leaves two pairs of mode and job.
    EXPECT_EQ(listTrace(), (Lines{"mode 16", "job", "mode 18", "job"}));
    EXPECT_EQ(text(kCount), "共2条");
    EXPECT_TRUE(host.backend.isCached("C1", "lbcx"));
    EXPECT_FALSE(list()->handovers()[0].sent);
    EXPECT_EQ(list()->rows().size(), 2u);

    // The row-action codes list their own orders with tick boxes, kept under "_CDCX_".
    openQuery("HMT_CD");
    // Only the answered job asks for tick boxes; the unsent one is handed over plain. The 168
    // filter is set before either of them.
    EXPECT_EQ(listTrace(), (Lines{"filter 168=1", "mode 16", "job", "mode 18", "job ticks"}));
    EXPECT_TRUE(host.backend.isCached("C1", "_CDCX_"));

    // The term-rate list is kept under its function.
    openQuery("HMT_QXLLCX");
    EXPECT_EQ(listTrace(), (Lines{"mode 16", "job", "mode 18", "job"}));
    EXPECT_TRUE(host.backend.isCached("C1", "1876"));
    // No answer was set for 1876, so the fixture's empty success applies: it is counted as zero
    // rows and still cached.
    EXPECT_EQ(text(kCount), "共0条");
}

// A good answer with five rows comes first, so there is a count and a cache entry that the failed
// refresh could wrongly clear.
TEST_F(RepoQueryListTest, AFailedAnswerShowsInTheListAndKeepsTheCountAndTheCache) {
    host.backend.on(
        1878, Answer::Ok({{{140, "1"}}, {{140, "2"}}, {{140, "3"}}, {{140, "4"}}, {{140, "5"}}}));
    openQuery("HMT_DRWTCX");
    EXPECT_EQ(text(kCount), "共5条");
    host.backend.on(1878, Answer::Error(-1, "查询失败"));
    const size_t mark = listMark();
    refresh();
    // The failure follows the same path as an answer, but the second handover comes with mode 1
    // instead of 18, and the list then shows the error text itself. That is why no message box is
    // expected.
    EXPECT_EQ(listTrace(mark), (Lines{"mode 16", "job", "mode 1", "job"}));
    EXPECT_EQ(list()->failureText(), "查询失败");
    EXPECT_EQ(text(kCount), "共5条");
    EXPECT_TRUE(host.backend.isCached("C1", "lbcx"));
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_FALSE(host.busy());
}

// Opening, the button and a refresh message all query, but they don't always send the same fields.
// The button's caption goes with this: "查询" in the windows here whose button sends dates under
// brokers 51 and 52 or by default, "刷新" under broker 53.
TEST_F(RepoQueryListTest, DatesRunFromAWeekAgoAndGoWithTheButtonOnlyUnderBrokers51And52) {
    openQuery("GPZYHG_LSHTCX");
    EXPECT_EQ(text(kQuery), "查询");
    EXPECT_TRUE(visible(1132) && visible(1131) && visible(1150) && visible(1149));
    click(kQuery);
    EXPECT_EQ(typed(request(1816)),
              (Lines{"127=20240308", "126=20240301", "362=PC.GPZYHG_LSHTCX"}));

    // Opening, click and refresh are checked in turn. The dates appear in the middle request
    // alone, so a click must not leave them switched on for the refresh after it.
    for (int broker : {51, 52}) {
        SCOPED_TRACE(broker);
        openQuery("SHZY_HYCX", {.qsid = broker});
        EXPECT_EQ(text(kQuery), "查询");
        EXPECT_EQ(typed(request(1892)), (Lines{"362=PC.SHZY_HYCX"}));
        click(kQuery);
        EXPECT_EQ(typed(request(1892)),
                  (Lines{"127=20240308", "126=20240301", "362=PC.SHZY_HYCX"}));
        refresh();
        EXPECT_EQ(typed(request(1892)), (Lines{"362=PC.SHZY_HYCX"}));
    }

    // Broker 53 sends them on every query, after the channel, under the button's "刷新".
    openQuery("ZYXYHGCX", {.qsid = 53});
    EXPECT_EQ(text(kQuery), "刷新");
    refresh();
    EXPECT_EQ(typed(request(1864)), (Lines{"362=PC.ZYXYHGCX", "127=20240308", "126=20240301"}));
    // One request from the opening and one from the refresh.
    EXPECT_EQ(requests(1864).size(), 2u);
}

// Choosing a category or completing a code works on the answer already held: the filters are set
// and the cached job is shown again with mode 18, without a request. The query button instead
// sends the filters first and then runs a full query.
TEST_F(RepoQueryListTest, TheTradeCategoryAndTheCodeFilterTheCachedRows) {
    host.backend.on(1870,
                    Answer::Ok({{{140, "600000"}, {125, "1"}}, {{140, "000001"}, {125, "0"}}}));
    openQuery("HMT_BDZQCX");
    EXPECT_EQ(text(kQuery), "查询");
    for (int id : {3126, kCategory, 1153, kCode}) EXPECT_TRUE(visible(id)) << id;
    EXPECT_FALSE(visible(3032));
    EXPECT_EQ(text(kCategory), "全部");

    // The combo index and the filter value differ at the end: index 2 sends an empty value, while
    // 1 and 0 send themselves.
    const struct {
        int index;
        const char* value;
    } markets[] = {{1, "1"}, {0, "0"}, {2, ""}};
    // The mark is taken afresh for each choice, so every trace holds the messages of that choice
    // alone. Both 125 and 100 get the same value.
    for (const auto& m : markets) {
        const size_t mark = listMark();
        choose(kCategory, m.index);
        const std::string filter = std::string("=") + m.value;
        EXPECT_EQ(listTrace(mark),
                  (Lines{"filter 125" + filter, "filter 100" + filter, "mode 18", "job"}));
    }
    // The one request is the opening's.
    EXPECT_EQ(requests(1870).size(), 1u) << "the filters ask nothing";

    size_t mark = listMark();
    type(kCode, "60000");
    EXPECT_EQ(listTrace(mark), Lines{}) << "five digits leave the list alone";
    type(kCode, "600000");
    EXPECT_EQ(listTrace(mark), (Lines{"filter 140=600000", "mode 18", "job"}));
    // Row 0 is 600000, the first row of the answer; 000001 is filtered out.
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{0}));
    // Typed key by key: the sixth digit filters, the seventh is taken and filters nothing.
    mark = listMark();
    type(kCode, "6000001");
    EXPECT_EQ(listTrace(mark), (Lines{"filter 140=600000", "mode 18", "job"}));
    EXPECT_EQ(text(kCode), "6000001");
    type(kCode, "60000a");
    EXPECT_EQ(text(kCode), "60000") << "a letter is refused";

    // A query passes the visible filters on; a hidden window passes none.
    type(kCode, "600000");
    // With the code field at 600000 and the category at index 1, both filters have something to
    // pass on when the button is clicked.
    choose(kCategory, 1);
    mark = listMark();
    click(kQuery);
    // The code filter goes before the two category filters, and all three before the unsent job
    // with mode 16.
    EXPECT_EQ(listTrace(mark), (Lines{"filter 140=600000", "filter 125=1", "filter 100=1",
                                      "mode 16", "job", "mode 18", "job"}));
    // The controls still hold 600000 and index 1, so it is the hidden window alone that keeps the
    // filters out of the next trace.
    ShowWindow(feature()->GetHwnd(), SW_HIDE);
    mark = listMark();
    refresh();
    EXPECT_EQ(listTrace(mark), (Lines{"mode 16", "job", "mode 18", "job"}));
}

// The failed query leaves no answer to filter. Both inputs would otherwise reach the list: index 1
// sets 125 and 100, and the sixth digit sets 140.
TEST_F(RepoQueryListTest, AFilterWithoutACachedAnswerOfTheWindowDoesNothing) {
    host.backend.on(1870, Answer::Error(-1, "失败"));
    openQuery("HMT_BDZQCX");
    const size_t mark = listMark();
    choose(kCategory, 1);
    type(kCode, "600000");
    EXPECT_EQ(listTrace(mark), Lines{});
}

// For this broker the same combo lists application types, and its choice goes into the request
// instead of the list's filters.
TEST_F(RepoQueryListTest, Broker18AsksForTheApplicationTypeWithTheButtonInsteadOfAMarket) {
    openQuery("HMT_LSWTCX", {.qsid = 18});
    EXPECT_EQ(text(kCategory), "融资申请");
    // The number sent is not the index: entry 3, "延期申请", goes out as the integer 234=#5.
    choose(kCategory, 3);
    EXPECT_EQ(text(kCategory), "延期申请");
    const size_t mark = listMark();
    click(kQuery);
    EXPECT_EQ(typed(request(1880)),
              (Lines{"127=20240308", "126=20240301", "362=PC.HMT_LSWTCX", "234=#5"}));
    // The combo is visible here, yet no filter line precedes the query, unlike the market combo.
    EXPECT_EQ(listTrace(mark), (Lines{"mode 16", "job", "mode 18", "job"}));
    // A refresh leaves 234 out although the choice still stands; the dates go either way.
    refresh();
    EXPECT_EQ(typed(request(1880)), (Lines{"127=20240308", "126=20240301", "362=PC.HMT_LSWTCX"}));

    // Other brokers list the markets and filter by them.
    openQuery("HMT_LSWTCX");
    // A chosen market stays out of the request: no 234 is added even though the button was
    // clicked.
    choose(kCategory, 0);
    click(kQuery);
    EXPECT_EQ(typed(request(1880)), (Lines{"127=20240308", "126=20240301", "362=PC.HMT_LSWTCX"}));
}

// Each choice queries at once, without the button. The numbers belong to the broker: under 52
// status entry 0 is sent as 7 and entry 6 as 9, while under 51 entry 0 is sent as 0 and entry 4 as
// 4.
TEST_F(RepoQueryListTest, ContractStatusAndTypeQueryAgainWithTheBrokersNumbers) {
    openQuery("ZYXYHG_HYCX", {.qsid = 52});
    EXPECT_EQ(text(kStatus), "全部");
    EXPECT_EQ(text(kType), "融入");
    choose(kStatus, 6);
    EXPECT_EQ(typed(request(1866)), (Lines{"548=#9", "1177=#0", "362=PC.ZYXYHG_HYCX"}));
    choose(kType, 2);
    // The status chosen before is still sent when the type changes, since every query reads both
    // combos.
    EXPECT_EQ(typed(request(1866)), (Lines{"548=#9", "1177=#2", "362=PC.ZYXYHG_HYCX"}));

    openQuery("ZYXYHG_HYCX", {.qsid = 51});
    EXPECT_EQ(text(kStatus), "未了结");
    EXPECT_EQ(text(kType), "融资");
    choose(kStatus, 4);
    EXPECT_EQ(typed(request(1866)), (Lines{"548=#4", "1177=#0", "362=PC.ZYXYHG_HYCX"}));
    // The row runs label, status, label, type from x = 3, each control starting where the one
    // before it ends.
    EXPECT_EQ(rectOf(3452).left, 3);
    EXPECT_EQ(rectOf(kStatus).left, rectOf(3452).right);
    EXPECT_EQ(rectOf(3453).left, rectOf(kStatus).right);
    EXPECT_EQ(rectOf(kType).top, 3);
}

// Under broker 53 the title message is sent even when the code has no title, as for GPZYHG_HTCX,
// whose title is empty. Under broker 0 the message is left out altogether.
TEST_F(RepoQueryListTest, ExportCarriesTheCodesTitleUnderBroker53Only) {
    const struct {
        const char* code;
        int broker;
        Lines trace;
    } cases[] = {
        {"ZYXYHGCX", 53, {"title 委托查询", "export"}},
        {"ZYXYHG_HYCX", 53, {"title 合约查询", "export"}},
        {"GPZYHG_HTCX", 53, {"title ", "export"}},
        {"ZYXYHGCX", 0, {"export"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        openQuery(c.code, {.qsid = c.broker});
        const size_t mark = listMark();
        click(kExport);
        EXPECT_EQ(listTrace(mark), c.trace);
    }
}

// Both calls use the same message and differ in its parameters: the zoom form is handled, returns
// 1 and leaves the count at the opening's one request, while the plain form with zeros queries
// again.
TEST_F(RepoQueryListTest, AZoomNeverQueriesARefreshDoes) {
    openQuery("GPZYHG_HTCX");
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 1, FEATUREREFRESH_ZOOM), 1);
    host.pump();
    EXPECT_EQ(requests(1804).size(), 1u);
    refresh();
    EXPECT_EQ(requests(1804).size(), 2u);
}

// The expected places are chained from the right edge of the 900 wide window: export ends at 897,
// the query button 3 to its left, then 3109, 3108 and 3110 with gaps of 1. A change to one width
// shifts everything left of it.
TEST_F(RepoQueryListTest, TheButtonsAndTheListTakeTheirPlacesForTheCode) {
    openQuery("HMT_CD");
    EXPECT_EQ(rectOf(kExport).right, 900 - 3);
    EXPECT_EQ(rectOf(kQuery).right, rectOf(kExport).left - 3);
    EXPECT_EQ(rectOf(kExport).top, 4);
    EXPECT_EQ(rectOf(3109).right, rectOf(kQuery).left - 1);
    EXPECT_EQ(rectOf(3108).right, rectOf(3109).left - 1);
    EXPECT_EQ(rectOf(3110).right, rectOf(3108).left - 1);
    EXPECT_EQ(rectOf(3110).top, rectOf(kQuery).top);
    EXPECT_LT(rectOf(kCount).right, rectOf(3110).left);
    EXPECT_EQ(text(3110), "撤 单");
    EXPECT_EQ(rectOf(100).left, 2);
    EXPECT_EQ(rectOf(100).top, 26);

    openQuery("HMT_GHSQ");
    EXPECT_EQ(text(3110), "提前购回");
    openQuery("GPZYHG_HTCX");
    // None of these belongs to this code. With the row buttons hidden, the count closes up to 3
    // left of the query button.
    for (int id : {3108, 3109, 3110, 3126, 3127, 1153, kCode, 1132, 3460})
        EXPECT_FALSE(visible(id));
    EXPECT_EQ(rectOf(kCount).right, rectOf(kQuery).left - 3);

    // The batch initial trade keeps its button under the totals, its list beside them.
    openQuery("HMT_PLCSSQ");
    EXPECT_EQ(text(3110), "确认交易");
    EXPECT_EQ(rectOf(3110).right, rectOf(3025).right);
    EXPECT_EQ(rectOf(3110).top, rectOf(3025).bottom + 30);
    EXPECT_EQ(rectOf(100).left, rectOf(3178).right + 5);
    EXPECT_EQ(rectOf(100).top, rectOf(3178).top);
    EXPECT_TRUE(visible(3129) && visible(3204));

    // Control 3032 appears for this code under broker 76; under broker 0 the filter test finds it
    // hidden.
    openQuery("HMT_BDZQCX", {.qsid = 76});
    EXPECT_EQ(rectOf(3126).left, 5);
    EXPECT_EQ(rectOf(3127).left, rectOf(3126).right + 5);
    EXPECT_EQ(rectOf(3032).left, rectOf(kCode).right + 5);
    EXPECT_TRUE(visible(3032));

    openQuery("HMT_LSHTCX");
    EXPECT_TRUE(visible(3127));
    // With the date row shown the list starts at the left edge, directly under the date control,
    // instead of at 2, 26.
    EXPECT_EQ(rectOf(100).left, 0);
    EXPECT_EQ(rectOf(100).top, rectOf(1132).bottom);
}

}  // namespace
