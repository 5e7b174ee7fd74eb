/*
 * Two counters guarded by one section decide who may enter and who may run, while the events only
 * wake waiters to look at the counters again. Enter takes a running place at once if one is free,
 * otherwise it waits its turn. Leave gives back both counts, so it must follow only an Enter that
 * returned kAdmitted.
 */
#include "base/sync/admission_limiter.h"

#include <algorithm>

#include "base/sync/lock_guard.h"

CAdmissionLimiter::CAdmissionLimiter(int nMaxAdmitted, int nMaxRunning, DWORD dwWaitTime)
    : m_nMaxAdmitted(nMaxAdmitted),
      m_nMaxRunning(nMaxRunning),
      m_dwWaitTime(dwWaitTime),
      m_nAdmitted(0),
      m_nRunning(0),
      m_events(2, FALSE) {}

CAdmissionLimiter::~CAdmissionLimiter() = default;

int CAdmissionLimiter::Enter() {
    {
        CLockGuard guard(m_section);
        if (m_nAdmitted >= m_nMaxAdmitted) return kFull;
        ++m_nAdmitted;
        if (m_nRunning < m_nMaxRunning) {
            ++m_nRunning;
            return kAdmitted;
        }
    }
    // The section is already left here; a waiter that kept it would block the Leave that frees its
    // place.
    const int nResult = WaitForTurn();
    if (nResult != kAdmitted) {
        CLockGuard guard(m_section);
        // A caller turned away while waiting no longer counts as inside.
        --m_nAdmitted;
    }
    return nResult;
}

int CAdmissionLimiter::WaitForTurn() {
    if (m_dwWaitTime == 0) return kTimedOut;
    for (;;) {
        switch (m_events.WaitAny(m_dwWaitTime)) {
            case -1:
                return kTimedOut;
            // When both events are set, the wait reports the lower index, so a cancellation comes
            // before a freed place.
            case kCancelEvent:
                return kCancelled;
            case kPlaceFreedEvent:
                break;
            default:
                return kWaitFailed;
        }
        CLockGuard guard(m_section);
        // A new caller may have taken the place between the signal and this check; the loser waits
        // again.
        if (m_nRunning < m_nMaxRunning) {
            ++m_nRunning;
            return kAdmitted;
        }
    }
}

void CAdmissionLimiter::Leave() {
    CLockGuard guard(m_section);
    --m_nAdmitted;
    --m_nRunning;
    m_events.Signal(kPlaceFreedEvent, 0, 1);
}

void CAdmissionLimiter::Cancel() {
    CLockGuard guard(m_section);
    m_events.Signal(kCancelEvent, 0, std::max(m_nRunning, 1));
}
