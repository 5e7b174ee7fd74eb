// The road of the feature windows walked by a window made for the test: its requests as the
// host records them, the prologue of its answers, its list, its batches and its order guard.
#include <cstring>

#include <gtest/gtest.h>

#include "core/addin_app.h"
#include "core/feature_entry.h"
#include "features/common/answer_rows.h"
#include "features/common/field_parts.h"
#include "features/common/holder_table.h"
#include "features/common/list_protocol.h"
#include "hostsim/lib/trace.h"
#include "road_window.h"
#include "support/feature/feature_window_test.h"
#include "support/scoped_resources.h"

namespace {

constexpr int kSwitchResources = static_cast<int>(0xFFFF0006);
// No job of these tests has this id, so an answer carrying it takes the road's path for a missing
// job.
constexpr WPARAM kUnknownJob = 424242;

// Opening the window already sends the list query, so SetUp registers the resources and the list
// answer before a test calls openWindow. The tests then drive the window through its road and its
// list, and check what the simulated host recorded.
class RoadTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        theApp.m_addin.OnHostCommand(kSwitchResources, resources.module(), 0, 0, 0);
        // Row numbers in the tests count from 0 in this answer: row 2 is 000003, and row 1 alone
        // has a field 141. A test that needs another answer registers it over this one before the
        // query goes out.
        host.backend.on(
            kRoadListFunction,
            hostsim::Answer::Ok(
                {{{140, "600001"}}, {{140, "600002"}, {141, "浦发银行"}}, {{140, "000003"}}}));
    }
    void TearDown() override {
        FeatureWindowTest::TearDown();
        theApp.m_addin.OnHostCommand(kSwitchResources, nullptr, 0, 0, 0);
    }

    CRoadWindow* openWindow() {
        open(entry);
        return dynamic_cast<CRoadWindow*>(feature());
    }
    CFeatureRoad& road() { return dynamic_cast<CRoadWindow*>(feature())->Road(); }
    // SendMessageA runs the window's handler before it returns. The job cannot be found, but the
    // tag still arrives, which is what the order guard goes by.
    void answerWithoutJob(LPARAM tag) {
        SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, kUnknownJob, tag);
        host.pump();
    }
    // The length handed over counts the closing zero, so s3cret goes in as 7 bytes. The record
    // starts zeroed, which keeps the bytes behind the text equal in two records of the same secret
    // and lets them be compared whole.
    PROTECTED_TEXT scrambled(const char* secret) {
        PROTECTED_TEXT record{};
        std::strcpy(record.text, secret);
        record.length = host.ProtectBuffer(record.text, static_cast<int>(std::strlen(secret)) + 1);
        return record;
    }

    // The ids are the ones the window's boxes ask for: 10000 as a caption, 10013 under the caption
    // 10014 for a missing job, and 10025 as the format that takes the reason of a failure at its
    // %s.
    qvtest::ScopedResources resources{reinterpret_cast<HINSTANCE>(0x7c100000),
                                      {{10000, "提示"},
                                       {10013, "未能获得可用的工作句柄"},
                                       {10014, "信息提示"},
                                       {10025, "您的申请处理失败，原因是:%s"}},
                                      {RoadWindowTemplate()}};
    CFeatureEntry entry{
        &theApp.m_addin,           kFeatureWindow,   1, "ROAD_WIN", 10000, nullptr, 0,
        &CRoadWindow::classRecord, kRoadWindowDialog};
};

TEST_F(RoadTest, ARequestWritesItsFieldsInOrderSecretsFlaggedAndReleasesEverything) {
    openWindow();
    host.backend.on(kRoadOrderFunction, hostsim::Answer::Never());
    const PROTECTED_TEXT secret = scrambled("s3cret");
    CFeatureRequest order(kRoadOrderFunction);
    order.Text(391, "P1").Int(125, 1).Secret(1208, secret).Channel("ROAD_WIN").Text(391, "P2");
    EXPECT_EQ(road().Send(order, 77), SendResult::Sent);

    const hostsim::JobRecord& job = request(kRoadOrderFunction);
    // Id, value, secret flag, integer flag. Field 391 is given twice and expected twice: the
    // request neither merges nor sorts its fields. Channel puts PC. before the code it is given.
    const std::vector<std::tuple<int, std::string, bool, bool>> expected = {
        {391, "P1", false, false},
        {125, "1", false, true},
        {1208, "s3cret", true, false},
        {362, "PC.ROAD_WIN", false, false},
        {391, "P2", false, false}};
    ASSERT_EQ(job.fields.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(job.fields[i].id, std::get<0>(expected[i]));
        EXPECT_EQ(job.fields[i].value, std::get<1>(expected[i])) << job.fields[i].id;
        EXPECT_EQ(job.fields[i].secret, std::get<2>(expected[i])) << job.fields[i].id;
        EXPECT_EQ(job.fields[i].isInt, std::get<3>(expected[i])) << job.fields[i].id;
    }
    EXPECT_EQ(job.resets.size(), 1u);
    EXPECT_EQ(job.resetArgument, 0);
    EXPECT_EQ(job.window, feature()->GetHwnd());
    EXPECT_EQ(job.message, static_cast<UINT>(UM_JOBANSWER));
    EXPECT_EQ(job.tag, 77u);
    // Sending lets go of job and client at once, though the answer is still to come and the window
    // stays busy.
    EXPECT_TRUE(job.released());
    EXPECT_EQ(host.currentClient()->refs(), 0);
    EXPECT_TRUE(host.busy());
    // Scrambling the same text again gives the same bytes, so equality shows that Send left the
    // caller's record as it was, even though the host recorded the plain value.
    const PROTECTED_TEXT again = scrambled("s3cret");
    EXPECT_EQ(std::memcmp(&secret, &again, sizeof secret), 0);  // still scrambled
    EXPECT_EQ(hostsim::DescribeRequest(job).find("s3cret"), std::string::npos);
}

TEST_F(RoadTest, WithoutClientOrJobNothingIsSentAndTheWindowSaysSoItsWay) {
    openWindow();
    const size_t sentBefore = host.backend.sent().size();
    host.gui.Clear();
    host.currentClient()->SetRefusesJobs(true);
    EXPECT_EQ(road().Send(CFeatureRequest(kRoadOrderFunction), 1), SendResult::NoJob);
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);

    hostsim::SimClient* client = host.currentClient();
    host.setCurrentClient(nullptr);
    EXPECT_EQ(road().Send(CFeatureRequest(kRoadOrderFunction), 1), SendResult::NoClient);
    EXPECT_EQ(lastBox().text, "没有客户端");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(road().SendAndWait(CFeatureRequest(kRoadOrderFunction), 10000, {}, nullptr),
              SendResult::NoClient);
    EXPECT_EQ(host.backend.sent().size(), sentBefore);
    EXPECT_FALSE(host.busy());
    EXPECT_EQ(client->refs(), 0);
}

TEST_F(RoadTest, ASynchronousRequestIsReadWhenAnsweredAndSaysItsTimeOutOtherwise) {
    openWindow();
    host.backend.on(9500, hostsim::Answer::Ok({{{149, "字典"}}}));
    std::string read;
    const BoxText timeOut = {0, 10000, MB_ICONEXCLAMATION, "获取字典超时！"};
    // The callback gets the answered job before SendAndWait returns, so the text has to be copied
    // out there; afterwards the job is released.
    EXPECT_EQ(road().SendAndWait(CFeatureRequest(9500).Int(4188, 3), 10000, timeOut,
                                 [&](IKxJob& job) { read = road().FirstRowMessage(job, ""); }),
              SendResult::Answered);
    EXPECT_EQ(read, "字典");
    const hostsim::JobRecord& job = request(9500);
    EXPECT_EQ(job.mode, hostsim::SendMode::Sync);
    EXPECT_EQ(job.waits, (std::vector<uint32_t>{10000}));
    EXPECT_TRUE(job.released());
    EXPECT_FALSE(host.busy());

    host.gui.Clear();
    host.backend.on(9500, hostsim::Answer::Never());
    EXPECT_EQ(road().SendAndWait(CFeatureRequest(9500), 30000, timeOut, nullptr),
              SendResult::TimedOut);
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "获取字典超时！");
    EXPECT_EQ(lastBox().flags, 0x30u);
    EXPECT_TRUE(request(9500).released());
    EXPECT_EQ(host.currentClient()->refs(), 0);
}

TEST_F(RoadTest, AnOwnerlessBoxHasNoOwnerWhereverTheRoadShowsIt) {
    openWindow();
    host.gui.Clear();
    const BoxText owned = {0, 10000, MB_ICONINFORMATION, "已提交"};
    BoxText ownerless = owned;
    ownerless.ownerless = true;
    road().Show(owned);
    EXPECT_EQ(lastBox().owner, feature()->GetHwnd());
    // With a text of its own, Show takes only the caption, the icon and the ownership from the
    // BoxText; the 已提交 copied into it is not shown.
    road().Show("单次批量撤单记录请勿超过9笔!", ownerless);
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(lastBox().text, "单次批量撤单记录请勿超过9笔!");
    EXPECT_EQ(lastBox().caption, "提示");

    host.backend.on(9500, hostsim::Answer::Never());
    BoxText timeOut = {0, 10000, MB_ICONSTOP, "通讯超时"};
    road().SendAndWait(CFeatureRequest(9500), 10000, timeOut, nullptr);
    EXPECT_EQ(lastBox().owner, feature()->GetHwnd());
    timeOut.ownerless = true;
    road().SendAndWait(CFeatureRequest(9500), 10000, timeOut, nullptr);
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(lastBox().text, "通讯超时");
    EXPECT_EQ(host.gui.boxes().size(), 4u);
}

TEST_F(RoadTest, TheListIsPrimedThenHandedTheCachedAnswer) {
    openWindow();
    const std::vector<hostsim::ListHandover>& handovers = list()->handovers();
    ASSERT_EQ(handovers.size(), 2u);
    // OnInitDialog primes the list before anything is sent; the second handover is the answered
    // job, passed on by OnListAnswer.
    EXPECT_EQ(handovers[0].mode, 18);
    EXPECT_EQ(handovers[0].function, kRoadListFunction);
    EXPECT_FALSE(handovers[0].sent);
    EXPECT_EQ(handovers[1].mode, 18);  // no mode of its own for a good answer
    EXPECT_TRUE(handovers[1].answered);
    EXPECT_TRUE(handovers[1].tickable);
    std::vector<UINT> messages;
    for (const hostsim::ListMessage& m : list()->messages()) messages.push_back(m.message);
    EXPECT_EQ(messages,
              (std::vector<UINT>{NLM_SETMODE, NLM_SHOWJOB, NLM_FILTERFIELD, NLM_SHOWJOB}));
    EXPECT_EQ(list()->messages()[2].wParam, 10001u);
    EXPECT_EQ(list()->messages()[2].lParam, 255);
    EXPECT_TRUE(host.backend.isCached("C1", kRoadListKey));
    EXPECT_EQ(request(kRoadListFunction).field(362)->value, "PC.ROAD_WIN");
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(RoadTest, TheListIsFilteredTickedExportedAndAskedForItsTickedRows) {
    openWindow();
    HWND listWindow = list()->hwnd();
    // shownRows gives row numbers of the answer, not lines on the screen, so the one match is row
    // 1. An empty text lifts the filter, and FilterListByText takes a null pointer for an empty
    // text.
    FilterList(listWindow, 140, "600002");
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{1}));
    FilterList(listWindow, 140, "");
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{0, 1, 2}));
    FilterListByText(listWindow, 140, "000003");
    EXPECT_EQ(list()->messages().back().texts, (std::vector<std::string>{"140=000003"}));
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{2}));
    FilterListByText(listWindow, 140, nullptr);
    EXPECT_EQ(list()->messages().back().texts, (std::vector<std::string>{"140="}));
    FilterList(listWindow, 140, "");
    TickAllRows(listWindow, TRUE);
    EXPECT_EQ(list()->ticked(), (std::vector<int>{0, 1, 2}));
    TickAllRows(listWindow, FALSE);
    EXPECT_TRUE(list()->ticked().empty());
    list()->tick({0, 2});
    // The list replies with the ticked rows 0 and 2, and OnListSelect sends one request for each.
    // The tag 2 is the number of rows in the choice, not the row of the request.
    RequestChosenRows(listWindow);  // answered with the ticked rows: a batch of two
    host.pump();
    ASSERT_EQ(requests(kRoadRowFunction).size(), 2u);
    EXPECT_EQ(requests(kRoadRowFunction)[1]->field(140)->value, "000003");
    EXPECT_EQ(requests(kRoadRowFunction)[1]->tag, 2u);
    ExportList(listWindow, "撤单");
    ExportList(listWindow);
    ASSERT_EQ(list()->exports().size(), 2u);
    EXPECT_EQ(list()->exports()[0].title, "撤单");
    EXPECT_EQ(list()->exports()[0].rows.size(), 3u);
}

TEST_F(RoadTest, AListQueryMayHandTheListItsJobBeforeItGoesOut) {
    openWindow();
    // Left without an answer, so the last handover is still the one made on sending: the same job,
    // in mode 16 instead of 18.
    host.backend.on(kRoadListFunction, hostsim::Answer::Never());
    SendOptions options;
    options.pendingList = list()->hwnd();
    road().Send(CFeatureRequest(kRoadListFunction).Text(113, "1"), kRoadListFunction, options);
    const hostsim::ListHandover& pending = list()->handovers().back();
    EXPECT_EQ(pending.mode, 16);
    EXPECT_EQ(pending.function, kRoadListFunction);
    EXPECT_EQ(pending.jobId, request(kRoadListFunction).id);
    EXPECT_TRUE(host.busy());
}

TEST_F(RoadTest, AFailedListAnswerGoesToTheListWithMode1AndIsNotCached) {
    // Registered before the window opens, since opening sends the query. The list itself shows the
    // failure, which is why no box is expected.
    host.backend.on(kRoadListFunction, hostsim::Answer::Error(-1, "查询失败"));
    openWindow();
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Failure);
    EXPECT_FALSE(host.backend.isCached("C1", kRoadListKey));
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(RoadTest, TheAnswerPrologueEndsBusyFirstAndRoutesByFunction) {
    openWindow();
    host.backend.on(kRoadOrderFunction, hostsim::Answer::Error(-1, "资金不足"));
    road().Send(CFeatureRequest(kRoadOrderFunction), kRoadOrderFunction);
    host.pump();
    EXPECT_FALSE(host.busy());
    EXPECT_EQ(lastBox().text, "您的申请处理失败，原因是:资金不足");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);

    host.backend.on(kRoadOrderFunction, hostsim::Answer::Ok({{{1223, "0"}}}));
    road().Send(CFeatureRequest(kRoadOrderFunction), kRoadOrderFunction);
    host.pump();
    EXPECT_EQ(lastBox().text, "已提交");  // no field 149: the window's own text
    host.backend.on(kRoadOrderFunction, hostsim::Answer::Ok({{{149, "委托成功"}}}));
    road().Send(CFeatureRequest(kRoadOrderFunction), kRoadOrderFunction);
    host.pump();
    EXPECT_EQ(lastBox().text, "委托成功");

    // An answer no route takes is released unread.
    const size_t boxes = host.gui.boxes().size();
    // The tag names a routed function but the job's own function is 9999, so the answer going
    // unread shows that the routes are searched by the function of the job.
    host.backend.on(9999, hostsim::Answer::Ok({{{149, "x"}}}));
    road().Send(CFeatureRequest(9999), kRoadOrderFunction);
    host.pump();
    EXPECT_TRUE(request(9999).released());
    EXPECT_EQ(host.gui.boxes().size(), boxes);

    host.backend.on(kRoadOrderFunction, hostsim::Answer::Never());
    road().Send(CFeatureRequest(kRoadOrderFunction), kRoadOrderFunction);
    ASSERT_TRUE(host.busy());
    answerWithoutJob(kRoadOrderFunction);
    EXPECT_FALSE(host.busy());
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
}

TEST_F(RoadTest, AHeldBusyMarkOutlivesAnswersButNotAMissingJob) {
    openWindow();
    host.backend.on(kRoadOrderFunction, hostsim::Answer::Ok());
    const size_t calls = host.busyCalls().size();
    road().HoldBusy(true);
    road().Send(CFeatureRequest(kRoadOrderFunction), kRoadOrderFunction);
    road().Send(CFeatureRequest(kRoadOrderFunction), kRoadOrderFunction);
    host.pump();
    EXPECT_TRUE(host.busy());
    // Two requests and two answers under the hold make a single busy call, the one that turns the
    // mark on.
    EXPECT_EQ(host.busyCalls().size(), calls + 1);
    answerWithoutJob(kRoadOrderFunction);
    EXPECT_FALSE(host.busy());
    road().HoldBusy(false);
    road().Send(CFeatureRequest(kRoadOrderFunction), kRoadOrderFunction);
    host.pump();
    EXPECT_FALSE(host.busy());
}

// Handlers of requests told apart by their tags (one function, several questions).
struct TagHandlers {
    std::vector<LPARAM> seen;
    // The comma operator records the tag and then yields the number, which Dispatch hands back: 11
    // or 12 tells which handler ran.
    LRESULT first(IKxJob&, LPARAM tag) { return seen.push_back(tag), 11; }
    LRESULT second(IKxJob&, LPARAM tag) { return seen.push_back(tag), 12; }
};

TEST_F(RoadTest, AWindowMayRouteItsAnswersByTagWithTheDefaultTexts) {
    openWindow();
    RoadTexts byTag = kDefaultRoadTexts;
    byTag.routeByTag = true;
    CFeatureRoad tagRoad(*dynamic_cast<CFeatureImpl*>(feature()), byTag);
    TagHandlers handlers;
    const CFeatureRoad::Route<TagHandlers> routes[] = {{809, &TagHandlers::first},
                                                       {810, &TagHandlers::second}};
    // The list job was answered and released at the opening, yet its id can still be looked up, so
    // one job serves all three calls below.
    const hostsim::JobRecord& answered = request(kRoadListFunction);
    const WPARAM job = static_cast<WPARAM>(answered.id);
    EXPECT_EQ(tagRoad.Dispatch(handlers, job, 810, routes), 12);
    EXPECT_EQ(tagRoad.Dispatch(handlers, job, 809, routes), 11);
    // The tag is the job's function here, but the table holds only 809 and 810: no handler runs
    // and the result is 0.
    EXPECT_EQ(tagRoad.Dispatch(handlers, job, kRoadListFunction, routes), 0);
    EXPECT_EQ(handlers.seen, (std::vector<LPARAM>{810, 809}));
    EXPECT_TRUE(answered.released());

    host.gui.Clear();
    EXPECT_EQ(tagRoad.Dispatch(handlers, kUnknownJob, 810, routes), -1);
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
}

TEST_F(RoadTest, AnOrderGoesOutOnceUntilAnyAnswerCarryingItsTagComes) {
    openWindow();
    host.backend.on(kRoadOrderFunction, hostsim::Answer::Never());
    // The guard is kept by the tag 5. The second call returns before anything is sent, so the host
    // has one request. An answer with tag 6 changes nothing; one with tag 5 frees the guard even
    // when its job is missing, and a refusal by the host frees it too.
    EXPECT_EQ(road().SendOrder(CFeatureRequest(kRoadOrderFunction), 5), SendResult::Sent);
    EXPECT_EQ(road().SendOrder(CFeatureRequest(kRoadOrderFunction), 5), SendResult::OrderPending);
    EXPECT_EQ(requests(kRoadOrderFunction).size(), 1u);
    answerWithoutJob(6);  // another request's
    EXPECT_TRUE(road().OrderPending());
    answerWithoutJob(5);
    EXPECT_FALSE(road().OrderPending());

    EXPECT_EQ(road().SendOrder(CFeatureRequest(kRoadOrderFunction), 5), SendResult::Sent);
    host.answer(requests(kRoadOrderFunction).back()->id, hostsim::Answer::Error(-1, "拒绝"));
    EXPECT_FALSE(road().OrderPending());
    EXPECT_EQ(requests(kRoadOrderFunction).size(), 2u);
}

TEST_F(RoadTest, ABatchWaitsForTheRequestsSentAndSumsUpOnce) {
    openWindow();
    host.backend.on(kRoadRowFunction, [](const hostsim::JobRecord& job) {
        return job.field(140)->value == "000003" ? hostsim::Answer::Error(-1, "不可撤")
                                                 : hostsim::Answer::Ok();
    });
    host.gui.Clear();
    list()->choose("0,,-1,9,2,");  // 9 lies past the answer's end
    host.pump();
    const auto sent = requests(kRoadRowFunction);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->field(140)->value, "600001");
    EXPECT_EQ(sent[1]->field(140)->value, "000003");
    // A single box for two answers: the summary waits for the second. It reads answers, successes,
    // failures, then the reason on a line of its own.
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "2/1/1\r\n不可撤");

    list()->choose("1,");
    host.pump();
    EXPECT_EQ(lastBox().text, "1/1/0");  // counted afresh
    list()->choose("9,");
    host.pump();
    EXPECT_EQ(lastBox().text, "0/0/0");  // nothing sent: summed up at once
}

TEST_F(RoadTest, BothRowIdiomsReachTheSameRowAndReadsAreCutToTheBuffer) {
    CRoadWindow* window = openWindow();
    list()->click(1);
    EXPECT_EQ(std::string(window->m_strPicked), "600002");
    // The name has four characters of two bytes each; the buffer of 5 leaves 4 bytes beside the
    // closing zero, which is two whole characters.
    EXPECT_EQ(std::string(window->m_strPickedName), "浦发");  // cut to 4 bytes
    CCachedAnswer cached(&host, kRoadListKey);
    ASSERT_TRUE(cached);
    for (int row : {0, 1, 2}) {
        ASSERT_TRUE(SeekRow(*cached, row));
        const CString seek = ReadField(*cached, 140, 32);
        // The seek has already moved the answer to this row, so stepping must start over from the
        // first row to land on the same one.
        ASSERT_TRUE(StepToRow(*cached, row));
        EXPECT_EQ(ReadField(*cached, 140, 32), seek) << row;
    }
    // Size 4 includes the closing zero, which leaves three characters. As a number 000003 loses
    // its zeros, so a code has to be read as text.
    EXPECT_EQ(std::string(ReadField(*cached, 140, 4)), "000");
    EXPECT_EQ(ReadFieldInt(*cached, 140), 3);
    EXPECT_FALSE(SeekRow(*cached, 3));
    EXPECT_FALSE(StepToRow(*cached, 3));
    EXPECT_FALSE(SeekRow(*cached, -1));
    EXPECT_FALSE(CCachedAnswer(&host, "NO_SUCH_KEY"));
}

}  // namespace

namespace {

// Adds login profiles to the road fixture. Each login call replaces the accounts in the current
// client's profile, so a test can go from one list to the next.
class RoadAccountsTest : public RoadTest {
protected:
    static std::string account(const std::string& attributes) {
        return "<Value " + attributes + "/>";
    }
    void login(const std::string& values) {
        host.currentClient()->loginProfile.LoadXml("<ROOT>" + values + "</ROOT>");
    }
};

TEST_F(RoadAccountsTest, TheFundAccountIsTheClientsWithTheUsersAsFallback) {
    EXPECT_EQ(std::string(GetFundAccount(host.currentClient(), FALSE)), "C1");
    // Without an account of its own the client gives an empty text, unless TRUE asks for the
    // user's A2 in its place. No client gives an empty text under TRUE as well.
    hostsim::SimClient& blank = host.addClient("", "U2", "A2");
    EXPECT_EQ(std::string(GetFundAccount(&blank, FALSE)), "");
    EXPECT_EQ(std::string(GetFundAccount(&blank, TRUE)), "A2");
    EXPECT_EQ(std::string(GetFundAccount(nullptr, TRUE)), "");
}

TEST_F(RoadAccountsTest, TheWindowsTableIsReadInProfileOrderOrKeptWithoutAList) {
    openWindow();
    HolderTable table;
    login("<Gddms><Values>" +
          account(
              "F123=\"S0\" F124=\"张三\" F125=\"0\" F121=\"F1\" F116=\"7\" F281=\"1\" F246=\"2\"") +
          account("F123=\"H1\" F125=\"1\"") + account("F124=\"无代码\"") + "</Values></Gddms>");
    LoadHolderAccounts(&host, table);
    ASSERT_EQ(table.count, 3);
    EXPECT_STREQ(table.records[0].szCode, "S0");
    EXPECT_STREQ(table.records[0].szName, "张三");
    EXPECT_EQ(std::string(table.records[0].szFundAccount, 2), "F1");
    EXPECT_EQ(table.records[0].nField116, 7);
    EXPECT_EQ(table.records[0].nCredit, 1);
    EXPECT_EQ(table.records[0].nField246, 2);
    // A missing F125 reads as 0, which is also the market of the first account, so the two look
    // alike; a missing F246 reads as -1 and stays apart from the 2 given above.
    EXPECT_EQ(table.records[1].nMarket, 1);
    EXPECT_EQ(table.records[1].nField246, -1);  // empty
    EXPECT_EQ(table.records[2].nMarket, 0);     // missing
    EXPECT_EQ(host.currentClient()->refs(), 0);

    CComboBox combo;
    combo.Attach(GetDlgItem(feature()->GetHwnd(), kRoadAccountCombo));
    LoadHolderCombo(&host, table, combo, MakeHolderComboPolicy(kEveryMarketLine));
    EXPECT_EQ(combo.GetCount(), 2);  // the account without a code ends the walk
    EXPECT_EQ(combo.GetItemData(1), 1u);
    // The combo box belongs to the window, so the wrapper gives it back before it goes out of
    // scope; still attached, its destructor would destroy the control.
    combo.Detach();

    // A profile without Values, like a missing client, leaves the three records standing. A list
    // that is present but empty clears the table, as the next test shows.
    login("<Gddms/>");
    LoadHolderAccounts(&host, table);
    EXPECT_EQ(table.count, 3);
    host.setCurrentClient(nullptr);
    LoadHolderAccounts(&host, table);
    EXPECT_EQ(table.count, 3);
}

TEST_F(RoadAccountsTest, AnEmptyListEmptiesTheTableAndAtMost500AreRead) {
    HolderTable table;
    std::string values;
    // Accounts A0 to A500, one more than is read: A499 fills record 499 and A500 is dropped.
    for (int i = 0; i < 501; ++i) values += account("F123=\"A" + std::to_string(i) + "\"");
    login("<Gddms><Values>" + values + "</Values></Gddms>");
    LoadHolderAccounts(&host, table);
    EXPECT_EQ(table.count, 500);
    EXPECT_STREQ(table.records[499].szCode, "A499");

    login("<Gddms><Values></Values></Gddms>");
    LoadHolderAccounts(&host, table);
    EXPECT_EQ(table.count, 0);
    // The first code is cleared along with the count, because a walk over the table ends at an
    // empty code and would otherwise still find A0.
    EXPECT_EQ(table.records[0].szCode[0], '\0');
}

}  // namespace
