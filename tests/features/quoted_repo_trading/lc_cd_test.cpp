// The cancel-and-operate window driven as the user does: the mode's list query and its cached
// answer, rows ticked or picked, the batch of requests and its one summary, the reservation
// date, the traded amount edited in the list, export, activation and refresh.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "host/list_messages.h"
#include "lc_cd_fixture.h"
#include "win32sim/win32sim.h"

namespace {

using qvtest::BrokerConfig;
using qvtest::Fields;

// Rows differ only in fields 391 and 155, which carry the row's index: row 2 has "P2" and "T2". A
// test can therefore tell from a request which row it was built from.
std::vector<hostsim::Row> Rows(int count) {
    std::vector<hostsim::Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({{391, "P" + std::to_string(i)},
                        {152, "1000"},
                        {154, "100.00"},
                        {150, "20240301"},
                        {155, "T" + std::to_string(i)}});
    return rows;
}

// A code and broker with the list query they must lead to. The cache key is spelled out because it
// does not follow from the function: 2004, 2024 and 2068 share one key, while 2042 is cached under
// two different ones. The last member says whether the answered list gets tick boxes.
struct ListCase {
    const char* code;
    int broker;
    int function;
    Fields fields;
    const char* key;
    bool tickable;
};

class LcCdListTest : public qvtest::LcCdTest, public ::testing::WithParamInterface<ListCase> {};

// Opening the window sends the list query by itself, so the test acts only for the refresh at the
// end. The list is handed its state twice on opening, first before the query goes out and then
// with the answer, and once more for the failed refresh.
TEST_P(LcCdListTest, TheModesListIsQueriedCachedAndShown) {
    const ListCase& c = GetParam();
    openCd(c.code, {.qsid = c.broker}, Rows(2));
    ASSERT_EQ(requests(c.function).size(), 1u);
    // The whole field set is compared, so a surplus field fails the case just as a missing one
    // does.
    EXPECT_EQ(fields(request(c.function)), c.fields);
    EXPECT_EQ(request(c.function).tag, static_cast<WPARAM>(c.function));
    EXPECT_TRUE(host.backend.isCached("C1", c.key));

    // The reference matters: the refresh further down adds a third handover that has to become
    // visible here. A copy would stay at two.
    const auto& handovers = list()->handovers();
    ASSERT_EQ(handovers.size(), 2u);
    // The first handover prepares the list in mode 16 before anything is sent. It has no tick
    // boxes even in the cases that expect them, because these come with the answer.
    EXPECT_EQ(handovers[0].mode, 16);
    EXPECT_EQ(handovers[0].function, c.function);
    EXPECT_FALSE(handovers[0].sent);
    EXPECT_FALSE(handovers[0].tickable);
    EXPECT_TRUE(handovers[1].answered);
    EXPECT_EQ(handovers[1].tickable, c.tickable);
    ASSERT_EQ(listMessages(NLM_FILTERFIELD).size(), 1u);
    EXPECT_EQ(listMessages(NLM_FILTERFIELD)[0].wParam, 10001u);
    EXPECT_EQ(listMessages(NLM_FILTERFIELD)[0].lParam, 255);
    EXPECT_EQ(text(IDC_CD_COUNT), "共2条");
    EXPECT_FALSE(host.busy());

    // A failed answer keeps the tick-box column the list has.
    host.backend.on(c.function, hostsim::Answer::Error(1, "查询失败"));
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    // Only one handover is added, so a refresh does not prepare the list in mode 16 again. The
    // failure arrives in mode 1.
    ASSERT_EQ(handovers.size(), 3u);
    EXPECT_EQ(handovers[2].mode, 1);
    EXPECT_EQ(handovers[2].tickable, c.tickable);
}

// Codes ending in _SZ add field 113 to the query, and field 362 is "PC." followed by the code.
// LC_XYZZ_SZ appears three times because the broker picks its function: 2046 for broker 0, 2064
// for 22 and 2074 for 32, of which only the last gets tick boxes.
INSTANTIATE_TEST_SUITE_P(
    Codes, LcCdListTest,
    ::testing::Values(
        ListCase{"LC_CD", 0, 2012, {{362, "PC.LC_CD"}}, "ZRB_ID_FUNC_REQ_HZHGTQZZCX2012", true},
        ListCase{"LC_CD_SZ",
                 0,
                 2042,
                 {{113, "1"}, {362, "PC.LC_CD_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGTQZZCX2012",
                 true},
        ListCase{"LC_WTCD_SZ",
                 0,
                 2004,
                 {{113, "1"}, {362, "PC.LC_WTCD_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGCDCX2024",
                 true},
        ListCase{"WY_WTCD_SZ",
                 85,
                 2024,
                 {{113, "1"}, {362, "PC.WY_WTCD_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGCDCX2024",
                 true},
        ListCase{"LC_WTCDSnd_SZ",
                 32,
                 2068,
                 {{113, "1"}, {362, "PC.LC_WTCDSnd_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGCDCX2024",
                 true},
        ListCase{"LC_YYZZCX",
                 0,
                 2032,
                 {{234, "0"}, {362, "PC.LC_YYZZCX"}},
                 "ZRB_ID_FUNC_REQ_HZHGTQZZYYCXCX2032",
                 true},
        ListCase{"LC_YYZZCXEX",
                 0,
                 2032,
                 {{234, "1"}, {362, "PC.LC_YYZZCXEX"}},
                 "ZRB_ID_FUNC_REQ_HZHGTQZZYYCXCX2032",
                 true},
        ListCase{"LC_YYZZCX_SZ",
                 32,
                 2072,
                 {{113, "1"}, {362, "PC.LC_YYZZCX_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGTQZZYYCXCX2032",
                 true},
        ListCase{"LC_XYZZ_SZ",
                 0,
                 2046,
                 {{113, "1"}, {362, "PC.LC_XYZZ_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGXYZZCX2028",
                 false},
        ListCase{"LC_XYZZ_SZ",
                 22,
                 2064,
                 {{113, "1"}, {362, "PC.LC_XYZZ_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGXYZZCX2028",
                 false},
        ListCase{"LC_XYZZ_SZ",
                 32,
                 2074,
                 {{113, "1"}, {362, "PC.LC_XYZZ_SZ"}},
                 "ZRB_ID_FUNC_REQ_HZHGXYZZCX2028",
                 true},
        ListCase{
            "LC_XYZZEX", 0, 2046, {{362, "PC.LC_XYZZEX"}}, "ZRB_ID_FUNC_REQ_HZHGXYBGCX2046", false},
        ListCase{
            "LC_YYCD", 0, 2030, {{362, "PC.LC_YYCD"}}, "ZRB_ID_FUNC_REQ_HZHGTQZZYYCX2030", true},
        ListCase{"LC_XYCD", 0, 2036, {{362, "PC.LC_XYCD"}}, "ZRB_ID_FUNC_REQ_HZHGXYCDCX2036", true},
        ListCase{"LC_XZZZYY",
                 0,
                 2042,
                 {{362, "PC.LC_XZZZYY"}},
                 "ZRB_ID_FUNC_REQ_HZHGXZZZYYCX2042",
                 true},
        ListCase{"LC_XZZZYYCX",
                 0,
                 2044,
                 {{362, "PC.LC_XZZZYYCX"}},
                 "ZRB_ID_FUNC_REQ_HZHGXZZZYYCXCX2044",
                 true},
        ListCase{"LC_XYBG", 0, 2028, {{362, "PC.LC_XYBG"}}, "ZRB_ID_FUNC_REQ_HZHGTQZZCX2012", true},
        ListCase{"LC_XYZZZJBG",
                 0,
                 2028,
                 {{362, "PC.LC_XYZZZJBG"}},
                 "ZRB_ID_FUNC_REQ_HZHGXYZZCX2028",
                 true},
        ListCase{
            "YDGH_CD", 0, 2078, {{362, "PC.YDGH_CD"}}, "ZRB_ID_FUNC_REQ_YDHGJYCDPTCX2078", true},
        ListCase{"GPZYHG_GHSQEX",
                 0,
                 1804,
                 {{362, "PC.GPZYHG_GHSQEX"}},
                 "ZRB_ID_FUNC_REQ_GPZYHG_HTCX1804",
                 true}));

class LcCdWindowTest : public qvtest::LcCdTest {};

// The operate button asks the list for rows with wParam 1 for the current row and 0 for the ticked
// ones. The expected values mirror the tickable column of the cases above, including LC_XYZZ_SZ,
// which changes from 1 to 0 with broker 32.
TEST_F(LcCdWindowTest, ListsWithoutTickBoxesAreAskedForTheirCurrentRow) {
    for (auto [code, broker, which] :
         {std::tuple{"LC_XYZZEX", 0, 1}, std::tuple{"LC_XYZZ_SZ", 0, 1},
          std::tuple{"LC_XYZZ_SZ", 32, 0}, std::tuple{"LC_CD", 0, 0}}) {
        openCd(code, {.qsid = broker}, Rows(2));
        click(IDC_CD_OPERATE);
        const auto asked = listMessages(NLM_REPORTROWS);
        ASSERT_EQ(asked.size(), 1u) << code;
        EXPECT_EQ(asked[0].wParam, static_cast<WPARAM>(which)) << code << " " << broker;
    }
}

// The messages are compared as an ordered list, so mode 4 has to follow mode 16 and nothing else
// may set a mode in between or afterwards.
TEST_F(LcCdWindowTest, Broker49SetsTheListsExtraModeAfterPriming) {
    openCd("LC_CD", {.qsid = 49});
    std::vector<WPARAM> modes;
    for (const auto& m : listMessages(NLM_SETMODE)) modes.push_back(m.wParam);
    EXPECT_EQ(modes, (std::vector<WPARAM>{16, 4}));
}

TEST_F(LcCdWindowTest, AFailedListAnswerGoesToTheListUncachedAndSilent) {
    // The error has to be in place before the window opens, since opening sends the query.
    host.backend.on(2012, hostsim::Answer::Error(1, "查询失败"));
    configure({});
    open("LC_CD");
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_EQ(list()->failureText(), "查询失败");
    EXPECT_FALSE(host.backend.isCached("C1", "ZRB_ID_FUNC_REQ_HZHGTQZZCX2012"));
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_FALSE(host.busy());
}

// Without a mode the window has no list function either, so the buttons and the refresh message
// must end without a request, a box or any message to the list. The operate button still gets its
// caption.
TEST_F(LcCdWindowTest, ACodeWithoutAModeShowsItsTemplateAndDoesNothing) {
    openCd("LC_YYQKCD", {}, Rows(2));
    EXPECT_EQ(cd()->Mode(), -1);
    EXPECT_EQ(cd()->ListFunction(), 0);
    EXPECT_EQ(text(IDC_CD_OPERATE), "提前购回");
    for (int id : {IDC_CD_OPERATE, IDC_CD_REFRESH, IDC_CD_SELECT_ALL, IDC_CD_EXPORT}) click(id);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_TRUE(host.backend.sent().empty());
    EXPECT_TRUE(list()->messages().empty());
    EXPECT_TRUE(host.gui.boxes().empty());
}

// Requests are counted over the whole test, across both windows: one on opening, a second for the
// refresh message, none for the zoom, a third for the button and a fourth for opening the second
// window.
TEST_F(LcCdWindowTest, RefreshQueriesAgainButNotForBroker28WithLoginValue281OrAZoom) {
    openCd("LC_CD", {}, Rows(1));
    const HWND window = feature()->GetHwnd();
    SendMessageA(window, UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(requests(2012).size(), 2u);
    // With these parameters the message is the zoom. It is answered with 1, and the count stays at
    // two.
    EXPECT_EQ(SendMessageA(window, UM_FEATUREREFRESH, 1, 5), 1);
    host.pump();
    EXPECT_EQ(requests(2012).size(), 2u);
    click(IDC_CD_REFRESH);
    EXPECT_EQ(requests(2012).size(), 3u);

    openCd("LC_CD", {.qsid = 28}, Rows(1));
    // The login value is set after the window has opened, so the refresh must look it up when it
    // runs. The expected total of four shows that this refresh sent nothing.
    host.currentClient()->SetLoginInt(281, 1);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(requests(2012).size(), 4u) << "only the new window's first query";
}

TEST_F(LcCdWindowTest, ExportTicksAndUnticks) {
    // Broker 53's export reaches the list together with a title, while broker 1's export of
    // LC_YYCD below sends the plain export message and no title.
    openCd("LC_CD", {.qsid = 53}, Rows(2));
    click(IDC_CD_SELECT_ALL);
    EXPECT_EQ(list()->ticked(), (std::vector<int>{0, 1}));
    click(IDC_CD_SELECT_NONE);
    EXPECT_TRUE(list()->ticked().empty());
    click(IDC_CD_EXPORT);
    ASSERT_EQ(list()->exports().size(), 1u);
    EXPECT_EQ(list()->exports()[0].title, "提前购回");

    openCd("LC_YYCD", {.qsid = 1}, Rows(2));
    click(IDC_CD_EXPORT);
    EXPECT_TRUE(listMessages(NLM_EXPORTTITLE).empty());
    EXPECT_EQ(listMessages(NLM_EXPORT).size(), 1u);
}

// --- Selection and the batch ---

TEST_F(LcCdWindowTest, ThreeRowsAreConfirmedOnceSentTaggedThreeAndSummedUpAfterTheLast) {
    openCd("LC_CD", {}, Rows(8));
    // Holding the orders back lets the test answer them one at a time and look at the window in
    // between.
    holdOrders();
    // Row indexes are zero-based and each one is closed by a comma, the last one too.
    chooseRows("3,5,7,");
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "共有3笔委托需要提前购回,请确认");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x21u);
    const auto sent = orders();
    ASSERT_EQ(sent.size(), 3u);
    for (size_t i = 0; i < sent.size(); ++i) {
        // The tag is the size of the batch and is the same on each request; it is not the
        // request's position.
        EXPECT_EQ(sent[i]->tag, 3u);
        // The requests keep the order of the text: 3 + 2 * i gives rows 3, 5 and 7, and so "T3",
        // "T5" and "T7".
        EXPECT_EQ(sent[i]->field(155)->value, "T" + std::to_string(3 + 2 * i));
    }
    EXPECT_TRUE(host.busy());
    // The second request is answered before the first. The summary must depend on how many answers
    // have come in, not on which request they belong to.
    answerOrder(sent[1], true);
    answerOrder(sent[0], true);
    EXPECT_EQ(host.gui.boxes().size(), 1u) << "no summary before the last answer";
    // The list is not queried again while answers are outstanding; that waits for the end of the
    // batch, where the count goes to two.
    EXPECT_EQ(requests(2012).size(), 1u);
    answerOrder(sent[2], true);
    ASSERT_EQ(host.gui.boxes().size(), 2u);
    EXPECT_EQ(lastBox().text, "您的提前购回申请已提交");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(requests(2012).size(), 2u) << "the list is queried again";
    EXPECT_FALSE(host.busy());
}

// One batch and its closing message. The length of the errors is also the number of requests the
// rows must produce, which the test checks before it answers any.
struct SummaryCase {
    const char* name;
    const char* code;
    int broker;
    const char* rows;
    std::vector<const char*> errors;  // per request in order; null: good
    const char* summary;
};

class LcCdSummaryTest : public qvtest::LcCdTest,
                        public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(LcCdSummaryTest, TheBatchIsSummedUpOnce) {
    const SummaryCase& c = GetParam();
    openCd(c.code, {.qsid = c.broker}, Rows(4));
    holdOrders();
    chooseRows(c.rows);
    const auto sent = orders();
    ASSERT_EQ(sent.size(), c.errors.size());
    // Counted after the rows are chosen, so a confirmation raised by choosing them is already
    // included and the one extra box must be the summary.
    const size_t boxesBefore = host.gui.boxes().size();
    for (size_t i = 0; i < sent.size(); ++i)
        answerOrder(sent[i], c.errors[i] == nullptr, c.errors[i] ? c.errors[i] : "");
    ASSERT_EQ(host.gui.boxes().size(), boxesBefore + 1);
    EXPECT_EQ(lastBox().text, c.summary);
}

// A batch that fails entirely shows the last error, here 乙, and a mixed one shows the counts:
// three sent with one error gives 3, 2 and 1. Broker 27 adds each error on its own line below, so
// its failed batch reads 乙 and then 甲 and 乙. Broker 45 leaves out the words before the reason. The
// remaining cases cover wordings that depend on the code and broker.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LcCdSummaryTest,
    ::testing::Values(
        SummaryCase{"OneGood", "LC_CD", 0, "1,", {nullptr}, "您的提前购回申请已提交"},
        SummaryCase{
            "OneFailed", "LC_CD", 0, "1,", {"额度不足"}, "您的申请处理失败，原因是:额度不足"},
        SummaryCase{
            "OneFailedBroker45", "LC_CD", 45, "1,", {"额度不足"}, "您的申请处理失败，额度不足"},
        SummaryCase{"AllGood", "LC_CD", 0, "0,1,", {nullptr, nullptr}, "您的提前购回申请已提交"},
        SummaryCase{"AllFailed", "LC_CD", 0, "0,1,", {"甲", "乙"}, "您的申请处理失败，原因是:乙"},
        SummaryCase{"AllFailedBroker27",
                    "LC_CD",
                    27,
                    "0,1,",
                    {"甲", "乙"},
                    "您的申请处理失败，原因是:乙\r\n甲\r\n乙"},
        SummaryCase{"Mixed",
                    "LC_CD",
                    0,
                    "0,1,2,",
                    {nullptr, "甲", nullptr},
                    "请求发送完成，总次数3,成功次数2,失败次数1"},
        SummaryCase{"MixedBroker27",
                    "LC_CD",
                    27,
                    "0,1,2,",
                    {nullptr, "甲", nullptr},
                    "请求发送完成，总次数3,成功次数2,失败次数1\r\n甲"},
        SummaryCase{
            "OrderCancelHasNoName", "LC_WTCD", 0, "0,1,", {nullptr, nullptr}, "您的申请已提交"},
        SummaryCase{"AgreedCancel", "YDGH_CD", 0, "0,1,", {nullptr, nullptr}, "您的申请已撤销！"},
        SummaryCase{"ReservationCancelBroker103",
                    "LC_YYZZCX",
                    103,
                    "0,1,",
                    {nullptr, nullptr},
                    "撤销预约已提交"},
        SummaryCase{"ReservationBroker83",
                    "LC_YYCD",
                    83,
                    "0,1,",
                    {nullptr, nullptr},
                    "您的提前购回预约已取消"},
        SummaryCase{"ReservationBrokers77",
                    "LC_YYCD",
                    77,
                    "0,1,",
                    {nullptr, nullptr},
                    "您的预约提前购回申请已提交"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LcCdWindowTest, DecliningSeveralRowsSendsNothing) {
    openCd("LC_CD", {}, Rows(4));
    // The reply is set before the rows are chosen because the question is raised and answered
    // while they are being handled.
    host.gui.answer(IDCANCEL);
    chooseRows("0,1,");
    EXPECT_TRUE(orders().empty());
    // The one box is the question itself; a declined batch gets no summary.
    EXPECT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_FALSE(host.busy());
}

// The comma is what ends a row number, so "2" alone names no row and is treated as if nothing were
// chosen. The noun in the prompt follows the mode, and for LC_CD the broker as well: broker 4 says
// 提前终止 where broker 0 says 提前购回.
TEST_F(LcCdWindowTest, ATextWithoutACommaPromptsWithTheModesSelectionName) {
    for (auto [code, broker, prompt] :
         {std::tuple{"LC_CD", 0, "请选择你要提前购回的记录!\r\n"},
          std::tuple{"LC_CD", 4, "请选择你要提前终止的记录!\r\n"},
          std::tuple{"LC_WTCD", 0, "请选择你要撤单的记录!\r\n"},
          std::tuple{"LC_YYCD", 0, "请选择你要预约购回的记录!\r\n"},
          std::tuple{"GPZYHG_GHSQEX", 0, "请选择你要购回的合同!\r\n"}}) {
        openCd(code, {.qsid = broker}, Rows(4));
        // Drops the boxes of earlier passes, so that the count of one belongs to this prompt.
        host.gui.Clear();
        chooseRows("2");
        ASSERT_EQ(host.gui.boxes().size(), 1u) << code;
        EXPECT_EQ(lastBox().text, prompt);
        EXPECT_EQ(lastBox().flags, 0x40u);
        EXPECT_TRUE(orders().empty());
    }
}

// Pieces that name no row are not waited for: the batch is the rows actually sent.
TEST_F(LcCdWindowTest, SkippedPiecesAndMissingRowsLeaveTheBatchCompletable) {
    openCd("LC_CD", {}, Rows(4));
    holdOrders();
    // The question counts the commas and says four, although the empty piece and -1 name no row.
    // Two requests go out, and their tag is 2. Had the batch waited for four answers, the summary
    // would never come.
    chooseRows("0,,-1,2,");
    EXPECT_EQ(host.gui.boxes()[0].text, "共有4笔委托需要提前购回,请确认");
    auto sent = orders();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->tag, 2u);
    EXPECT_EQ(sent[1]->tag, 2u);
    answerOrder(sent[0], true);
    answerOrder(sent[1], true);
    EXPECT_EQ(lastBox().text, "您的提前购回申请已提交");
    EXPECT_EQ(host.gui.boxes().size(), 2u);

    chooseRows("0,9,");  // row 9 is past the end: no request, no message
    // The orders of the whole test are returned, earlier batches included, so the new request is
    // the third entry here and the fourth one below.
    sent = orders();
    ASSERT_EQ(sent.size(), 3u);
    answerOrder(sent[2], false, "甲");
    // With row 9 dropped the batch is a single request, so its failure is reported with the reason
    // and not as a mixed result.
    EXPECT_EQ(lastBox().text, "您的申请处理失败，原因是:甲");

    // The batch before this one failed. A failure count carried over would spoil this summary.
    chooseRows("1,");
    sent = orders();
    ASSERT_EQ(sent.size(), 4u);
    answerOrder(sent[3], true);
    EXPECT_EQ(lastBox().text, "您的提前购回申请已提交") << "a fresh count for the new batch";
    EXPECT_FALSE(host.busy());
}

// The requests are built from the cached answer and not from what the list displays. With the
// cache entry gone there is nothing to build from, even though the row is still on show, and the
// busy state must not be left hanging.
TEST_F(LcCdWindowTest, NoCachedAnswerSaysSoAndEndsTheBusyState) {
    openCd("LC_CD", {}, Rows(2));
    host.backend.dropCached("C1", "ZRB_ID_FUNC_REQ_HZHGTQZZCX2012");
    chooseRows("0,");
    EXPECT_EQ(lastBox().text, "缓存JobHandler已损坏");
    EXPECT_EQ(lastBox().flags, 0x10u);
    EXPECT_TRUE(orders().empty());
    EXPECT_FALSE(host.busy());
}

TEST_F(LcCdWindowTest, AMissingAnsweredJobIsReported) {
    openCd("LC_CD", {}, Rows(1));
    // No request in this test is expected to have this job number, so the lookup for the answer
    // finds nothing. The message is sent, not posted, and the box is there when the call returns.
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 987654, 2012);
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
}

// This list has no tick boxes for broker 22, so a row has to be picked first. Operating without a
// picked row only prompts; after the pick the batch holds that one row.
TEST_F(LcCdWindowTest, Broker22PicksItsShenzhenStopRowByDoubleClick) {
    openCd("LC_XYZZ_SZ", {.qsid = 22}, Rows(3));
    click(IDC_CD_OPERATE);
    EXPECT_EQ(lastBox().text, "请选择你要不再续做的记录!\r\n");
    EXPECT_TRUE(orders().empty());
    // The index is zero-based, hence "P2" in the request.
    list()->click(2);
    host.pump();
    click(IDC_CD_OPERATE);
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_EQ(orders()[0]->tag, 1u);
    EXPECT_EQ(orders()[0]->field(391)->value, "P2");
}

// --- The reservation date ---

TEST_F(LcCdWindowTest, Broker52RefusesAReservationDateThatIsNotLaterThanToday) {
    openCd("LC_YYCD", {.qsid = 52}, Rows(2));
    SYSTEMTIME date{};
    // The picker starts one day after the test's today, which is 15 March 2024.
    SendMessageA(item(IDC_CD_DATE), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
    EXPECT_EQ(date.wYear * 10000 + date.wMonth * 100 + date.wDay, 20240316) << "tomorrow";
    // SYSTEMTIME takes the weekday as its third value, before the day: 5 is the Friday and 15 the
    // date. Today itself is already refused, although the message speaks only of earlier dates.
    chooseDate(IDC_CD_DATE, SYSTEMTIME{2024, 3, 5, 15, 9, 30, 0, 0});
    click(IDC_CD_OPERATE);
    EXPECT_EQ(lastBox().text, "预约日期不得小于今天，请重新选择日期！");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(focusedId(), IDC_CD_DATE);
    // The date is checked before the list is asked for its rows, so a refused date costs nothing
    // but the box and puts the focus back on the picker.
    EXPECT_TRUE(listMessages(NLM_REPORTROWS).empty());
    chooseDate(IDC_CD_DATE, SYSTEMTIME{2024, 3, 6, 16, 9, 30, 0, 0});
    click(IDC_CD_OPERATE);
    EXPECT_EQ(listMessages(NLM_REPORTROWS).size(), 1u);
}

TEST_F(LcCdWindowTest, Broker27SetsAOneDayProductsReservationToItsDueDateAndAsksForTheDate) {
    // The product's name comes in field 392 for the first row and in 141 for the second. The first
    // row is the one-day product, and its field 1199 is the due date that the question must show.
    std::vector<hostsim::Row> rows = {{{392, "七天价1天"}, {1199, "20240320"}, {391, "P0"}},
                                      {{141, "十四天"}, {1199, "20240401"}, {391, "P1"}}};
    openCd("LC_YYCD", {.qsid = 27}, rows);
    list()->click(0);
    host.pump();
    SYSTEMTIME range[2] = {};
    // The message fills the first entry with the earliest date and the second with the latest.
    // Today can be picked here, unlike the check that broker 52 makes.
    SendMessageA(item(IDC_CD_DATE), DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range));
    EXPECT_EQ(range[0].wYear * 10000 + range[0].wMonth * 100 + range[0].wDay, 20240315);
    EXPECT_EQ(range[1].wYear, 2037);
    // Cancelling the question ends the test there: the text with the date can be checked and no
    // order goes out.
    host.gui.answer(IDCANCEL);
    chooseRows("0,");
    EXPECT_EQ(lastBox().text, "该笔合约申请终止续做预约执行日期：2024年03月20日，是否确认？");
    EXPECT_EQ(lastBox().flags, 0x21u);
    EXPECT_TRUE(orders().empty());
}

// --- The traded amount edited in the list ---

TEST_F(LcCdWindowTest, Broker85EditsATradedAmountInItsCellAndTheRequestCarriesIt) {
    // The edit goes through several steps: choose a row, press the button, pick the cell, type,
    // and leave the edit box. The changed amount must end up both in the list and in the order.
    openCd("LC_CD_SZ", {.qsid = 85}, Rows(2));
    EXPECT_TRUE(visible(IDC_CD_MODIFY_AMOUNT));
    click(IDC_CD_MODIFY_AMOUNT);
    // No row is current yet, so the button can only ask for one.
    EXPECT_EQ(lastBox().text, "请选择要修改成交金额的行,\r\n或者单击要修改成交金额的单元格!");

    list()->click(1);
    host.pump();
    click(IDC_CD_MODIFY_AMOUNT);
    ASSERT_EQ(listMessages(NLM_PICKCELL).size(), 1u);
    // The list is told which row to pick in, and the edit box stays hidden until the cell has been
    // picked.
    EXPECT_EQ(listMessages(NLM_PICKCELL)[0].lParam, 1);
    EXPECT_FALSE(visible(IDC_CD_AMOUNT));
    ASSERT_TRUE(list()->pickCell(1, 154));
    host.pump();
    EXPECT_TRUE(visible(IDC_CD_AMOUNT));
    EXPECT_TRUE(enabled(IDC_CD_AMOUNT));
    EXPECT_EQ(text(IDC_CD_AMOUNT), "100.00");
    EXPECT_EQ(focusedId(), IDC_CD_AMOUNT);
    EXPECT_GE(host.gui.editFocusNotices(), 1);
    // Fields 150, 152, 154, 155, 391 are the columns: 154 is the third, row 1 the second line.
    const RECT listRect = rectOf(IDC_CD_LIST);
    // Row 1 starts below a 20 pixel strip and one row of 18, so 38 below the list's top. Two
    // columns of 80 lie to the left of field 154, which puts the cell 160 in from the left edge.
    const int top = listRect.top + 20 + 18, left = listRect.left + 2 * 80;
    EXPECT_EQ(rectOf(IDC_CD_AMOUNT), (RECT{left, top, left + 80, top + 18}));

    // Amounts are compared by value and not as text: "100" equals the shown "100.00", so nothing
    // is written and the box just closes.
    type(IDC_CD_AMOUNT, "100");
    leave(IDC_CD_AMOUNT);
    EXPECT_TRUE(listMessages(NLM_WRITECELL).empty()) << "100 is the amount shown";
    EXPECT_FALSE(visible(IDC_CD_AMOUNT));

    // Leaving the box ended the edit, so the button and the pick are needed again. Row 1 is still
    // the current row.
    click(IDC_CD_MODIFY_AMOUNT);
    list()->pickCell(1, 154);
    host.pump();
    type(IDC_CD_AMOUNT, "120.5678");
    // The fourth decimal is cut off and not rounded, as rounding would have given 120.568.
    EXPECT_EQ(text(IDC_CD_AMOUNT), "120.567");
    leave(IDC_CD_AMOUNT);
    const auto written = listMessages(NLM_WRITECELL);
    ASSERT_EQ(written.size(), 1u);
    // The texts are the field, the row and the new value, in that order.
    EXPECT_EQ(written[0].texts, (std::vector<std::string>{"154", "1", "120.567"}));
    EXPECT_EQ(text(IDC_CD_AMOUNT), "");

    // Picking a row for the edit does not tick it, and this mode's orders come from ticked rows.
    list()->tick({1});
    click(IDC_CD_OPERATE);
    ASSERT_EQ(orders().size(), 1u);
    // Both fields carry the edited amount, although the answer had "100.00" in field 154.
    EXPECT_EQ(orders()[0]->field(144)->value, "120.567");
    EXPECT_EQ(orders()[0]->field(154)->value, "120.567");
}

}  // namespace
