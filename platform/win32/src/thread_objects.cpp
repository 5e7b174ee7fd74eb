/*
 * Builds Win32 threads on detached pthreads. StartThread hands a StartBlock to RunThread, which
 * adopts the id, publishes the thread's record in a thread-local pointer and runs the routine.
 * However the routine ends, FinishOnExit marks the record finished and wakes its waiters. The
 * record is shared by the handle and the running thread, so either may go first. Exit codes are
 * set before the end and become visible only with it.
 */
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>

#include "kernel_objects.h"
#include "threads.h"
#include "windows.h"

namespace {

// Plain storage for the values of a CONTEXT: address holds Dr0 to Dr3, status Dr6 and control Dr7.
// The context calls copy to and from here and do not touch the processor's registers.
struct DebugRegisters {
    DWORD64 address[4] = {};
    DWORD64 status = 0;
    DWORD64 control = 0;
};

// A thread of the process, whether the stand-in started it or it was running already (the UI
// thread); only the first kind has a handle to wait on and an end.
class Thread : public win32internal::Waitable {
public:
    bool IsSignaled() const override { return finished_; }
    // Empty because a wait does not use up the signal: an ended thread stays signaled for all
    // later waits.
    void OnWaitSatisfied() override {}
    bool SignalsInRealTime() const override { return true; }

    // The code the thread ends with, set before it ends: its routine's result, or the code
    // given to ExitThread or TerminateThread.
    void SetExitCode(DWORD code) { pendingExitCode_ = code; }
    // Publishes the code and the finished state under one lock, so ExitCode cannot see one without
    // the other. Waiters are notified after the state has changed, and a second call does nothing.
    void Finish() {
        {
            std::lock_guard<std::mutex> g(win32internal::WaitLock());
            if (finished_) return;
            finished_ = true;
            exitCode_ = pendingExitCode_;
        }
        win32internal::NotifyWaiters();
    }
    DWORD ExitCode() const {
        // A code that is only pending is not shown: until Finish runs, the answer is STILL_ACTIVE.
        std::lock_guard<std::mutex> g(win32internal::WaitLock());
        return finished_ ? exitCode_ : STILL_ACTIVE;
    }

    pthread_t native{};
    bool startedHere = false;
    std::mutex contextLock;
    DebugRegisters debug;  // guarded by contextLock

private:
    // Atomic because TerminateThread sets it from another thread while the target may be setting
    // its own.
    std::atomic<DWORD> pendingExitCode_{0};
    bool finished_ = false;  // guarded by WaitLock
    DWORD exitCode_ = STILL_ACTIVE;
};

thread_local std::shared_ptr<Thread> currentThread;

Thread& CurrentThreadRecord() {
    // A thread that StartThread did not create gets its record on first use, with startedHere left
    // false.
    if (!currentThread) currentThread = std::make_shared<Thread>();
    return *currentThread;
}

// A fixed value that means whichever thread uses it, so passing it to another thread does not name
// the sender.
HANDLE const kCurrentThread = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2));
HANDLE const kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

std::shared_ptr<Thread> ThreadOf(HANDLE handle) {
    if (handle == kCurrentThread) {
        // Called for its side effect: it makes sure currentThread is set before it is copied.
        CurrentThreadRecord();
        return currentThread;
    }
    return win32internal::FindObjectOf<Thread>(handle);
}

// Carries everything the new thread needs across pthread_create, which passes a single pointer.
struct StartBlock {
    std::shared_ptr<Thread> thread;
    std::function<DWORD()> body;
    DWORD id;
};

// Ends the record however the routine leaves: by returning, or unwinding from ExitThread or
// from TerminateThread's cancellation.
struct FinishOnExit {
    Thread& thread;
    ~FinishOnExit() { thread.Finish(); }
};

void* RunThread(void* parameter) {
    // Takes ownership of the block, so it is freed when the routine returns or unwinds.
    std::unique_ptr<StartBlock> start(static_cast<StartBlock*>(parameter));
    // The creator chose the id, so the value it reports is the one the thread has itself.
    win32internal::AdoptThreadId(start->id);
    currentThread = start->thread;
    // Declared after start and so destroyed before it, while the record it refers to is certainly
    // alive. It must also precede the body, or an unwinding routine would leave its waiters
    // asleep.
    FinishOnExit finish{*start->thread};
    // If the body unwinds, this store is skipped and the code given to ExitThread or
    // TerminateThread stands.
    start->thread->SetExitCode(start->body());
    return nullptr;
}

HANDLE StartThread(std::function<DWORD()> body, SIZE_T stackSize, DWORD flags, DWORD* threadId) {
    // Any creation flag is refused, a suspended start included, rather than ignored.
    if (flags != 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    auto thread = std::make_shared<Thread>();
    thread->startedHere = true;
    const DWORD id = win32internal::NewThreadId();
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Nobody joins these threads; waiting goes through the record, and the system reclaims a
    // detached thread by itself.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // 0 keeps the default stack size. A smaller size than PTHREAD_STACK_MIN is raised to it, since
    // pthread_attr_setstacksize would reject it.
    if (stackSize != 0)
        pthread_attr_setstacksize(&attributes, std::max<SIZE_T>(stackSize, PTHREAD_STACK_MIN));
    auto* start = new StartBlock{thread, std::move(body), id};
    const int error = pthread_create(&thread->native, &attributes, RunThread, start);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        // RunThread did not start, so the block still belongs to this function.
        delete start;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId) *threadId = id;
    // The local pointer has kept the record alive, so the handle is valid even if the thread has
    // already ended.
    return win32internal::InsertObject(thread);
}

// The thread whose debug registers a context call reaches; NULL with the error set when
// the handle, the context or its flags (only the debug registers are kept) are wrong.
std::shared_ptr<Thread> ContextThreadOf(HANDLE handle, const CONTEXT* context) {
    auto thread = ThreadOf(handle);
    if (!thread || !context) {
        SetLastError(thread ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Only bits outside CONTEXT_DEBUG_REGISTERS are refused; flags of zero pass.
    if ((context->ContextFlags & ~CONTEXT_DEBUG_REGISTERS) != 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    return thread;
}

}  // namespace

extern "C" {

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD flags, LPDWORD threadId) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return StartThread([start, parameter] { return start(parameter); }, stackSize, flags, threadId);
}

uintptr_t _beginthreadex(void*, unsigned stackSize, unsigned(WINAPI* start)(void*), void* argument,
                         unsigned flags, unsigned* threadId) {
    if (!start) return 0;
    // Receives the id in a DWORD, because threadId points to an unsigned, which can be a different
    // type.
    DWORD id = 0;
    HANDLE thread =
        StartThread([start, argument] { return start(argument); }, stackSize, flags, &id);
    if (thread && threadId) *threadId = id;
    return reinterpret_cast<uintptr_t>(thread);
}

void ExitThread(DWORD exitCode) {
    // The code must be stored first: pthread_exit unwinds the stack, and in a thread started here
    // that runs Finish, which copies the code.
    CurrentThreadRecord().SetExitCode(exitCode);
    pthread_exit(nullptr);
}

BOOL GetExitCodeThread(HANDLE handle, LPDWORD exitCode) {
    auto thread = ThreadOf(handle);
    if (!thread || !exitCode) {
        SetLastError(thread ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = thread->ExitCode();
    return TRUE;
}

BOOL TerminateThread(HANDLE handle, DWORD exitCode) {
    auto thread = ThreadOf(handle);
    // A thread that was not started here can end only itself. Its record has no pthread handle to
    // cancel, so another thread gets ERROR_ACCESS_DENIED.
    if (!thread || (!thread->startedHere && thread.get() != currentThread.get())) {
        SetLastError(thread ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // ExitThread does not return, so the lines below deal with other threads only.
    if (thread.get() == currentThread.get()) ExitThread(exitCode);
    // A thread that has ended keeps its first exit code.
    if (thread->ExitCode() != STILL_ACTIVE) return TRUE;
    // Set before the cancellation, because the target's Finish copies the code while it unwinds.
    thread->SetExitCode(exitCode);
    // This is only a request. By default the target ends at its next cancellation point, so a
    // caller that needs it gone must wait on the handle.
    pthread_cancel(thread->native);
    return TRUE;
}

HANDLE GetCurrentThread(void) {
    return kCurrentThread;
}

HANDLE GetCurrentProcess(void) {
    return kCurrentProcess;
}

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
    // Only the pseudo handle of the current process is accepted.
    if (process != kCurrentProcess) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Ends the process at once, without atexit handlers or static destructors. The parent sees the
    // low 8 bits only: 259 arrives as 3.
    _exit(static_cast<int>(exitCode));
}

BOOL GetThreadContext(HANDLE handle, LPCONTEXT context) {
    auto thread = ContextThreadOf(handle, context);
    if (!thread) return FALSE;
    // The lock makes the six values one consistent set, even while another thread sets them. All
    // six are copied whichever debug flags were given.
    std::lock_guard<std::mutex> g(thread->contextLock);
    context->Dr0 = thread->debug.address[0];
    context->Dr1 = thread->debug.address[1];
    context->Dr2 = thread->debug.address[2];
    context->Dr3 = thread->debug.address[3];
    context->Dr6 = thread->debug.status;
    context->Dr7 = thread->debug.control;
    return TRUE;
}

BOOL SetThreadContext(HANDLE handle, const CONTEXT* context) {
    auto thread = ContextThreadOf(handle, context);
    if (!thread) return FALSE;
    // Overwrites all six values, so a caller that changes one register should first read the rest
    // with GetThreadContext.
    std::lock_guard<std::mutex> g(thread->contextLock);
    thread->debug.address[0] = context->Dr0;
    thread->debug.address[1] = context->Dr1;
    thread->debug.address[2] = context->Dr2;
    thread->debug.address[3] = context->Dr3;
    thread->debug.status = context->Dr6;
    thread->debug.control = context->Dr7;
    return TRUE;
}
}
