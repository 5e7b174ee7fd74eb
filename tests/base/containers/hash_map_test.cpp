/*
 * Checks the hash map for its hashing, iteration order, memory use and handling of text keys. Most
 * tests drive it through the public calls and compare results, while the probe reads the bucket of
 * a key, the table size and the number of blocks. The expected orders and buckets rest on 17
 * buckets unless InitHashTable sets another number, and on new keys going to the front of their
 * bucket. Walk and Keys turn an iteration into a vector for comparing.
 */
#include "base/containers/hash_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "container_probe.h"
#include "win32sim/win32sim.h"

namespace {

using Probe = CClibContainerProbe;

// GetNextAssoc fills in the pair and moves pos on, leaving it null after the last one, so the loop
// needs no count. An empty map starts at null and gives an empty vector.
template <class KEY, class VALUE>
std::vector<std::pair<KEY, VALUE>> Walk(const CClibMap<KEY, VALUE>& map) {
    std::vector<std::pair<KEY, VALUE>> items;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
        KEY key;
        VALUE value;
        map.GetNextAssoc(pos, key, value);
        items.emplace_back(key, value);
    }
    return items;
}

std::vector<DWORD> Keys(const CClibMap<DWORD, DWORD>& map) {
    std::vector<DWORD> keys;
    for (const auto& [key, value] : Walk(map)) keys.push_back(key);
    return keys;
}

TEST(HashMapTest, AFreshMapAllocatesNothingUntilTheFirstInsertion) {
    CClibMap<DWORD, DWORD> map(10, 0);
    // The odd starting value shows that a failed Lookup leaves the output alone, whereas GetValue
    // answers 0 for an absent key.
    DWORD value = 77;
    EXPECT_FALSE(map.Lookup(5, value));
    EXPECT_EQ(value, 77u);
    EXPECT_EQ(map.GetValue(5), 0u);
    EXPECT_FALSE(map.RemoveKey(5));
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_FALSE(Probe::HasTable(map));
    EXPECT_EQ(Probe::BlockCount(map), 0);

    // SetAt returns whether the key was there already: false for an insertion, true for a
    // replacement.
    EXPECT_FALSE(map.SetAt(5, 50));
    EXPECT_TRUE(Probe::HasTable(map));
    EXPECT_EQ(Probe::TableSize(map), 17u);
    EXPECT_TRUE(map.Lookup(5, value));
    EXPECT_EQ(value, 50u);
    EXPECT_EQ(map.GetCount(), 1);
}

TEST(HashMapTest, BucketsFollowTheShiftedKeyModuloTheTableSize) {
    struct Case {
        UINT shift;
        DWORD key;
        UINT bucket;
    } cases[] = {{4, 0, 0}, {4, 15, 0}, {4, 16, 1}, {0, 18, 1}, {0, 16, 16}, {36, 16, 1}};
    for (const Case& c : cases) {
        CClibMap<DWORD, DWORD> map(10, c.shift);
        EXPECT_EQ(Probe::BucketOf(map, c.key), c.bucket) << c.shift << " " << c.key;
    }
    CClibMap<WORD, DWORD> words(10, 0);
    EXPECT_EQ(Probe::BucketOf(words, WORD{0xFFFF}), 0xFFFFu % 17);
}

TEST(HashMapTest, StringKeysHashByteByByteWithSignedBytes) {
    CClibMap<CRcString, DWORD> map(10, 0);
    // Each step multiplies the hash by 33 and adds a byte: 97, then 97 * 33 + 98 = 3299, then 3299
    // * 33 + 99 = 108966, which is bucket 13.
    EXPECT_EQ(Probe::BucketOf(map, "abc"), 108966u % 17);
    EXPECT_EQ(Probe::BucketOf(map, "\xB0"), static_cast<UINT>(-80) % 17);
    EXPECT_EQ(Probe::BucketOf(map, static_cast<const char*>(nullptr)), 0u);
    CClibMap<CRcString, DWORD> shifted(10, 3);
    // The shift applies to the finished hash, not to each byte: 108966 >> 3 is 13620, and 13620 %
    // 17 is 3.
    EXPECT_EQ(Probe::BucketOf(shifted, "abc"), (108966u >> 3) % 17);
}

TEST(HashMapTest, PointerKeysIgnoreTheShiftAndTheirLowFourBits) {
    CClibMap<void*, DWORD> map(10, 8);
    char block[64];
    // Moves up to the next multiple of 16, by 1 to 16 bytes, so base + 15 is at most block + 31
    // and stays inside the 64 bytes.
    void* base = block + (16 - reinterpret_cast<UINT_PTR>(block) % 16);
    const UINT bucket = (reinterpret_cast<UINT_PTR>(base) >> 4) % 17;
    for (int low = 0; low < 16; ++low) {
        EXPECT_EQ(Probe::BucketOf(map, static_cast<char*>(base) + low), bucket) << low;
    }
}

TEST(HashMapTest, IterationWalksBucketsInOrderEachFromItsNewestKey) {
    CClibMap<DWORD, DWORD> map(10, 0);
    for (DWORD key : {35, 1, 18, 2, 52}) map.SetAt(key, key * 10);  // 1, 18, 35, 52: bucket 1
    // Bucket 1 reads from its newest key, 52, back to its oldest, 35; key 2 follows because it is
    // in bucket 2.
    EXPECT_EQ(Keys(map), (std::vector<DWORD>{52, 18, 1, 35, 2}));

    // Replacing a value keeps the key's place.
    EXPECT_TRUE(map.SetAt(18, 7));
    EXPECT_EQ(Keys(map), (std::vector<DWORD>{52, 18, 1, 35, 2}));
    EXPECT_EQ(map.GetValue(18), 7u);
    EXPECT_EQ(map.GetCount(), 5);

    EXPECT_TRUE(map.RemoveKey(18));
    EXPECT_FALSE(map.RemoveKey(18));
    EXPECT_EQ(Keys(map), (std::vector<DWORD>{52, 1, 35, 2}));
}

TEST(HashMapTest, RemovingTheLastKeyReleasesTableAndBlocks) {
    CClibMap<DWORD, DWORD> map(2, 0);
    for (DWORD key = 0; key < 5; ++key) map.SetAt(key, key);
    // Five keys at two to a block take three blocks, the last one half used.
    EXPECT_EQ(Probe::BlockCount(map), 3);
    for (DWORD key = 0; key < 5; ++key) EXPECT_TRUE(map.RemoveKey(key));
    EXPECT_FALSE(Probe::HasTable(map));
    EXPECT_EQ(Probe::BlockCount(map), 0);
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);

    map.SetAt(9, 90);  // a new chain
    EXPECT_EQ(Probe::BlockCount(map), 1);
    EXPECT_EQ(map.GetValue(9), 90u);
}

TEST(HashMapTest, TheBlockSizeSetsHowManyAssociationsABlockHolds) {
    struct Case {
        int blockSize;
        int keys;
        int blocks;
    } cases[] = {{1, 1, 1}, {1, 4, 4}, {10, 10, 1}, {10, 11, 2}};
    for (const Case& c : cases) {
        CClibMap<DWORD, DWORD> map(c.blockSize, 0);
        for (int key = 0; key < c.keys; ++key) map.SetAt(key, 0);
        // The count is the keys divided by the block size, rounded up: 11 keys at 10 to a block
        // need 2.
        EXPECT_EQ(Probe::BlockCount(map), c.blocks) << c.blockSize << " " << c.keys;
    }
}

TEST(HashMapTest, FreedAssociationsAreReusedBeforeANewBlock) {
    CClibMap<DWORD, DWORD> map(2, 0);
    map.SetAt(1, 1);
    map.SetAt(2, 2);
    // The only block is full at this point, so the next insertion fits without a second block only
    // by taking the slot freed here.
    map.RemoveKey(1);
    map.SetAt(3, 3);
    EXPECT_EQ(Probe::BlockCount(map), 1);
    EXPECT_EQ(map.GetValue(3), 3u);
    EXPECT_EQ(map.GetValue(1), 0u);
}

TEST(HashMapTest, InitHashTableAllocatesNowOrAtTheNextInsertion) {
    CClibMap<DWORD, DWORD> now(1, 0);
    now.InitHashTable(256, TRUE);
    EXPECT_TRUE(Probe::HasTable(now));
    // 300 % 256 is 44; with the default 17 buckets it would be 11.
    EXPECT_EQ(Probe::BucketOf(now, DWORD{300}), 44u);

    CClibMap<DWORD, DWORD> later(1, 0);
    later.InitHashTable(256, FALSE);
    EXPECT_FALSE(Probe::HasTable(later));
    later.SetAt(300, 1);
    EXPECT_EQ(Probe::TableSize(later), 256u);
    later.RemoveAll();
    EXPECT_FALSE(Probe::HasTable(later));
    EXPECT_EQ(Probe::TableSize(later), 256u);  // the size outlives the table
}

TEST(HashMapTest, GetOrAddValueInsertsAZeroValue) {
    CClibMap<WORD, void*> map(10, 0);
    int target;
    map.SetAt(1, &target);
    EXPECT_EQ(map.GetOrAddValue(1), &target);
    EXPECT_EQ(map.GetOrAddValue(2), nullptr);
    EXPECT_EQ(map.GetCount(), 2);
    // Starts non-null, so the null seen after Lookup must have come from the stored association.
    void* value = &target;
    EXPECT_TRUE(map.Lookup(2, value));
    EXPECT_EQ(value, nullptr);
}

TEST(HashMapTest, StringKeysAndValuesAreOwnedCopiesComparedByText) {
    CClibMap<CRcString, CRcString> map(10, 0);
    char key[] = "key";
    char value[] = "认证";
    EXPECT_FALSE(map.SetAt(key, value));
    // Changing the caller's buffers after the insertion would show up in the map if it had kept
    // the pointers.
    key[0] = 'K';
    value[0] = 'x';
    EXPECT_STREQ(map.GetValue("key"), "认证");
    EXPECT_STREQ(map.GetValue("Key"), "");  // case-sensitive
    EXPECT_STREQ(map.GetValue("ke"), "");

    EXPECT_FALSE(map.SetAt(nullptr, "none"));  // NULL is the empty text
    EXPECT_STREQ(map.GetValue(""), "none");
    EXPECT_TRUE(map.SetAt("", nullptr));
    EXPECT_STREQ(map.GetValue(nullptr), "");
    EXPECT_STREQ(map.GetOrAddValue("new"), "");

    CRcString found("unchanged");
    EXPECT_FALSE(map.Lookup("absent", found));
    EXPECT_STREQ(found, "unchanged");
    EXPECT_TRUE(map.Lookup("key", found));
    EXPECT_STREQ(found, "认证");
    // The three are "key", the empty text and "new", which GetOrAddValue inserted.
    EXPECT_EQ(map.GetCount(), 3);
}

// "aB" and "b!" hash alike (97 * 33 + 66 = 98 * 33 + 33 = 3267); "G" (71) shares their bucket
// of 17 with another hash. Keys are told apart by their text wherever the hashes agree.
TEST(HashMapTest, KeysOfOneBucketOrOneHashAreToldApart) {
    CClibMap<CRcString, DWORD> map(10, 0);
    // The rest of the test relies on this collision; if the hash changed, it would no longer try
    // two keys with one hash.
    ASSERT_EQ(HashKey("aB", 0), HashKey("b!", 0));
    const char* const keys[] = {"aB", "b!", "G", "abc"};
    for (DWORD i = 0; i < 4; ++i) map.SetAt(keys[i], i + 1);
    for (DWORD i = 0; i < 4; ++i) EXPECT_EQ(map.GetValue(keys[i]), i + 1) << keys[i];
    // An absent key that differs from "aB" in its last letter only.
    EXPECT_EQ(map.GetValue("aC"), 0u);
    EXPECT_TRUE(map.SetAt("b!", 20));
    EXPECT_TRUE(map.RemoveKey("aB"));
    EXPECT_FALSE(map.RemoveKey("aB"));
    EXPECT_EQ(map.GetValue("b!"), 20u);
    EXPECT_EQ(map.GetCount(), 3);
}

TEST(HashMapTest, EveryInstanceStoresRemovesAndWalks) {
    int a, b;
    CClibMap<CRcString, void*> byName(1, 0);
    byName.SetAt("a", &a);
    byName.SetAt("b", &b);
    EXPECT_EQ(byName.GetValue("b"), &b);
    EXPECT_TRUE(byName.RemoveKey("a"));
    const auto items = Walk(byName);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_STREQ(items[0].first, "b");

    CClibMap<void*, DWORD> byAddress(1, 0);
    byAddress.SetAt(&a, 1);
    byAddress.SetAt(&b, 2);
    EXPECT_EQ(byAddress.GetValue(&b), 2u);
    // Only the number is checked, because the order depends on where the two variables lie in
    // memory.
    EXPECT_EQ(Walk(byAddress).size(), 2u);

    CClibMap<CRcString, DWORD> counts(4, 0);
    counts.SetAt("x", 3);
    EXPECT_EQ(counts.GetOrAddValue("x"), 3u);
    counts.RemoveAll();
    EXPECT_TRUE(counts.IsEmpty());
    EXPECT_EQ(counts.GetValue("x"), 0u);
}

}  // namespace
