// The framework's lock: a critical section that one thread holds at a time, re-entered freely
// by its holder.
#pragma once

#include "windows.h"

class CCriticalSection {
public:
    CCriticalSection() { ::InitializeCriticalSection(&m_sect); }
    ~CCriticalSection() { ::DeleteCriticalSection(&m_sect); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    BOOL Lock() {
        ::EnterCriticalSection(&m_sect);
        return TRUE;
    }
    // The time-out is not used: a critical section waits until it is free.
    BOOL Lock(DWORD) { return Lock(); }
    BOOL Unlock() {
        ::LeaveCriticalSection(&m_sect);
        return TRUE;
    }
    operator CRITICAL_SECTION*() { return &m_sect; }

    CRITICAL_SECTION m_sect;
};
