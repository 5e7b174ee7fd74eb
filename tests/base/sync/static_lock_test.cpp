#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "base/sync/static_lock.h"

namespace {

// Waiters wait while the holder works and every one gets its turn: a waiter left waiting would
// hang the test, a broken exclusion would lose increments.
TEST(StaticLock, ContendedHoldersExcludeEachOtherAndAllGetTheirTurn) {
    CStaticLock lock;
    long nCounter = 0;
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                std::lock_guard<CStaticLock> guard(lock);
                const long nSeen = nCounter;
                if (i % 512 == 0) std::this_thread::yield();  // holds long enough for waiters
                nCounter = nSeen + 1;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(nCounter, long{kThreads} * kRounds);
}

}  // namespace
