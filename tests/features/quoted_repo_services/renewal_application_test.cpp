// The renewal application window driven as the user does: the state asked at activation, the
// customer agreement confirmed, the risk disclosure and the proxy-right prompt answered, the
// application sent and the list shown after it.
#include "features/quoted_repo_services/renewal/dlg_hgzzset.h"

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "res/resource.h"
#include "support/feature/feature_window_test.h"
#include "win32sim/web_browser.h"

namespace {

// The list has no name here and is addressed as control 100. The anchor stays hidden but supplies
// geometry: the list takes over its rectangle, and the buttons are placed against its bottom edge
// when no agreement is shown.
constexpr int kAnchor = 3013, kPage = 3100, kApply = 3208, kCancel = 3108, kAgreement = 3210;

// One answer row for job 2010. Field 333 holds the state, and "2" brings up the agreement. Field
// 1256 is the address the agreement page navigates to, and field 1249 the one the risk disclosure
// opens.
const std::vector<hostsim::Row> kAgreementState = {{{149, ""},
                                                    {333, "2"},
                                                    {1249, "https://broker.example/risk"},
                                                    {1256, "https://broker.example/agreement"}}};

using Fields = std::vector<std::tuple<int, std::string>>;

// The back end is scripted in SetUp, before openWindow, because opening the window already asks
// for the state. The two modal dialogs must likewise be scripted before the apply button is
// clicked: the click runs through both of them, so the tests read the results right after it.
class RenewalApplicationTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // SZ02 has no F125 and still counts as market 0, like SZ01. Being the later of the two, it
        // is the holder code expected in the application.
        host.currentClient()->loginProfile.LoadXml(
            "<ROOT><Gddms><Values><Value F123=\"SZ01\" F125=\"0\"/><Value F123=\"SH01\" "
            "F125=\"1\"/><Value F123=\"SZ02\"/><Value F123=\"SH02\" "
            "F125=\"1\"/></Values></Gddms></ROOT>");
        // The answer to 2002 carries no row and so no message of its own, which makes the window
        // fall back to its standard text. Tests replace a script by calling on() again for the
        // same job.
        host.backend.on(2010, hostsim::Answer::Ok(kAgreementState));
        host.backend.on(2058, hostsim::Answer::Ok({{{1, "row"}}}));
        host.backend.on(2002, hostsim::Answer::Ok());
    }
    // The browser is fetched right after opening, while the agreement page is still the newest
    // one. The disclosure later creates another, and LastWebBrowser would then return that.
    void openWindow() {
        open("SZBJHG_ZZSET");
        agreementPage = win32sim::LastWebBrowser();
    }
    // Asks the state again in the open window. The pump lets the answer arrive before the caller
    // checks anything.
    void activate() {
        SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
        host.pump();
    }
    // Scripts the risk disclosure: what it shows is kept; confirmed ticks its box and confirms.
    void onDisclosure(bool confirmed) {
        // The handler runs after onDisclosure has returned, so confirmed is captured by value, and
        // what the dialog shows is copied into the fixture because the dialog is gone by the time
        // the test looks.
        host.onModal(IDD_CONTRACT_CONFIRM, [this, confirmed](HWND d) {
            hostsim::Window dialog(d);
            disclosure.opened = true;
            disclosure.title = hostsim::WindowText(d);
            GetWindowRect(d, &disclosure.window);
            disclosure.check = dialog.text(IDC_CONTRACT_CHECK);
            // Has to be read before the box is ticked below, as it records the button's state on
            // opening.
            disclosure.confirmEnabledAtFirst = IsWindowEnabled(dialog.item(IDC_CONTRACT_OK));
            disclosure.countdownShown = IsWindowVisible(dialog.item(IDC_CONTRACT_COUNTDOWN));
            disclosure.url = win32sim::LastWebBrowser()->navigations().at(0).url;
            if (!confirmed) {
                dialog.click(IDC_CONTRACT_CANCEL);
                return;
            }
            // The tick comes first because the confirm button starts out disabled.
            dialog.click(IDC_CONTRACT_CHECK);
            dialog.click(IDC_CONTRACT_OK);
        });
    }
    // Scripts the proxy-right prompt: ticks its box or not, then ends it with OK or closes it.
    void onPrompt(bool tick, bool ok) {
        // Both flags are copied into the handler, since the prompt opens long after this call has
        // returned.
        host.onModal(IDD_PROXY_RIGHT_PROMPT, [tick, ok](HWND d) {
            hostsim::Window dialog(d);
            if (tick) dialog.click(IDC_PROXY_OPEN_PROXY);
            if (ok)
                dialog.click(IDOK);
            else
                EndDialog(d, IDCANCEL);
        });
    }
    // The two flags start as true although the test expects false, and opened starts as false, so
    // a disclosure that never ran cannot pass for a correct one.
    struct Disclosure {
        bool opened = false;
        std::string title, check, url;
        RECT window{};
        bool confirmEnabledAtFirst = true, countdownShown = true;
    } disclosure;
    // Stays null until openWindow has run, so only tests that use that helper may read it.
    win32sim::WebBrowserControl* agreementPage = nullptr;
};

// Follows one application from start to end: state 2 on opening, then the agreement box, the
// disclosure, the prompt, the order and the list.
TEST_F(RenewalApplicationTest,
       StateTwoShowsTheAgreementAndTheApplicationGoesOutWithTheLastShenzhenHolder) {
    openWindow();
    ASSERT_EQ(requests(2010).size(), 1u);
    // Fields are compared as an ordered vector, so a changed order fails just as a wrong value
    // does.
    EXPECT_EQ(fields(request(2010)), (Fields{{113, "1"}, {234, "1"}}));
    EXPECT_EQ(request(2010).tag, 2010u);
    ASSERT_NE(agreementPage, nullptr);
    ASSERT_EQ(agreementPage->navigations().size(), 1u);
    EXPECT_EQ(agreementPage->navigations()[0].url, "https://broker.example/agreement");
    EXPECT_TRUE(visible(kPage));
    EXPECT_TRUE(visible(kAgreement));
    EXPECT_TRUE(visible(kApply));
    EXPECT_TRUE(enabled(kApply));
    EXPECT_FALSE(visible(kCancel));
    EXPECT_FALSE(enabled(kCancel));
    EXPECT_FALSE(visible(kAnchor));
    EXPECT_FALSE(visible(100));
    EXPECT_EQ(rectOf(kApply).top, rectOf(kAgreement).bottom + 10);
    EXPECT_EQ(rectOf(kCancel).top, rectOf(kAgreement).bottom + 10);
    EXPECT_TRUE(requests(2058).empty());

    // Ticks the agreement box. Without it the click on apply would end in a message instead of the
    // disclosure.
    click(kAgreement);
    onDisclosure(true);
    onPrompt(true, true);
    click(kApply);
    EXPECT_TRUE(disclosure.opened);
    EXPECT_EQ(disclosure.title, "风险揭示书");
    EXPECT_EQ(disclosure.url, "https://broker.example/risk");
    // The trailing spaces belong to the caption and are compared too.
    EXPECT_EQ(disclosure.check, "我已认真阅读风险揭示书    ");
    EXPECT_FALSE(disclosure.confirmEnabledAtFirst);
    EXPECT_FALSE(disclosure.countdownShown);
    EXPECT_EQ(disclosure.window.right - disclosure.window.left, 600);
    EXPECT_EQ(disclosure.window.bottom - disclosure.window.top, 400);
    RECT frame;
    GetWindowRect(host.frame(), &frame);
    // Half of the 600 by 400 window is added to its corner to get its centre, which must match the
    // centre of the host frame.
    EXPECT_EQ(disclosure.window.left + 300, (frame.left + frame.right) / 2);
    EXPECT_EQ(disclosure.window.top + 200, (frame.top + frame.bottom) / 2);

    ASSERT_EQ(requests(2002).size(), 1u);
    // Field 234 is "2" because the prompt was both ticked and confirmed. Field 123 is the last
    // market 0 account of the login profile.
    EXPECT_EQ(fields(request(2002)), (Fields{{113, "1"}, {115, "100"}, {234, "2"}, {123, "SZ02"}}));
    EXPECT_EQ(request(2002).tag, 2002u);
    EXPECT_EQ(lastBox().text, "请求已提交");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    // The list state: the list queried and shown, the agreement gone.
    EXPECT_TRUE(visible(100));
    EXPECT_FALSE(visible(kPage));
    EXPECT_FALSE(visible(kAgreement));
    EXPECT_FALSE(visible(kApply));
    // The list is asked for the first time here. The scripted state is still 2, so it is the
    // accepted application that brings the list up.
    ASSERT_EQ(requests(2058).size(), 1u);
    EXPECT_TRUE(request(2058).fields.empty());
    EXPECT_EQ(request(2058).tag, 2058u);
}

// The apply button is enabled on opening although the box is unticked, so the first press is
// stopped by a message. From then on each click on the box switches the button with it.
TEST_F(RenewalApplicationTest, TheAgreementBoxGuardsTheApplication) {
    openWindow();
    click(kApply);
    EXPECT_EQ(lastBox().text, "请先阅读并确认报价回购交易客户协议");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_FALSE(disclosure.opened);
    click(kAgreement);
    EXPECT_TRUE(enabled(kApply));
    click(kAgreement);
    EXPECT_FALSE(enabled(kApply));
    // Ticks the box once more so that the activation has a tick to remove.
    click(kAgreement);
    activate();  // a new activation unticks the box
    click(kApply);
    EXPECT_EQ(lastBox().text, "请先阅读并确认报价回购交易客户协议");
    EXPECT_TRUE(requests(2002).empty());
}

// Only tick and OK together give "2". Leaving the box empty, or ticking it and then closing the
// prompt, gives "3", and the application is sent in either case.
TEST_F(RenewalApplicationTest, TheProxyRightIsWantedOnlyWhenTickedAndConfirmed) {
    struct Case {
        bool tick, ok;
        const char* field234;
    };
    const Case cases[] = {{true, true, "2"}, {false, true, "3"}, {true, false, "3"}};
    openWindow();
    for (const Case& c : cases) {
        // The previous round ended in the list state. Activation brings back state 2 with an
        // unticked box, so each round has to tick it again.
        activate();
        click(kAgreement);
        onDisclosure(true);
        onPrompt(c.tick, c.ok);
        click(kApply);
        ASSERT_FALSE(requests(2002).empty());
        // request returns the latest job of that number. An earlier one would still show the first
        // round's "2".
        EXPECT_EQ(request(2002).field(234)->value, c.field234) << c.tick << c.ok;
    }
}

// No prompt is scripted, because the flow must end at the disclosure, before the proxy-right
// question.
TEST_F(RenewalApplicationTest, AnUnconfirmedOrOwnerlessDisclosureSendsNothing) {
    openWindow();
    click(kAgreement);
    onDisclosure(false);
    click(kApply);
    EXPECT_TRUE(disclosure.opened);
    EXPECT_TRUE(requests(2002).empty());
    EXPECT_FALSE(visible(100));
    // Without a popup owner the disclosure does not open at all, and that counts as not confirmed.
    // The flag is reset below because the first half has already set it.
    host.setPopupOwner(false);
    disclosure.opened = false;
    onDisclosure(true);
    click(kApply);
    EXPECT_FALSE(disclosure.opened);
    EXPECT_TRUE(requests(2002).empty());
}

// State 7 shows neither the agreement nor the list, state 1 shows the list, and state 2 swaps it
// for the agreement. State 0 then leaves the agreement standing, so an unhandled state keeps
// whatever was shown before.
TEST_F(RenewalApplicationTest, StateOneListsAndOtherStatesChangeNothing) {
    host.backend.on(2010, hostsim::Answer::Ok({{{333, "7"}}}));
    openWindow();
    EXPECT_FALSE(visible(kPage));
    EXPECT_FALSE(visible(100));
    // With no agreement on view the buttons sit 10 px below the anchor instead.
    EXPECT_EQ(rectOf(kApply).top, rectOf(kAnchor).bottom + 10);
    EXPECT_TRUE(requests(2058).empty());
    host.backend.on(2010, hostsim::Answer::Ok({{{333, "1"}}}));
    activate();
    EXPECT_TRUE(visible(100));
    EXPECT_EQ(requests(2058).size(), 1u);
    // After the resize the list keeps the anchor's left, top and height but stretches to the new
    // width, so its right edge lands on 900.
    SetWindowPos(feature()->GetHwnd(), nullptr, 0, 0, 900, 500, SWP_NOMOVE | SWP_NOZORDER);
    const RECT listRect = rectOf(100), anchor = rectOf(kAnchor);
    EXPECT_EQ(listRect.left, anchor.left);
    EXPECT_EQ(listRect.top, anchor.top);
    EXPECT_EQ(listRect.bottom - listRect.top, anchor.bottom - anchor.top);
    EXPECT_EQ(listRect.right, 900);
    host.backend.on(2010, hostsim::Answer::Ok(kAgreementState));
    activate();
    EXPECT_FALSE(visible(100));
    EXPECT_TRUE(visible(kPage));
    host.backend.on(2010, hostsim::Answer::Ok({{{333, "0"}}}));
    activate();
    EXPECT_TRUE(visible(kPage));
    EXPECT_TRUE(visible(kApply));
}

// Neither a failed application nor a failed state query moves the window out of the agreement
// state.
TEST_F(RenewalApplicationTest, BackEndErrorsAreShownAndKeepTheState) {
    openWindow();
    host.backend.on(2002, hostsim::Answer::Error(-1, "不在服务时间"));
    click(kAgreement);
    onDisclosure(true);
    onPrompt(false, true);
    click(kApply);
    EXPECT_EQ(lastBox().text, "不在服务时间");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_TRUE(visible(kPage));
    EXPECT_FALSE(visible(100));
    host.backend.on(2010, hostsim::Answer::Error(-1, "状态查询失败"));
    activate();
    EXPECT_EQ(lastBox().text, "状态查询失败");
    EXPECT_TRUE(visible(kPage));
    // No job has the id 424242, so the window cannot fetch an answer for it and reports that with
    // the stop icon.
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 424242, 2010);
    host.pump();
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
}

// A filled field 149 replaces the standard text. The prompt is closed without OK here, and the
// application still goes out and is answered.
TEST_F(RenewalApplicationTest, AnApplicationAnswerSaysTheBackEndsMessage) {
    host.backend.on(2002, hostsim::Answer::Ok({{{149, "申请成功"}}}));
    openWindow();
    click(kAgreement);
    onDisclosure(true);
    onPrompt(false, false);
    click(kApply);
    EXPECT_EQ(lastBox().text, "申请成功");
}

}  // namespace
