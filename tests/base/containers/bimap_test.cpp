/*
 * Checks a map that reads both ways: from a key to its one value, and from a value to the group of
 * keys that hold it. The tests set and remove keys, then KeysOf walks one value's group or AllKeys
 * walks the key buckets, and the order found is compared exactly. Those orders follow from the
 * sequence of insertions, so moving a SetAt call changes the expected lists. The probe shows when
 * the two hash tables and the blocks exist.
 */
#include "base/containers/bimap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "container_probe.h"

namespace {

using Probe = CClibContainerProbe;
using Keys = std::vector<DWORD>;

Keys KeysOf(const CClibBiMap& map, DWORD value) {
    Keys keys;
    for (POSITION pos = map.GetFirstKeyPosition(value); pos != nullptr;) {
        DWORD key;
        map.GetNextKey(pos, key);
        keys.push_back(key);
    }
    return keys;
}

Keys AllKeys(const CClibBiMap& map) {
    Keys keys;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        DWORD key;
        DWORD value;
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }
    return keys;
}

TEST(BiMapTest, KeysOfAValueComeHeadFirstThenNewestFirst) {
    // The arguments are the associations per block, the shift for keys and the shift for values.
    CClibBiMap map(10, 0, 0);
    for (DWORD key : {1, 2, 3}) map.SetAt(key, 7);
    // A new key is linked in right behind the group's head, so the group grows as 1, then 1 2,
    // then 1 3 2.
    EXPECT_EQ(KeysOf(map, 7), (Keys{1, 3, 2}));
    map.SetAt(4, 7);
    EXPECT_EQ(KeysOf(map, 7), (Keys{1, 4, 3, 2}));

    EXPECT_TRUE(map.RemoveKey(1));
    // With head 1 gone, the next member, 4, becomes the head and the others keep their order.
    EXPECT_EQ(KeysOf(map, 7), (Keys{4, 3, 2}));
    EXPECT_FALSE(map.RemoveKey(1));
    EXPECT_EQ(map.GetCount(), 3);
}

TEST(BiMapTest, GivingAKeyAnotherValueMovesItToThatValuesGroup) {
    CClibBiMap map(10, 0, 0);
    for (DWORD key : {1, 2, 3}) map.SetAt(key, 7);
    map.SetAt(2, 8);
    EXPECT_EQ(KeysOf(map, 7), (Keys{1, 3}));
    EXPECT_EQ(KeysOf(map, 8), (Keys{2}));
    DWORD value = 0;
    EXPECT_TRUE(map.Lookup(2, value));
    EXPECT_EQ(value, 8u);

    map.SetAt(3, 7);  // the value it has: still one association, one membership
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_EQ(KeysOf(map, 7), (Keys{1, 3}));
    // Value 8 already has 2 as its head, so 1 goes behind it (2 1) and 3 then goes between them (2
    // 3 1), while 7 loses its last keys.
    map.SetAt(1, 8);
    map.SetAt(3, 8);
    EXPECT_EQ(KeysOf(map, 7), Keys{});
    EXPECT_EQ(KeysOf(map, 8), (Keys{2, 3, 1}));
}

TEST(BiMapTest, GroupsSharingAValueBucketStayApart) {
    CClibBiMap map(10, 0, 4);  // values 0x70 to 0x7F share a bucket
    map.SetAt(1, 0x70);
    map.SetAt(2, 0x70);
    map.SetAt(3, 0x71);  // its group stands before 0x70's in the bucket
    map.SetAt(4, 0x72);
    EXPECT_TRUE(map.RemoveKey(3));  // a lone head inside the bucket's chain
    EXPECT_TRUE(map.RemoveKey(1));  // a head whose next member takes its place
    EXPECT_EQ(KeysOf(map, 0x70), (Keys{2}));
    EXPECT_EQ(KeysOf(map, 0x71), Keys{});
    EXPECT_EQ(KeysOf(map, 0x72), (Keys{4}));
    map.SetAt(4, 0x70);
    EXPECT_EQ(KeysOf(map, 0x70), (Keys{2, 4}));
    EXPECT_EQ(KeysOf(map, 0x72), Keys{});
}

TEST(BiMapTest, TablesComeWithTheFirstKeyAndGoWithTheLast) {
    // One association per block, so the two keys set below need two blocks.
    CClibBiMap map(1, 0, 0);
    EXPECT_EQ(map.GetFirstKeyPosition(7), nullptr);
    EXPECT_FALSE(map.RemoveKey(7));
    DWORD value = 5;
    EXPECT_FALSE(map.Lookup(7, value));
    EXPECT_EQ(value, 5u);
    EXPECT_TRUE(Probe::HasNoTable(map));

    map.SetAt(1, 7);
    map.SetAt(2, 8);
    EXPECT_TRUE(Probe::HasTables(map));
    EXPECT_EQ(Probe::BlockCount(map), 2);
    EXPECT_EQ(map.GetFirstKeyPosition(9), nullptr);
    map.RemoveKey(1);
    map.RemoveKey(2);
    EXPECT_TRUE(Probe::HasNoTable(map));
    EXPECT_EQ(Probe::BlockCount(map), 0);
    EXPECT_EQ(map.GetStartPosition(), nullptr);

    map.SetAt(3, 9);
    map.RemoveAll();
    EXPECT_TRUE(Probe::HasNoTable(map));
    EXPECT_TRUE(map.IsEmpty());
}

TEST(BiMapTest, IterationGoesBucketByBucketNewestFirst) {
    CClibBiMap map(10, 4, 0);  // keys 0 to 15 share bucket 0
    // With a shift of 4, key 16 lands in bucket 1 (16 >> 4), so it comes last although it was
    // added before 2.
    for (DWORD key : {1, 16, 2}) map.SetAt(key, key * 10);
    EXPECT_EQ(AllKeys(map), (Keys{2, 1, 16}));

    CClibBiMap sized(10, 0, 0);
    sized.InitHashTable(5, TRUE);
    EXPECT_TRUE(Probe::HasTables(sized));
    // In five buckets, 5 and 10 share bucket 0, 7 falls in 2 and 3 in 3; 10 is newer than 5 and
    // comes first.
    for (DWORD key : {7, 5, 3, 10}) sized.SetAt(key, 1);
    EXPECT_EQ(AllKeys(sized), (Keys{10, 5, 7, 3}));

    CClibBiMap deferred(10, 0, 0);
    deferred.InitHashTable(5, FALSE);
    EXPECT_TRUE(Probe::HasNoTable(deferred));
    for (DWORD key : {7, 5}) deferred.SetAt(key, 1);
    EXPECT_EQ(AllKeys(deferred), (Keys{5, 7}));
}

}  // namespace
