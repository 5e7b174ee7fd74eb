// Threads of the process: creation (the system's and the C runtime's), exit codes, ending a
// thread or the process, and a thread's context.
//
// Threads are real threads; a wait on a thread handle therefore waits in real time on every
// thread, the UI thread included (win32/sync.h). TerminateThread cannot stop a thread at an
// arbitrary instruction here: the thread ends at its next wait, Sleep or blocking I/O, its
// destructors running as it unwinds. A context holds the debug registers only; the stand-in
// keeps them per thread but does not arm the processor with them (Linux lets a process write
// its own threads' debug registers only through a tracing process).
#pragma once

#include "win32/types.h"
#include "win32/sync.h"

typedef DWORD(WINAPI* PTHREAD_START_ROUTINE)(LPVOID parameter);
typedef PTHREAD_START_ROUTINE LPTHREAD_START_ROUTINE;

#define STILL_ACTIVE 259L
#define CREATE_SUSPENDED 0x00000004L
#define TLS_OUT_OF_INDEXES ((DWORD)0xFFFFFFFF)

// The x86-64 context, debug registers only.
#define CONTEXT_AMD64 0x00100000L
#define CONTEXT_CONTROL (CONTEXT_AMD64 | 0x00000001L)
#define CONTEXT_INTEGER (CONTEXT_AMD64 | 0x00000002L)
#define CONTEXT_DEBUG_REGISTERS (CONTEXT_AMD64 | 0x00000010L)

typedef uint64_t DWORD64;

typedef struct _CONTEXT {
    DWORD ContextFlags;
    DWORD64 Dr0, Dr1, Dr2, Dr3, Dr6, Dr7;
    DWORD64 Rip, Rsp, Rbp;  // in exception records only (win32/exceptions.h)
} CONTEXT, *PCONTEXT, *LPCONTEXT;

extern "C" {
// Only flags 0 (running at once) are supported; others fail with ERROR_NOT_SUPPORTED.
WIN32_API HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize,
                              LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                              LPDWORD threadId);
// The C runtime's thread start; the same thread model. 0 on failure.
WIN32_API uintptr_t _beginthreadex(void* security, unsigned stackSize,
                                   unsigned(WINAPI* start)(void*), void* argument, unsigned flags,
                                   unsigned* threadId);
[[noreturn]] WIN32_API void ExitThread(DWORD exitCode);
WIN32_API BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
WIN32_API BOOL TerminateThread(HANDLE thread, DWORD exitCode);
// Pseudo handles that need no closing.
WIN32_API HANDLE GetCurrentThread(void);
WIN32_API HANDLE GetCurrentProcess(void);
// Only the current process can be ended: at once, without static destructors.
WIN32_API BOOL TerminateProcess(HANDLE process, UINT exitCode);

// Thread-local slots: a module keeps its per-thread data behind an index it allocates and
// gives back when it unloads, so nothing of it outlives the module. A slot reads NULL on every
// thread until set; freeing it forgets every thread's value.
WIN32_API DWORD TlsAlloc(void);
WIN32_API BOOL TlsFree(DWORD index);
// NULL with ERROR_INVALID_PARAMETER for an index not allocated; the last error is cleared on
// success, so a caller can tell a NULL value from a failure.
WIN32_API LPVOID TlsGetValue(DWORD index);
WIN32_API BOOL TlsSetValue(DWORD index, LPVOID value);

// CONTEXT_DEBUG_REGISTERS only; other flags fail with ERROR_NOT_SUPPORTED.
WIN32_API BOOL GetThreadContext(HANDLE thread, LPCONTEXT context);
WIN32_API BOOL SetThreadContext(HANDLE thread, const CONTEXT* context);
}
