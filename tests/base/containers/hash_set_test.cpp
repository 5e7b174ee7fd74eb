/*
 * Checks a set of keys built on the same hash table as the map: adding, removing, lookup and
 * iteration. Add returns a position that identifies the key's entry, and iteration goes through
 * the buckets in order, newest key first within each. The probe confirms that the table and blocks
 * go with the last key.
 */
#include "base/containers/hash_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "container_probe.h"

namespace {

using Probe = CClibContainerProbe;

TEST(HashSetTest, AddingAPresentKeyGivesItsPositionAgain) {
    CClibSet<DWORD> set(10, 0);
    const POSITION first = set.Add(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(set.Add(7), first);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_TRUE(set.Lookup(7));
    EXPECT_FALSE(set.Lookup(8));
}

TEST(HashSetTest, RemovingAnAbsentKeyAllocatesNothing) {
    CClibSet<WORD> set(10, 0);
    EXPECT_FALSE(set.Remove(3));
    EXPECT_FALSE(Probe::HasTable(set));
    set.Add(3);
    set.Add(4);
    EXPECT_FALSE(set.Remove(5));
    EXPECT_TRUE(set.Remove(3));
    EXPECT_TRUE(set.Remove(4));
    EXPECT_FALSE(Probe::HasTable(set));
    EXPECT_EQ(Probe::BlockCount(set), 0);
}

TEST(HashSetTest, PointersDifferingInTheirLowFourBitsShareABucket) {
    CClibSet<void*> set(10, 0);
    // The alignment makes the first 16 addresses differ in their low four bits only; otherwise
    // they could spread over two buckets.
    alignas(16) char block[32];
    for (int low = 0; low < 16; ++low) set.Add(block + low);
    std::vector<void*> keys;
    for (POSITION pos = set.GetStartPosition(); pos != nullptr;) {
        void* key;
        set.GetNext(pos, key);
        keys.push_back(key);
    }
    ASSERT_EQ(keys.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(keys[i], block + 15 - i);  // one bucket, newest first
}

TEST(HashSetTest, IterationWalksBucketsInOrder) {
    CClibSet<DWORD> set(2, 4);
    // With a shift of 4, 20 and 17 both give 1, and 17 comes out first because it was added later.
    for (DWORD key : {40, 3, 20, 17}) set.Add(key);  // buckets 2, 0, 1, 1
    std::vector<DWORD> keys;
    for (POSITION pos = set.GetStartPosition(); pos != nullptr;) {
        DWORD key;
        set.GetNext(pos, key);
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<DWORD>{3, 17, 20, 40}));
}

}  // namespace
