/*
 * Checks that CCountedEvent keeps a count of signals: Signal adds to it, a successful Wait takes
 * one, and the event stays set until the count is used up. Time-outs are measured on the simulated
 * clock, which SetUp resets before each test.
 */
#include "base/sync/counted_event.h"

#include <gtest/gtest.h>

#include <thread>

#include "win32sim/win32sim.h"

namespace {

class CountedEventTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(CountedEventTest, EachWaitConsumesOneSignalAndTheLastResetsTheEvent) {
    CCountedEvent event;
    ASSERT_TRUE(event.Signal(0, 3));
    EXPECT_TRUE(event.Wait(INFINITE));
    EXPECT_TRUE(event.Wait(INFINITE));
    EXPECT_TRUE(event.IsSignaled(0));
    EXPECT_TRUE(event.Wait(INFINITE));
    EXPECT_FALSE(event.IsSignaled(0));

    const DWORD before = GetTickCount();
    EXPECT_FALSE(event.Wait(200));  // the fourth waits out its time
    EXPECT_EQ(GetTickCount() - before, 200u);
}

TEST_F(CountedEventTest, ACountBelowOneSignalsOnce) {
    CCountedEvent event;
    // Counts of 0 and -5 each add one signal, so exactly two waits succeed and the third fails.
    event.Signal(0, 0);
    event.Signal(0, -5);
    EXPECT_TRUE(event.Wait(0));
    EXPECT_TRUE(event.Wait(0));
    EXPECT_FALSE(event.Wait(0));
}

TEST_F(CountedEventTest, AZeroTimeOutPollsAndFailsWithTheTimeOutError) {
    CCountedEvent event;
    const DWORD before = GetTickCount();
    // Clearing the error first proves that ERROR_SEM_TIMEOUT comes from this Wait.
    SetLastError(0);
    EXPECT_FALSE(event.Wait(0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SEM_TIMEOUT));
    EXPECT_EQ(GetTickCount(), before);

    event.Signal(0, 1);
    EXPECT_TRUE(event.Wait(0));
}

TEST_F(CountedEventTest, IsSignaledConsumesNothingAndResetDropsEverySignal) {
    CCountedEvent event;
    EXPECT_FALSE(event.IsSignaled(0));
    event.Signal(0, 2);
    EXPECT_TRUE(event.IsSignaled(50));
    EXPECT_TRUE(event.IsSignaled(50));
    event.Reset();
    EXPECT_FALSE(event.IsSignaled(0));
    EXPECT_FALSE(event.Wait(0));
}

TEST_F(CountedEventTest, AWaiterOnAnotherThreadWakesOnTheSignal) {
    CCountedEvent event;
    BOOL woke = FALSE;
    std::thread waiter([&] { woke = event.Wait(INFINITE); });
    // The signal may come before or after the worker starts waiting; the count keeps it either
    // way, so the test needs no handshake.
    event.Signal(0, 1);
    waiter.join();
    EXPECT_TRUE(woke);
    EXPECT_FALSE(event.IsSignaled(0));
}

}  // namespace
