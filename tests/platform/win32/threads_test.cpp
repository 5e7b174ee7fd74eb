/*
 * Runs real threads through the simulated thread calls and checks their exit codes, ids,
 * termination, debug registers and thread-local slots. The small procedures at the top are the
 * workers: one returns its argument, one waits on an event, one leaves through ExitThread. A test
 * creates a thread, waits on its handle, reads the exit code and closes the handle, in that order,
 * since before the end the code is only STILL_ACTIVE. Waiting takes real time while the simulated
 * tick count stands still.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

// The number travels in the pointer value itself, so nothing has to outlive the call. Going
// through uintptr_t allows the narrowing to DWORD where pointers are wider.
DWORD WINAPI ReturnsItsArgument(LPVOID argument) {
    return static_cast<DWORD>(reinterpret_cast<uintptr_t>(argument));
}

// Shared by a test and its worker, and lives on the test's stack, so the worker must be finished
// with it before the test returns and the destructor closes the event. The event is manual-reset:
// once set it stays set, even if the worker is not waiting yet.
struct Blocker {
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Atomic because the test polls it while the worker may still be running. seenId is a plain
    // field and may be read only after a wait on the thread has succeeded.
    std::atomic<bool> unwound{false};
    DWORD seenId = 0;
    ~Blocker() { CloseHandle(release); }
};

// Its destructor runs on a normal return and also when termination unwinds the stack, which is how
// a test can see that unwinding took place.
struct SetOnUnwind {
    std::atomic<bool>& flag;
    ~SetOnUnwind() { flag = true; }
};

DWORD WINAPI WaitsForRelease(LPVOID argument) {
    auto* blocker = static_cast<Blocker*>(argument);
    blocker->seenId = GetCurrentThreadId();
    SetOnUnwind guard{blocker->unwound};
    // Short waits in a loop bring the thread back to a wait call every 100 ms, which gives
    // TerminateThread a point at which to take effect. Any result other than a timeout ends the
    // loop.
    while (WaitForSingleObject(blocker->release, 100) == WAIT_TIMEOUT) {
    }
    return 3;
}

// There is no return statement because ExitThread does not come back; 42 becomes the exit code.
DWORD WINAPI ExitsEarly(LPVOID) {
    ExitThread(42);
}

// Polls for at most 500 × 10 ms, about five seconds, so a flag that is never set fails the test
// instead of hanging it.
bool EventuallyTrue(const std::atomic<bool>& flag) {
    for (int i = 0; i < 500 && !flag; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return flag;
}

class ThreadsTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(ThreadsTest, TheUiThreadWaitsForAThreadInRealTime) {
    const DWORD ticks = GetTickCount();
    DWORD id = 0;
    HANDLE thread =
        CreateThread(nullptr, 0, ReturnsItsArgument, reinterpret_cast<LPVOID>(7), 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(GetTickCount(), ticks);  // the virtual clock stood still
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_EQ(id % 4, 0u);
}

TEST_F(ThreadsTest, ARunningThreadIsStillActiveAndKnowsItsId) {
    Blocker blocker;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, WaitsForRelease, &blocker, 0, &id);
    DWORD code = 0;
    // A zero timeout only polls. The thread cannot have ended, as its event is not set yet, so the
    // outcome does not depend on scheduling.
    EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
    SetEvent(blocker.release);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, 3u);
    EXPECT_EQ(blocker.seenId, id);
    CloseHandle(thread);
}

TEST_F(ThreadsTest, ExitThreadAndTheRuntimeStartGiveTheirCodes) {
    HANDLE early = CreateThread(nullptr, 0, ExitsEarly, nullptr, 0, nullptr);
    WaitForSingleObject(early, INFINITE);
    DWORD code = 0;
    GetExitCodeThread(early, &code);
    EXPECT_EQ(code, 42u);
    CloseHandle(early);

    unsigned id = 0;
    // The runtime function returns the handle as an integer, with 0 for failure. The caller owns
    // it and closes it like one from CreateThread.
    const uintptr_t crt =
        _beginthreadex(nullptr, 0, ReturnsItsArgument, reinterpret_cast<void*>(9), 0, &id);
    ASSERT_NE(crt, 0u);
    HANDLE handle = reinterpret_cast<HANDLE>(crt);
    WaitForSingleObject(handle, INFINITE);
    GetExitCodeThread(handle, &code);
    EXPECT_EQ(code, 9u);
    CloseHandle(handle);
    // A suspended start is not supported: the call returns null with an error and does not fall
    // back to starting the thread at once.
    EXPECT_EQ(CreateThread(nullptr, 0, ExitsEarly, nullptr, CREATE_SUSPENDED, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

TEST_F(ThreadsTest, TerminateEndsTheThreadAtItsNextWaitAndUnwindsIt) {
    Blocker blocker;
    HANDLE thread = CreateThread(nullptr, 0, WaitsForRelease, &blocker, 0, nullptr);
    EXPECT_TRUE(TerminateThread(thread, 77));
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    // The handle can be signalled before the worker's stack has unwound, hence the poll. It also
    // keeps blocker alive until the worker's guard has used it.
    EXPECT_TRUE(EventuallyTrue(blocker.unwound));
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    // The release event was never set, so 77 can only come from TerminateThread; a normal return
    // would give 3.
    EXPECT_EQ(code, 77u);
    CloseHandle(thread);
    // A process handle is not accepted where a thread handle is needed.
    EXPECT_FALSE(TerminateThread(GetCurrentProcess(), 1));
}

TEST_F(ThreadsTest, AThreadContextKeepsItsDebugRegisters) {
    CONTEXT context{};
    context.ContextFlags = CONTEXT_DEBUG_REGISTERS;
    context.Dr1 = 0x1234;
    context.Dr7 = 0x104;
    EXPECT_TRUE(SetThreadContext(GetCurrentThread(), &context));
    CONTEXT read{};
    // ContextFlags is an input for reading too: it selects the register group to fill in.
    read.ContextFlags = CONTEXT_DEBUG_REGISTERS;
    EXPECT_TRUE(GetThreadContext(GetCurrentThread(), &read));
    EXPECT_EQ(read.Dr1, 0x1234u);
    EXPECT_EQ(read.Dr7, 0x104u);

    // Another thread has registers of its own.
    CONTEXT other{};
    other.ContextFlags = CONTEXT_DEBUG_REGISTERS;
    // Joining in the same statement makes sure the thread has finished with other before it is
    // read.
    std::thread([&] { GetThreadContext(GetCurrentThread(), &other); }).join();
    EXPECT_EQ(other.Dr7, 0u);

    // The call fails for the control registers, though the same thread's debug registers could be
    // read.
    read.ContextFlags = CONTEXT_CONTROL;
    EXPECT_FALSE(GetThreadContext(GetCurrentThread(), &read));
    EXPECT_FALSE(GetThreadContext(reinterpret_cast<HANDLE>(0x7777), &read));
}

}  // namespace

namespace {

// Null can be a stored value or a sign of failure, so the last error is checked as well. The
// verdict goes back as the exit code, 1 for an empty but valid slot.
DWORD WINAPI ReadsSlot(LPVOID argument) {
    const DWORD index = static_cast<DWORD>(reinterpret_cast<uintptr_t>(argument));
    return TlsGetValue(index) == nullptr && GetLastError() == ERROR_SUCCESS ? 1 : 0;
}

// This test has no fixture and no reset, so it frees each slot it allocates.
TEST(ThreadSlotsTest, AValueIsTheSettingThreadsAndGoesWithTheSlot) {
    const DWORD index = TlsAlloc();
    ASSERT_NE(index, TLS_OUT_OF_INDEXES);
    EXPECT_EQ(TlsGetValue(index), nullptr);
    int value = 0;
    ASSERT_TRUE(TlsSetValue(index, &value));
    EXPECT_EQ(TlsGetValue(index), &value);

    HANDLE other =
        CreateThread(nullptr, 0, &ReadsSlot,
                     reinterpret_cast<LPVOID>(static_cast<uintptr_t>(index)), 0, nullptr);
    ASSERT_NE(other, nullptr);
    WaitForSingleObject(other, INFINITE);
    DWORD seenEmpty = 0;
    GetExitCodeThread(other, &seenEmpty);
    CloseHandle(other);
    EXPECT_EQ(seenEmpty, 1u) << "another thread reads its own, empty value";

    ASSERT_TRUE(TlsFree(index));
    EXPECT_FALSE(TlsFree(index));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // Null again, but now with an error: the slot no longer exists, whereas the fresh slot above
    // was merely empty.
    EXPECT_EQ(TlsGetValue(index), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(TlsSetValue(index, &value));

    // Getting the same index back matters for the next check: the old pointer must not show
    // through in the reused slot.
    const DWORD again = TlsAlloc();
    EXPECT_EQ(again, index) << "the lowest free index is handed out";
    EXPECT_EQ(TlsGetValue(again), nullptr) << "a slot handed out again starts empty";
    TlsFree(again);
}

}  // namespace
