// The focus step of the feature windows: one step along a window's table from the control that
// had the focus, the order run by Enter where the table says so, and the key ended or passed on.
#include <gtest/gtest.h>

#include "features/common/focus_step.h"
#include "support/feature/feature_window_test.h"

namespace {

// Steps 1 -> 2 -> 3; Enter orders from 2 (after its step); the key goes on after a step.
constexpr FocusStep kPassingSteps[] = {{1, 2}, {2, 3}};
constexpr int kOrderOnTwo[] = {2};
constexpr FocusChain kPassing{kPassingSteps, kOrderOnTwo};

// Keys step differently: Down takes the standard path on 2 and 3, Enter orders on 3 without a
// step, and every step ends the key.
constexpr FocusStep kKeyedSteps[] = {{1, 2}, {2, 3, kStepTab | kStepEnter}, {3, 1, kStepTab}};
constexpr int kOrderOnThree[] = {3};
constexpr FocusChain kKeyed{kKeyedSteps, kOrderOnThree, true};

// 1 -> 2 -> 3 -> 4, a disabled or hidden target passed over.
constexpr FocusStep kSkippingSteps[] = {{1, 2}, {2, 3}, {3, 4}};
constexpr FocusChain kSkipping{kSkippingSteps, {}, true, true};

struct StepCase {
    const char* name;
    const FocusChain* chain;
    int focus;  // the control that has the focus; 0 none of the chain
    UINT message;
    WPARAM key;
    FocusKeyResult result;
    int focusAfter;
};

class FocusStepTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        ASSERT_TRUE(form.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                                  CWnd::FromHandle(host.frame()), 1));
        for (int id = 1; id <= 5; ++id)
            CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, id * 20, 80, 18, form.m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    void TearDown() override {
        form.DestroyWindow();
        FeatureWindowTest::TearDown();
    }
    int focused() const {
        const HWND focus = GetFocus();
        return focus && GetParent(focus) == form.m_hWnd ? GetDlgCtrlID(focus) : 0;
    }
    FocusKeyResult press(const FocusChain& chain, UINT message, WPARAM key) {
        MSG msg{};
        msg.hwnd = GetFocus();
        msg.message = message;
        msg.wParam = key;
        return StepFocus(form, msg, chain);
    }

    CWnd form;
};

TEST_F(FocusStepTest, OneStepFromTheControlThatHadTheFocusAsTheTableSays) {
    const StepCase cases[] = {
        {"Tab steps and goes on", &kPassing, 1, WM_KEYDOWN, VK_TAB, FocusKeyResult::Passed, 2},
        {"Down steps", &kPassing, 1, WM_KEYDOWN, VK_DOWN, FocusKeyResult::Passed, 2},
        {"Enter steps, then orders", &kPassing, 2, WM_KEYDOWN, VK_RETURN, FocusKeyResult::RunOrder,
         3},
        {"Tab on an order control only steps", &kPassing, 2, WM_KEYDOWN, VK_TAB,
         FocusKeyResult::Passed, 3},
        {"the chain's end", &kPassing, 3, WM_KEYDOWN, VK_RETURN, FocusKeyResult::Passed, 3},
        {"off the chain", &kPassing, 5, WM_KEYDOWN, VK_TAB, FocusKeyResult::Passed, 5},
        {"another key", &kPassing, 1, WM_KEYDOWN, VK_ESCAPE, FocusKeyResult::Passed, 1},
        {"a key going up", &kPassing, 1, WM_KEYUP, VK_TAB, FocusKeyResult::Passed, 1},
        {"a step ends the key", &kKeyed, 1, WM_KEYDOWN, VK_DOWN, FocusKeyResult::Consumed, 2},
        {"Down has no step here", &kKeyed, 2, WM_KEYDOWN, VK_DOWN, FocusKeyResult::Passed, 2},
        {"Enter steps where Down does not", &kKeyed, 2, WM_KEYDOWN, VK_RETURN,
         FocusKeyResult::Consumed, 3},
        {"Enter orders in place", &kKeyed, 3, WM_KEYDOWN, VK_RETURN, FocusKeyResult::RunOrder, 3},
        {"Tab goes round", &kKeyed, 3, WM_KEYDOWN, VK_TAB, FocusKeyResult::Consumed, 1},
    };
    for (const StepCase& c : cases) {
        ::SetFocus(GetDlgItem(form.m_hWnd, c.focus));
        EXPECT_EQ(press(*c.chain, c.message, c.key), c.result) << c.name;
        EXPECT_EQ(focused(), c.focusAfter) << c.name;
    }
}

TEST_F(FocusStepTest, AControlHoldingTheFocusInAChildCountsAsFocused) {
    // As a drop-down combo holds its edit.
    HWND inner = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 18,
                                 GetDlgItem(form.m_hWnd, 1), nullptr, nullptr, nullptr);
    ::SetFocus(inner);
    EXPECT_EQ(press(kKeyed, WM_KEYDOWN, VK_TAB), FocusKeyResult::Consumed);
    EXPECT_EQ(focused(), 2);
}

TEST_F(FocusStepTest, ASkippingChainPassesOverDisabledAndHiddenTargets) {
    EnableWindow(GetDlgItem(form.m_hWnd, 2), FALSE);
    ::SetFocus(GetDlgItem(form.m_hWnd, 1));
    EXPECT_EQ(press(kSkipping, WM_KEYDOWN, VK_TAB), FocusKeyResult::Consumed);
    EXPECT_EQ(focused(), 3);

    ShowWindow(GetDlgItem(form.m_hWnd, 3), SW_HIDE);
    ::SetFocus(GetDlgItem(form.m_hWnd, 1));
    EXPECT_EQ(press(kSkipping, WM_KEYDOWN, VK_RETURN), FocusKeyResult::Consumed);
    EXPECT_EQ(focused(), 4);

    // Nothing left to take the focus: no step.
    ShowWindow(GetDlgItem(form.m_hWnd, 4), SW_HIDE);
    ::SetFocus(GetDlgItem(form.m_hWnd, 1));
    EXPECT_EQ(press(kSkipping, WM_KEYDOWN, VK_DOWN), FocusKeyResult::Passed);
    EXPECT_EQ(focused(), 1);
}

}  // namespace
