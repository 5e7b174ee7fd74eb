// The pledge-repo query window's row actions: the ticked rows asked of the list, the batch
// question, each code's trial, question and order field by field, the answers summed up once,
// broker 53's limit, the none-ticked texts, a timed-out trial and an unclosed batch.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "repo_query_fixture.h"
#include "support/feature/broker_config.h"

namespace {

using hostsim::Answer;
using hostsim::JobRecord;
using hostsim::Row;
using Lines = std::vector<std::string>;

// One button serves all the query codes; the code the window was opened with decides what a press
// sends.
constexpr int kAction = 3110;

// A ticked row of the list: its security, holder, order number and the rest.
Row ListRow(int n) {
    // The digit n runs through the row so that a sent value shows which field it came from. Row 2
    // has 102 in field 144 but 1002 in 1227, and 20240302 in 142 but 20240202 in 1047. The spaces
    // around 1227 are there to be trimmed: the orders carry it without them. n must be a single
    // digit to keep the security codes at six characters.
    const std::string d = std::to_string(n);
    return {{140, "60000" + d}, {123, "A00" + d},    {1227, " 100" + d + "\x01X "},
            {141, "证券" + d},  {125, "1"},          {146, "O" + d},
            {377, "HT" + d},    {759, "C" + d},      {142, "2024030" + d},
            {144, "10" + d},    {148, d + "000.00"}, {1047, "2024020" + d},
            {168, "1"}};
}

class RepoQueryActionsTest : public qvtest::RepoQueryTest {
protected:
    void SetUp() override {
        RepoQueryTest::SetUp();
        // All the list functions give the same three rows, so a test can tick row 1 whichever code
        // it opens.
        for (int function : {1820, 1878, 1864, 1872, 1888})
            host.backend.on(function, Answer::Ok({ListRow(1), ListRow(2), ListRow(3)}));
        // Four parts joined by the separator. The batch application order takes the first, T30, as
        // its 1195 and the last, F4, as its 242.
        host.backend.on(1876, Answer::Ok({{{1227,
                                            "T30\x01"
                                            "3.5\x01"
                                            "30天\x01"
                                            "F4"}}}));
        // The trial's answer feeds the order: its 146 goes out as 759, so code 600002 gives
        // S-600002, and its 127 is passed on unchanged. Building 146 from the code shows that each
        // order uses its own trial.
        host.backend.on(1886, [](const JobRecord& job) {
            return Answer::Ok(
                {{{146, "S-" + job.field(140)->value}, {127, "20240308"}, {148, "88.00"}}});
        });
        // The listed codes are known as market 1, the same market that the default holder DH1 is
        // set for below.
        for (int n : {1, 2, 3})
            host.currentClient()->user().KnowSecurity("60000" + std::to_string(n), {.market = 1});
    }
    // The user presses the action button with the rows the list reports ticked.
    void press(const std::string& ticked) {
        // The reply is prepared before the click, because the window asks the list for its ticked
        // rows while handling it. Row numbers count from 0, so "1," means ListRow(2).
        list()->replyToRowRequest(ticked);
        click(kAction);
    }
    // The functions sent since the mark, in order.
    std::vector<int> sentSince(size_t mark) const {
        // The mark is the number of jobs sent so far, which is also the index of the next one in
        // the back end's record.
        std::vector<int> functions;
        const std::vector<const JobRecord*> all = host.backend.sent();
        for (size_t i = mark; i < all.size(); ++i) functions.push_back(all[i]->function);
        return functions;
    }
    size_t sentMark() const { return host.backend.sent().size(); }
};

TEST_F(RepoQueryActionsTest, ThreeTickedCancelsAskOnceTryEachAndSumUp) {
    // The third order is refused, so the sum has both successes and a failure to count.
    host.backend.on(1884, [](const JobRecord& job) {
        return job.field(146)->value == "O3" ? Answer::Error(-1, "已成交") : Answer::Ok();
    });
    openQuery("HMT_CD");
    EXPECT_TRUE(list()->tickable());
    list()->tick({0, 1, 2});
    // The local variable hides the method of the same name from its own initializer on, hence
    // this->.
    const size_t mark = sentMark(), listMark = this->listMark();
    host.gui.answer(IDOK);
    click(kAction);
    EXPECT_EQ(listTrace(listMark).front(), "rows 0");
    // Just two boxes for three orders: the question and the sum. The refused order gets no box of
    // its own.
    ASSERT_EQ(host.gui.boxes().size(), 2u);
    EXPECT_EQ(host.gui.boxes()[0].text, "共有3笔委托需要撤单,请确认");
    EXPECT_EQ(host.gui.boxes()[0].flags, 0x21u);
    EXPECT_EQ(host.gui.boxes()[0].owner, feature()->GetHwnd());
    // Each row's trial comes right before its order, and the list is asked again once, after the
    // last order.
    EXPECT_EQ(sentSince(mark), (std::vector<int>{1886, 1884, 1886, 1884, 1886, 1884, 1878}));

    const std::vector<const JobRecord*> trials = requests(1886), orders = requests(1884);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string d = std::to_string(n);
        const JobRecord& trial = *trials[n - 1];
        // The quantity 1001 of the first row is the part of field 1227 before the separator, not
        // the row's own 144, which is 101.
        EXPECT_EQ(typed(trial), (Lines{"121=C1", "140=60000" + d, "123=A00" + d, "125=#1",
                                       "1195=", "144=100" + d, "115=4"}));
        // The trial is waited for, up to 10000, because the order can't be built without its 146
        // and 127.
        EXPECT_EQ(trial.mode, hostsim::SendMode::Sync);
        EXPECT_EQ(trial.waits, (std::vector<uint32_t>{10000}));
        const JobRecord& order = *orders[n - 1];
        EXPECT_EQ(typed(order), (Lines{"121=C1", "125=1", "123=A00" + d, "759=S-60000" + d,
                                       "146=O" + d, "127=20240308", "115=4"}));
        // The tag is the number of ticked rows, the same on each order of the batch.
        EXPECT_EQ(order.tag, 3u);
    }
    EXPECT_EQ(lastBox().text, "撤单请求发送完成，总撤单次数3,成功次数2,失败次数1");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(lastBox().owner, feature()->GetHwnd());
    EXPECT_FALSE(host.busy());
}

TEST_F(RepoQueryActionsTest, OneRowOfEachCodeIsConfirmedAndOrderedFieldByField) {
    // The GPZYHG_CD orders below carry this holder instead of the row's A002, while the HMT orders
    // keep the row's.
    qvtest::SetDefaultHolder(1, "DH1");
    // Each case ticks ListRow(2), so the expected fields show their source. Broker 40 adds the
    // row's 142 to the GPZYHG_CD cancel. Broker 53 names the agreed order O2 instead of C2 in the
    // question and sends the row's 1047, 20240202, as field 142. A null question means its text
    // isn't compared, though the box is still counted.
    const struct {
        const char* code;
        int broker;
        const char* question;
        int function;
        Lines fields;
        const char* answered;
    } cases[] = {
        {"GPZYHG_CD",
         40,
         "委托日期:20240302\r\n委托编号:O2\r\n证券代码:600002\r\n证券名称:证券2\r\n委托数量:102\r\n"
         "委托金额:2000.00\r\n\r\n您确定吗?",
         1800,
         {"121=C1", "125=#1", "123=DH1", "759=", "146=O2", "127=", "115=5", "142=20240302"},
         "撤单已提交！"},
        {"GPZYHG_CD",
         0,
         nullptr,
         1800,
         {"121=C1", "125=#1", "123=DH1", "759=", "146=O2", "127=", "115=5"},
         "撤单已提交！"},
        {"HMT_CD",
         0,
         "合同号:O2\r\n股东代码:A002\r\n证券名称:证券2\r\n您确定吗?",
         1884,
         {"121=C1", "125=1", "123=A002", "759=S-600002", "146=O2", "127=20240308", "115=4"},
         "撤单已提交！"},
        {"ZYXYHGCD",
         0,
         "合同号:C2\r\n证券代码:600002\r\n证券名称:证券2\r\n您确定吗?",
         1862,
         {"1227=1002\x01X", "125=1", "113=1"},
         "撤单已提交！"},
        {"ZYXYHGCD",
         53,
         "合同号:O2\r\n证券代码:600002\r\n证券名称:证券2\r\n您确定吗?",
         1862,
         {"1227=1002\x01X", "125=1", "113=1", "362=PC.ZYXYHGCD", "146=O2", "142=20240202"},
         "撤单已提交！"},
        {"HMT_GHSQ",
         0,
         "合同号:HT2\r\n股东代码:A002\r\n证券名称:证券2\r\n您确定吗?",
         1884,
         {"121=C1", "125=1", "123=A002", "759=", "146=HT2", "115=3", "234=3"},
         "提前购回申请已提交！"},
        {"HMT_PLCSSQ",
         76,
         "期限类型:T30\r\n总初始金额:\r\n证券代码:600002\r\n总费用:\r\n证券名称:证券2\r\n"
         "总利息:\r\n到期购回金额:\r\n\r\n您确定吗?",
         1884,
         {"121=C1", "125=1", "123=A002", "759=S-600002", "146=", "127=20240308", "140=600002",
          "1195=T30", "144=1002", "148=88.00", "242=F4", "115=1", "234=1"},
         "批量初始申请已提交！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " broker " + std::to_string(c.broker));
        host.backend.on(c.function, Answer::Ok());
        openQuery(c.code, {.qsid = c.broker});
        // The cases share one host, so boxes and requests are counted from here and not from zero.
        const size_t boxMark = host.gui.boxes().size();
        const size_t sent = requests(c.function).size();
        host.gui.answer(IDOK);
        press("1,");
        ASSERT_EQ(requests(c.function).size(), sent + 1);
        EXPECT_EQ(typed(request(c.function)), c.fields);
        EXPECT_EQ(request(c.function).tag, 1u);
        const Lines all = boxTexts();
        const Lines boxes(all.begin() + static_cast<long>(boxMark), all.end());
        ASSERT_EQ(boxes.size(), 2u);
        if (c.question) {
            EXPECT_EQ(boxes[0], c.question);
        }
        EXPECT_EQ(host.gui.boxes()[boxMark].flags, 0x21u);
        EXPECT_EQ(boxes[1], c.answered);
    }

    // Without a default holder of the market the row names its own holder and market.
    qvtest::ClearDefaultHolders();
    openQuery("GPZYHG_CD");
    host.gui.answer(IDOK);
    press("0,");
    EXPECT_EQ(typed(request(1800)),
              (Lines{"121=C1", "125=#1", "123=A001", "759=", "146=O1", "127=", "115=5"}));
}

TEST_F(RepoQueryActionsTest, AFailedSingleOrderShowsTheBackEndsErrorAndTheListIsAskedAgain) {
    host.backend.on(1884, Answer::Error(-3, "额度不足", 7));
    openQuery("HMT_GHSQ");
    const size_t lists = requests(1872).size();
    host.gui.answer(IDOK);
    press("0,");
    // A single order shows the back end's error kind, code and message, where a batch shows only
    // its counts.
    EXPECT_EQ(lastBox().text, "错误种类:-3 错误代码:7 错误信息:额度不足");
    // The list is asked again after a failed order too.
    EXPECT_EQ(requests(1872).size(), lists + 1);

    // A declined question sends nothing; the financing product's cancel says so.
    host.gui.answer(IDCANCEL);
    press("0,");
    EXPECT_EQ(requests(1884).size(), 1u);
    openQuery("HMT_CD");
    host.gui.answer(IDCANCEL);
    press("0,");
    // HMT_CD orders with 1884 as well, so a count still at 1 proves that the declined cancel sent
    // nothing.
    EXPECT_EQ(requests(1884).size(), 1u);
    EXPECT_EQ(lastBox().text, "操作已取消！");
    EXPECT_EQ(lastBox().flags, 0x40u);
}

TEST_F(RepoQueryActionsTest, Broker53CancelsAtMostNineAgreedOrdersAtOnce) {
    // Ten copies of one row give enough lines to go one past the limit.
    host.backend.on(1864, Answer::Ok(std::vector<Row>(10, ListRow(1))));
    host.backend.on(1862, Answer::Ok());
    openQuery("ZYXYHGCD", {.qsid = 53});
    // No answer is queued, because the limit is checked before the question is asked.
    press("0,1,2,3,4,5,6,7,8,9,");
    EXPECT_EQ(lastBox().text, "单次批量撤单记录请勿超过9笔!");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_TRUE(requests(1862).empty());
    host.gui.answer(IDOK);
    press("0,1,2,3,4,5,6,7,8,");
    EXPECT_EQ(requests(1862).size(), 9u);
    EXPECT_EQ(lastBox().text, "撤单已提交！");

    openQuery("ZYXYHGCD", {.qsid = 52});
    host.gui.answer(IDOK);
    press("0,1,2,3,4,5,6,7,8,9,");
    // Broker 52 has no such limit: its 10 orders join the 9 already sent, which makes 19.
    EXPECT_EQ(requests(1862).size(), 19u);
}

TEST_F(RepoQueryActionsTest, NothingTickedSaysSoAndSendsNothing) {
    const struct {
        const char* code;
        int broker;
        const char* text;
    } cases[] = {
        {"HMT_CD", 0, "请选择您要撤销的交易单！"},
        {"HMT_PLCSSQ", 0, "请选择您要撤销的交易单！"},
        {"HMT_PLCSSQ", 12, "请选择您要交易的交易单"},
    };
    // Broker 12 has its own wording for HMT_PLCSSQ, so that code is tried with two brokers.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " broker " + std::to_string(c.broker));
        openQuery(c.code, {.qsid = c.broker});
        const size_t mark = sentMark();
        press("");
        EXPECT_EQ(lastBox().text, c.text);
        EXPECT_EQ(lastBox().flags, 0x40u);
        EXPECT_EQ(lastBox().owner, feature()->GetHwnd());
        // Nothing at all goes out, not even a new list query.
        EXPECT_EQ(sentSince(mark), std::vector<int>{});
    }
}

TEST_F(RepoQueryActionsTest, ATimedOutTrialSendsNoOrderAndTheBatchStillCloses) {
    host.backend.on(1886, [](const JobRecord& job) {
        // The first row's trial gets no answer, while the second row's is answered and its order
        // goes out.
        if (job.field(140)->value == "600001") return Answer::Never();
        return Answer::Ok({{{146, "S2"}, {127, "20240308"}}});
    });
    host.backend.on(1884, Answer::Ok());
    openQuery("HMT_CD");
    const size_t lists = requests(1878).size();
    host.gui.answer(IDOK);
    press("0,1,");
    EXPECT_EQ(boxTexts(), (Lines{"共有2笔委托需要撤单,请确认", "通讯超时", "撤单已提交！"}));
    EXPECT_EQ(host.gui.boxes()[1].owner, nullptr);
    EXPECT_EQ(host.gui.boxes()[1].flags, 0x10u);
    EXPECT_EQ(requests(1884).size(), 1u);
    // The tag still says 2, the rows ticked, though one order was sent.
    EXPECT_EQ(request(1884).tag, 2u);
    EXPECT_EQ(requests(1878).size(), lists + 1);
}

TEST_F(RepoQueryActionsTest, APressAfterAnUnclosedBatchStartsFromZero) {
    host.backend.on(1884, Answer::Never());
    openQuery("HMT_GHSQ");
    host.gui.answer(IDOK);
    press("0,1,");
    EXPECT_EQ(requests(1884).size(), 2u);
    // One of the two answers comes; the other never does.
    host.backend.answerNow(requests(1884)[0]->id, Answer::Ok());
    host.pump();
    // The one box is the question: with an answer still missing, no sum is shown.
    EXPECT_EQ(boxTexts().size(), 1u);
    host.backend.on(1884, [](const JobRecord& job) {
        return job.field(146)->value == "HT1" ? Answer::Error(-1, "失败") : Answer::Ok();
    });
    host.gui.answer(IDOK);
    press("0,1,");
    EXPECT_EQ(requests(1884).size(), 4u);
    // The success of the first batch is not carried over: the sum counts this press's two orders,
    // HT1 refused and HT2 accepted. With the old answer included there would be two successes.
    EXPECT_EQ(lastBox().text, "提前购回请求发送完成，总请求次数2,成功次数1,失败次数1");
}

TEST_F(RepoQueryActionsTest, TheTickButtonsTickAndUntickEveryRow) {
    openQuery("HMT_CD");
    const size_t mark = listMark();
    click(3108);
    EXPECT_EQ(list()->ticked(), (std::vector<int>{0, 1, 2}));
    click(3109);
    // One call to the list ticks or unticks all the rows, not one call for each row.
    EXPECT_EQ(listTrace(mark), (Lines{"tick 1", "tick 0"}));
    EXPECT_TRUE(list()->ticked().empty());
}

}  // namespace
