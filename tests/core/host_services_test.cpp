/*
 * Checks how the table of host services is filled from a host, and that the reference holders give
 * back what they hold. Attach looks the services up by name and leaves null where the host has
 * none, so users of the table must expect null members.
 */
#include "core/host_services.h"

#include <gtest/gtest.h>

#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace {

class HostServicesTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    hostsim::Host host;
};

TEST_F(HostServicesTest, AHostWithOnlyTheGuiServiceLeavesTheOthersNull) {
    for (const char* name : {"KxSkinUtility", "KxComm", "KxGina", "KxNoteUtility"})
        host.removeService(name);
    CHostServices services;
    services.Attach(&host);
    EXPECT_EQ(services.m_pHost, &host);
    EXPECT_EQ(services.m_pGui, &host.gui);
    EXPECT_EQ(services.m_pSkin, nullptr);
    EXPECT_EQ(services.m_pComm, nullptr);
    EXPECT_EQ(services.m_pGina, nullptr);
    EXPECT_EQ(services.m_pNote, nullptr);
}

TEST_F(HostServicesTest, AttachingNoHostClearsEverything) {
    CHostServices services;
    EXPECT_NE(services.Attach(&host), nullptr);  // the note service, looked up last
    // The same object is attached twice, so pointers left from the first host would show up here.
    EXPECT_EQ(services.Attach(nullptr), nullptr);
    EXPECT_EQ(services.m_pHost, nullptr);
    EXPECT_EQ(services.m_pSkin, nullptr);
    EXPECT_EQ(services.m_pGui, nullptr);
    EXPECT_EQ(services.m_pComm, nullptr);
    EXPECT_EQ(services.m_pGina, nullptr);
    EXPECT_EQ(services.m_pNote, nullptr);
}

TEST_F(HostServicesTest, HoldersReleaseWhatTheyHoldOnce) {
    {
        CKxClientPtr client(host.GetClient());
        CKxUserPtr user(host.GetCurrentUser());
        CKxJobPtr job(client->CreateJob(0, 0));
        // The inner scope ends the holders' lives before the counts are read. This one holds null,
        // so its destructor must cope with having nothing to release.
        CKxJobPtr none(nullptr);
        EXPECT_EQ(host.currentClient()->refs(), 1);
        EXPECT_EQ(host.currentClient()->user().refs(), 1);
    }
    EXPECT_EQ(host.currentClient()->refs(), 0);
    EXPECT_EQ(host.currentClient()->user().refs(), 0);
}

}  // namespace
