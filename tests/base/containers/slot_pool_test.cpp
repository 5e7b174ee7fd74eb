#include <gtest/gtest.h>

#include <vector>

#include "base/containers/slot_pool.h"

namespace {

std::vector<int> g_destroyed;

struct Element {
    Element* pNext;  // a link to another element, as a container's slot starts
    int nId;
    ~Element() { g_destroyed.push_back(nId); }
};

// Over three blocks of three, with two slots freed and one of them taken again: each taken slot
// is destroyed once, no free one, in slot order, oldest block first.
TEST(SlotPoolTest, DestroyAllDestroysTheTakenSlotsInTheOrderOfTheirSlots) {
    CClibSlotPool<Element> pool(3);
    Element* taken[7];
    for (int i = 0; i < 7; ++i) {
        taken[i] = pool.New();
        taken[i]->nId = i;
        taken[i]->pNext = i > 0 ? taken[i - 1] : nullptr;
    }
    pool.Delete(taken[4]);
    pool.Delete(taken[1]);
    Element* reused = pool.New();
    ASSERT_EQ(reused, taken[1]);  // the last freed slot first
    reused->nId = 7;
    reused->pNext = taken[6];
    g_destroyed.clear();
    pool.DestroyAll();
    EXPECT_EQ(g_destroyed, (std::vector<int>{0, 7, 2, 3, 5, 6}));

    g_destroyed.clear();
    pool.DestroyAll();  // nothing left: no block, nothing destroyed
    EXPECT_TRUE(g_destroyed.empty());
    EXPECT_NE(pool.New(), nullptr);
}

}  // namespace
