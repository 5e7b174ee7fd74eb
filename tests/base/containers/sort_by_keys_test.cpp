/*
 * Checks sorting of items by a separate array of keys, where only the items move. The last
 * argument selects ascending order when 1 and descending when 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/containers/sort_by_keys.h"

namespace {

TEST(SortByKeys, RearrangesItemsAndLeavesKeys) {
    std::vector<uint32_t> items = {10, 20, 30, 40};
    const std::vector<uint32_t> keys = {3, 0xFFFFFFFF, 1, 2};
    // Keys compare unsigned, so 0xFFFFFFFF is the largest and its item, 20, goes last.
    SortByKeys(items.data(), keys.data(), 4, 1);
    EXPECT_EQ(items, (std::vector<uint32_t>{30, 40, 10, 20}));
    EXPECT_EQ(keys, (std::vector<uint32_t>{3, 0xFFFFFFFF, 1, 2}));
    // The keys stayed put, so they now belong to the items by their new places: 40 has 0xFFFFFFFF
    // and 30 has 3.
    SortByKeys(items.data(), keys.data(), 4, 0);
    EXPECT_EQ(items, (std::vector<uint32_t>{40, 30, 20, 10}));
}

TEST(SortByKeys, SixtyFourBitKeysCompareTheHighHalfSigned) {
    std::vector<uint32_t> items = {1, 2, 3, 4};
    const std::vector<int64_t> keys = {0x100000000LL, -1, 0xFFFFFFFFLL, 0};
    SortByKeys64(items.data(), keys.data(), 4, 1);
    // The order is -1, 0, 0xFFFFFFFF, 0x100000000: the low half counts as unsigned, or 0xFFFFFFFF
    // would sort before 0.
    EXPECT_EQ(items, (std::vector<uint32_t>{2, 4, 3, 1}));

    std::vector<ValuePair> pairs = {{1, 11}, {2, 22}, {3, 33}};
    SortPairsByKeys64(pairs.data(), std::vector<int64_t>{5, -7, 0}.data(), 3, 0);
    EXPECT_EQ(pairs[0].second, 11u);
    EXPECT_EQ(pairs[1].first, 3u);
    EXPECT_EQ(pairs[2].second, 22u);

    SortPairsByKeys(pairs.data(), std::vector<uint32_t>{9, 8, 7}.data(), 3, 1);
    EXPECT_EQ(pairs[0].first, 2u);
    EXPECT_EQ(pairs[2].first, 1u);
}

}  // namespace
