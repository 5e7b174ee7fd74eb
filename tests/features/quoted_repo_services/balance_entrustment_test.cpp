// The balance-entrustment window driven as the user does: the account's state asked and shown
// per broker, the product's notice with its links, the buttons the state and the change box
// allow, and the five orders with their confirmations, checks and answers.
#include "features/quoted_repo_services/balance_entrustment/dlg_yewt.h"

#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/control_text.h"
#include "support/feature/feature_window_test.h"
#include "win32sim/win32sim.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;
using hostsim::Answer;

// Ids of the dialog's child controls, which the fixture's helpers use to find a control. They must
// equal the ids the window creates its controls with, or a lookup misses.
constexpr int kHolderLabel = 3024, kHolder = 3017, kStatusLabel = 3025, kStatus = 3103,
              kSetAmountLabel = 3026, kSetAmount = 3104, kNewAmountLabel = 3027, kChange = 3106,
              kOpen = 3107, kCancel = 3108, kNewAmount = 3109, kNoticeEdit = 6181, kPause = 3291,
              kResume = 3292, kNoticeLabel = 3032, kModify = 3293, kProductCodeLabel = 1153,
              kProductCode = 12015;

// Drives the real window against a simulated back end. SetUp installs default answers; a test that
// needs others replaces them before openAs, or before a refresh if the window is already open.
// What was sent is then read back through requests(), and what was shown through the controls and
// the recorded boxes.
class BalanceEntrustmentTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // The four accounts cover the holder combo's filter. F125 is the market: 0 and 2 are shown
        // as 深A and 深B, 1 as 沪A. The second account shares market 0 with the first but has F281
        // set to 1, and the combo leaves it out, so broker 61 lists two accounts and not three.
        host.currentClient()->loginProfile.LoadXml(
            "<ROOT><Gddms><Values>"
            "<Value F123=\"0012345678\" F125=\"0\" F281=\"0\"/>"
            "<Value F123=\"0099999999\" F125=\"0\" F281=\"1\"/>"
            "<Value F123=\"A111111111\" F125=\"1\" F281=\"0\"/>"
            "<Value F123=\"2012345678\" F125=\"2\" F281=\"0\"/>"
            "</Values></Gddms></ROOT>");
        // Field 91 is the amount shown in kSetAmount and 3101 the status text. Broker 32 also
        // reads the flag in 333, and its value "0x" shows that a flag need not be exactly "0" to
        // count as not open.
        answerStatus({{{123, "0012345678"}, {91, "1000"}, {3101, "未开通"}, {333, "0x"}}});
        // An empty field 149 means no notice for function 2010, so the notice box stays hidden.
        // For the order, function 2002, it makes the window fall back to its own text 请求已提交.
        host.backend.on(2010, Answer::Ok({{{149, ""}}}));
        host.backend.on(2002, Answer::Ok({{{149, ""}}}));
    }
    // Replaces the answer to the status query 2054. The window sees it at its next query, so with
    // a window already open a refresh has to follow.
    void answerStatus(std::vector<hostsim::Row> rows) {
        host.backend.on(2054, Answer::Ok(std::move(rows)));
    }
    // The configuration has to be in place before the window opens, as broker and product codes
    // decide its layout. The fixed size of 800 by 500 makes positions comparable between one
    // opening and the next, which the layout tests rely on.
    void openAs(int broker, const char* code = "LC_YEWT_SZ", const char* ylwtcode = "") {
        configure({.qsid = broker, .ylwtcode = ylwtcode});
        open(code);
        MoveWindow(feature()->GetHwnd(), 0, 0, 800, 500, TRUE);
        host.pump();
    }
    // One Shenzhen account, and the suitability function 5 for the feature code.
    void checkProductsOf(const std::string& featureCode) {
        // Loading replaces the default accounts, so the holder combo has one entry afterwards. The
        // entry "code;5" switches on the suitability check 198 for that feature; with the default
        // profile an open sends no such check.
        host.currentClient()->loginProfile.LoadXml(
            "<ROOT><Gddms><Values><Value F123=\"0012345678\" F125=\"0\"/></Values></Gddms>"
            "<Configs><TOTAL_SDX><SDX_GN Val=\"1\"/><SDX_FID_01 Val=\"" +
            featureCode + ";5\"/></TOTAL_SDX></Configs></ROOT>");
    }
    void post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        // SendMessageA returns once the window has handled the message, but the queries it starts
        // are answered through the queue. Pumping delivers those answers, so the caller can test
        // the result at once.
        SendMessageA(feature()->GetHwnd(), message, wParam, lParam);
        host.pump();
    }
    void tick(bool on) {
        // A click toggles the box, so it is made only when the state differs; broker 78 may have
        // ticked the box itself. A real click is used because setting the check state directly
        // would send no BN_CLICKED, and the window would not adjust its buttons.
        if ((IsDlgButtonChecked(feature()->GetHwnd(), kChange) == BST_CHECKED) != on)
            click(kChange);
    }
    COLORREF noticeColor() const {
        CHARFORMAT2 format{};
        // The control tells the versions of this structure apart by cbSize, so it must be set
        // before the message is sent. The colour comes back as a COLORREF with blue in the high
        // byte, which makes 0xFF0000 blue and 255 red.
        format.cbSize = sizeof format;
        SendMessageA(item(kNoticeEdit), EM_GETCHARFORMAT, SCF_DEFAULT,
                     reinterpret_cast<LPARAM>(&format));
        return format.crTextColor;
    }
    // The boxes shown from index on.
    std::vector<std::string> boxesSince(size_t index) const {
        // Clamping the index keeps the iterator within the copy when fewer boxes exist than the
        // caller counted. The result is then empty, and a following at(0) throws instead of
        // reading past the end.
        std::vector<std::string> texts = boxTexts();
        return {texts.begin() + static_cast<std::ptrdiff_t>(std::min(index, texts.size())),
                texts.end()};
    }
};

// --- the status --------------------------------------------------------------------------------

TEST_F(BalanceEntrustmentTest, TheStatusQueryNamesTheChosenHolderAndShowsTheAnswer) {
    openAs(32);
    EXPECT_EQ(text(kHolder), "深A 0012345678");
    ASSERT_FALSE(requests(2054).empty());
    // Broker 32 adds field 1299 to the query, which broker 61 does not send. Field 362 is the
    // feature code with "PC." in front. Fields are compared as a sequence, so their order is
    // tested along with their values.
    EXPECT_EQ(fields(request(2054)),
              (Fields{{113, "1"}, {123, "0012345678"}, {1299, "1"}, {362, "PC.LC_YEWT_SZ"}}));
    EXPECT_EQ(request(2054).tag, 2054u);
    // The unsent job first, with mode 18, then the answer.
    const auto& handovers = list()->handovers();
    ASSERT_GE(handovers.size(), 2u);
    EXPECT_EQ(handovers[0].mode, 18);
    EXPECT_FALSE(handovers[0].sent);
    EXPECT_EQ(handovers[0].function, 2054);
    EXPECT_EQ(handovers.back().mode, 18);
    EXPECT_TRUE(handovers.back().answered);
    EXPECT_TRUE(host.backend.isCached("C1", "_HZHGXYSZPTCX_"));
    EXPECT_EQ(text(kSetAmount), "1000");
    EXPECT_EQ(text(kStatusLabel), "晨曦宝自动委托:");
    EXPECT_FALSE(host.busy());

    // Field 3101 says 已暂停 in all four cases, so the first two rows show the flag winning over it:
    // "0x" gives 未开通 and "1" gives 已开通. With "2" or an empty flag the shown text agrees with field
    // 3101.
    struct Case {
        const char* flag;
        const char* status;
    } cases[] = {{"0x", "未开通"}, {"1", "已开通"}, {"2", "已暂停"}, {"", "已暂停"}};
    for (const Case& c : cases) {
        answerStatus({{{91, "5"}, {3101, "已暂停"}, {333, c.flag}}});
        post(UM_FEATUREREFRESH);
        EXPECT_EQ(text(kStatus), c.status) << c.flag;
    }
}

TEST_F(BalanceEntrustmentTest, OtherBrokersListShenzhenOrShanghaiAccountsAndSendNoOpenFlag) {
    openAs(61);
    EXPECT_EQ(fields(request(2054)),
              (Fields{{113, "1"}, {123, "0012345678"}, {362, "PC.LC_YEWT_SZ"}}));
    EXPECT_EQ(text(kStatus), "未开通");  // field 3101
    ASSERT_EQ(SendMessageA(item(kHolder), CB_GETCOUNT, 0, 0), 2);
    // Choosing another holder sends a new status query by itself. request() gives the latest one,
    // so it must now name the second Shenzhen account.
    choose(kHolder, 1);
    EXPECT_EQ(request(2054).field(123)->value, "2012345678");
    close();
    openAs(114);
    EXPECT_EQ(text(kHolder), "沪A A111111111");
    EXPECT_EQ(SendMessageA(item(kHolder), CB_GETCOUNT, 0, 0), 1);
}

TEST_F(BalanceEntrustmentTest, AnEmptyComboStillAsksWithAnEmptyHolder) {
    // The profile is emptied before the window opens. The query must still go out with field 123
    // present but empty, whereas an order in the same situation is refused.
    host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values/></Gddms></ROOT>");
    openAs(61);
    EXPECT_EQ(request(2054).field(123)->value, "");
}

TEST_F(BalanceEntrustmentTest, AFailedStatusGoesToTheListAndKeepsTheShownValues) {
    openAs(61);
    // The error is installed after a successful opening, so the 1000 on the screen comes from the
    // earlier answer and must survive. The failure is reported through the list with mode 1, not
    // in a box, and the busy state must end as it does after a success.
    host.backend.on(2054, Answer::Error(-1, "查询失败"));
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_EQ(text(kSetAmount), "1000");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_FALSE(host.busy());
}

TEST_F(BalanceEntrustmentTest, AChosenRowShowsItsAccountAmountAndStatus) {
    // The third row names an account that the login profile does not hold. Rows are chosen by an
    // index from zero, so "1" is the row with 300.
    answerStatus({{{123, "0012345678"}, {91, "1000"}, {3101, "未开通"}},
                  {{123, "2012345678"}, {91, "300"}, {3101, "开通"}},
                  {{123, "0000000000"}, {91, "7"}, {3101, "X"}}});
    openAs(61);
    list()->choose("1");
    host.pump();
    EXPECT_EQ(text(kHolder), "深B 2012345678");
    EXPECT_EQ(text(kSetAmount), "300");
    EXPECT_EQ(text(kStatus), "开通");
    list()->choose("2");  // no such account: the combo keeps its line
    host.pump();
    EXPECT_EQ(text(kHolder), "深B 2012345678");
    EXPECT_EQ(text(kSetAmount), "7");
}

// --- the product notice ------------------------------------------------------------------------

TEST_F(BalanceEntrustmentTest, TheProductQueryAsksFirstUntilAnOrderIsSent) {
    openAs(61);
    EXPECT_EQ(fields(request(2010)),
              (Fields{{113, "98"}, {1217, "First"}, {362, "PC.LC_YEWT_SZ"}}));
    EXPECT_EQ(request(2010).tag, 2010u);
    // Answer 1 accepts the confirmation and 2 declines it. Accepting sends the order, and from
    // then on the product query leaves out field 1217; the session change serves here to make the
    // window ask again.
    host.gui.answer(1);
    click(kOpen);
    ASSERT_EQ(requests(2002).size(), 1u);
    post(UM_SESSIONCHANGED);
    EXPECT_EQ(fields(request(2010)), (Fields{{113, "98"}, {362, "PC.LC_YEWT_SZ"}}));
    post(UM_FEATUREINIT);  // a new activation asks first again
    EXPECT_EQ(request(2010).field(1217)->value, "First");
}

TEST_F(BalanceEntrustmentTest, TheNoticeShowsItsLinksInBlueAsHighAsItsText) {
    // Every {URL} in field 149 becomes the title from 1284 followed by the address from 1249 in
    // brackets. The second case has the placeholder twice, so replacing just the first one would
    // fail; the third has none and must come through unchanged.
    struct Case {
        const char* notice;
        const char* shown;
    } cases[] = {
        {"见{URL}", "见协议(http://a/b)"},
        {"{URL}与{URL}", "协议(http://a/b)与协议(http://a/b)"},
        {"无链接", "无链接"},
    };
    for (const Case& c : cases) {
        host.backend.on(2010,
                        Answer::Ok({{{149, c.notice}, {1249, "http://a/b"}, {1284, "协议"}}}));
        openAs(61);
        EXPECT_TRUE(visible(kNoticeEdit));
        EXPECT_EQ(text(kNoticeEdit), c.shown);
        EXPECT_EQ(noticeColor(), 0xFF0000u);
        // The expected height is computed with the function WrapCtrlText for the same control and
        // text, plus a margin of 10. It thus follows the font and the wrapping instead of fixing a
        // pixel count.
        EXPECT_EQ(rectOf(kNoticeEdit).bottom - rectOf(kNoticeEdit).top,
                  WrapCtrlText(CWnd::FromHandle(feature()->GetHwnd()), kNoticeEdit, c.shown) + 10);
        close();
    }
    host.backend.on(2010, Answer::Ok({{{149, ""}}}));
    openAs(61);
    EXPECT_FALSE(visible(kNoticeEdit));
}

TEST_F(BalanceEntrustmentTest, Broker32ShowsTheNoticeInTheRedLabelAndBroker78NotAtAll) {
    // Broker 32 puts the raw text of field 149 into the label, so the placeholder stays as it is
    // even though the address and title are in the answer.
    host.backend.on(2010, Answer::Ok({{{149, "见{URL}"}, {1249, "http://a/b"}, {1284, "协议"}}}));
    openAs(32);
    EXPECT_FALSE(visible(kNoticeEdit));
    EXPECT_TRUE(visible(kNoticeLabel));
    EXPECT_EQ(text(kNoticeLabel), "见{URL}");
    EXPECT_TRUE(hostCalled(kNoticeLabel, {"SetTextColor", "255"}));
    EXPECT_EQ(rectOf(kNoticeLabel).top, rectOf(kOpen).bottom + 3);
    EXPECT_EQ(rectOf(kNoticeLabel).left, rectOf(kOpen).left);
    close();
    openAs(78);
    EXPECT_FALSE(visible(kNoticeEdit));
}

TEST_F(BalanceEntrustmentTest, Broker114SetsItsButtonsByTheProductState) {
    // Field 665 decides the buttons here. "0" leaves just the opening; "1" and "3" allow pause,
    // cancel and modify; "2" allows resume and cancel, but no change of the amount.
    struct Case {
        const char* state;
        bool open, pause, resume, cancel, modify;
    } cases[] = {
        {"0", true, false, false, false, false},
        {"1", false, true, false, true, true},
        {"3", false, true, false, true, true},
        {"2", false, false, true, true, false},
    };
    answerStatus({{{91, "300"}, {3101, "其他"}}});  // a status that leaves the buttons
    for (const Case& c : cases) {
        host.backend.on(2010, Answer::Ok({{{665, c.state}}}));
        openAs(114);
        EXPECT_EQ(enabled(kOpen), c.open) << c.state;
        EXPECT_EQ(enabled(kPause), c.pause) << c.state;
        EXPECT_EQ(enabled(kResume), c.resume) << c.state;
        EXPECT_EQ(enabled(kCancel), c.cancel) << c.state;
        EXPECT_EQ(enabled(kModify), c.modify) << c.state;
        close();
    }
    // A state outside the table disables none of these four buttons, so an unexpected value does
    // not lock the user out.
    host.backend.on(2010, Answer::Ok({{{665, "7"}}}));
    openAs(114);
    EXPECT_TRUE(enabled(kOpen) && enabled(kPause) && enabled(kResume) && enabled(kCancel));
    close();
    // State "0" would disable pause and cancel for broker 114. Finding both enabled for broker 61
    // shows that the field has no effect there.
    host.backend.on(2010, Answer::Ok({{{665, "0"}}}));
    openAs(61);  // another broker ignores the state
    EXPECT_TRUE(enabled(kPause) && enabled(kCancel));
}

// --- the buttons ------------------------------------------------------------------------------

TEST_F(BalanceEntrustmentTest, TheButtonsFollowTheStatusAndTheChangeBox) {
    // 开通 and 已开通 both count as open. With the box ticked on an open account, broker 61 changes the
    // amount through the open button, while 56 and 48 use the modify button. While the account is
    // not open, opening is the one order offered, and the amount edit follows the box.
    struct Case {
        int broker;
        const char* status;
        bool ticked;
        bool open, cancel, modify, edit;
    } cases[] = {
        {61, "开通", true, true, true, false, true},
        {61, "已开通", false, false, true, false, false},
        {56, "开通", true, false, true, true, true},
        {48, "已开通", true, false, true, true, true},
        {78, "开通", false, false, true, false, false},
        {61, "未开通", false, true, false, false, false},
        {48, "未开通", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        answerStatus({{{91, "1"}, {3101, c.status}}});
        openAs(c.broker);
        // Modify is disabled by hand first, so finding it enabled at the end proves that the click
        // on the change box enabled it.
        EnableWindow(item(kModify), FALSE);
        tick(c.ticked);
        const std::string label = std::to_string(c.broker) + " " + c.status;
        EXPECT_EQ(enabled(kOpen), c.open) << label;
        EXPECT_EQ(enabled(kCancel), c.cancel) << label;
        EXPECT_EQ(enabled(kModify), c.modify) << label;
        EXPECT_EQ(enabled(kNewAmount), c.edit) << label;
        close();
    }
}

TEST_F(BalanceEntrustmentTest, Broker78TicksTheBoxWhileNotOpenAndAnUnknownStatusMovesNoButton) {
    openAs(78);
    EXPECT_EQ(IsDlgButtonChecked(feature()->GetHwnd(), kChange), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(enabled(kNewAmount));
    EXPECT_FALSE(enabled(kModify));
    close();
    answerStatus({{{91, "1"}, {3101, "冻结"}}});
    openAs(61);
    // The two buttons are put into different states by hand, so a change to either would show.
    // With a status that is neither open nor not open, the box must still switch the amount edit
    // but leave both buttons alone.
    EnableWindow(item(kOpen), FALSE);
    EnableWindow(item(kCancel), TRUE);
    tick(true);
    EXPECT_FALSE(enabled(kOpen));
    EXPECT_TRUE(enabled(kCancel));
    EXPECT_TRUE(enabled(kNewAmount));
    tick(false);
    EXPECT_FALSE(enabled(kNewAmount));
}

// --- the layout -------------------------------------------------------------------------------

TEST_F(BalanceEntrustmentTest, TheProductCodesComeFromTheConfigurationUpToAnEmptyField) {
    // The window without product codes gives the reference positions. They are read before
    // close(), since the next opening lays the controls out anew.
    openAs(61, "LC_YEWT_SZ", "");
    const RECT status = rectOf(kStatus);
    const RECT setAmount = rectOf(kSetAmount);
    const RECT open = rectOf(kOpen);
    EXPECT_FALSE(visible(kProductCode));
    close();
    // Codes are trimmed and read up to the first empty field: "A, B ,,D" gives A and B, and D is
    // not reached.
    openAs(61, "LC_YEWT_SZ", "A, B ,,D");
    EXPECT_TRUE(visible(kProductCodeLabel));
    EXPECT_TRUE(visible(kProductCode));
    ASSERT_EQ(SendMessageA(item(kProductCode), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(text(kProductCode), "A");
    choose(kProductCode, 1);
    EXPECT_EQ(text(kProductCode), "B");
    // The product code takes the status row's place, and the rows below move down by one row
    // height, which is the distance between the status and the set amount in the reference window.
    // The open button must move by that same distance.
    EXPECT_EQ(rectOf(kProductCodeLabel).top,
              rectOf(kStatusLabel).top - (setAmount.top - status.top));
    EXPECT_EQ(rectOf(kProductCode).left, status.left);
    EXPECT_EQ(rectOf(kProductCode).top, status.top);
    EXPECT_EQ(rectOf(kOpen).top, open.top + setAmount.top - status.top);
}

TEST_F(BalanceEntrustmentTest, TheListFillsTheRightAndBroker56HasNone) {
    openAs(61);
    const RECT holder = rectOf(kHolder);
    const RECT list = rectOf(100);
    EXPECT_EQ(list.left, holder.right + 5);
    EXPECT_EQ(list.top, holder.top);
    RECT client;
    GetClientRect(feature()->GetHwnd(), &client);
    EXPECT_EQ(list.right, client.right);
    EXPECT_EQ(list.bottom, client.bottom);
    close();

    openAs(56);
    EXPECT_EQ(window().hostControl(100), nullptr);
    const RECT notice = rectOf(kNoticeLabel);
    // Broker 56 has no list to stretch, and resizing the window must not move its notice.
    MoveWindow(feature()->GetHwnd(), 0, 0, 900, 600, TRUE);
    host.pump();
    EXPECT_EQ(rectOf(kNoticeLabel).top, notice.top);
    EXPECT_TRUE(visible(kNoticeLabel));
    EXPECT_EQ(text(kNoticeLabel).rfind("特别提示：\r\n", 0), 0u);
    // The literal is four characters of two bytes each in the ANSI code page, hence 8. Together
    // with the check of the beginning this pins both ends of the long text without repeating it.
    EXPECT_EQ(text(kNoticeLabel).substr(text(kNoticeLabel).size() - 8), "咨询）。");
    EXPECT_EQ(notice.left, rectOf(kNewAmountLabel).left);
    EXPECT_EQ(notice.top, rectOf(kOpen).bottom + 3);
    EXPECT_EQ(text(kCancel), "注销");
    EXPECT_EQ(text(kSetAmountLabel), "原留存金额:");
    EXPECT_TRUE(visible(kModify));
}

TEST_F(BalanceEntrustmentTest, BrokersRenameAndMoveTheirButtons) {
    openAs(61);
    // Broker 61's positions are the reference for the others: where a broker puts cancel or modify
    // in the place of pause or resume, it is compared with these.
    const RECT cancel = rectOf(kCancel), pause = rectOf(kPause), resume = rectOf(kResume),
               open = rectOf(kOpen);
    close();

    openAs(78);
    EXPECT_EQ(text(kHolderLabel), "账    户:");
    EXPECT_EQ(text(kOpen), "签约");
    EXPECT_EQ(text(kCancel), "解约");
    EXPECT_EQ(text(kChange), "修改留存金额:");
    EXPECT_EQ(text(kModify), "留存金额确认");
    EXPECT_TRUE(visible(kModify));
    EXPECT_EQ(rectOf(kCancel).left, pause.left);
    EXPECT_EQ(rectOf(kCancel).top, pause.top);
    EXPECT_EQ(rectOf(kModify).left, resume.left);
    // The button is as wide as its measured text plus 10, so a changed caption changes the width
    // with it.
    EXPECT_EQ(
        rectOf(kModify).right - rectOf(kModify).left,
        GetCtrlTextWidth(CWnd::FromHandle(feature()->GetHwnd()), kModify, "留存金额确认") + 10);
    close();

    openAs(48);
    EXPECT_EQ(rectOf(kOpen).left, cancel.left);
    EXPECT_EQ(rectOf(kCancel).left, pause.left);
    EXPECT_EQ(rectOf(kCancel).top, pause.top);
    EXPECT_EQ(rectOf(kModify).left, resume.left);
    close();

    openAs(32, "LC_YEWTSnd_SZ");
    EXPECT_EQ(text(kStatusLabel), "暮云泉自动委托:");
    EXPECT_EQ(text(kOpen), "开通功能");
    EXPECT_EQ(text(kCancel), "取消功能");
    EXPECT_EQ(rectOf(kOpen).left, open.left);
    // The open button grows from its left edge to a width of 70, while cancel keeps its right
    // edge, so the pair stays within its old outer bounds.
    EXPECT_EQ(rectOf(kOpen).right - rectOf(kOpen).left, 70);
    EXPECT_EQ(rectOf(kCancel).right, cancel.right);
    close();

    openAs(114);
    EXPECT_EQ(text(kCancel), "终止");
    EXPECT_EQ(text(kNewAmountLabel), "新预留金额:");
    // The amount is filled in although the edit is disabled. A resume sends this 200 without the
    // user touching the field.
    EXPECT_EQ(text(kNewAmount), "200");
    EXPECT_FALSE(enabled(kNewAmount));
    for (int id : {kPause, kResume, kModify, kNoticeLabel}) EXPECT_TRUE(visible(id)) << id;
    EXPECT_EQ(rectOf(kNoticeLabel).top, rectOf(kModify).bottom + 3);
    EXPECT_EQ(rectOf(kNoticeLabel).left, rectOf(kOpen).left);
    EXPECT_EQ(rectOf(kNoticeEdit).top, rectOf(kNoticeLabel).bottom + 5);
    EXPECT_EQ(text(kNoticeLabel).rfind("*上述金额是指预设的不参与自动认购的资金余额", 0), 0u);
}

TEST_F(BalanceEntrustmentTest, Broker78TakesAnAmountWithTwoDecimals) {
    openAs(78);
    // The third decimal is dropped, not rounded: 12.345 becomes 12.34. Broker 61 has no such limit
    // and keeps the text as typed.
    type(kNewAmount, "12.345");
    EXPECT_EQ(text(kNewAmount), "12.34");
    close();
    openAs(61);
    // Broker 61's amount edit is disabled until the box is ticked; broker 78 ticks it itself while
    // the account is not open.
    tick(true);
    type(kNewAmount, "12.345");
    EXPECT_EQ(text(kNewAmount), "12.345");
}

TEST_F(BalanceEntrustmentTest, AZoomOnlyRefreshAnswersOneAndAsksNothing) {
    openAs(61);
    const size_t asked = requests(2054).size();
    // With these parameters the refresh concerns the zoom alone. The window returns 1 to say it
    // handled the message and sends no status query, unlike the plain refresh with zeros.
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 1, 5), 1);
    host.pump();
    EXPECT_EQ(requests(2054).size(), asked);
}

// --- the link ---------------------------------------------------------------------------------

TEST_F(BalanceEntrustmentTest, OnlyAWebLinkOfTheNoticeIsOpened) {
    struct Case {
        const char* link;
        bool opened;
    } cases[] = {{"http://x", true}, {"file:///c:/a.exe", false}, {"calc.exe", false}};
    for (const Case& c : cases) {
        // The recorded launches outlive the window, so they are cleared for each case. Otherwise
        // the launch from the first case would make the next one fail.
        win32sim::Reset();
        host.backend.on(2010, Answer::Ok({{{149, std::string("见 ") + c.link + " 。"}}}));
        openAs(61);
        // Position 5 lies within the link text in all three cases, whether the leading Chinese
        // character counts as one or two.
        win32sim::ui::ClickRichEditText(item(kNoticeEdit), 5);
        const auto& runs = win32sim::ShellExecutions();
        if (!c.opened) {
            EXPECT_TRUE(runs.empty()) << c.link;
        } else {
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].verb, "open");
            EXPECT_EQ(runs[0].file, "iexplore");
            // The address is passed as a quoted parameter to a fixed program and not as the file
            // to open, so the link's text does not choose what is run.
            EXPECT_EQ(runs[0].parameters, "\"http://x\"");
            EXPECT_EQ(runs[0].show, SW_SHOWNORMAL);
        }
        close();
    }
}

// --- the orders -------------------------------------------------------------------------------

TEST_F(BalanceEntrustmentTest, AnOpenIsConfirmedAndSent) {
    openAs(61);
    const size_t before = host.gui.boxes().size();
    const size_t statuses = requests(2054).size();
    click(kOpen);
    // The first box after the click is the question; the answer's box comes later. Counting the
    // boxes beforehand finds the question regardless of what the opening showed.
    const hostsim::GuiBox& question = host.gui.boxes().at(before);
    EXPECT_TRUE(question.confirm);
    EXPECT_EQ(question.text,
              "股东代码: 0012345678\r\n余额委托: 未开通\r\n原保底金额: 1000.00\r\n\r\n"
              "您确认要提交该开通功能请求吗？");
    EXPECT_EQ(question.caption, "信息提示");
    EXPECT_EQ(question.flags, 0x1100027u);
    EXPECT_EQ(question.owner, feature()->GetHwnd());
    EXPECT_EQ(question.mode, 1);
    EXPECT_EQ(question.captions, "");
    ASSERT_EQ(requests(2002).size(), 1u);
    // Field 123 is the account and 125 its market, sent as an integer. No amount is sent in field
    // 153, because the change box is not ticked.
    EXPECT_EQ(fields(request(2002)), (Fields{{1227, "1"},
                                             {113, "1"},
                                             {115, "12"},
                                             {123, "0012345678"},
                                             {125, "0"},
                                             {1217, "SDX.ORDER,"},
                                             {1284, ""},
                                             {362, "PC.LC_YEWT_SZ"},
                                             {333, ""}}));
    EXPECT_TRUE(request(2002).field(125)->isInt);
    EXPECT_EQ(request(2002).tag, 2002u);
    EXPECT_TRUE(requests(198).empty());
    // The answer: field 149 or the window's own text, then a fresh status.
    EXPECT_EQ(lastBox().text, "请求已提交");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    // An accepted order is followed by exactly one new status query, so the window shows the state
    // after the order.
    EXPECT_EQ(requests(2054).size(), statuses + 1);
    EXPECT_FALSE(host.busy());
}

TEST_F(BalanceEntrustmentTest, TheSecondProductOpensWithItsCheckAndTheNewAmount) {
    // The configured code is in lower case while the window's is LC_YEWTSnd_SZ, so the check is
    // found without regard to case.
    checkProductsOf("lc_yewtsnd_sz");
    // Verdict "0" lets the order go on. The "ctx" in field 1284 must reappear in the order's own
    // field 1284, which ties the order to its check.
    host.backend.on(198, Answer::Ok({{{1223, "0"}, {1217, ""}, {1284, "ctx"}}}));
    answerStatus({{{91, "1000"}, {3101, "x"}, {333, "1"}}});
    openAs(32, "LC_YEWTSnd_SZ");
    tick(true);
    type(kNewAmount, " 2500 ");
    const size_t before = host.gui.boxes().size();
    click(kOpen);
    const hostsim::JobRecord& check = request(198);
    EXPECT_EQ(check.field(1217)->value, "SDX.CHECK_RISK_PRODUCTCODE.MYQ.ZDWTSZ.QY,");
    EXPECT_EQ(check.field(123)->value, "0012345678");
    EXPECT_EQ(check.field(125)->value, "-1");
    EXPECT_EQ(check.field(362)->value, "PC.LC_YEWTSnd_SZ");
    EXPECT_EQ(boxesSince(before).at(0),
              "股东代码: 0012345678\r\n暮云泉自动委托: 已开通\r\n原保底金额: 1000.00\r\n"
              "新保底金额: 2500.00\r\n\r\n您确认要提交该开通功能请求吗？");
    // Field 333 returns the flag received with the status. Field 153 appears twice, first the old
    // amount and then the new one, so the order of the two carries meaning; the spaces typed
    // around 2500 are gone.
    EXPECT_EQ(fields(request(2002)), (Fields{{1227, "1"},
                                             {113, "1"},
                                             {115, "12"},
                                             {123, "0012345678"},
                                             {125, "0"},
                                             {1217, "SDX.ORDER,"},
                                             {1284, "ctx"},
                                             {362, "PC.LC_YEWTSnd_SZ"},
                                             {333, "1"},
                                             {153, "1000"},
                                             {153, "2500"}}));
}

TEST_F(BalanceEntrustmentTest, ACheckThatStopsEndsTheOpenSilently) {
    checkProductsOf("LC_YEWT_SZ");
    openAs(61);
    for (const char* verdict : {"4"}) {  // the back end's refusal: the check's result 1
        host.backend.on(198, Answer::Ok({{{1223, verdict}, {1217, ""}, {1284, ""}}}));
        // Clearing the boxes limits the loop below to what this click produced. No confirmation
        // may be among them, because the check runs before the user is asked.
        host.gui.Clear();
        click(kOpen);
        EXPECT_EQ(request(198).field(1217)->value, "SDX.CHECK_RISK_PRODUCTCODE.PJQB.ZDWTSZ.QY,");
        for (const hostsim::GuiBox& box : host.gui.boxes()) EXPECT_FALSE(box.confirm) << verdict;
        EXPECT_TRUE(requests(2002).empty()) << verdict;
    }
}

TEST_F(BalanceEntrustmentTest, EachOrderTakesItsFormFieldsAndQuestion) {
    // Pairs each button with its question and its request. The question formats amounts with two
    // decimals, while field 153 carries the text as typed: 12.5 is shown as 12.50 but sent as
    // "12.5".
    struct Case {
        int broker;
        int button;
        bool ticked;
        std::string text;
        Fields fields;
    };
    const std::string holder = "股东代码: 0012345678\r\n余额委托: 开通\r\n";
    // Cancelling sends the same fields in the same order for brokers 78 and 56; just the
    // question's wording for the old amount differs.
    const Fields kCancelFields = {
        {1227, "2"},         {125, "0"},           {113, "1"}, {115, "12"},
        {123, "0012345678"}, {1217, "SDX.ORDER,"}, {333, ""},  {362, "PC.LC_YEWT_SZ"}};
    const Case cases[] = {
        {78, kCancel, false, holder + "原保底金额: 1000.00\r\n\r\n您确认要提交该取消功能请求吗？",
         kCancelFields},
        {78,
         kModify,
         true,
         holder +
             "原留存金额: 1000.00\r\n新留存金额: 12.50\r\n\r\n您确认要提交该修改该功能请求吗？",
         {{1227, "5"},
          {113, "1"},
          {115, "12"},
          {123, "0012345678"},
          {125, "0"},
          {153, "12.5"},
          {1217, "SDX.ORDER,"}}},
        {78,
         kOpen,
         true,
         holder + "原留存金额: 1000.00\r\n新留存金额: 12.50\r\n\r\n您确认要提交该开通功能请求吗？",
         {{1227, "1"},
          {113, "1"},
          {115, "12"},
          {123, "0012345678"},
          {125, "0"},
          {1217, "SDX.ORDER,"},
          {1284, ""},
          {362, "PC.LC_YEWT_SZ"},
          {333, ""},
          {153, "12.5"}}},
        {56, kCancel, false, holder + "原留存金额: 1000.00\r\n\r\n您确认要提交该取消功能请求吗？",
         kCancelFields},
        {114,
         kPause,
         false,
         "股东代码: A111111111\r\n余额委托: 开通\r\n原保底金额: "
         "1000.00\r\n\r\n您确认要提交该暂停功能请求吗？",
         {{1227, "3"},
          {113, "1"},
          {115, "12"},
          {123, "A111111111"},
          {125, "1"},
          {1217, "SDX.ORDER,"}}},
        {114,
         kResume,
         false,
         "股东代码: A111111111\r\n余额委托: 开通\r\n原保底金额: "
         "1000.00\r\n\r\n您确认要提交该恢复功能请求吗？",
         {{1227, "4"},
          {113, "1"},
          {115, "12"},
          {123, "A111111111"},
          {125, "1"},
          {1217, "SDX.ORDER,"},
          {153, "200"}}},
    };
    answerStatus({{{91, "1000"}, {3101, "开通"}}});
    for (const Case& c : cases) {
        openAs(c.broker);
        tick(c.ticked);
        if (c.ticked) type(kNewAmount, "12.5");
        // Status and change box may leave some of these buttons disabled, and a disabled button
        // would ignore the click. Enabling all five keeps this test to the orders alone.
        for (int id : {kOpen, kCancel, kPause, kResume, kModify}) EnableWindow(item(id), TRUE);
        const size_t before = host.gui.boxes().size();
        // Requests pile up over the cases, so the count before the click is kept to prove that the
        // click sent exactly one.
        const size_t sent = requests(2002).size();
        click(c.button);
        EXPECT_EQ(boxesSince(before).at(0), c.text) << c.broker << " " << c.button;
        ASSERT_EQ(requests(2002).size(), sent + 1) << c.broker << " " << c.button;
        EXPECT_EQ(fields(request(2002)), c.fields) << c.broker << " " << c.button;
        close();
    }
}

TEST_F(BalanceEntrustmentTest, Broker114KeepsAtLeast200) {
    answerStatus({{{91, "1000"}, {3101, "开通"}}});
    openAs(114);
    for (int id : {kOpen, kModify}) {
        EnableWindow(item(id), TRUE);
        tick(true);
        // Just below the limit. Even with the box answered by 1, neither opening nor modifying may
        // send an order.
        type(kNewAmount, "199.99");
        host.gui.answer(1);
        click(id);
        EXPECT_EQ(lastBox().text, "保底金额最低为200元");
        EXPECT_TRUE(lastBox().confirm);
        EXPECT_EQ(lastBox().caption, "信息提示");
        EXPECT_TRUE(requests(2002).empty());
    }
    // The refresh puts the default 200 back in place of 199.99. That value is then accepted, so
    // the limit itself is allowed.
    post(UM_FEATUREREFRESH);  // reset: "200" again
    EnableWindow(item(kModify), TRUE);
    click(kModify);
    ASSERT_EQ(requests(2002).size(), 1u);
    EXPECT_EQ(request(2002).field(153)->value, "200");
}

TEST_F(BalanceEntrustmentTest, ATickedOpenWithoutAnAmountAsksForOneAfterTheConfirmation) {
    for (int broker : {61, 78}) {
        openAs(broker);
        tick(true);  // broker 78 ticks it itself while not open
        // Blanks count as no amount. The lack is noticed after the user has confirmed, hence two
        // boxes, and the focus then goes to the edit so that the amount can be typed at once.
        type(kNewAmount, "   ");
        const size_t before = host.gui.boxes().size();
        click(kOpen);
        ASSERT_EQ(host.gui.boxes().size(), before + 2);
        EXPECT_TRUE(host.gui.boxes()[before].confirm);
        EXPECT_EQ(lastBox().text,
                  broker == 78 ? "请设置大于0.01元的留存金额" : "请输入新触发金额！");
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, 0x41u);
        EXPECT_EQ(focusedId(), kNewAmount);
        EXPECT_TRUE(requests(2002).empty());
        close();
    }
}

TEST_F(BalanceEntrustmentTest, TheAnswerShowsTheBackEndsWordsOrItsError) {
    openAs(114);
    host.backend.on(2002, Answer::Ok({{{149, "已受理"}}}));
    EnableWindow(item(kOpen), TRUE);
    const size_t products = requests(2010).size();
    click(kOpen);
    EXPECT_EQ(lastBox().text, "已受理");
    EXPECT_EQ(requests(2010).size(), products + 1);  // broker 114 asks the product again
    EXPECT_EQ(request(2010).field(1217), nullptr);

    host.backend.on(2002, Answer::Error(-1, "余额不足"));
    tick(true);
    type(kNewAmount, "300");
    // A refused order must not ask for the status again. A refresh would reset the amount to 200,
    // so the typed 300 stays for another try.
    const size_t statuses = requests(2054).size();
    click(kOpen);
    EXPECT_EQ(lastBox().text, "余额不足");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(requests(2054).size(), statuses);
    EXPECT_EQ(text(kNewAmount), "300");
}

TEST_F(BalanceEntrustmentTest, AnOrderWithoutAnAccountIsNotAsked) {
    host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values/></Gddms></ROOT>");
    openAs(61);
    click(kOpen);
    EXPECT_EQ(lastBox().text, "请选择“股东代码”");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    // The missing account is reported before any question is asked, so the user does not confirm
    // an order that cannot be sent.
    for (const hostsim::GuiBox& box : host.gui.boxes()) EXPECT_FALSE(box.confirm);
    EXPECT_TRUE(requests(2002).empty());
}

TEST_F(BalanceEntrustmentTest, ADeclinedOrderSendsNothing) {
    openAs(61);
    // Answer 2 declines the question. No order goes out, and the latest product query is still one
    // that carries "First".
    host.gui.answer(2);
    click(kOpen);
    EXPECT_TRUE(requests(2002).empty());
    EXPECT_EQ(request(2010).field(1217)->value, "First");
}

}  // namespace
