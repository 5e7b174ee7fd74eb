/*
 * These tests pin down the results of CAdmissionLimiter's Enter: admitted, timed out, full or
 * cancelled. The constructor takes the admitted limit, the running limit and the wait time in
 * milliseconds, and each Enter that was admitted holds its running place until Leave. Tests on one
 * thread measure waits on the simulated clock, while the last two put the waiter on a worker and
 * act from the test thread.
 */
#include "base/sync/admission_limiter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "win32sim/win32sim.h"

namespace {

class AdmissionLimiterTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(AdmissionLimiterTest, WithoutWaitingACallerBeyondTheRunningLimitIsTurnedAway) {
    // Two callers may be in but only one may run, so the second Enter gets past the first limit
    // and then fails its zero wait.
    CAdmissionLimiter limiter(2, 1, 0);
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kAdmitted);
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kTimedOut);
    // The refused caller left again, so the next one is refused for the same reason, not full.
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kTimedOut);
    limiter.Leave();
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kAdmitted);
}

TEST_F(AdmissionLimiterTest, BeyondTheAdmittedLimitTheLimiterIsFull) {
    CAdmissionLimiter limiter(1, 1, 0);
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kAdmitted);
    // The first caller holds the only admitted place, so this one is refused before any wait.
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kFull);
}

TEST_F(AdmissionLimiterTest, AWaitingCallerTimesOutAfterTheWaitTime) {
    CAdmissionLimiter limiter(3, 1, 500);
    ASSERT_EQ(limiter.Enter(), CAdmissionLimiter::kAdmitted);
    const DWORD before = GetTickCount();
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kTimedOut);
    EXPECT_EQ(GetTickCount() - before, 500u);
}

// The waiter runs on a worker thread, whose waits are real: it is given ample time.
int enterOnWorker(CAdmissionLimiter& limiter, const std::function<void()>& whileWaiting) {
    std::atomic<int> result{-1};
    std::atomic<bool> started{false};
    std::thread waiter([&] {
        started = true;
        result = limiter.Enter();
    });
    while (!started) std::this_thread::yield();
    // The flag is set before Enter is called, so it alone doesn't show that the worker is waiting;
    // the pause gives it time to get there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    whileWaiting();
    waiter.join();
    return result;
}

TEST_F(AdmissionLimiterTest, LeavingGivesTheTurnToAWaitingCaller) {
    CAdmissionLimiter limiter(2, 1, 20000);
    ASSERT_EQ(limiter.Enter(), CAdmissionLimiter::kAdmitted);
    EXPECT_EQ(enterOnWorker(limiter, [&] { limiter.Leave(); }), CAdmissionLimiter::kAdmitted);
    // The worker never calls Leave, so its place stays taken after the thread has ended.
    EXPECT_EQ(limiter.Enter(), CAdmissionLimiter::kTimedOut);  // the worker runs now
}

TEST_F(AdmissionLimiterTest, CancelWakesAWaitingCaller) {
    CAdmissionLimiter limiter(2, 1, 20000);
    ASSERT_EQ(limiter.Enter(), CAdmissionLimiter::kAdmitted);
    EXPECT_EQ(enterOnWorker(limiter, [&] { limiter.Cancel(); }), CAdmissionLimiter::kCancelled);
}

}  // namespace
