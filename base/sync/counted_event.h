// A manual-reset event with a count of signals: each successful Wait consumes one signal,
// and the event stays set while any are left. Time-outs are milliseconds, INFINITE for none.
#pragma once

#include "windows.h"
#include "base/sync/clib_critical_section.h"

class CCountedEvent {
public:
    CCountedEvent();
    virtual ~CCountedEvent();
    CCountedEvent(const CCountedEvent&) = delete;
    CCountedEvent& operator=(const CCountedEvent&) = delete;

    // Adds nCount signals (below 1 counts as 1); 0 when the event cannot be set.
    BOOL Signal(DWORD_PTR dwIgnored, LONG nCount);
    // 1 when the event is set within the time-out; consumes nothing.
    BOOL IsSignaled(DWORD dwTimeout);
    // Consumes one signal. 0 on time-out (last error ERROR_SEM_TIMEOUT), on a failed wait, or
    // without an event (ERROR_INVALID_HANDLE). A time-out of 0 only polls.
    BOOL Wait(DWORD dwTimeout);
    // Drops every signal.
    void Reset();

private:
    CClibCriticalSection m_section;
    HANDLE m_hEvent;
    LONG m_nSignals;
};
