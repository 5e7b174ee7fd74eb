/*
 * Tests an allocator that hands out equal blocks cut from larger chunks. Its constructor takes the
 * block size and the number of blocks per chunk. Freed blocks are handed out again, the last one
 * first, and FreeAll gives up all blocks at once. The tests look at addresses, at the contents of
 * blocks in use and at several threads sharing one allocator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "base/memory/fixed_block_alloc.h"

namespace {

// Goes through char pointers to count bytes; the result has a meaning only for blocks of the same
// chunk.
std::ptrdiff_t Distance(const void* pFrom, const void* pTo) {
    return static_cast<const char*>(pTo) - static_cast<const char*>(pFrom);
}

TEST(FixedBlockAlloc, HandsOutAChunksBlocksInAddressOrderAtTheRoundedSize) {
    const struct {
        UINT blockSize;
        std::ptrdiff_t stride;
    } cases[] = {{77, 80}, {80, 80}, {528, 528}, {9, 12}, {1, static_cast<int>(sizeof(void*))}};
    // Sizes are rounded up to a multiple of 4, so 77 becomes 80 and 9 becomes 12, but are at least
    // one pointer wide. With four blocks per chunk the three allocations stay in one chunk.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockSize);
        CFixedBlockAlloc alloc(c.blockSize, 4);
        void* pFirst = alloc.Alloc();
        void* pSecond = alloc.Alloc();
        void* pThird = alloc.Alloc();
        EXPECT_EQ(Distance(pFirst, pSecond), c.stride);
        EXPECT_EQ(Distance(pSecond, pThird), c.stride);
    }
}

TEST(FixedBlockAlloc, TakesANewChunkWhenOneIsUsedUpAndReusesTheLastFreedBlockFirst) {
    CFixedBlockAlloc alloc(16, 2);
    void* pFirst = alloc.Alloc();
    void* pSecond = alloc.Alloc();
    void* pThird = alloc.Alloc();  // a second chunk
    EXPECT_EQ(Distance(pFirst, pSecond), 16);
    EXPECT_NE(pThird, static_cast<char*>(pSecond) + 16);
    EXPECT_NE(pThird, pFirst);

    alloc.Free(pSecond);
    EXPECT_EQ(alloc.Alloc(), pSecond);

    // Freed in the order first, third, so they return as third, first; freeing null in between
    // must not disturb that.
    alloc.Free(pFirst);
    alloc.Free(pThird);
    alloc.Free(nullptr);
    EXPECT_EQ(alloc.Alloc(), pThird);
    EXPECT_EQ(alloc.Alloc(), pFirst);
}

TEST(FixedBlockAlloc, BlocksInUseBelongWhollyToTheirUser) {
    CFixedBlockAlloc alloc(24, 8);
    std::vector<void*> blocks;
    for (int i = 0; i < 20; ++i) {
        blocks.push_back(alloc.Alloc());
        memset(blocks.back(), i, 24);
    }
    // Checked only after all 20 blocks are filled, so that a later block overlapping an earlier
    // one shows up. At eight per chunk they span three chunks.
    for (int i = 0; i < 20; ++i) {
        const auto* p = static_cast<const unsigned char*>(blocks[i]);
        for (int b = 0; b < 24; ++b) ASSERT_EQ(p[b], i) << "block " << i;
    }
    alloc.FreeAll();
    EXPECT_NE(alloc.Alloc(), nullptr);
}

TEST(FixedBlockAlloc, ThreadsSharingOneAllocatorNeverGetTheSameBlock) {
    CFixedBlockAlloc alloc(32, 16);
    constexpr int kThreads = 8;
    constexpr int kBlocksEach = 500;
    // Sized before the threads start, so no element moves, and each thread touches only its own
    // list; the allocator is the one thing they share.
    std::vector<std::vector<void*>> held(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&alloc, &held, t] {
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < kBlocksEach; ++i) held[t].push_back(alloc.Alloc());
                // The first two rounds return their blocks while other threads allocate; the last
                // keeps them, leaving 8 * 500 = 4000 to compare.
                if (round < 2) {
                    for (void* p : held[t]) alloc.Free(p);
                    held[t].clear();
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<void*> distinct;
    for (const auto& blocks : held) distinct.insert(blocks.begin(), blocks.end());
    // A block given out twice would collapse into one set entry and lower the count.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kBlocksEach));
    EXPECT_EQ(distinct.count(nullptr), 0u);
}

}  // namespace
