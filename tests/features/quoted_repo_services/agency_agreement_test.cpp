// The agency agreement and reserved-amount window driven as the user does: an agreement row
// chosen in the host list and its order confirmed; the reserved amount set within its hours
// from the window's own list of fixed-width records.
#include "features/quoted_repo_services/agency_agreement/dlg_dlwtxy.h"

#include <tuple>

#include <gtest/gtest.h>

#include "support/date_picker.h"
#include "support/feature/feature_window_test.h"
#include "win32sim/win32sim.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;

// Both feature codes use these ids. The amount and the confirm button serve both; in YLJESZ the
// operation box is hidden and the date picker is shown.
constexpr int kAmount = 3042, kDate = 3360, kReportList = 3358, kHolder = 3303, kOperation = 3304,
              kFundAccount = 1161, kSecurityCode = 1153, kConfirm = 3306, kCodeLabel = 3020,
              kNotice = 3361;

// Pads a value with spaces to one 32-character field: "F8888" gets 27 of them. The text must not
// be longer than 32, since the unsigned subtraction would wrap round to a huge count.
std::string Piece(const std::string& text) {
    return text + std::string(32 - text.size(), ' ');
}

class AgencyAgreementTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // The clock stands at 10:00 on 10 January 2024, inside the setting hours, and that day is
        // the "today" of the date check.
        win32sim::SetNowLocal(2024, 1, 10, 10, 0, 0);
        // One account for each market: S001 with 125 "0" and H001 with 125 "1". The holder tests
        // tell by these which account a row picked.
        host.currentClient()->loginProfile.LoadXml(
            "<ROOT><UID UID=\"F8888\"/><Gddms><Values>"
            "<Value F123=\"S001\" F125=\"0\"/><Value F123=\"H001\" F125=\"1\"/>"
            "</Values></Gddms></ROOT>");
        // Both answers must be in place before a test opens a window, because opening already
        // sends the query.
        host.backend.on(2008, hostsim::Answer::Ok(kAgreements));
        host.backend.on(140, hostsim::Answer::Ok(kReserved));
    }
    void openReserve() {
        open("YLJESZ");
        MoveWindow(feature()->GetHwnd(), 0, 0, 800, 400, TRUE);
        host.pump();
    }
    // FromHandlePermanent finds only an object already attached to the handle and makes no
    // temporary one. The cast therefore relies on the window having attached its own
    // CReportListCtrl.
    CReportListCtrl& reportList() const {
        return *static_cast<CReportListCtrl*>(CWnd::FromHandlePermanent(item(kReportList)));
    }
    void setNow(int hour, int minute, int second) {
        win32sim::SetNowLocal(2024, 1, 10, hour, minute, second);
    }

    // The second row leaves 125 empty, so its market has to come from 100.
    const std::vector<hostsim::Row> kAgreements = {
        {{391, "204001"}, {125, "1"}, {1227, "1"}},
        {{391, "131810"}, {125, ""}, {100, "0"}, {1227, "1"}},
    };
    // Nine fields of 32 characters make 288. The first record runs on past that, and the extra
    // text must not show; the second ends exactly there.
    const std::vector<hostsim::Row> kReserved = {
        {{149, Piece("F8888") + Piece("0") + Piece("C1") + Piece("S001") + Piece("5000") +
                   Piece("20240101") + Piece("20240131") + Piece("N1") + Piece("ORG1") +
                   "beyond the ninth"}},
        // Its last field padded as the others: the padding keeps it a whole field.
        {{149, Piece("F8888") + Piece("1") + Piece("C1") + Piece("H001") + Piece("800") +
                   Piece("20240102") + Piece("20240229") + Piece("N2") + Piece("ORG2")}},
    };
};

// --- The agency agreement ----------------------------------------------------------------------

TEST_F(AgencyAgreementTest, AChosenAgreementIsOrderedAfterItsQuestion) {
    open("LC_DLWTXY");
    ASSERT_EQ(requests(2008).size(), 1u);
    EXPECT_EQ(fields(request(2008)), (Fields{{362, "PC.LC_DLWTXY"}}));
    EXPECT_EQ(request(2008).tag, 2008u);
    EXPECT_TRUE(host.backend.isCached("C1", "DLWT"));
    // The list filters on 1227 being "1", which both agreement rows satisfy.
    EXPECT_EQ(list()->filter().at(1227), "1");
    EXPECT_EQ(text(kFundAccount), "F8888");
    EXPECT_EQ(text(kOperation), "登记");

    // No row has been chosen yet, so the code is empty and the click stops before the question.
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "请双击列表填入证券代码!");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONQUESTION));
    EXPECT_TRUE(requests(2002).empty());

    // The text is a row number followed by a comma. The pump delivers what the choice posted,
    // without which the fields would still be empty.
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(text(kSecurityCode), "204001");
    EXPECT_EQ(text(kHolder), "沪A H001");  // by field 125
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(text(kHolder), "深A S001");  // 125 empty: by field 100

    type(kAmount, "100");
    host.gui.answer(IDCANCEL);
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "证券代码: 131810\r\n操作类型: 登记\r\n预留金额: 100 元");
    EXPECT_EQ(lastBox().caption, "代理委托协议");
    EXPECT_EQ(lastBox().flags, 0x21u);
    EXPECT_TRUE(requests(2002).empty());

    host.backend.on(2002, hostsim::Answer::Ok({{{146, "H1"}}}));
    // The cancelled question left the form filled, so a second click can order without typing
    // anything again.
    click(kConfirm);
    ASSERT_EQ(requests(2002).size(), 1u);
    // 234 is "12" for a registration and "14" for a cancellation. The holder pair 125 and 123 is
    // the S001 account found through field 100.
    EXPECT_EQ(
        fields(request(2002)),
        (Fields{
            {115, "100"}, {234, "12"}, {391, "131810"}, {144, "100"}, {125, "0"}, {123, "S001"}}));
    EXPECT_EQ(request(2002).tag, 2002u);
    EXPECT_EQ(lastBox().text, "申请已提交,合同号为: H1");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(text(kSecurityCode), "");
    // A successful order empties the form but does not query the list again.
    EXPECT_EQ(requests(2008).size(), 1u);
}

TEST_F(AgencyAgreementTest, ACancellationSendsNoAmountAndAFailureKeepsTheForm) {
    open("LC_DLWTXY");
    list()->choose("0,");
    host.pump();
    // Typed before the switch, to show that choosing the cancellation also clears an amount
    // already there and does not just disable the box.
    type(kAmount, "12.5");
    choose(kOperation, 2);
    EXPECT_EQ(text(kAmount), "");
    EXPECT_FALSE(enabled(kAmount));
    host.backend.on(2002, hostsim::Answer::Error(-1, "协议不存在"));
    click(kConfirm);
    // The failure box comes last, so the question is the one before it. It has no amount line,
    // while the request still carries 144, only empty.
    EXPECT_EQ(host.gui.boxes()[host.gui.boxes().size() - 2].text,
              "证券代码: 204001\r\n操作类型: 注销\r\n");
    EXPECT_EQ(
        fields(request(2002)),
        (Fields{{115, "100"}, {234, "14"}, {391, "204001"}, {144, ""}, {125, "1"}, {123, "H001"}}));
    EXPECT_EQ(lastBox().text, "协议不存在");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(text(kSecurityCode), "204001");
    choose(kOperation, 1);
    EXPECT_TRUE(enabled(kAmount));
}

TEST_F(AgencyAgreementTest, AFailedListIsShownByTheListAndALostAnswerFillsNothing) {
    host.backend.on(2008, hostsim::Answer::Error(-1, "查询失败"));
    open("LC_DLWTXY");
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Failure);
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_FALSE(host.backend.isCached("C1", "DLWT"));

    // The failed answer was not cached, so the chosen row has nothing to be read from: a box says
    // so and the form stays empty.
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(lastBox().text, "Job已损坏");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_EQ(text(kSecurityCode), "");
}

TEST_F(AgencyAgreementTest, TheAmountTakesTwoDecimalsAndOnePoint) {
    open("LC_DLWTXY");
    // The third decimal is dropped, not rounded: 12.345 gives 12.34. A second point is dropped as
    // well, so "1.2." gives 1.2.
    type(kAmount, "12.345");
    EXPECT_EQ(text(kAmount), "12.34");
    type(kAmount, "1.2.");
    EXPECT_EQ(text(kAmount), "1.2");
}

TEST_F(AgencyAgreementTest, ARefreshQueriesOnlyAfterAChangeOfClient) {
    open("LC_DLWTXY");
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(requests(2008).size(), 1u);
    // The change of client sends no query by itself in this test; it makes the next refresh do so,
    // which is why the two messages go in this order.
    SendMessageA(feature()->GetHwnd(), UM_SESSIONCHANGED, 0, 0);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(requests(2008).size(), 2u);
}

// --- The reserved amount -----------------------------------------------------------------------

TEST_F(AgencyAgreementTest, TheReservedListShowsNineFieldsAndADoubleClickTakesAmountAndDate) {
    openReserve();
    // Once from the opening (no channel, not busy), once from the activation.
    ASSERT_EQ(requests(140).size(), 2u);
    EXPECT_EQ(fields(*requests(140)[0]), (Fields{{113, "54"}}));
    EXPECT_EQ(fields(*requests(140)[1]), (Fields{{113, "54"}, {362, "PC.YLJESZ"}}));
    EXPECT_TRUE(host.backend.isCached("C1", "YLJESZ_140"));
    EXPECT_EQ(text(kCodeLabel), "预留至:");
    EXPECT_FALSE(visible(kOperation));
    EXPECT_TRUE(visible(kDate));
    EXPECT_TRUE(hostCalled(kNotice, {"SetTextColor", "255"}));
    EXPECT_EQ(focusedId(), kAmount);

    CReportListCtrl& l = reportList();
    ASSERT_EQ(l.GetColumnCount(), 9);
    ASSERT_EQ(l.GetItemCount(), 2);
    // The cells are the pieces in record order with their padding removed.
    const char* cells[] = {"F8888",    "0",        "C1", "S001", "5000",
                           "20240101", "20240131", "N1", "ORG1"};
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(std::string(l.GetCellText(0, column)), cells[column]) << column;
    EXPECT_EQ(std::string(l.GetCellText(1, 8)), "ORG2");

    // The row is selected first because the double-click notice, a bare NMHDR, names no row. The
    // amount then comes from the fifth column and the date from the seventh, 20240131.
    l.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    NMHDR notice{item(kReportList), static_cast<UINT_PTR>(kReportList), NM_DBLCLK};
    SendMessageA(feature()->GetHwnd(), WM_NOTIFY, kReportList, reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(text(kAmount), "5000");
    const SYSTEMTIME date = pickerDate(kDate);
    EXPECT_EQ(date.wYear, 2024);
    EXPECT_EQ(date.wMonth, 1);
    EXPECT_EQ(date.wDay, 31);
}

TEST_F(AgencyAgreementTest, TheSettingIsTakenStrictlyInsideItsHours) {
    openReserve();
    // Without an amount, the clicks inside the hours would stop at the empty-amount check.
    type(kAmount, "5000");
    struct Case {
        int hour, minute, second;
        bool taken;
    } cases[] = {{9, 0, 0, false}, {9, 0, 1, true}, {14, 59, 59, true}, {15, 0, 0, false}};
    // Both limits are excluded: 9:00:00 and 15:00:00 are refused, while 9:00:01 and 14:59:59 reach
    // the question. That question is cancelled, so its text marks a time as taken and no 170 is
    // sent.
    for (const Case& c : cases) {
        setNow(c.hour, c.minute, c.second);
        host.gui.answer(2);
        click(kConfirm);
        EXPECT_EQ(lastBox().text, c.taken ? "额度设置已取消" : "请在9:00-15:00进行预留金额设置")
            << c.hour << ":" << c.minute << ":" << c.second;
    }
    EXPECT_TRUE(requests(170).empty());
}

TEST_F(AgencyAgreementTest, TheSettingChecksAmountAndDateThenSendsThemJoined) {
    openReserve();
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "请输入预留金额");
    type(kAmount, "5000");
    // The day before the simulated today is refused, while today itself passes below. The amount
    // is checked before the date.
    chooseDate(kDate, qvtest::Day(2024, 1, 9));
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "日期输入不合法");
    EXPECT_EQ(lastBox().caption, "提示");

    chooseDate(kDate, qvtest::Day(2024, 1, 10));  // today
    host.backend.on(170, hostsim::Answer::Ok());
    host.gui.answer(1);
    click(kConfirm);
    // The result box follows the question, so the question is second from last.
    const hostsim::GuiBox& question = host.gui.boxes()[host.gui.boxes().size() - 2];
    EXPECT_TRUE(question.confirm);
    EXPECT_EQ(question.text,
              "操作类别: 报价回购预留金额设置\r\n预留额度: 5000 元\r\n预留期限: 20240110");
    EXPECT_EQ(question.flags, 0x1100027u);
    ASSERT_EQ(requests(170).size(), 1u);
    // 1227 joins the amount and the date, each followed by a comma. 114 is "1" here with records
    // in the list, and "0" in the next test, where there are none.
    EXPECT_EQ(
        fields(request(170)),
        (Fields{{114, "1"}, {125, "0"}, {123, "S001"}, {113, "54"}, {1227, "5000,20240110,"}}));
    EXPECT_EQ(request(170).tag, 170u);
    EXPECT_EQ(lastBox().text, "您的预留设置修改成功。交易日15:00前设置，当日生效。");
    EXPECT_EQ(lastBox().flags, 0u);
    EXPECT_EQ(fields(*requests(140).back()), (Fields{{113, "54"}}));  // no channel
    EXPECT_EQ(text(kAmount), "");
}

TEST_F(AgencyAgreementTest, AnEmptyReservedListSendsZeroAndShortRecordsGiveEmptyRows) {
    // Five characters do not fill even the first 32-character field, so the record still makes a
    // row, but with nothing in its cells.
    host.backend.on(140, hostsim::Answer::Ok({{{149, "short"}}}));
    openReserve();
    ASSERT_EQ(reportList().GetItemCount(), 1);
    EXPECT_EQ(std::string(reportList().GetCellText(0, 0)), "");
    host.backend.on(140, hostsim::Answer::Ok());
    // This refresh queries without any change of client, unlike the one of the agreement window.
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(reportList().GetItemCount(), 0);
    type(kAmount, "1");
    host.backend.on(170, hostsim::Answer::Error(-1, "失败"));
    host.gui.answer(1);
    click(kConfirm);
    EXPECT_EQ(request(170).field(114)->value, "0");
    EXPECT_EQ(lastBox().text, "失败");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0u);
    EXPECT_EQ(text(kAmount), "1");
}

}  // namespace
