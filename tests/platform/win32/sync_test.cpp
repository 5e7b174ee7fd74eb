/*
 * Checks per-thread state, critical sections, interlocked operations, events and waits on a
 * simulated clock that is reset before each test. A wait on the main thread moves this clock
 * forward instead of sleeping, and clock listeners can signal events on the way, so elapsed times
 * are compared exactly. A wait on a worker thread takes real time and leaves the clock where it
 * is. Events that reset themselves are used up by a successful wait, so the order of the waits
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

class SyncTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    // Signals the event at the given virtual delay from now, as a timer or a job answer would.
    int signalLater(HANDLE event, int64_t delayMs) {
        const int64_t due = win32sim::NowUtcMs() + delayMs;
        // The listener returns the moment at which it wants to be called next, or -1 when it is
        // finished. It captures by value because it runs after this function has returned; the
        // event must still be open then.
        return win32sim::AddClockListener([event, due](int64_t now) -> int64_t {
            if (now < due) return due;
            SetEvent(event);
            return -1;
        });
    }
};

TEST_F(SyncTest, LastErrorAndThreadIdBelongToTheCallingThread) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    const DWORD mainId = GetCurrentThreadId();
    // Starting from 1 shows that the zero read below really came from the new thread.
    DWORD workerError = 1, workerId = 0;
    std::thread([&] {
        workerError = GetLastError();
        workerId = GetCurrentThreadId();
    }).join();
    EXPECT_EQ(workerError, 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_NE(workerId, mainId);
    EXPECT_EQ(GetCurrentThreadId(), mainId);
    // Windows thread ids are multiples of four.
    EXPECT_EQ(mainId % 4, 0u);
}

TEST_F(SyncTest, CriticalSectionIsRecursiveAndExcludesOtherThreads) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    EnterCriticalSection(&cs);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    BOOL otherGotIt = TRUE;
    std::thread([&] { otherGotIt = TryEnterCriticalSection(&cs); }).join();
    EXPECT_FALSE(otherGotIt);
    // Each successful entry needs its own leave; after only one, the section would still belong to
    // this thread.
    LeaveCriticalSection(&cs);
    LeaveCriticalSection(&cs);
    std::thread([&] {
        otherGotIt = TryEnterCriticalSection(&cs);
        // The thread that entered has to leave, so this is done before the worker ends.
        if (otherGotIt) LeaveCriticalSection(&cs);
    }).join();
    EXPECT_TRUE(otherGotIt);
    DeleteCriticalSection(&cs);
}

// Threads that contend, each entering twice, lose no update and never find another inside.
TEST_F(SyncTest, ContendedCriticalSectionLetsOneThreadInAtATime) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    // Both counters are plain integers on purpose: only the critical section guards them. A lost
    // update would leave total short of 8 * 20000 = 160000, and a second thread inside would see a
    // value other than 1.
    long total = 0;
    int inside = 0;
    std::atomic<bool> overlapped{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                EnterCriticalSection(&cs);
                EnterCriticalSection(&cs);
                if (++inside != 1) overlapped = true;
                ++total;
                --inside;
                LeaveCriticalSection(&cs);
                LeaveCriticalSection(&cs);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(total, static_cast<long>(kThreads) * kRounds);
    EXPECT_FALSE(overlapped);
    // Entering at once shows that the nested entries of all threads were fully undone.
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    LeaveCriticalSection(&cs);
    DeleteCriticalSection(&cs);
}

TEST_F(SyncTest, InterlockedOperationsReturnWhatWindowsReturns) {
    volatile LONG v = 5;
    EXPECT_EQ(InterlockedIncrement(&v), 6);  // the new value
    EXPECT_EQ(InterlockedDecrement(&v), 5);
    EXPECT_EQ(InterlockedExchange(&v, 9), 5);  // the old value
    EXPECT_EQ(InterlockedExchangeAdd(&v, 3), 9);
    // The new value comes before the one to compare with. Since v is 12 and not 7, nothing is
    // stored, and the current value is returned either way.
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 7), 12);  // no match: unchanged
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 12), 12);
    EXPECT_EQ(v, 1);
    int a = 0, b = 0;
    void* volatile p = &a;
    EXPECT_EQ(InterlockedCompareExchangePointer(&p, &b, &a), &a);
    EXPECT_EQ(InterlockedExchangePointer(&p, nullptr), &b);
    EXPECT_EQ(p, nullptr);
}

TEST_F(SyncTest, AutoResetEventIsConsumedByOneWaitManualResetIsNot) {
    // The second argument asks for manual reset, the third for an event that starts out signalled.
    HANDLE autoEvent = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    HANDLE manualEvent = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(WaitForSingleObject(manualEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(manualEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    ResetEvent(manualEvent);
    EXPECT_EQ(WaitForSingleObject(manualEvent, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(CloseHandle(autoEvent));
    EXPECT_TRUE(CloseHandle(manualEvent));
}

TEST_F(SyncTest, WaitAnyReportsTheLowestSignalledIndex) {
    HANDLE events[3];
    for (HANDLE& e : events) e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    SetEvent(events[2]);
    SetEvent(events[1]);
    // Event 2 was set first, yet index 1 is reported. Only the reported event is used up, so the
    // next wait still finds 2.
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), static_cast<DWORD>(WAIT_OBJECT_0 + 1));
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), static_cast<DWORD>(WAIT_OBJECT_0 + 2));
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST_F(SyncTest, WaitAllTakesNothingUntilEveryObjectIsSignalled) {
    HANDLE events[2] = {CreateEventA(nullptr, FALSE, TRUE, nullptr),
                        CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 50), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(WaitForSingleObject(events[0], 0), static_cast<DWORD>(WAIT_OBJECT_0));  // still set
    // The single wait above used up this event, so it has to be set again.
    SetEvent(events[0]);
    SetEvent(events[1]);
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    // The successful wait for all has used up both events.
    EXPECT_EQ(WaitForMultipleObjects(2, events, FALSE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST_F(SyncTest, UnsatisfiedWaitAdvancesTheClockByItsTimeOut) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const DWORD start = GetTickCount();
    EXPECT_EQ(WaitForSingleObject(event, 10000), static_cast<DWORD>(WAIT_TIMEOUT));
    // The unsigned difference stays right even if the tick count wraps.
    EXPECT_EQ(GetTickCount() - start, 10000u);
}

TEST_F(SyncTest, WaitReturnsAtTheVirtualMomentItIsSignalled) {
    HANDLE events[2] = {CreateEventA(nullptr, TRUE, FALSE, nullptr),
                        CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    signalLater(events[1], 300);
    signalLater(events[0], 700);
    const DWORD start = GetTickCount();
    EXPECT_EQ(WaitForMultipleObjects(2, events, FALSE, 10000),
              static_cast<DWORD>(WAIT_OBJECT_0 + 1));
    EXPECT_EQ(GetTickCount() - start, 300u);
    // Event 1 resets only by hand and is still set from 300, so this wait ends when event 0
    // follows at 700.
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(GetTickCount() - start, 700u);
}

TEST_F(SyncTest, InfiniteWaitThatNothingSignalsFailsAfterTheVirtualLimit) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const int64_t start = win32sim::NowUtcMs();
    // With nothing left to signal the event, an endless wait on the main thread would hang the
    // test run. It gives up at a fixed virtual limit instead and reports a failure, not
    // WAIT_TIMEOUT.
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
    EXPECT_EQ(win32sim::NowUtcMs() - start, static_cast<int64_t>(kInfiniteWaitLimitMs));
}

TEST_F(SyncTest, BadWaitArgumentsFailWithTheirErrorCodes) {
    // The events are signalled, so it is the arguments and not a missing signal that make the
    // waits below fail.
    HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    HANDLE closed = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    CloseHandle(closed);
    HANDLE many[MAXIMUM_WAIT_OBJECTS + 1];
    for (HANDLE& h : many) h = event;
    const HANDLE twice[2] = {event, event};
    const HANDLE withClosed[2] = {event, closed};
    struct Case {
        const char* what;
        DWORD count;
        const HANDLE* handles;
        BOOL waitAll;
        DWORD error;
    } cases[] = {
        {"no handle", 0, many, FALSE, ERROR_INVALID_PARAMETER},
        {"more than 64", MAXIMUM_WAIT_OBJECTS + 1, many, FALSE, ERROR_INVALID_PARAMETER},
        {"null array", 1, nullptr, FALSE, ERROR_INVALID_PARAMETER},
        {"closed handle", 2, withClosed, FALSE, ERROR_INVALID_HANDLE},
        {"same object twice in wait-all", 2, twice, TRUE, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        // Cleared so that a code left by the previous case can't pass for this one.
        SetLastError(0);
        EXPECT_EQ(WaitForMultipleObjects(c.count, c.handles, c.waitAll, 0), WAIT_FAILED) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
    // Exactly 64 handles are allowed, and the same handle may repeat as long as the wait is for
    // any of them.
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS, many, FALSE, 0),
              static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_FALSE(CloseHandle(closed));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(SetEvent(closed));
}

TEST_F(SyncTest, WorkerThreadWaitsInRealTimeWithoutMovingTheClock) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    const int64_t start = win32sim::NowUtcMs();
    DWORD timedOut = 0, signalled = 0;
    // Tells the main thread that the short wait is over. Setting the event earlier could satisfy
    // that wait and use up the signal, and the endless wait after it would never return.
    std::atomic<bool> timedWaitDone{false};
    std::thread worker([&] {
        timedOut = WaitForSingleObject(event, 10);
        timedWaitDone = true;
        signalled = WaitForSingleObject(event, INFINITE);
    });
    while (!timedWaitDone) std::this_thread::yield();
    SetEvent(event);
    worker.join();
    EXPECT_EQ(timedOut, static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(signalled, static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(win32sim::NowUtcMs(), start);
}

}  // namespace
