// Thin wrappers over the system's threads. The module itself starts no thread; these serve
// the library's users.
#pragma once

#include "windows.h"

typedef unsigned(WINAPI* ThreadRoutine)(void* pArgument);

// Start the routine at once with the default stack size: through the C runtime's thread start,
// or the system's own thread creation. Return the thread's handle, 0 on failure; the thread id
// goes to *pnThreadId when it is given.
HANDLE StartThread(ThreadRoutine pRoutine, void* pArgument, unsigned* pnThreadId);
HANDLE StartThreadRaw(ThreadRoutine pRoutine, void* pArgument, unsigned* pnThreadId);

// Waits for the thread without time-out and reads its exit code (into *pnExitCode when given).
// 1 with the handle closed; 0 when the wait fails or the code cannot be read, the handle open.
int WaitThread(HANDLE hThread, DWORD* pnExitCode);
// 1 when the thread has ended, its handle then closed; 0 while it runs.
int IsThreadFinished(HANDLE hThread);
// Ends the thread and closes its handle; the system's result, 0 for a null handle.
int KillThread(HANDLE hThread, DWORD nExitCode);
[[noreturn]] void ExitCurrentThread(DWORD nExitCode);
// Ends the own process at once with the exit code -1.
[[noreturn]] void KillOwnProcess();

inline DWORD CurrentThreadId() {
    return GetCurrentThreadId();
}
