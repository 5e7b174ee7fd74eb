/*
 * Waiters sleep on the event without holding the section, then enter it to take a signal from the
 * count. The count decides who succeeds: a waiter that wakes and finds none left goes back to
 * sleep for the rest of its time.
 */
#include "base/sync/counted_event.h"

#include <algorithm>

#include "base/sync/event_signals.h"
#include "base/sync/lock_guard.h"

namespace {

// A first pass that finds its time already spent still gives the signal a short chance.
constexpr DWORD kLastChanceWaitMs = 10;

DWORD ElapsedSince(DWORD dwStart) {
    const DWORD dwNow = GetTickCount();
    return dwNow > dwStart ? dwNow - dwStart : 0;
}

BOOL TimedOut() {
    SetLastError(ERROR_SEM_TIMEOUT);
    return FALSE;
}

}  // namespace

// Manual reset, so a wait by itself leaves the event set; it is cleared through the count or by
// Reset.
CCountedEvent::CCountedEvent()
    : m_hEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr)), m_nSignals(0) {}

CCountedEvent::~CCountedEvent() {
    if (m_hEvent != nullptr) CloseHandle(m_hEvent);
}

BOOL CCountedEvent::Signal(DWORD_PTR /*dwIgnored*/, LONG nCount) {
    CLockGuard guard(m_section);
    // Event and count change under one section, so a Wait taking the last signal cannot reset the
    // event between the two steps.
    return AddSignals(m_hEvent, m_nSignals, nCount);
}

BOOL CCountedEvent::IsSignaled(DWORD dwTimeout) {
    return m_hEvent != nullptr && WaitForSingleObject(m_hEvent, dwTimeout) == WAIT_OBJECT_0;
}

BOOL CCountedEvent::Wait(DWORD dwTimeout) {
    if (m_hEvent == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const DWORD dwStart = GetTickCount();
    for (bool bFirstPass = true;; bFirstPass = false) {
        DWORD dwWait = INFINITE;
        if (dwTimeout != INFINITE) {
            // The minimum keeps the unsigned subtraction from wrapping: a time-out of 50 with 70
            // ms gone gives 0.
            dwWait = dwTimeout - std::min(dwTimeout, ElapsedSince(dwStart));
            if (dwWait == 0) {
                if (!bFirstPass) return TimedOut();
                // With a time-out of 5 and 20 ms already lost before this line, the first pass
                // still waits 10 ms; a plain poll stays at 0.
                dwWait = dwTimeout == 0 ? 0 : kLastChanceWaitMs;
            }
        }
        if (WaitForSingleObject(m_hEvent, dwWait) != WAIT_OBJECT_0) {
            return dwWait == 0 ? TimedOut() : FALSE;
        }
        CLockGuard guard(m_section);
        // The guard ends with each pass, so the section is free again before the next wait.
        if (TakeSignal(m_hEvent, m_nSignals)) return TRUE;
    }
}

void CCountedEvent::Reset() {
    {
        CLockGuard guard(m_section);
        m_nSignals = 0;
    }
    ResetEvent(m_hEvent);
}
