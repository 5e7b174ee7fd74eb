// The fixture of the pop-up dialogs' tests: the module's add-in initialised with a simulated
// host whose services the dialogs take, the broker id reset around each test, and no browser
// left behind by a dialog.
#pragma once

#include <gtest/gtest.h>

#include "core/addin_app.h"
#include "core/settings.h"
#include "hostsim/lib/host.h"
#include "win32sim/web_browser.h"
#include "win32sim/win32sim.h"

namespace qvtest {

class HostedDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        g_nQSID = 0;
        host.useAddin(&theApp.m_addin);
        ASSERT_TRUE(host.initialize());
    }
    void TearDown() override {
        g_nQSID = 0;
        theApp.m_addin.Initialize(nullptr, 0, 0);
        EXPECT_TRUE(win32sim::WebBrowsers().empty()) << "a browser outlived its dialog";
    }

    hostsim::Host host;
};

}  // namespace qvtest
