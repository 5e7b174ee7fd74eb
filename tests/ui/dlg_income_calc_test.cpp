/*
 * Drives the income calculator dialog on the simulated desktop and checks what its embedded
 * browser was told to do. A test puts an address in the global settings, opens the dialog through
 * the fixture, then inspects the child windows and the navigations the simulator recorded. The
 * address has to be set before the window is created. The settings outlive a single test, so the
 * fixture clears the address both before and after one.
 */
#include "ui/dlg_income_calc.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/settings.h"
#include "res/resource.h"
#include "win32sim/ui.h"
#include "win32sim/web_browser.h"
#include "win32sim/win32sim.h"

namespace {

class IncomeCalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        std::memset(g_Settings.JSQWYDZURL, 0, sizeof g_Settings.JSQWYDZURL);
    }
    void TearDown() override {
        std::memset(g_Settings.JSQWYDZURL, 0, sizeof g_Settings.JSQWYDZURL);
    }

    // Opens the window as the buy window does: modeless, without a parent, then forgotten.
    HWND open() {
        // No pointer is handed out: the window's end deletes the object, so a test finishes with
        // DestroyWindow and must not delete it.
        auto* dialog = new CDlgIncomeCalc;
        EXPECT_TRUE(dialog->Create(IDD_INCOME_CALC));
        dialog->ShowWindow(SW_SHOW);
        return dialog->m_hWnd;
    }
};

RECT PageRect(HWND dialog) {
    RECT r;
    HWND page = GetDlgItem(dialog, IDC_INCOME_CALC_PAGE);
    GetWindowRect(page, &r);
    // The 2 stands for the rectangle's two corners, moved from screen to dialog client coordinates
    // so that they compare with GetClientRect.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(IncomeCalcTest, ShowsTheConfiguredCalculatorOverThePlaceholder) {
    std::strcpy(g_Settings.JSQWYDZURL, "https://broker.example/calc?code=204001");
    HWND dialog = open();
    char caption[64];
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "季季安收益计算器");
    HWND page = GetDlgItem(dialog, IDC_INCOME_CALC_PAGE);
    char cls[32];
    GetWindowTextA(page, cls, sizeof cls);
    EXPECT_STREQ(cls, "BrowserCtrl");  // the browser took the placeholder's place

    win32sim::WebBrowserControl* browser = win32sim::LastWebBrowser();
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->navigations().size(), 1u);
    EXPECT_EQ(browser->navigations()[0].url, "https://broker.example/calc?code=204001");
    EXPECT_EQ(browser->navigations()[0].flags, 0);
    EXPECT_FALSE(browser->navigations()[0].hasPostData);
    DestroyWindow(dialog);
}

TEST_F(IncomeCalcTest, AnEmptyAddressNavigatesToNothing) {
    HWND dialog = open();
    ASSERT_NE(win32sim::LastWebBrowser(), nullptr);
    // An empty address still gives one navigation; at(0) would throw if there were none.
    EXPECT_EQ(win32sim::LastWebBrowser()->navigations().at(0).url, "");
    DestroyWindow(dialog);
}

TEST_F(IncomeCalcTest, ThePageFollowsTheWindowsSizeAndGoesWithIt) {
    HWND dialog = open();
    const RECT before = PageRect(dialog);
    RECT window;
    GetWindowRect(dialog, &window);
    MoveWindow(dialog, window.left, window.top, window.right - window.left + 120,
               window.bottom - window.top + 80, TRUE);
    RECT client;
    GetClientRect(dialog, &client);
    const RECT after = PageRect(dialog);
    // The top left corner stays put while the far corner is stretched to the client area's edge.
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, client.right);
    EXPECT_EQ(after.bottom, client.bottom);

    DestroyWindow(dialog);  // the object deletes itself and its browser
    EXPECT_TRUE(win32sim::WebBrowsers().empty());
}

}  // namespace
