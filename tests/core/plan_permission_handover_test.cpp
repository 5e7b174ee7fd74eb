// The plans' hand-over record: what the gate writes is what the plan window takes, once.
#include "core/plan_permission_handover.h"

#include <gtest/gtest.h>

#include "hostsim/lib/host.h"

namespace {

// The gate and the window agree on the record's name and on item 113 being "1". Taking the record
// clears it, so the second call finds nothing and the request cannot be acted on twice.
TEST(PlanPermissionHandover, TheWindowTakesWhatTheGateWroteAndClearsIt) {
    hostsim::Host host;
    WritePlanPermissionHandover(&host);
    EXPECT_EQ(host.handover.name(), "LC_TSHG_ZZJH_YZT");
    EXPECT_EQ(host.handover.value(), "123");
    EXPECT_EQ(host.handover.items(), (std::map<int, std::string>{{113, "1"}}));
    EXPECT_EQ(TakePlanPermissionHandover(&host), PlanHandover::kOpenPermission);
    EXPECT_TRUE(host.handover.IsEmpty());
    EXPECT_EQ(TakePlanPermissionHandover(&host), PlanHandover::kNone);
}

TEST(PlanPermissionHandover, ARecordWithoutTheRequestIsClearedAndAnotherFeaturesIsLeft) {
    hostsim::Host host;
    // The right name with a different item 113 is used up without asking for the permission. Under
    // another name the record must stay, so the clear count remains 1.
    host.handover.Fill("LC_TSHG_ZZJH_YZT", {{113, "0"}});
    EXPECT_EQ(TakePlanPermissionHandover(&host), PlanHandover::kCleared);
    EXPECT_EQ(host.handover.clears(), 1);
    host.handover.Fill("OTHER", {{113, "1"}});
    EXPECT_EQ(TakePlanPermissionHandover(&host), PlanHandover::kNone);
    EXPECT_EQ(host.handover.clears(), 1);
    EXPECT_EQ(TakePlanPermissionHandover(nullptr), PlanHandover::kNone);
}

}  // namespace
