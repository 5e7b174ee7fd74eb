/*
 * Checks when the bridge binds to the browser module the host has loaded, what it tells the user
 * when it cannot, and when it says that Chrome is enabled. Each test begins with a reset
 * simulation, a temporary drive and an initialised host, then writes settings, installs a file or
 * loads the host's module before it asks the bridge. The bridge is reached through static calls,
 * so its binding outlives a fixture object and TearDown lets it go before the add-in is detached.
 * Tests that loop over cases call SetUp again for each one.
 */
#include "ui/ncef_wnd_bridge.h"

#include <gtest/gtest.h>

#include <string>

#include "core/addin_app.h"
#include "hostsim/lib/host.h"
#include "win32sim/system.h"
#include "win32sim/win32sim.h"

namespace {

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        host.useTemporaryDrive();
        host.useAddin(&theApp.m_addin);
        ASSERT_TRUE(host.initialize());
    }
    void TearDown() override {
        NCefWndBridge::Unbind();
        theApp.m_addin.Initialize(nullptr, 0, 0);
    }

    void write(const char* file, const char* section, const char* key, const char* value) {
        WritePrivateProfileStringA(section, key, value, (std::string("C:\\qv\\") + file).c_str());
    }
    // The module's file in the installation's folder.
    void install(const char* folder) {
        CreateDirectoryA((std::string("C:\\qv\\") + folder).c_str(), nullptr);
        HANDLE file = CreateFileA((std::string("C:\\qv\\") + folder + "\\NCefWnd.dll").c_str(),
                                  GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
    }

    hostsim::Host host;
};

TEST_F(BridgeTest, WithoutTheHostsModuleTheFileDecidesWhetherToSaySo) {
    // Windows XP with the XP build asked for: the module lives in "chrome49\".
    struct Case {
        const char* xpSetting;
        DWORD major, minor;
        const char* installedIn;
        bool box;
    };
    // The folder is "chrome49" only when the setting is "1" and Windows is 5.1. With "1" on 6.1 a
    // file in "chrome" still brings the box, and with "1" on 5.0 one in "chrome49" does not.
    const Case cases[] = {
        {"1", 5, 1, "chrome49", true},   {"1", 5, 1, "chrome", false},
        {"1", 6, 1, "chrome", true},     {"1", 5, 0, "chrome49", false},
        {"0", 5, 1, "chrome", true},     {"0", 5, 1, "chrome49", false},
        {nullptr, 5, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        // Starts each case afresh: the second one expects no box, although the first installed the
        // file in "chrome49" and showed one.
        SetUp();
        win32sim::SetWindowsVersion(c.major, c.minor, 2600, VER_PLATFORM_WIN32_NT);
        if (c.xpSetting) write("connect.cfg", "Version", "XPUseChrome49", c.xpSetting);
        if (c.installedIn) install(c.installedIn);
        EXPECT_FALSE(NCefWndBridge::Bind());
        const auto& boxes = win32sim::Boxes();
        ASSERT_EQ(boxes.size(), c.box ? 1u : 0u)
            << (c.xpSetting ? c.xpSetting : "-") << " " << c.major << "." << c.minor << " "
            << (c.installedIn ? c.installedIn : "-");
        if (c.box) {
            EXPECT_EQ(boxes[0].text, "Chrome文件装入失败");
        }
    }
}

TEST_F(BridgeTest, TheHostsModuleIsBoundWhenItHasTheFiveEntryPointsNeeded) {
    struct Case {
        const char* missing;
        BOOL bound;
    };
    // Each row names the one entry point left out, and the empty name leaves out none. The lack of
    // Init, SetCookie or SetRunParam is tolerated.
    const Case cases[] = {
        {"", TRUE},
        {"NCefWnd_Init", TRUE},
        {"NCefWnd_SetCookie", TRUE},
        {"NCefWnd_SetRunParam", TRUE},
        {"NCefWnd_CreateWebView", FALSE},
        {"NCefWnd_CreateWebView2", FALSE},
        {"NCefWnd_DeleteWebView", FALSE},
        {"NCefWnd_RegisterCallBack", FALSE},
        {"NCefWnd_Exit", FALSE},
    };
    for (const Case& c : cases) {
        NCefWndBridge::Unbind();
        SetUp();
        host.browserModule.load(*c.missing ? std::set<std::string>{c.missing}
                                           : std::set<std::string>{});
        EXPECT_EQ(NCefWndBridge::Bind(), c.bound) << c.missing;
        EXPECT_EQ(NCefWndBridge::TryBind(), c.bound) << c.missing;  // the held module again
        EXPECT_TRUE(win32sim::Boxes().empty());
    }
    // Letting the module go calls its exit entry point.
    NCefWndBridge::Unbind();
    SetUp();
    host.browserModule.load();
    ASSERT_TRUE(NCefWndBridge::Bind());
    NCefWndBridge::Unbind();
    EXPECT_EQ(host.browserModule.exitCalls(), 1);
    // The entry points are cleared along with the module, so no pointer into it stays behind.
    EXPECT_EQ(NCefWndBridge::s_pfnCreateWebView2, nullptr);
}

// The configuration is read once per process, so this is the one test that asks.
TEST_F(BridgeTest, WhetherChromeIsEnabledIsDecidedByTheFirstQuestion) {
    write("Connect.cfg", "KX", "VistranoUseChrome", "1");
    EXPECT_FALSE(NCefWndBridge::IsChromeEnabled());  // asked for, but the host has no module
    host.browserModule.load();
    EXPECT_FALSE(NCefWndBridge::IsChromeEnabled());  // not asked again
    ASSERT_TRUE(NCefWndBridge::Bind());
    // The setting read by the first question still holds; only the binding has changed since.
    EXPECT_TRUE(NCefWndBridge::IsChromeEnabled());  // bound now
}

}  // namespace
