// The reserved-amount change window driven as the user does: the agreement list, a row picked,
// a new amount and date confirmed and sent as order 2002.
#include "features/quoted_repo_services/reserved_amount/dlg_bled.h"

#include <gtest/gtest.h>

#include "support/feature/feature_window_test.h"
#include "win32sim/win32sim.h"

namespace {

// The agreement id and product code are filled from the picked row. The amount and the date are
// what the user enters.
constexpr int kAgreementId = 3347, kProductCode = 3348, kNewAmount = 3351, kReserveDate = 3114,
              kSubmit = 3044;

// Each test starts with the window open and one list query already made, so the counts of job 2054
// begin at 1. Picking a row reads the cached list answer and fills the form, and submit checks the
// form, asks for confirmation and sends the order.
class ReservedAmountTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // The clock must be set before the window opens, because the date field takes its day at
        // creation.
        win32sim::SetNowLocal(2024, 1, 5);
        // Field 1227 may hold several ids. The form takes the part before the first comma, so
        // "A1,B2" gives A1.
        host.backend.on(2054, hostsim::Answer::Ok(
                                  {{{391, "P1"}, {1227, "A1,B2"}}, {{391, "P2"}, {1227, "C3"}}}));
        host.backend.on(2002, hostsim::Answer::Ok({{{149, "修改成功"}}}));
        open("LC_XGBLED_SZ");
    }
    // The row text begins with the row's index and a comma, so "0," picks the first row of the
    // answer.
    void pick(const std::string& rowText) {
        list()->choose(rowText);
        host.pump();
    }
};

TEST_F(ReservedAmountTest, APickedRowIsConfirmedAndSentAsTheChangeOrder) {
    ASSERT_EQ(requests(2054).size(), 1u);
    EXPECT_TRUE(request(2054).fields.empty());
    EXPECT_EQ(request(2054).tag, 2054u);
    // The list answer is cached per client under this key, and a later pick depends on it.
    EXPECT_TRUE(host.backend.isCached("C1", "BLEDXX"));
    EXPECT_EQ(list()->mode(), 18);

    pick("0,");
    EXPECT_EQ(text(kAgreementId), "A1");
    EXPECT_EQ(text(kProductCode), "P1");
    type(kNewAmount, "5000");
    click(kSubmit);

    // The confirmation is the first box of the test. The answer to the order raises another, which
    // is why lastBox is used for that one.
    const hostsim::GuiBox& confirm = host.gui.boxes().at(0);
    EXPECT_EQ(confirm.text, "协议ID: A1\r\n保留额度: 5000\r\n保留日期: 20240105\r\n");
    EXPECT_EQ(confirm.caption, "委托确认");
    EXPECT_EQ(confirm.flags, 0x100041u);
    const hostsim::JobRecord& order = request(2002);
    // The order of the fields counts as well. The date is the clock of SetUp written as eight
    // digits, so 5 January becomes 0105.
    EXPECT_EQ(fields(order), (std::vector<std::tuple<int, std::string>>{
                                 {144, "5000"}, {115, "12"}, {146, "A1"}, {127, "20240105"}}));
    EXPECT_EQ(order.tag, 2002u);
    EXPECT_EQ(lastBox().text, "修改成功");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(text(kAgreementId), "");  // cleared, and the list asked again
    EXPECT_EQ(text(kNewAmount), "");
    // One query on opening and one after the accepted order.
    EXPECT_EQ(requests(2054).size(), 2u);
}

// The checks run in a fixed order: first a picked row, then an amount. No number is demanded, so
// "abc" gets as far as the confirmation.
TEST_F(ReservedAmountTest, ChecksComeBeforeTheConfirmationAndCancelSendsNothing) {
    click(kSubmit);
    EXPECT_EQ(lastBox().text, "请双击列表选择要操作的记录");
    pick("1,");
    EXPECT_EQ(text(kAgreementId), "C3");  // no comma: the whole text
    click(kSubmit);
    EXPECT_EQ(lastBox().text, "请输入新保留额度!");
    type(kNewAmount, "abc");
    // Holds for the next box only. The second press below meets the default answer and goes
    // through.
    host.gui.answer(IDCANCEL);
    click(kSubmit);
    EXPECT_TRUE(requests(2002).empty());
    click(kSubmit);  // the cancelled press left no mark
    ASSERT_EQ(requests(2002).size(), 1u);
    EXPECT_EQ(request(2002).field(144)->value, "abc");  // sent as typed
}

TEST_F(ReservedAmountTest, OneOrderAtATimeUntilItsAnswerEvenAJoblessOne) {
    // Keeps the first order pending, so that the second press meets an open order and must be
    // ignored.
    host.backend.on(2002, hostsim::Answer::Never());
    pick("0,");
    type(kNewAmount, "1");
    click(kSubmit);
    click(kSubmit);
    EXPECT_EQ(requests(2002).size(), 1u);
    // The job id is unknown, but the tag 2002 marks it as an answer to the order. The window
    // reports the bad handle and accepts orders again, as the next press shows.
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 424242, 2002);
    host.pump();
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    click(kSubmit);
    EXPECT_EQ(requests(2002).size(), 2u);
    // The second order is answered by hand with an error. The form keeps its values and the list
    // is not asked again, unlike after a success.
    host.answer(requests(2002)[1]->id, hostsim::Answer::Error(-1, "额度不足"));
    EXPECT_EQ(lastBox().text, "额度不足");  // the error text alone
    EXPECT_EQ(text(kAgreementId), "A1");    // kept for correction
    EXPECT_EQ(requests(2054).size(), 1u);
}

// The answer has two rows, so index 5 matches none and the pick is dropped without a message.
TEST_F(ReservedAmountTest, ARowBeyondTheAnswerChangesNothingAndAnEmptyMessageIsTheWindows) {
    pick("5,");
    EXPECT_EQ(text(kAgreementId), "");
    EXPECT_TRUE(host.gui.boxes().empty());
    host.backend.on(2002, hostsim::Answer::Ok({{{149, ""}}}));
    pick("0,");
    type(kNewAmount, "2");
    click(kSubmit);
    EXPECT_EQ(lastBox().text, "请求已提交");
}

TEST_F(ReservedAmountTest, TheDateIsTheDayOfCreationAndRefreshOnlyQueries) {
    // Moves the clock after the window was created, to show that neither activation nor refresh
    // touches the date.
    win32sim::SetNowLocal(2024, 3, 9);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 2, 5);
    host.pump();
    // One query from opening, one from the activation and one from the refresh.
    EXPECT_EQ(requests(2054).size(), 3u);
    pick("0,");
    type(kNewAmount, "3");
    click(kSubmit);
    EXPECT_EQ(request(2002).field(127)->value, "20240105");
    SYSTEMTIME chosen{};
    chosen.wYear = 2024;
    chosen.wMonth = 2;
    chosen.wDay = 29;
    // Once chosen by the user, the date replaces the day of creation in the order. The leap day
    // checks that month and day are written with two digits each.
    chooseDate(kReserveDate, chosen);
    // The accepted order has cleared the form, so row and amount must be entered again.
    pick("0,");
    type(kNewAmount, "4");
    click(kSubmit);
    EXPECT_EQ(request(2002).field(127)->value, "20240229");
}

TEST_F(ReservedAmountTest, EnterInTheAmountSubmitsAndAFailedListIsNotCached) {
    // Opening the window in SetUp has already cached a good answer. It is dropped so that the
    // check below can tell whether the failed one was stored.
    host.backend.dropCached("C1", "BLEDXX");
    host.backend.on(2054, hostsim::Answer::Error(-1, "查询失败"));
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_FALSE(host.backend.isCached("C1", "BLEDXX"));
    EXPECT_EQ(list()->mode(), 1);
    pick("0,");
    EXPECT_EQ(text(kAgreementId), "");  // no cached answer: nothing
    focus(kNewAmount);
    pressKey(VK_RETURN);
    // The box comes from the first check of submit, which proves that Enter in the amount field
    // reached it.
    EXPECT_EQ(lastBox().text, "请双击列表选择要操作的记录");
}

}  // namespace
