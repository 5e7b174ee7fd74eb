// Up to 63 manual-reset events, each with its own signal count, waited on one, any or all at
// once. In the no-count mode a wait for any or all of them consumes by resetting the events,
// without counts. Indexes of no event are refused; time-outs are milliseconds,
// INFINITE for none.
#pragma once

#include "windows.h"
#include "base/sync/clib_critical_section.h"

class CEventSet {
public:
    // nCount is limited to 0..63.
    CEventSet(int nCount, BOOL bNoCount);
    virtual ~CEventSet();
    CEventSet(const CEventSet&) = delete;
    CEventSet& operator=(const CEventSet&) = delete;

    // Adds nCount signals (below 1 counts as 1) to the event; 0 for a bad index.
    BOOL Signal(int nIndex, DWORD_PTR dwIgnored, LONG nCount);
    BOOL IsSignaled(int nIndex, DWORD dwTimeout);
    // The index whose signal was consumed, or -1.
    int WaitAny(DWORD dwTimeout);
    // As WaitAny over the listed indexes only; bad ones are skipped, at most 64 are taken.
    int WaitAnyOf(const int* pIndexes, int nIndexes, DWORD dwTimeout);
    // 1 when a signal of that event was consumed; counts are used in either mode.
    BOOL WaitOne(int nIndex, DWORD dwTimeout);
    // 1 when one signal of every event was consumed.
    BOOL WaitAll(DWORD dwTimeout);
    // Consumes one signal of the event, if it has any, without waiting.
    void Unsignal(int nIndex);

private:
    static constexpr int kMaxEvents = MAXIMUM_WAIT_OBJECTS;

    BOOL IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < m_nEvents; }
    int WaitAnyAmong(const int* pIndexes, int nIndexes, DWORD dwTimeout);

    CClibCriticalSection m_section;
    HANDLE m_hEvents[kMaxEvents];
    int m_nEvents;
    BOOL m_bNoCount;
    LONG m_nSignals[kMaxEvents];
};
