// The reserved-withdrawal setting window driven as the user does: the reservations listed and
// cached, a row taken over into the form, the local checks and the setting sent; broker 42's
// single reservation date.
#include "features/quoted_repo_services/renewal/dlg_hgyyqkset.h"

#include <tuple>

#include <gtest/gtest.h>

#include "support/feature/feature_window_test.h"

namespace {

constexpr int kAmount = 3214, kStartLabel = 3216, kEndLabel = 3123, kStart = 3218, kEnd = 3115,
              kOperationLabel = 3025, kOperation = 3215, kSet = 3208, kNotice = 3005;
// The key under which the reservation list is cached for the client.
constexpr const char* kListKey = "ZRB_ID_FUNC_REQ_BJHGYYQKCX";

using Fields = std::vector<std::tuple<int, std::string>>;

// The first row has spaces around its start date, which must not keep it from being read. Its
// state 2 switches the operation to "取消", while state 7 in the second row leaves the operation as
// it is.
const std::vector<hostsim::Row> kReservations = {
    {{317, "5000"}, {126, " 20270105 "}, {127, "20270110"}, {333, "2"}},
    {{317, "800.5"}, {126, "20270201"}, {127, "20270203"}, {333, "7"}},
};

// SYSTEMTIME has the day of the week between month and day, hence the 0 in third place. The time
// parts are zero too, so two equal days compare as equal.
SYSTEMTIME Day(WORD year, WORD month, WORD day) {
    return SYSTEMTIME{year, month, 0, day, 0, 0, 0, 0};
}

// Opening the window sends the list query 2060, and an accepted setting sends it again. The tests
// count these jobs to see which actions reload the list.
class ReservedWithdrawalTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        host.currentClient()->loginProfile.LoadXml(
            "<ROOT><Gddms><Values><Value F123=\"SZ01\" F125=\"0\"/></Values></Gddms></ROOT>");
        host.backend.on(2060, hostsim::Answer::Ok(kReservations));
        host.backend.on(2002, hostsim::Answer::Ok());
    }
    // Sends one of the window's own messages and pumps, so that the answers are in before the test
    // goes on.
    void send(UINT message) {
        SendMessageA(feature()->GetHwnd(), message, 0, 0);
        host.pump();
    }
    void pick(const std::string& row) {
        list()->choose(row);
        host.pump();
    }
};

// Sets everything by hand, without picking a row, so the operation keeps its initial "增加".
TEST_F(ReservedWithdrawalTest, AValidSettingGoesOutWithItsFieldsInOrder) {
    open("SZBJHG_HGYYQKSET");
    ASSERT_EQ(requests(2060).size(), 1u);
    EXPECT_TRUE(request(2060).fields.empty());
    EXPECT_EQ(request(2060).tag, 2060u);
    EXPECT_TRUE(host.backend.isCached("C1", kListKey));
    EXPECT_EQ(text(kOperation), "增加");
    // As a Win32 colour value, 255 is pure red.
    EXPECT_TRUE(hostCalled(kNotice, {"SetTextColor", "255"}));
    EXPECT_TRUE(visible(kNotice));
    type(kAmount, "1000.25");
    chooseDate(kStart, Day(2027, 3, 1));
    chooseDate(kEnd, Day(2027, 3, 5));
    click(kSet);
    ASSERT_EQ(requests(2002).size(), 1u);
    // Field 142 carries the start and field 127 the end. Field 234 is "22" for "增加", against "23"
    // for "取消".
    EXPECT_EQ(fields(request(2002)), (Fields{{113, "1"},
                                             {115, "100"},
                                             {142, "20270301"},
                                             {127, "20270305"},
                                             {153, "1000.25"},
                                             {234, "22"},
                                             {123, "SZ01"}}));
    EXPECT_EQ(request(2002).tag, 2002u);
    EXPECT_EQ(lastBox().text, "请求已提交");
    // An accepted setting clears the amount and reloads the list.
    EXPECT_EQ(text(kAmount), "");
    EXPECT_EQ(requests(2060).size(), 2u);
}

// The amount is checked before the dates, and each failed check puts the focus on a field to
// correct. For a wrong date order that is the start, not the end.
TEST_F(ReservedWithdrawalTest, TheChecksStopTheSettingWithTheFocusOnTheFaultyField) {
    open("SZBJHG_HGYYQKSET");
    click(kSet);
    EXPECT_EQ(lastBox().text, "请输入预约金额!");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(focusedId(), kAmount);
    type(kAmount, "10");
    chooseDate(kStart, Day(2027, 3, 6));
    chooseDate(kEnd, Day(2027, 3, 5));
    click(kSet);
    EXPECT_EQ(lastBox().text, "终止日期不得早于开始日期!");
    EXPECT_EQ(focusedId(), kStart);
    EXPECT_TRUE(requests(2002).empty());
    // Moves the start from 6 to 5 March, the same day as the end. Only a start later than the end
    // is refused.
    chooseDate(kStart, Day(2027, 3, 5));
    click(kSet);
    EXPECT_EQ(requests(2002).size(), 1u);  // the same day and time pass
    // The field limits the decimals while typing: "1.23" is taken and the 4 is dropped.
    type(kAmount, "1.234");
    EXPECT_EQ(text(kAmount), "1.23");  // a third decimal is refused
}

// Refresh is the only one of the three messages that keeps a typed amount. Activation and a
// changed session both clear it, and all three reload the list.
TEST_F(ReservedWithdrawalTest, ARowFillsTheFormAndTheAmountSurvivesOnlyARefresh) {
    open("SZBJHG_HGYYQKSET");
    pick("0,");
    EXPECT_EQ(text(kAmount), "5000");
    // Read from " 20270105 ", so the surrounding spaces are ignored.
    EXPECT_EQ(pickerDate(kStart).wDay, 5);
    EXPECT_EQ(pickerDate(kStart).wMonth, 1);
    EXPECT_EQ(pickerDate(kEnd).wDay, 10);
    EXPECT_EQ(text(kOperation), "取消");
    pick("1,");  // state 7 leaves the operation
    EXPECT_EQ(text(kAmount), "800.5");
    EXPECT_EQ(text(kOperation), "取消");
    click(kSet);
    // The operation is still "取消" from the first row, though the row picked last has state 7.
    EXPECT_EQ(request(2002).field(234)->value, "23");
    type(kAmount, "66");
    send(UM_FEATUREREFRESH);
    EXPECT_EQ(text(kAmount), "66");
    send(UM_FEATUREINIT);
    EXPECT_EQ(text(kAmount), "");
    type(kAmount, "66");
    send(UM_SESSIONCHANGED);
    EXPECT_EQ(text(kAmount), "");
    // Opening, the accepted setting, refresh, activation and the session change make one query
    // each.
    EXPECT_EQ(requests(2060).size(), 5u);
}

// For this broker the window shows a single date, but the hidden end date and operation still go
// out with the order.
TEST_F(ReservedWithdrawalTest, BrokerFortyTwoAsksForOneReservationDate) {
    // Must come before open, because the window is laid out for the broker when it is created.
    configure({.qsid = 42});
    open("SZBJHG_HGYYQKSET");
    EXPECT_EQ(text(kStartLabel), "预约日期:");
    for (int id : {kEndLabel, kEnd, kOperationLabel, kOperation, kNotice})
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_TRUE(hostCalled(kSet, {"SetText", "确定"}));
    // Converts the template's 84 vertical dialog units to pixels: 84 * 12 / 8 = 126, so the button
    // is expected at 96.
    EXPECT_EQ(rectOf(kSet).top, MulDiv(84, 12, 8) - 30);  // the template's top, 30 px higher
    SYSTEMTIME today;
    GetLocalTime(&today);
    const SYSTEMTIME start = pickerDate(kStart);
    EXPECT_NE(start.wDay, today.wDay);  // tomorrow
    // Read before the row is picked, so that the order can be compared with the value the window
    // chose itself.
    const SYSTEMTIME end = pickerDate(kEnd);
    pick("0,");  // the dates stay, the hidden operation becomes "取消"
    EXPECT_EQ(pickerDate(kStart).wDay, start.wDay);
    type(kAmount, "10");
    click(kSet);  // a start after the hidden end passes
    ASSERT_EQ(requests(2002).size(), 1u);
    char endText[16];
    std::snprintf(endText, sizeof endText, "%04d%02d%02d", end.wYear, end.wMonth, end.wDay);
    EXPECT_EQ(request(2002).field(127)->value, endText);
    // Row 0 has state 2, which set the hidden operation to "取消", and that gives "23".
    EXPECT_EQ(request(2002).field(234)->value, "23");
}

}  // namespace
