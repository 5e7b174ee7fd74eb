#include <gtest/gtest.h>

#include <random>
#include <unordered_set>
#include <vector>

#include "base/memory/unit_address_set.h"

namespace {

// Random adds and removes over addresses a unit apart, checked against the standard set after
// every step: removals in the middle of probe runs must leave every other address findable.
TEST(UnitAddressSet, AgreesWithAStandardSetThroughGrowthAndRemovals) {
    std::vector<char> units(48 * 4096);
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> pick(0, units.size() / 48 - 1);
    CUnitAddressSet set;
    std::unordered_set<const void*> expected;
    for (int step = 0; step < 60000; ++step) {
        const void* pUnit = &units[pick(random) * 48];
        // Mostly adds at first, mostly removes later, so the set grows and then drains.
        const bool bAdd = random() % 100 < (step < 30000 ? 70u : 30u);
        if (bAdd && !expected.count(pUnit)) {
            ASSERT_TRUE(set.ReserveOne());
            set.Add(pUnit);
            expected.insert(pUnit);
        } else if (!bAdd) {
            ASSERT_EQ(set.Remove(pUnit), expected.erase(pUnit) == 1) << step;
        }
        const void* pProbe = &units[pick(random) * 48];
        ASSERT_EQ(set.Contains(pProbe), expected.count(pProbe) == 1) << step;
    }
    for (size_t i = 0; i < units.size(); i += 48)
        ASSERT_EQ(set.Contains(&units[i]), expected.count(&units[i]) == 1) << i;
    EXPECT_EQ(set.IsEmpty(), expected.empty());
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_FALSE(set.Remove(nullptr));
}

}  // namespace
