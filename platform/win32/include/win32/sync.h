// Threads, critical sections, interlocked operations, events and waits.
//
// Waits run on the virtual clock. On the UI thread (the thread that loaded the stand-in) a wait
// that is not satisfied advances the clock from one due moment to the next, so timers and
// delayed job answers can signal it, and returns as soon as it is satisfied or WAIT_TIMEOUT when
// its time-out has passed; no real time goes by. An INFINITE wait there gives up after
// kInfiniteWaitLimitMs of virtual time with WAIT_FAILED and ERROR_TIMEOUT: on Windows it would
// hang the program, here it must not hang a test.
// Any other thread cannot move the clock (that would race the UI thread), so its waits are real:
// they block until another thread signals or the time-out passes in real milliseconds, INFINITE
// giving up after kWorkerInfiniteWaitLimitMs real milliseconds in the same way. A wait that
// includes a thread handle is real on the UI thread too, since threads end in real time.
#pragma once

#include "win32/types.h"

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

// Recursive, and waits in the kernel only when contended; the fields are the stand-in's own.
typedef struct _CRITICAL_SECTION {
    LONG lockState;
    LONG recursionCount;
    UINT_PTR owner;
} CRITICAL_SECTION, *PCRITICAL_SECTION, *LPCRITICAL_SECTION;

constexpr DWORD kInfiniteWaitLimitMs = 60u * 60u * 1000u;
constexpr DWORD kWorkerInfiniteWaitLimitMs = 30u * 1000u;

#define MAXIMUM_WAIT_OBJECTS 64
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_ABANDONED_0 0x00000080L
#define WAIT_TIMEOUT 258L
#define WAIT_FAILED ((DWORD)0xFFFFFFFF)

extern "C" {
// Small ids handed out in the order threads first ask, so traces read the same on every run.
WIN32_API DWORD GetCurrentThreadId(void);

WIN32_API void InitializeCriticalSection(LPCRITICAL_SECTION section);
WIN32_API BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD spinCount);
WIN32_API void EnterCriticalSection(LPCRITICAL_SECTION section);
WIN32_API BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
WIN32_API void LeaveCriticalSection(LPCRITICAL_SECTION section);
WIN32_API void DeleteCriticalSection(LPCRITICAL_SECTION section);

// Named events are not supported: a name fails with ERROR_NOT_SUPPORTED.
WIN32_API HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState,
                              LPCSTR name);
WIN32_API BOOL SetEvent(HANDLE event);
WIN32_API BOOL ResetEvent(HANDLE event);
// Closes any handle of the stand-in: events and files.
WIN32_API BOOL CloseHandle(HANDLE object);

WIN32_API DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
WIN32_API DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll,
                                       DWORD milliseconds);
}
#define CreateEvent CreateEventA

// The processor's atomic operations, sequentially consistent as on Windows.
inline LONG InterlockedIncrement(LONG volatile* target) {
    return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedDecrement(LONG volatile* target) {
    return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchange(LONG volatile* target, LONG value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchangeAdd(LONG volatile* target, LONG value) {
    return __atomic_fetch_add(target, value, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand) {
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST,
                                __ATOMIC_SEQ_CST);
    return comparand;
}
inline void* InterlockedExchangePointer(void* volatile* target, void* value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
inline void* InterlockedCompareExchangePointer(void* volatile* target, void* exchange,
                                               void* comparand) {
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST,
                                __ATOMIC_SEQ_CST);
    return comparand;
}
