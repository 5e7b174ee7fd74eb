#include "core/addin_object.h"

#include <string>

#include <afxwin.h>
#include <gtest/gtest.h>

#include "core/host_context.h"
#include "core/settings.h"
#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace {

class AddinObjectTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    hostsim::Host host;
    CAddinObject addin;
};

TEST_F(AddinObjectTest, EntriesAreHandedOutInOrderByTheBufferProtocol) {
    const int base = addin.GetFeatureEntries(nullptr, 0);
    for (const char* code : {"A", "B", "C"})
        addin.AddEntry(kFeatureWindow, 1, code, 10004, nullptr, 0, nullptr, 0);
    EXPECT_EQ(addin.GetFeatureEntries(nullptr, 0), base + 3);
    std::vector<IFeatureEntry*> all(base + 3);
    ASSERT_EQ(addin.GetFeatureEntries(all.data(), base + 3), base + 3);
    EXPECT_STREQ(all[base + 2]->GetCode(), "C");
    IFeatureEntry* one = nullptr;
    EXPECT_EQ(addin.GetFeatureEntries(&one, 1), 1);
    EXPECT_EQ(one, all[0]);
}

TEST_F(AddinObjectTest, InitializeClearsTheSettingsBlockAndKeepsTheProcessWideValues) {
    g_Settings.LIMITCP = 5;
    g_nQSID = 27;
    EXPECT_TRUE(addin.Initialize(&host, 0, 0));
    EXPECT_EQ(addin.GetHost(), &host);
    EXPECT_EQ(g_pAddinPort, &host);
    EXPECT_EQ(g_Settings.LIMITCP, 0);
    EXPECT_EQ(g_nQSID, 27);
    ASSERT_NE(g_pSettings, nullptr);
    EXPECT_EQ(g_pSettings->m_nHolderCount, 0);
    EXPECT_EQ(g_pSettings->m_nQSID, 0);
    g_nQSID = 0;
}

TEST_F(AddinObjectTest, TheHomePathIsCutTo511Characters) {
    struct Case {
        std::string given;
        std::string kept;
    };
    const Case cases[] = {
        {std::string(600, 'h'), std::string(511, 'h')},
        {"C:\\qv\\", "C:\\qv\\"},
        {"", ""},
    };
    for (const Case& c : cases) {
        host.setHomePath(c.given);
        addin.Initialize(&host, 0, 0);
        EXPECT_EQ(std::string(g_szHomePath), c.kept);
    }
}

TEST_F(AddinObjectTest, DestroyingTheAddinFreesTheSettingsObject) {
    {
        CAddinObject other;
        other.Initialize(&host, 0, 0);
        EXPECT_NE(g_pSettings, nullptr);
    }
    EXPECT_EQ(g_pSettings, nullptr);
}

TEST_F(AddinObjectTest, TheQuotedRepurchaseGroupOpensBuyingForBroker140Only) {
    addin.Initialize(&host, 0, 0);
    struct Case {
        int broker;
        const char* code;
        bool opens;
    };
    const Case cases[] = {
        {140, "GROUP.LC", true},
        {140, "group.lc", true},
        {140, "HD", false},
        {139, "group.LC", false},
    };
    for (const Case& c : cases) {
        g_pSettings->m_nQSID = c.broker;
        CFeatureEntry entry(&addin, kFeatureGroup, 1, c.code, 10003, nullptr, 0, nullptr, 0);
        const size_t before = host.featureCalls().size();
        addin.OnFeatureNotify(1, &entry);
        addin.OnFeatureNotify(1, nullptr);
        const bool opened = host.featureCalls().size() > before;
        EXPECT_EQ(opened, c.opens) << c.broker << " " << c.code;
        if (opened) {
            EXPECT_EQ(host.featureCalls().back().operation, "OpenFeature");
            EXPECT_EQ(host.featureCalls().back().code, "LC_BUY");
            EXPECT_EQ(host.featureCalls().back().argument, 1);
        }
    }
}

TEST_F(AddinObjectTest, OnlyTheResourceCommandSwitchesResources) {
    AFX_MANAGE_STATE(addin.GetModuleState());
    const HINSTANCE before = AfxGetResourceHandle();
    const auto other = reinterpret_cast<HINSTANCE>(0x7d000000);
    EXPECT_EQ(addin.OnHostCommand(0xFFFF0005, other, 0, 0, 0), 0);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    EXPECT_EQ(addin.OnHostCommand(static_cast<int>(0xFFFF0006), other, 0, 0, 0), 0);
    EXPECT_EQ(AfxGetResourceHandle(), other);
    addin.OnHostCommand(static_cast<int>(0xFFFF0006), nullptr, 0, 0, 0);
    EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
}

}  // namespace
