// The application's message filter: user activity, busy refusal and the walk up the parents.
#include <gtest/gtest.h>

#include "core/addin_app.h"
#include "hostsim/lib/host.h"
#include "road_test_feature.h"
#include "support/scoped_resources.h"
#include "win32sim/win32sim.h"

namespace {

class AddinAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        host.useAddin(&theApp.m_addin);
        host.initialize();
        hostChild = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                                    host.frame(), nullptr, nullptr, nullptr);
        hostGrandchild = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                         hostChild, nullptr, nullptr, nullptr);
    }
    void TearDown() override { theApp.m_addin.Initialize(nullptr, 0, 0); }

    BOOL filter(HWND hwnd, UINT message) {
        MSG msg{};
        msg.hwnd = hwnd;
        msg.message = message;
        return theApp.PreTranslateMessage(&msg);
    }

    hostsim::Host host;
    HWND hostChild = nullptr;
    HWND hostGrandchild = nullptr;
};

TEST_F(AddinAppTest, ClicksAreRefusedWhileTheHostIsBusyAndMovesShowTheWaitCursor) {
    host.setBusyState(true);
    EXPECT_TRUE(filter(hostGrandchild, WM_LBUTTONDOWN));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    EXPECT_TRUE(filter(hostGrandchild, WM_RBUTTONUP));
    EXPECT_FALSE(filter(hostGrandchild, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    EXPECT_FALSE(filter(hostGrandchild, WM_KEYDOWN));
    EXPECT_EQ(host.userActivityCount(), 2);  // the click and the key

    host.setBusyState(false);
    EXPECT_FALSE(filter(hostGrandchild, WM_LBUTTONDOWN));
}

TEST_F(AddinAppTest, WithoutAHostNothingIsNotedOrRefused) {
    host.setBusyState(true);
    theApp.m_addin.Initialize(nullptr, 0, 0);
    EXPECT_FALSE(filter(hostGrandchild, WM_LBUTTONDOWN));
    EXPECT_EQ(host.userActivityCount(), 0);
    EXPECT_EQ(host.foreignCount(), 0);
}

TEST_F(AddinAppTest, HostWindowsUpTheParentChainAreOfferedTheMessage) {
    EXPECT_FALSE(filter(hostGrandchild, WM_CHAR));
    EXPECT_EQ(host.foreignCount(), 3);  // grandchild, child, frame

    int offered = 0;
    host.preTranslateForeign = [&](HWND hwnd, MSG*) {
        ++offered;
        return hwnd == hostChild;
    };
    EXPECT_TRUE(filter(hostGrandchild, WM_CHAR));
    EXPECT_EQ(offered, 2);
}

}  // namespace
