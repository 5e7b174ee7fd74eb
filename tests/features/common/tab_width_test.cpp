// A tab strip as wide as its captions.
#include <gtest/gtest.h>

#include "features/common/tab_width.h"
#include "support/feature/feature_window_test.h"

namespace {

using TabWidthTest = qvtest::FeatureWindowTest;

// Puts two tab controls on a form and checks that FitTabStripToTexts returns the new width and
// applies it, while place, height and visibility stay as they were.
TEST_F(TabWidthTest, ATabStripTakesItsCaptionsWidthsAndFramesKeepingItsPlace) {
    CWnd form;
    ASSERT_TRUE(form.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300),
                              CWnd::FromHandle(host.frame()), 1));
    HWND tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 305, 6, 100, 20,
                                form.m_hWnd, reinterpret_cast<HMENU>(3098), nullptr, nullptr);
    HWND hidden = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD, 10, 40, 100, 20, form.m_hWnd,
                                  reinterpret_cast<HMENU>(3258), nullptr, nullptr);
    // Four double-byte characters are 48 pixels in the 12-pixel font, "AAAAA" 30.
    EXPECT_EQ(FitTabStripToTexts(form, 3098, {"持仓列表", "标的证券", "期限利率"}, 45), 189);
    RECT r;
    GetWindowRect(tabs, &r);
    POINT origin = {r.left, r.top};
    // GetWindowRect answers in screen coordinates, but the strip was placed in the form's.
    ScreenToClient(form.m_hWnd, &origin);
    EXPECT_EQ(origin.x, 305);
    EXPECT_EQ(origin.y, 6);
    EXPECT_EQ(r.right - r.left, 189);
    EXPECT_EQ(r.bottom - r.top, 20);
    EXPECT_TRUE(IsWindowVisible(tabs));

    EXPECT_EQ(FitTabStripToTexts(form, 3258, {"初始交易合同", "AAAAA"}, 0), 102);
    EXPECT_FALSE(IsWindowVisible(hidden));
    // The form has no control 4000, and the width returned is then 0.
    EXPECT_EQ(FitTabStripToTexts(form, 4000, {"持仓列表"}, 32), 0);
    form.DestroyWindow();
}

}  // namespace
