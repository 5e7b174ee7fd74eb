// The market chooser as a feature window runs it: in that window's name, centred on it, a
// market button chosen by click or Enter, and Esc or the close box leaving Shanghai unchosen.
#include "features/common/dlg_market_choose.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "features/bond_pledged_repo/picker_fixture.h"
#include "win32sim/ui.h"

namespace {

constexpr UINT kTemplate = 3074;
constexpr int kShenzhen = 3355, kShanghai = 3356;

// The callback a test hands to choose plays the user while the dialog is up, and choose returns
// once the run is over. Whatever a test wants to know about the open dialog has to be read inside
// that callback.
class MarketChooseTest : public qvtest::PickerTest {
protected:
    // The result of the run; the market it left in market.
    INT_PTR choose(const User& user) {
        CDlgMarketChoose chooser(caller("YDGH_CSJY"), CWnd::FromHandle(host.frame()));
        const INT_PTR result = run(chooser, kTemplate, user);
        // The chooser goes out of scope with this call, so its market is copied out, after a
        // cancelled run too.
        market = chooser.m_nMarket;
        return result;
    }
    // The returned callback runs after this function has ended, so it captures the id by value.
    // The focus decides which button Enter presses.
    static User enterOn(int id) {
        return [id](hostsim::Window& dialog) {
            win32sim::ui::Focus(dialog.item(id));
            win32sim::ui::PressKey(VK_RETURN);
        };
    }

    int market = -1;
};

TEST_F(MarketChooseTest, AMarketButtonChoosesItsMarket) {
    const struct {
        const char* how;
        User user;
        int market;
    } cases[] = {
        {"Enter on Shanghai", enterOn(kShanghai), 1},
        {"Enter on Shenzhen", enterOn(kShenzhen), 0},
        {"Shenzhen clicked", [](hostsim::Window& d) { d.click(kShenzhen); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(choose(c.user), IDOK);
        EXPECT_EQ(market, c.market);
    }
}

TEST_F(MarketChooseTest, EscAndTheCloseBoxCancelAltF4DoesNothing) {
    const struct {
        const char* how;
        User user;
    } cases[] = {
        {"Esc",
         [](hostsim::Window& d) {
             win32sim::ui::Focus(d.item(kShenzhen));
             win32sim::ui::PressKey(VK_ESCAPE);
         }},
        {"close box",
         [](hostsim::Window& d) { SendMessageA(d.hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(choose(c.user), IDCANCEL);
        // A cancelled run leaves the same 1 that the Shanghai button gives, so only IDCANCEL tells
        // the two apart.
        EXPECT_EQ(market, 1);
    }

    bool openAfterAltF4 = false;
    EXPECT_EQ(choose([&](hostsim::Window& d) {
                  win32sim::ui::Focus(d.item(kShenzhen));
                  win32sim::ui::PressKey(VK_F4, win32sim::ui::kAlt);
                  win32sim::ui::PressKey(VK_ESCAPE, win32sim::ui::kAlt);
                  // Pumped first, so that a close which the keys had merely posted would have
                  // happened before the look at the window.
                  host.pump();
                  openAfterAltF4 = IsWindow(d.hwnd()) && IsWindowVisible(d.hwnd());
                  d.click(kShenzhen);
              }),
              IDOK);
    EXPECT_TRUE(openAfterAltF4);
    EXPECT_EQ(market, 0);
}

TEST_F(MarketChooseTest, ItIsCentredOnTheCallingWindowWithHostButtons) {
    RECT dialog{}, frame{};
    std::string types;
    choose([&](hostsim::Window& d) {
        GetWindowRect(d.hwnd(), &dialog);
        for (int id : {kShenzhen, kShanghai})
            types += d.hostControl(id) ? d.hostControl(id)->type() + " " : "none ";
        d.click(kShanghai);
    });
    GetWindowRect(host.frame(), &frame);
    // Left plus right is twice the centre, so a tolerance of 2 lets the centres lie one pixel
    // apart: a frame from 100 to 500 gives 600, a dialog from 200 to 402 gives 602 and still
    // passes.
    EXPECT_NEAR(dialog.left + dialog.right, frame.left + frame.right, 2);
    EXPECT_NEAR(dialog.top + dialog.bottom, frame.top + frame.bottom, 2);
    EXPECT_EQ(types, "ButtonEx ButtonEx ");
}

}  // namespace
