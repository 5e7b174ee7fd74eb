// The credit-line application window in its two modes: the credit line and the applications
// listed, an application checked, confirmed and answered, and the list kept as the window's.
#include <tuple>

#include <gtest/gtest.h>

#include "support/feature/feature_window_test.h"
#include "win32sim/win32sim.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;
using hostsim::Answer;

constexpr int kTotalLine = 12011, kRemainingLine = 12010, kRequested = 12009, kReason = 3218,
              kOtherReason = 3227, kSubmit = 2010, kQuery = 3009;
// The line query and the application both go out as function 3292, so the tag tells their requests
// and answers apart.
constexpr WPARAM kListTag = 0xFFFF, kLineTag = 0xFFFE, kApplicationTag = 0xFFFD;
constexpr const char* kListKey = "lcsxed_3304";

class CreditLineTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        win32sim::SetNowLocal(2024, 3, 8, 10, 0, 0);
        host.backend.on(3304, Answer::Ok({{{146, "A1"}, {1154, "100"}}, {{146, "A2"}}}));
        // The answer is looked up when the request goes out, so a test can change application
        // between two clicks without setting the backend again.
        host.backend.on(3292, [this](const hostsim::JobRecord& job) {
            return job.tag == kApplicationTag
                       ? application
                       : Answer::Ok({{{1153, "800000.00"}, {1168, "300000.00"}}});
        });
    }
    // SendMessageA runs the window's handler and the pump then delivers what it asked for, so
    // checks can follow at once.
    void post(UINT message) {
        SendMessageA(feature()->GetHwnd(), message, 0, 0);
        host.pump();
    }
    std::vector<const hostsim::JobRecord*> sent(int function, WPARAM tag) const {
        std::vector<const hostsim::JobRecord*> tagged;
        for (const hostsim::JobRecord* job : requests(function))
            if (job->tag == tag) tagged.push_back(job);
        return tagged;
    }
    void fillOtherReason(const std::string& amount, const std::string& reason) {
        type(kRequested, amount);
        // Reason 1 has to be chosen before the text is typed: the field starts disabled, and
        // choosing reason 0 empties and disables it.
        choose(kReason, 1);
        type(kOtherReason, reason);
    }

    Answer application = Answer::Ok({{{146, "W0001"}}});
};

TEST_F(CreditLineTest, TheFirstModeListsAsksForTheLineAndAppliesAfterTheConfirmation) {
    open("AxdSxed");
    EXPECT_EQ(list()->handovers().at(0).function, 3304);
    EXPECT_EQ(list()->handovers().at(0).mode, 18);
    EXPECT_FALSE(list()->handovers().at(0).sent);
    EXPECT_EQ(fields(request(3304)), (Fields{{126, "20240308"}, {127, "20240308"}}));
    EXPECT_EQ(request(3304).tag, kListTag);
    EXPECT_TRUE(host.backend.isCached("C1", kListKey));
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(fields(request(3292)), (Fields{{113, "0"}, {234, "1"}}));
    EXPECT_EQ(request(3292).tag, kLineTag);
    EXPECT_EQ(text(kTotalLine), "800000.00");
    EXPECT_EQ(text(kRemainingLine), "300000.00");
    EXPECT_FALSE(enabled(kTotalLine));
    EXPECT_FALSE(enabled(kOtherReason));
    EXPECT_EQ(text(kReason), "资产增值");
    EXPECT_FALSE(visible(3219));

    fillOtherReason("500000.50", "扩张");
    const size_t before = host.gui.boxes().size();
    click(kSubmit);
    // One box asks for the confirmation and the next gives the answer, so the confirmation sits at
    // index before.
    ASSERT_EQ(host.gui.boxes().size(), before + 2);
    const hostsim::GuiBox confirm = host.gui.boxes()[before];
    EXPECT_TRUE(confirm.confirm);
    EXPECT_EQ(confirm.text,
              "操作类别: 授信额度调整\r\n拟授信额度: 500000.50\r\n额度变更原因: 其它原因 扩张\r\n");
    EXPECT_EQ(confirm.caption, "授信额度调整");
    EXPECT_EQ(confirm.flags, 0x100021u);
    EXPECT_EQ(confirm.owner, feature()->GetHwnd());
    const auto applied = sent(3292, kApplicationTag);
    ASSERT_EQ(applied.size(), 1u);
    // 1217 carries the index of the chosen reason, 1 here, and 0 where the first reason is left as
    // it stands.
    EXPECT_EQ(fields(*applied[0]),
              (Fields{{113, "1"}, {234, "1"}, {1154, "500000.50"}, {1217, "1"}}));
    EXPECT_EQ(lastBox().text, "您的请求已提交成功，委托编号:W0001");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(lastBox().owner, nullptr);
    // An accepted application asks the list and the line again, which makes two of each together
    // with the opening's.
    EXPECT_EQ(requests(3304).size(), 2u);
    EXPECT_EQ(sent(3292, kLineTag).size(), 2u);
    EXPECT_EQ(text(kRequested), "");
    EXPECT_FALSE(host.busy());
}

TEST_F(CreditLineTest, TheSecondModeSetsItsKindAfterTheFirstAndListsItsOwn) {
    open("YDGH_Sxed");
    EXPECT_EQ(fields(request(3304)), (Fields{{126, "20240308"}, {127, "20240308"}, {113, "1"}}));
    // Fields are compared in the order they were added, repeats included. The second mode adds 234
    // as 2 behind the first mode's 1 and does not replace it.
    EXPECT_EQ(fields(request(3292)), (Fields{{113, "0"}, {234, "1"}, {113, "0"}, {234, "2"}}));
    type(kRequested, "1000");
    click(kSubmit);
    EXPECT_EQ(
        fields(*sent(3292, kApplicationTag).at(0)),
        (Fields{{113, "1"}, {234, "1"}, {234, "2"}, {113, "1"}, {1154, "1000"}, {1217, "0"}}));
}

TEST_F(CreditLineTest, TheChecksStopTheApplicationWithoutAnOwner) {
    open("AxdSxed");
    click(kSubmit);
    EXPECT_EQ(lastBox().text, "请输入“拟申请额度”");
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(focusedId(), kRequested);

    fillOtherReason("100", "");
    click(kSubmit);
    EXPECT_EQ(lastBox().text, "请输入“其它原因”");
    EXPECT_EQ(focusedId(), kOtherReason);

    // Clearing the selection this way sends no CBN_SELCHANGE in Win32, so the other-reason field
    // is left enabled and still takes the x typed below.
    SendMessageA(item(kReason), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    click(kSubmit);
    EXPECT_EQ(lastBox().text, "请选择“额度变更原因”");
    EXPECT_EQ(focusedId(), kReason);

    type(kOtherReason, "x");
    choose(kReason, 0);
    EXPECT_FALSE(enabled(kOtherReason));
    EXPECT_EQ(text(kOtherReason), "");

    // The prepared IDCANCEL serves one box: the second click meets the default answer and its
    // application is sent.
    host.gui.answer(IDCANCEL);
    click(kSubmit);
    EXPECT_TRUE(lastBox().confirm);
    EXPECT_TRUE(sent(3292, kApplicationTag).empty());
    EXPECT_EQ(focusedId(), kRequested);
    click(kSubmit);  // a declined confirmation leaves no application pending
    EXPECT_EQ(sent(3292, kApplicationTag).size(), 1u);
}

TEST_F(CreditLineTest, TheAmountTakesTwoDecimalsAtMost) {
    open("AxdSxed");
    type(kRequested, "12.34");
    EXPECT_EQ(text(kRequested), "12.34");
    type(kRequested, "12.345");
    EXPECT_EQ(text(kRequested), "12.34");
    type(kRequested, "1a");  // typed anew: the letter is refused
    EXPECT_EQ(text(kRequested), "1");
}

TEST_F(CreditLineTest, EachApplicationAnswerSaysItsText) {
    struct Case {
        Answer answer;
        std::string text;
        UINT flags;
    };
    // Field 146 is empty or absent in the two good answers, so the text comes from 149 with its
    // blanks trimmed, or is the standard sentence when nothing is left of it. A failure puts its
    // reason behind a fixed opening and takes the warning icon.
    const Case cases[] = {
        {Answer::Ok({{{146, ""}, {149, "  已受理  "}}}), "已受理", MB_ICONINFORMATION},
        {Answer::Ok({{{149, "  "}}}), "您的请求已提交成功", MB_ICONINFORMATION},
        {Answer::Error(-1, "额度不足"), "您的请求申请失败，原因是: 额度不足", MB_ICONWARNING},
    };
    open("AxdSxed");
    for (const Case& c : cases) {
        application = c.answer;
        // Typed again for each case, since an accepted application empties the field and an empty
        // amount would stop at the first check.
        type(kRequested, "100");
        click(kSubmit);
        EXPECT_EQ(lastBox().text, c.text);
        EXPECT_EQ(lastBox().flags, c.flags) << c.text;
        EXPECT_EQ(lastBox().owner, nullptr) << c.text;
    }
    EXPECT_EQ(sent(3292, kApplicationTag).size(), 3u);  // a failure leaves none pending
}

TEST_F(CreditLineTest, AFailedLineSaysSoAndEmptiesTheAmounts) {
    // Replaces the handler from SetUp for the whole function, so the opening's line query fails
    // whatever its tag.
    host.backend.on(3292, Answer::Error(-1, "系统忙"));
    open("AxdSxed");
    EXPECT_EQ(lastBox().text, "系统忙");
    EXPECT_EQ(lastBox().flags, 0u);
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(text(kTotalLine), "");
}

TEST_F(CreditLineTest, ARowChosenWhileTheApplicationIsUnansweredSendsNoSecondOne) {
    application = Answer::Never();
    open("AxdSxed");
    type(kRequested, "100");
    click(kSubmit);
    // Choosing a row empties the amount but leaves the first application pending, so the later
    // click sends nothing although an amount is filled in.
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(text(kRequested), "");
    type(kRequested, "200");
    click(kSubmit);
    EXPECT_EQ(sent(3292, kApplicationTag).size(), 1u);
}

TEST_F(CreditLineTest, TheCachedListIsTheWindowsOwn) {
    open("YDGH_Sxed");
    ASSERT_TRUE(host.backend.isCached("C1", kListKey));
    close();
    open("AxdSxed");  // the other code's list counts as none
    // Both modes write to the same key, and the feature code of the writer decides whether the
    // stored list counts, so the second opening asks again.
    EXPECT_EQ(requests(3304).size(), 2u);
    post(UM_FEATUREINIT);
    EXPECT_EQ(requests(3304).size(), 2u);  // its own is shown
    // One from each opening and one from the repeated init: the line is asked even when the list
    // comes from the cache.
    EXPECT_EQ(sent(3292, kLineTag).size(), 3u);

    post(UM_FEATUREREFRESH);
    EXPECT_EQ(requests(3304).size(), 3u);
    click(kQuery);
    EXPECT_EQ(requests(3304).size(), 4u);

    // This drops the cached list. Choosing a row needs that stored answer, so the next choice
    // finds none and ends in the box.
    feature()->OnEntryCommand(0, 0);
    EXPECT_FALSE(host.backend.isCached("C1", kListKey));
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(lastBox().text, "Job已损坏");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().owner, feature()->GetHwnd());
}

}  // namespace
