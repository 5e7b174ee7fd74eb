/*
 * Checks what a feature does without a window of its own: marking the host busy, noticing a change
 * of client and holding its entry. SetUp attaches a simulated host to the services and injects
 * these into a bare object. The tests then call that object directly and read the effect from the
 * host's log and the client's reference count.
 */
#include "core/feature_impl.h"

#include <gtest/gtest.h>

#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace {

// The implementation part alone, without a window.
class PlainFeature : public CFeatureImpl {
public:
    // Suits only objects made with new; the fixture's own member must not be destroyed this way.
    void Destroy() override { delete this; }
    HWND GetHwnd() override { return nullptr; }
    BOOL CreateAsChild(HWND, UINT) override { return FALSE; }
};

class FeatureImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        services.Attach(&host);
        feature.Inject(services, nullptr, nullptr, nullptr);
    }

    hostsim::Host host;
    CHostServices services;
    PlainFeature feature;
};

TEST_F(FeatureImplTest, BusyIsMarkedOnceAndEndedOnce) {
    feature.BeginBusy();
    feature.BeginBusy();
    feature.EndBusy();
    feature.EndBusy();
    // The repeated calls are not counted: the first EndBusy already ends the marking.
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(FeatureImplTest, DeletingABusyFeatureEndsTheBusyMarking) {
    auto* busy = new PlainFeature;
    busy->Inject(services, nullptr, nullptr, nullptr);
    busy->BeginBusy();
    busy->Destroy();
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_FALSE(host.busy());
}

TEST_F(FeatureImplTest, SessionChangesWhenTheHostSwitchesClients) {
    EXPECT_TRUE(feature.CheckSessionChanged());  // the first check of a new window
    EXPECT_FALSE(feature.CheckSessionChanged());
    host.setCurrentClient(&host.addClient("C2", "U2", "A2"));
    EXPECT_TRUE(feature.CheckSessionChanged());
    EXPECT_FALSE(feature.CheckSessionChanged());
    EXPECT_EQ(host.currentClient()->refs(), 0);  // the reference taken is released
}

TEST_F(FeatureImplTest, NoClientCountsAsUnchangedAndNoHostAsChanged) {
    host.setCurrentClient(nullptr);
    // FALSE even on a first check, which gives TRUE when there is a client.
    EXPECT_FALSE(feature.CheckSessionChanged());
    feature.ClearContext();
    EXPECT_TRUE(feature.CheckSessionChanged());
}

TEST_F(FeatureImplTest, TheEntryCanBeReplaced) {
    EXPECT_EQ(feature.GetObject(), &feature);
    // Only stored and compared, never followed.
    auto* entry = reinterpret_cast<IFeatureEntry*>(0x1000);
    feature.SetEntry(entry);
    EXPECT_EQ(feature.GetEntry(), entry);
}

}  // namespace
