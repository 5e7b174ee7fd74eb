// The early-termination window driven as the user does: the contract list kept in the host's
// cache, a contract picked in the list or the combo, the order sent without a confirmation.
#include "features/quoted_repo_services/early_termination/dlg_hg_tqzz.h"

#include <tuple>

#include <gtest/gtest.h>

#include "support/combo_lines.h"
#include "support/feature/feature_window_test.h"

namespace {

constexpr int kContractLabel = 3028, kContract = 3215, kProductCode = 3035, kProductName = 3034,
              kMarketName = 3036, kAvailable = 3212, kAll = 3207, kAmount = 3208, kTerminate = 3209;
// The window's cached contract list is stored under this key, and both activations and picked rows
// are served from it.
constexpr const char* kListKey = "HgTqzz_2012";

const std::vector<hostsim::Row> kContracts = {
    {{155, "T002"}, {391, "P1"}, {392, "一号"}, {359, "50000"}, {125, "1"}, {150, "X1"}},
    {{155, "T001"},
     {391, "P2"},
     {392, "二号"},
     {359, "3000.5"},
     {125, " "},
     {100, "0"},
     {150, "X2"}},
    {{155, "T003"}, {391, "P3"}, {359, "70"}, {125, ""}, {100, "1"}, {150, "X3"}},
};

class EarlyTerminationTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // Both answers are set before the window opens, because opening it already sends the
        // contract query.
        host.backend.on(2012, hostsim::Answer::Ok(kContracts));
        host.backend.on(2002, hostsim::Answer::Ok());
        open("LC_HGTQZZ");
    }
    void pick(const std::string& rowText) {
        list()->choose(rowText);
        host.pump();
    }
    void activate() {
        SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
        host.pump();
    }
    // Puts an answer of these rows in the cache under the window's key.
    void cacheRows(const std::vector<hostsim::Row>& rows) {
        // The rows stay the answer of 2012 afterwards, so a later query by the window gets them
        // too. The job is sent and cached here without telling the window, which leaves its combo
        // with the old lines while the cache has new ones.
        host.backend.on(2012, hostsim::Answer::Ok(rows));
        IKxClient* client = host.GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFunction(2012);
        job->Send(nullptr, 0, 0, 0);
        job->Wait(10000, 1);
        // Cached after the wait, when the answer is in, and before this function gives up its own
        // reference to the job.
        host.CacheAnswer(kListKey, job, 0);
        job->Release();
        client->Release();
    }
};

TEST_F(EarlyTerminationTest, AContractPickedInTheListIsTerminatedWithItsRowsFields) {
    EXPECT_EQ(text(kContractLabel), "成交编号:");
    ASSERT_EQ(requests(2012).size(), 1u);
    EXPECT_TRUE(request(2012).fields.empty());
    EXPECT_EQ(request(2012).tag, 2012u);
    EXPECT_TRUE(host.backend.isCached("C1", kListKey));
    // Sorted by trade number; the item data are the rows.
    EXPECT_EQ(qvtest::ComboLines(item(kContract)),
              (std::vector<std::string>{"T001 #1", "T002 #0", "T003 #2"}));

    pick("1,");
    EXPECT_EQ(text(kContract), "T001");
    EXPECT_EQ(text(kProductCode), "P2");
    EXPECT_EQ(text(kProductName), "二号");
    EXPECT_EQ(text(kAvailable), "3000.5");
    EXPECT_EQ(text(kMarketName), "深圳");  // 125 blank, 100 "0"
    EXPECT_TRUE(enabled(kAmount));
    click(kAll);
    EXPECT_EQ(text(kAmount), "3000.5");
    type(kAmount, "100");
    click(kTerminate);
    ASSERT_EQ(requests(2002).size(), 1u);
    // The order repeats the row's 125 as it came, a blank, although the form worked out Shenzhen
    // from 100. Only 144, the amount, is what the user typed.
    EXPECT_EQ(fields(request(2002)),
              (std::vector<std::tuple<int, std::string>>{
                  {115, "1"}, {125, " "}, {155, "T001"}, {391, "P2"}, {150, "X2"}, {144, "100"}}));
    EXPECT_EQ(request(2002).tag, 2002u);
    EXPECT_EQ(host.gui.boxes().size(), 1u);  // no confirmation, only the result
    EXPECT_EQ(lastBox().text, "您的请求已提交成功");
    EXPECT_EQ(lastBox().caption, "提示");
    // A successful order clears the form and asks for the contracts again, hence the second 2012
    // request.
    EXPECT_EQ(text(kProductCode), "");
    EXPECT_EQ(requests(2012).size(), 2u);
}

TEST_F(EarlyTerminationTest, AShanghaiContractEndsWholeAndAShenzhenOneIsFreeAgain) {
    pick("0,");
    EXPECT_EQ(text(kMarketName), "上海");
    // The whole available amount is filled in and both the field and the button for it are locked,
    // so a part cannot be entered. The next choice has to undo the lock as well as the text.
    EXPECT_EQ(text(kAmount), "50000");
    EXPECT_FALSE(enabled(kAmount));
    EXPECT_FALSE(enabled(kAll));
    choose(kContract, 0);  // T001, Shenzhen
    EXPECT_EQ(text(kMarketName), "深圳");
    EXPECT_EQ(text(kAmount), "");
    EXPECT_TRUE(enabled(kAmount));
    EXPECT_TRUE(enabled(kAll));
    pick("2,");  // 125 empty: 100 says Shanghai
    EXPECT_EQ(text(kMarketName), "上海");
    EXPECT_EQ(text(kAmount), "70");
}

// An activation with a cached list sends nothing, so the count stays at 1. Only after the entry
// command has removed the entry does the next activation query, making it 2.
TEST_F(EarlyTerminationTest, TheCachedListServesActivationsUntilTheEntryCommandDropsIt) {
    activate();
    EXPECT_EQ(requests(2012).size(), 1u);
    EXPECT_NE(list()->handovers().back().jobId, 0);  // the cached rows shown
    feature()->OnEntryCommand(0, 0);
    EXPECT_FALSE(host.backend.isCached("C1", kListKey));
    EXPECT_TRUE(host.cachedAnswerCalls().back().remove);
    EXPECT_EQ(host.cachedAnswerCalls().back().key, kListKey);
    activate();
    EXPECT_EQ(requests(2012).size(), 2u);
}

TEST_F(EarlyTerminationTest, AListChosenBeforeTheComboIsFilledFillsItFromTheCache) {
    cacheRows({{{155, "N1"}, {391, "Q1"}, {125, "0"}}});  // the combo still lists the old rows
    pick("0,");
    EXPECT_EQ(text(kContract), "T002");   // row 0 is in the combo: the old line stands
    EXPECT_EQ(text(kProductCode), "Q1");  // but the row is read from the cache
    pick("2,");
    EXPECT_EQ(text(kContract), "T003");
    // The combo still has its line for row 2 and selects it, but the new cache holds a single row,
    // so the product fields stay empty.
    EXPECT_EQ(text(kProductCode), "");  // the cache has no row 2
}

// Takes away one thing at a time: no contract selected, then a selected row 2 that a one-row cache
// lacks, then no cached answer at all. The same missing cache gives another message when a list
// row is picked.
TEST_F(EarlyTerminationTest, EachLostStepIsSaid) {
    click(kTerminate);
    EXPECT_EQ(lastBox().text, "请选择[合约编号]");
    choose(kContract, 2);  // T003, row 2
    cacheRows({kContracts[0]});
    click(kTerminate);
    EXPECT_EQ(lastBox().text, "未找到改条记录，请点击[刷新]重试");
    host.backend.dropCached("C1", kListKey);
    click(kTerminate);
    EXPECT_EQ(lastBox().text, "缓存JobHandler已损坏，请点击[刷新]重试");
    EXPECT_EQ(lastBox().caption, "提示");
    pick("0,");
    EXPECT_EQ(lastBox().text, "Job已损坏");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_TRUE(requests(2002).empty());
}

TEST_F(EarlyTerminationTest, AFailedOrJoblessAnswerFreesTheButtonAndAFailureKeepsTheForm) {
    // The first order stays unanswered, so the second click finds it pending and sends nothing. An
    // answer without a job frees the button, and the third click makes the second request.
    host.backend.on(2002, hostsim::Answer::Never());
    pick("1,");
    type(kAmount, "5");
    click(kTerminate);
    click(kTerminate);
    EXPECT_EQ(requests(2002).size(), 1u);
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 424242, 2002);
    host.pump();
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    click(kTerminate);
    ASSERT_EQ(requests(2002).size(), 2u);
    host.answer(requests(2002)[1]->id, hostsim::Answer::Error(-1, "额度不足"));
    EXPECT_EQ(lastBox().text, "您的请求提交失败，原因是: 额度不足");
    EXPECT_EQ(text(kProductCode), "P2");
    // Unlike a success, a failure does not ask for the contracts again, and the product stays on
    // the form for another try.
    EXPECT_EQ(requests(2012).size(), 1u);
}

// Characters beyond the format do not get in: the third decimal of 12.345 and the second point of
// 12.3.4 are dropped, so both leave 12.34.
TEST_F(EarlyTerminationTest, TheAmountTakesTwoDecimalsAtMost) {
    pick("1,");
    type(kAmount, "12.34");
    EXPECT_EQ(text(kAmount), "12.34");
    type(kAmount, "12.345");
    EXPECT_EQ(text(kAmount), "12.34");
    type(kAmount, "12.3.4");
    EXPECT_EQ(text(kAmount), "12.34");
}

}  // namespace
