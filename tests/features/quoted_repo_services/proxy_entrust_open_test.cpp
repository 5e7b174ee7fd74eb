// The proxy-entrustment opening pop-up run as its window runs it: the amount typed, OK pressed,
// the right check and the order answered by the back end while the pop-up waits.
#include "features/quoted_repo_services/proxy_entrustment/dlg_proxy_entrust_open.h"

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/driven_modal.h"
#include "support/feature/feature_window_test.h"
#include "win32sim/win32sim.h"

namespace {

constexpr UINT kTemplate = 3004;
constexpr int kAmount = 3042, kConfirm = 3044, kClose = 3045, kNotice = 3005;
constexpr UINT kInfo = MB_ICONINFORMATION, kStop = MB_ICONSTOP;

using Fields = std::vector<std::tuple<int, std::string>>;

// Holds the service object the pop-up works through and the back end's replies, keyed by the value
// of field 114. A test changes answers before calling run, then compares what boxes and sentFields
// return.
class ProxyEntrustOpenTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        services.Attach(&host);
        // Each kind of field 114 answers with field 149 as set here.
        host.backend.on(2000, [this](const hostsim::JobRecord& job) {
            // A job without field 114 looks up the empty kind, and a kind with no entry gets a
            // plain Ok without rows.
            const std::string kind = job.field(114) ? job.field(114)->value : "";
            auto answer = answers.find(kind);
            return answer != answers.end() ? answer->second : hostsim::Answer::Ok();
        });
        // By default the right check (kind 1) passes, and both orders (kinds 0 and 4) come back
        // with an empty text, which makes the pop-up show its own success wording.
        answers["1"] = hostsim::Answer::Ok({{{149, "1"}}});
        answers["0"] = hostsim::Answer::Ok({{{149, ""}}});
        answers["4"] = hostsim::Answer::Ok({{{149, ""}}});
    }

    // Runs the pop-up in the mode; the user acts, then the host delivers what is due while the
    // pop-up is still open. The result of the modal run.
    INT_PTR run(int mode, std::function<void(hostsim::Window&)> user) {
        CDlgProxyEntrustOpen popup(services, CWnd::FromHandle(host.frame()));
        popup.m_nMode = mode;
        return qvtest::RunDriven(popup, kTemplate, [this, user](HWND hwnd) {
            hostsim::Window dialog(hwnd);
            // The notice is read before the user acts and kept in members, because the pop-up is
            // gone when run returns.
            noticeShown = IsWindowVisible(dialog.item(kNotice)) != FALSE;
            if (hostsim::SimControl* notice = dialog.hostControl(kNotice)) {
                noticeType = notice->type();
                // QueryTyped calls are left out because the tests compare the list as a whole.
                // Calls are appended, so a second run in one test would add to the first run's.
                for (const hostsim::ControlCall& call : notice->calls())
                    if (call.operation != "QueryTyped") noticeCalls.push_back(call);
            }
            user(dialog);
            // One pump must carry the whole exchange: the answer to the right check makes the
            // pop-up send its order, and that answer is due in turn.
            host.pump();
        });
    }
    static std::function<void(hostsim::Window&)> typeAndConfirm(const std::string& amount) {
        // The amount is copied because the lambda runs after this call has returned. A failed
        // ASSERT ends just the lambda, not the test.
        return [amount](hostsim::Window& dialog) {
            ASSERT_TRUE(dialog.type(kAmount, amount));
            ASSERT_TRUE(dialog.click(kConfirm));
        };
    }
    std::vector<Fields> sentFields() const {
        std::vector<Fields> all;
        for (const hostsim::JobRecord* job : requests(2000)) all.push_back(fields(*job));
        return all;
    }
    std::vector<std::tuple<std::string, UINT>> boxes() const {
        std::vector<std::tuple<std::string, UINT>> seen;
        for (const hostsim::GuiBox& box : host.gui.boxes()) {
            EXPECT_EQ(box.caption, "信息提示");
            seen.emplace_back(box.text, box.flags);
        }
        return seen;
    }

    CHostServices services;
    std::map<std::string, hostsim::Answer> answers;
    bool noticeShown = false;
    std::string noticeType;
    std::vector<hostsim::ControlCall> noticeCalls;
};

TEST_F(ProxyEntrustOpenTest, OpeningAsksThenChecksTheRightThenOpensWithTheAmountAsTyped) {
    EXPECT_EQ(run(CDlgProxyEntrustOpen::kOpenEntrust, typeAndConfirm("1000")), IDOK);
    // 0x41 is MB_OKCANCEL with the information icon. No reply is queued for the question, and the
    // simulated GUI's default lets the order go ahead.
    EXPECT_EQ(boxes(), (std::vector<std::tuple<std::string, UINT>>{
                           {"预留金额:1000\r\n\r\n你是否同意开通代理委托？", 0x41},
                           {"代理权限开通成功，当日生效！", kInfo}}));
    // Kind 1 is the right check, sent without the amount; kind 0 is the opening, sent after the
    // check passes with 1000 in field 1227.
    EXPECT_EQ(sentFields(), (std::vector<Fields>{{{114, "1"}}, {{114, "0"}, {1227, "1000"}}}));
    const auto jobs = requests(2000);
    EXPECT_EQ(jobs[0]->tag, 807u);
    EXPECT_EQ(jobs[1]->tag, 804u);
    EXPECT_EQ(jobs[0]->mode, hostsim::SendMode::Window);
    EXPECT_TRUE(host.busyCalls().empty());
    EXPECT_FALSE(noticeShown);
    // The hidden notice is still created as a host label, but gets neither text nor colour.
    EXPECT_EQ(noticeType, "Label");
    EXPECT_TRUE(noticeCalls.empty());
}

TEST_F(ProxyEntrustOpenTest, SettingTheAmountAsksNothingAndTheBackEndsOwnTextComesFirst) {
    // In this mode an amount of 0 is accepted and kind 4 goes out in place of kind 0.
    EXPECT_EQ(run(CDlgProxyEntrustOpen::kSetReserve, typeAndConfirm("0")), IDOK);
    EXPECT_EQ(
        boxes(),
        (std::vector<std::tuple<std::string, UINT>>{{"预留金额设置成功，当日生效！", kInfo}}));
    EXPECT_EQ(sentFields(), (std::vector<Fields>{{{114, "1"}}, {{114, "4"}, {1227, "0"}}}));
    EXPECT_EQ(requests(2000)[1]->tag, 806u);

    host.gui.Clear();
    // A filled field 149 replaces the built-in success text.
    answers["4"] = hostsim::Answer::Ok({{{149, "已受理"}}});
    run(CDlgProxyEntrustOpen::kSetReserve, typeAndConfirm("12.5"));
    EXPECT_EQ(boxes(), (std::vector<std::tuple<std::string, UINT>>{{"已受理", kInfo}}));
}

TEST_F(ProxyEntrustOpenTest, ARightCheckOfZeroEmptyOrNoNumberMeansNoRight) {
    for (const std::string right : {"0", "", "abc"}) {
        SCOPED_TRACE(right);
        host.gui.Clear();
        answers["1"] = hostsim::Answer::Ok({{{149, right}}});
        // Requests pile up over the loop: before is 0, 1 and 2 in the three passes, and each pass
        // adds one.
        const size_t before = requests(2000).size();
        EXPECT_EQ(run(CDlgProxyEntrustOpen::kSetReserve, typeAndConfirm("100")), IDOK);
        EXPECT_EQ(boxes(), (std::vector<std::tuple<std::string, UINT>>{
                               {"您没有报价回购的权限，不能办理代理委托业务！", kInfo}}));
        EXPECT_EQ(requests(2000).size(), before + 1);  // the right check alone
    }
}

TEST_F(ProxyEntrustOpenTest, FailuresAreShownWithTheStopIconAndClose) {
    answers["1"] = hostsim::Answer::Error(-1, "无此客户");
    EXPECT_EQ(run(CDlgProxyEntrustOpen::kSetReserve, typeAndConfirm("100")), IDOK);
    EXPECT_EQ(boxes(), (std::vector<std::tuple<std::string, UINT>>{{"无此客户", kStop}}));

    host.gui.Clear();
    answers["1"] = hostsim::Answer::Ok({{{149, "1"}}});
    answers["0"] = hostsim::Answer::Error(-2, "开通失败");
    host.gui.answer(IDOK);
    run(CDlgProxyEntrustOpen::kOpenEntrust, typeAndConfirm("100"));
    EXPECT_EQ(std::get<0>(boxes().back()), "开通失败");
}

TEST_F(ProxyEntrustOpenTest, AnAnswerWhoseJobTheHostLostIsSaidAndCloses) {
    answers["1"] = hostsim::Answer::Never();
    EXPECT_EQ(run(CDlgProxyEntrustOpen::kSetReserve,
                  [](hostsim::Window& dialog) {
                      ASSERT_TRUE(dialog.type(kAmount, "100"));
                      ASSERT_TRUE(dialog.click(kConfirm));
                      // The message carries a job id the host has no record of, under the right
                      // check's tag 807. The pop-up cannot look up an answer, so it reports that
                      // and closes with IDOK.
                      SendMessageA(dialog.hwnd(), UM_JOBANSWER, 987654, 807);
                  }),
              IDOK);
    EXPECT_EQ(boxes(),
              (std::vector<std::tuple<std::string, UINT>>{{"未能获得可用的工作句柄", kStop}}));
}

TEST_F(ProxyEntrustOpenTest, NothingGoesOutWithoutAnAmountOrAfterTheQuestionIsDeclined) {
    EXPECT_EQ(run(CDlgProxyEntrustOpen::kOpenEntrust,
                  [this](hostsim::Window& dialog) {
                      ASSERT_TRUE(dialog.click(kConfirm));
                      EXPECT_TRUE(IsWindow(dialog.hwnd()));  // it stays open
                      ASSERT_TRUE(dialog.click(kClose));
                  }),
              IDCANCEL);
    EXPECT_EQ(boxes(), (std::vector<std::tuple<std::string, UINT>>{{"请输入预留金额", kInfo}}));
    host.gui.Clear();
    host.gui.answer(IDCANCEL);
    EXPECT_EQ(run(CDlgProxyEntrustOpen::kOpenEntrust, typeAndConfirm("100")), IDCANCEL);
    EXPECT_EQ(boxes().size(), 1u);
    // This covers both runs: even the right check waits until the question is accepted.
    EXPECT_TRUE(requests(2000).empty());
}

TEST_F(ProxyEntrustOpenTest, TheAmountTakesDigitsAndTwoDecimals) {
    std::string shown;
    run(CDlgProxyEntrustOpen::kSetReserve, [&shown](hostsim::Window& dialog) {
        ASSERT_TRUE(dialog.type(kAmount, "12.34"));
        // Typing replaces the old text, as 1a giving 1 shows below; here the third decimal is
        // refused and 12.34 stays.
        ASSERT_TRUE(dialog.type(kAmount, "12.345"));
        shown = dialog.text(kAmount);
        ASSERT_TRUE(dialog.type(kAmount, "1a"));
        EXPECT_EQ(dialog.text(kAmount), "1");
        ASSERT_TRUE(dialog.click(kClose));
    });
    EXPECT_EQ(shown, "12.34");
}

TEST_F(ProxyEntrustOpenTest, ASecondOkWhileTheCheckIsOutSendsNothing) {
    answers["1"] = hostsim::Answer::Never();
    run(CDlgProxyEntrustOpen::kSetReserve, [](hostsim::Window& dialog) {
        ASSERT_TRUE(dialog.type(kAmount, "100"));
        ASSERT_TRUE(dialog.click(kConfirm));
        ASSERT_TRUE(dialog.click(kConfirm));
        // No answer will come, so the user has to close the pop-up to end the modal run.
        ASSERT_TRUE(dialog.click(kClose));
    });
    EXPECT_EQ(requests(2000).size(), 1u);
}

TEST_F(ProxyEntrustOpenTest, Broker22SeesTheRedNoticeFromTheStart) {
    // The broker is set before the run because the notice is filled in as the pop-up opens.
    configure({.qsid = 22});
    run(CDlgProxyEntrustOpen::kSetReserve,
        [](hostsim::Window& dialog) { ASSERT_TRUE(dialog.click(kClose)); });
    EXPECT_TRUE(noticeShown);
    // 255 is the COLORREF for pure red, whose red part is the low byte. The list is compared in
    // order, so the colour has to be set before the text.
    EXPECT_EQ(
        noticeCalls,
        (std::vector<hostsim::ControlCall>{
            {"SetTextColor", "255"},
            {"SetText",
             "本预留金额仅针对松石匣1号有效，提醒您关注松石匣2号、零钱掌舵手的预留金额（预约取"
             "款）设置情况，以免影响您的资金安排！"}}));
    const win32sim::DialogRecord& shown = win32sim::Dialogs().back();
    EXPECT_EQ(shown.caption, "开通代理委托");
}

}  // namespace
