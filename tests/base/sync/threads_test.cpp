/*
 * Checks the thread wrappers by starting small routines and looking at exit codes and at who
 * closes the handle. WaitThread, IsThreadFinished and KillThread close the handle when they
 * succeed, which the tests prove by a CloseHandle that then fails. After a failure the handle
 * stays open and still belongs to the caller.
 */
#include <gtest/gtest.h>

#include "base/sync/threads.h"
#include "win32sim/win32sim.h"

namespace {

// The number travels in the pointer itself, so an argument of 21 gives the exit code 42.
unsigned WINAPI Doubles(void* argument) {
    return 2 * static_cast<unsigned>(reinterpret_cast<uintptr_t>(argument));
}

// Loops in slices of 50 ms for as long as the wait times out; any other result, a failed wait
// included, ends the thread.
unsigned WINAPI WaitsForEvent(void* event) {
    while (WaitForSingleObject(static_cast<HANDLE>(event), 50) == WAIT_TIMEOUT) {
    }
    return 1;
}

// There is no return because ExitCurrentThread doesn't come back; its argument becomes the exit
// code.
unsigned WINAPI EndsItself(void*) {
    ExitCurrentThread(11);
}

class ThreadWrappers : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(ThreadWrappers, BothStartsRunTheRoutineAndWaitThreadClosesTheHandle) {
    for (auto start : {StartThread, StartThreadRaw}) {
        unsigned id = 0;
        HANDLE thread = start(Doubles, reinterpret_cast<void*>(21), &id);
        ASSERT_NE(thread, nullptr);
        EXPECT_NE(id, 0u);
        DWORD code = 0;
        EXPECT_EQ(WaitThread(thread, &code), 1);
        EXPECT_EQ(code, 42u);
        EXPECT_FALSE(CloseHandle(thread));  // already closed
    }
    HANDLE thread = StartThread(EndsItself, nullptr, nullptr);
    DWORD code = 0;
    EXPECT_EQ(WaitThread(thread, &code), 1);
    EXPECT_EQ(code, 11u);
}

TEST_F(ThreadWrappers, AFailedWaitLeavesTheHandleAlone) {
    // A signalled event is waited for, but has no exit code to read.
    HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitThread(event, nullptr), 0);
    EXPECT_TRUE(CloseHandle(event));
    EXPECT_EQ(WaitThread(event, nullptr), 0);
}

TEST_F(ThreadWrappers, IsThreadFinishedClosesOnlyAnEndedThread) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = StartThread(WaitsForEvent, event, nullptr);
    EXPECT_EQ(IsThreadFinished(thread), 0);
    SetEvent(event);
    // SetEvent only lets the thread go on, so the test waits for its real end before asking
    // whether it has finished.
    WaitForSingleObject(thread, INFINITE);
    EXPECT_EQ(IsThreadFinished(thread), 1);
    EXPECT_FALSE(CloseHandle(thread));
    CloseHandle(event);
}

TEST_F(ThreadWrappers, KillThreadEndsTheThreadAndClosesItsHandle) {
    EXPECT_EQ(KillThread(nullptr, 1), 0);
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = StartThreadRaw(WaitsForEvent, event, nullptr);
    // The event is never set, so the routine would go on looping and only the kill can end it.
    EXPECT_EQ(KillThread(thread, 5), 1);
    EXPECT_FALSE(CloseHandle(thread));
    CloseHandle(event);
}

TEST(ThreadWrappersDeathTest, KillOwnProcessExitsWithMinusOne) {
    // An exit code of -1 is seen as 255 because only its low eight bits are kept.
    EXPECT_EXIT(KillOwnProcess(), ::testing::ExitedWithCode(255), "");
}

}  // namespace
