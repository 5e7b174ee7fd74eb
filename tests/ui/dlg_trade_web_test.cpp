/*
 * Runs the trade web dialog against a simulated host whose browser module records the calls made
 * on each view. SetUp resets the simulator, drops any bridge binding and brings the host up with
 * the add-in; run then shows the dialog modally and hands the newest view to the test's callback.
 * That callback plays the web page by sending numbered requests through the browser module. Once
 * the dialog has closed, the tests compare its result and answer string with the calls the view
 * recorded.
 */
#include "ui/dlg_trade_web.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/addin_app.h"
#include "hostsim/lib/host.h"
#include "res/resource.h"
#include "support/driven_modal.h"
#include "ui/ncef_wnd_bridge.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

class TradeWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        NCefWndBridge::Unbind();
        host.useTemporaryDrive();
        host.useAddin(&theApp.m_addin);
        ASSERT_TRUE(host.initialize());
        host.browserModule.load();
    }
    void TearDown() override {
        NCefWndBridge::Unbind();
        // The add-in belongs to the global theApp and outlives host, so it is initialized again
        // with nulls before host is destroyed.
        theApp.m_addin.Initialize(nullptr, 0, 0);
    }

    // Runs the dialog; the page acts once the dialog is shown, and the dialog's messages are
    // delivered after it.
    INT_PTR run(CDlgTradeWeb& dialog, std::function<void(HWND, hostsim::WebViewRecord*)> page) {
        return qvtest::RunDriven(dialog, IDD_TRADE_WEB, [&, page](HWND hwnd) {
            win32sim::Advance(300);
            const auto& views = host.browserModule.views();
            // Without the module there is no view and the page gets null, so a test that unloads
            // the module must not use the pointer.
            page(hwnd, views.empty() ? nullptr : views.back().get());
            win32sim::PumpMessages();
        });
    }
    int request(hostsim::WebViewRecord* view, int id, const std::string& method,
                const std::string& payload = "") {
        return host.browserModule.request(*view, id, method, payload);
    }

    hostsim::Host host;
};

TEST_F(TradeWebTest, ShowsThePageOfTheModuleOverThePlaceholder) {
    CDlgTradeWeb dialog(&theApp.m_addin, nullptr);
    dialog.m_strInfo = "https://broker.example/doc/204001";
    dialog.m_strTitle = "要素说明书";
    std::string caption;
    RECT window{}, page{};
    bool okHidden = false, cancelHidden = false;
    run(dialog, [&](HWND hwnd, hostsim::WebViewRecord*) {
        char text[64];
        GetWindowTextA(hwnd, text, sizeof text);
        caption = text;
        GetWindowRect(hwnd, &window);
        HWND placeholder = GetDlgItem(hwnd, IDC_TRADE_WEB_PAGE);
        GetWindowRect(placeholder, &page);
        // GetWindowRect gives screen coordinates. Mapping both corners into the dialog's client
        // area makes page.right and page.bottom comparable with the SetBounds call checked below.
        MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&page), 2);
        okHidden = !IsWindowVisible(GetDlgItem(hwnd, IDC_TRADE_WEB_OK));
        cancelHidden = !IsWindowVisible(GetDlgItem(hwnd, IDC_TRADE_WEB_CANCEL));
    });
    EXPECT_EQ(caption, "要素说明书");
    EXPECT_EQ(window.right - window.left, 800);
    EXPECT_EQ(window.bottom - window.top, 528);
    EXPECT_TRUE(okHidden);
    EXPECT_TRUE(cancelHidden);
    EXPECT_EQ(host.pageDialogInits(), (std::vector<std::string>{",-1,0,0,80,0,0"}));

    ASSERT_EQ(host.browserModule.views().size(), 1u);
    const hostsim::WebViewRecord& view = *host.browserModule.views()[0];
    EXPECT_EQ(view.kind, 1);
    EXPECT_EQ(view.placeholderId, IDC_TRADE_WEB_PAGE);
    EXPECT_EQ(view.url, "");
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test;
    // the callback's value after it may vary.
    EXPECT_EQ(view.initText.rfind("{\"trade_callback\":", 0), 0u);
    EXPECT_EQ(view.initText.back(), '}');
    ASSERT_GE(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[0], "Load https://broker.example/doc/204001");
    const std::string bounds =
        "SetBounds 0,0," + std::to_string(page.right) + "," + std::to_string(page.bottom);
    EXPECT_EQ(view.calls[1], bounds);
    EXPECT_EQ(page.bottom, 528 - 10 - 2);  // the client height (a 1-pixel border) less 10
}

TEST_F(TradeWebTest, ThePageAsksForTheInfoAndAnswers) {
    CWnd owner;  // a permanent object: the dialog keeps its parent for centring
    owner.Attach(host.frame());
    CDlgTradeWeb dialog(&theApp.m_addin, &owner);
    // Longer than one reply carries: the page receives the first 6,143 characters and the other
    // 857 are dropped.
    dialog.m_strInfo = std::string(7000, 'i').c_str();
    // The distinct tail shows exactly where the cut falls: 4,095 characters keep the 4,090 a's and
    // "bcdef", and lose "ghij".
    const std::string answer = std::string(4090, 'a') + "bcdefghij";  // 4,099 bytes
    int answered[3] = {};
    EXPECT_EQ(run(dialog,
                  [&](HWND, hostsim::WebViewRecord* view) {
                      answered[0] = request(view, 5, "tc.getinfo");
                      // Method names are case-sensitive. The upper-case one returns 0 and leaves
                      // the dialog open, so request 7 can still answer it.
                      answered[1] = request(view, 6, "TC.ANSWER", "ignored");
                      win32sim::PumpMessages();
                      answered[2] = request(view, 7, "tc.answer", answer);
                  }),
              IDOK);
    EXPECT_EQ(answered[0], 1);
    EXPECT_EQ(answered[1], 0);
    EXPECT_EQ(answered[2], 1);
    EXPECT_EQ(std::string(dialog.m_strAnswer), answer.substr(0, 4095));
    const auto& calls = host.browserModule.views().at(0)->calls;
    EXPECT_EQ(calls.back(), "Reply 5 " + std::string(6143, 'i'));
    // An MFC CWnd destroys a window still attached to it when it is destructed, and this frame
    // belongs to the host.
    owner.Detach();
}

TEST_F(TradeWebTest, CancelClosesWithoutAnAnswerAndAnEmptyInfoRepliesEmpty) {
    CDlgTradeWeb dialog(&theApp.m_addin, nullptr);
    EXPECT_EQ(run(dialog,
                  [&](HWND, hostsim::WebViewRecord* view) {
                      request(view, 1, "tc.getinfo");
                      win32sim::PumpMessages();
                      EXPECT_EQ(request(view, 2, "tc.cancel"), 1);
                  }),
              IDCANCEL);
    EXPECT_EQ(dialog.m_strAnswer, "");
    const auto& calls = host.browserModule.views().at(0)->calls;
    EXPECT_EQ(calls.front().rfind("SetBounds", 0), 0u);  // nothing to load
    EXPECT_EQ(calls.back(), "Reply 1 ");

    // The dialog is gone: a late request finds nobody, and its block is not kept.
    EXPECT_EQ(CDlgTradeWeb::OnTradeCallback(0, 3, "tc.answer", "late", 0), 0);
    EXPECT_EQ(CDlgTradeWeb::OnTradeCallback(0, 4, "tc.getinfo", "", 0), 0);
}

TEST_F(TradeWebTest, WithoutTheModuleThePageStaysEmptyAndEscCloses) {
    host.browserModule.unload();
    CDlgTradeWeb dialog(&theApp.m_addin, nullptr);
    dialog.m_strTitle = "要素说明书";
    // The starting value proves that the callback really read an empty caption: without the
    // module, m_strTitle is not shown.
    std::string caption = "unset";
    EXPECT_EQ(run(dialog,
                  [&](HWND hwnd, hostsim::WebViewRecord*) {
                      char text[64];
                      GetWindowTextA(hwnd, text, sizeof text);
                      caption = text;
                      // Had Enter closed the dialog, the run would not end in IDCANCEL, the result
                      // that Esc gives.
                      win32sim::ui::PressKey(VK_RETURN);  // swallowed
                      win32sim::ui::PressKey(VK_ESCAPE);
                  }),
              IDCANCEL);
    EXPECT_TRUE(host.browserModule.views().empty());
    EXPECT_EQ(caption, "");
    EXPECT_EQ(host.pageDialogInits().size(), 1u);
}

}  // namespace
