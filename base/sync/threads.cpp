/*
 * A thread handle returned by either start function belongs to the caller until one of the wait,
 * check or kill functions closes it. After such a success the handle must not be used again.
 */
#include "base/sync/threads.h"

#include <cstdlib>

#include "process.h"

namespace {

constexpr UINT kOwnProcessExitCode = static_cast<UINT>(-1);

}  // namespace

HANDLE StartThread(ThreadRoutine pRoutine, void* pArgument, unsigned* pnThreadId) {
    unsigned nThreadId = 0;
    // This start function reports failure as 0, so the handle needs no other test.
    const uintptr_t hThread = _beginthreadex(nullptr, 0, pRoutine, pArgument, 0, &nThreadId);
    // On failure the caller's id variable keeps its old value.
    if (hThread && pnThreadId) *pnThreadId = nThreadId;
    return reinterpret_cast<HANDLE>(hThread);
}

HANDLE StartThreadRaw(ThreadRoutine pRoutine, void* pArgument, unsigned* pnThreadId) {
    DWORD nThreadId = 0;
    // The routine's unsigned result is the thread's 32-bit exit code either way.
    HANDLE hThread = CreateThread(nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(pRoutine),
                                  pArgument, 0, &nThreadId);
    if (hThread && pnThreadId) *pnThreadId = nThreadId;
    return hThread;
}

int WaitThread(HANDLE hThread, DWORD* pnExitCode) {
    if (WaitForSingleObject(hThread, INFINITE) != WAIT_OBJECT_0) return 0;
    DWORD nExitCode = 0;
    // The exit code is read through the handle, so this has to come before closing it.
    if (!GetExitCodeThread(hThread, &nExitCode)) return 0;
    if (pnExitCode) *pnExitCode = nExitCode;
    CloseHandle(hThread);
    return 1;
}

int IsThreadFinished(HANDLE hThread) {
    // A zero time-out only polls; a failed wait also gives 0 and leaves the handle open.
    if (WaitForSingleObject(hThread, 0) != WAIT_OBJECT_0) return 0;
    CloseHandle(hThread);
    return 1;
}

int KillThread(HANDLE hThread, DWORD nExitCode) {
    if (hThread == nullptr) return 0;
    // The thread gets no chance to clean up: a critical section it holds stays held, and its stack
    // objects are not destroyed.
    const BOOL bResult = TerminateThread(hThread, nExitCode);
    // Closed even when the termination failed, so the caller cannot try again with this handle.
    CloseHandle(hThread);
    return bResult;
}

void ExitCurrentThread(DWORD nExitCode) {
    // Destructors of objects on the thread's stack do not run, so guards must be released before
    // this call.
    ExitThread(nExitCode);
}

void KillOwnProcess() {
    TerminateProcess(GetCurrentProcess(), kOwnProcessExitCode);
    abort();  // the own process cannot refuse; not reached
}
