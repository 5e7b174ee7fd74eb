// Bounds how many callers may run at once and how many may be inside at all (running plus
// waiting for a turn). Enter, and when it admitted the caller, Leave when done.
#pragma once

#include "windows.h"
#include "base/sync/clib_critical_section.h"
#include "base/sync/event_set.h"

class CAdmissionLimiter {
public:
    enum EnterResult {
        kAdmitted = 0,   // the caller may run
        kTimedOut = 1,   // no turn within the wait time, or waiting is not allowed
        kCancelled = 2,  // Cancel woke the waiting caller
        kWaitFailed = 3,
        kFull = 4,  // too many callers admitted already
    };

    // A wait time of 0 lets no caller wait for a turn.
    CAdmissionLimiter(int nMaxAdmitted, int nMaxRunning, DWORD dwWaitTime);
    virtual ~CAdmissionLimiter();
    CAdmissionLimiter(const CAdmissionLimiter&) = delete;
    CAdmissionLimiter& operator=(const CAdmissionLimiter&) = delete;

    int Enter();
    void Leave();
    // Wakes as many waiting callers as run now (at least one), each with kCancelled.
    void Cancel();

private:
    enum { kCancelEvent = 0, kPlaceFreedEvent = 1 };

    int WaitForTurn();

    CClibCriticalSection m_section;
    int m_nMaxAdmitted;
    int m_nMaxRunning;
    DWORD m_dwWaitTime;
    int m_nAdmitted;
    int m_nRunning;
    CEventSet m_events;
};
