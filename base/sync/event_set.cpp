/*
 * Each event mirrors a signal count, and every counted wait follows the same steps: sleep on the
 * handles without the section, enter it, try to take the signal, and go round again with the
 * remaining time if another waiter was faster. Both any-waits share one loop that works on a list
 * of indexes. The section guards the counts and is never held during a wait, since Signal needs
 * it.
 */
#include "base/sync/event_set.h"

#include <algorithm>

#include "base/sync/event_signals.h"
#include "base/sync/lock_guard.h"

namespace {

// The time left of a wait that began at dwStart; false once it has run out. Every pass of a
// wait that lost its signal to another waiter waits only for what is left.
bool RemainingWait(DWORD dwStart, DWORD dwTimeout, DWORD& dwWait) {
    if (dwTimeout == INFINITE) {
        dwWait = INFINITE;
        return true;
    }
    // The signed difference stays right when the tick counter wraps, for time-outs below 2^31 ms:
    // a start of 0xFFFFFFF0 plus 32 gives a deadline of 16, and at tick 5 there are 11 ms left.
    const LONG nLeft = static_cast<LONG>(dwStart + dwTimeout - GetTickCount());
    // Exactly 0 left still counts as time, so a time-out of 0 polls at least once.
    if (nLeft < 0) return false;
    dwWait = static_cast<DWORD>(nLeft);
    return true;
}

}  // namespace

// The handle and count arrays start zeroed, and the clamp keeps every valid index inside them: a
// request for 100 events gives 63.
CEventSet::CEventSet(int nCount, BOOL bNoCount)
    : m_hEvents(),
      m_nEvents(std::clamp(nCount, 0, kMaxEvents - 1)),
      m_bNoCount(bNoCount),
      m_nSignals() {
    for (int i = 0; i < m_nEvents; ++i) m_hEvents[i] = CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

CEventSet::~CEventSet() {
    for (int i = 0; i < m_nEvents; ++i) {
        if (m_hEvents[i] != nullptr) CloseHandle(m_hEvents[i]);
        m_hEvents[i] = nullptr;
    }
}

BOOL CEventSet::Signal(int nIndex, DWORD_PTR /*dwIgnored*/, LONG nCount) {
    if (!IsValidIndex(nIndex)) return FALSE;
    CLockGuard guard(m_section);
    return AddSignals(m_hEvents[nIndex], m_nSignals[nIndex], nCount);
}

BOOL CEventSet::IsSignaled(int nIndex, DWORD dwTimeout) {
    return IsValidIndex(nIndex) && m_hEvents[nIndex] != nullptr &&
           WaitForSingleObject(m_hEvents[nIndex], dwTimeout) == WAIT_OBJECT_0;
}

int CEventSet::WaitAny(DWORD dwTimeout) {
    int indexes[kMaxEvents];
    // Listing the indexes in ascending order gives the lowest set event precedence.
    for (int i = 0; i < m_nEvents; ++i) indexes[i] = i;
    return WaitAnyAmong(indexes, m_nEvents, dwTimeout);
}

int CEventSet::WaitAnyOf(const int* pIndexes, int nIndexes, DWORD dwTimeout) {
    int chosen[kMaxEvents];
    int nChosen = 0;
    // A null list chooses nothing, which the shared loop answers with -1.
    for (int i = 0; pIndexes != nullptr && i < nIndexes && nChosen < kMaxEvents; ++i) {
        // The caller's order is kept and acts as priority, since the wait reports the first set
        // handle in the array.
        if (IsValidIndex(pIndexes[i])) chosen[nChosen++] = pIndexes[i];
    }
    return WaitAnyAmong(chosen, nChosen, dwTimeout);
}

int CEventSet::WaitAnyAmong(const int* pIndexes, int nIndexes, DWORD dwTimeout) {
    if (nIndexes < 1) return -1;
    HANDLE handles[kMaxEvents];
    for (int i = 0; i < nIndexes; ++i) handles[i] = m_hEvents[pIndexes[i]];
    const DWORD dwStart = GetTickCount();
    for (;;) {
        DWORD dwWait;
        if (!RemainingWait(dwStart, dwTimeout, dwWait)) return -1;
        const DWORD dwResult = WaitForMultipleObjects(nIndexes, handles, FALSE, dwWait);
        // Time-out and failure codes both lie above the range of handle positions, so both end as
        // -1.
        if (dwResult >= WAIT_OBJECT_0 + static_cast<DWORD>(nIndexes)) return -1;
        // The result is a position in the list, not an event index: with the list {5, 2}, position
        // 1 means event 2.
        const int nIndex = pIndexes[dwResult - WAIT_OBJECT_0];
        if (m_bNoCount) {
            ResetEvent(m_hEvents[nIndex]);
            return nIndex;
        }
        CLockGuard guard(m_section);
        // The count may have dropped to 0 since the wait returned; then the loop waits again.
        if (TakeSignal(m_hEvents[nIndex], m_nSignals[nIndex])) return nIndex;
    }
}

BOOL CEventSet::WaitOne(int nIndex, DWORD dwTimeout) {
    if (!IsValidIndex(nIndex)) return FALSE;
    const DWORD dwStart = GetTickCount();
    for (;;) {
        DWORD dwWait;
        if (!RemainingWait(dwStart, dwTimeout, dwWait)) return FALSE;
        if (WaitForSingleObject(m_hEvents[nIndex], dwWait) != WAIT_OBJECT_0) return FALSE;
        CLockGuard guard(m_section);
        if (TakeSignal(m_hEvents[nIndex], m_nSignals[nIndex])) return TRUE;
    }
}

BOOL CEventSet::WaitAll(DWORD dwTimeout) {
    if (m_nEvents < 1) return FALSE;
    const DWORD dwStart = GetTickCount();
    for (;;) {
        DWORD dwWait;
        if (!RemainingWait(dwStart, dwTimeout, dwWait)) return FALSE;
        // The events are manual-reset, so even a satisfied wait for all of them consumes nothing
        // yet.
        const DWORD dwResult = WaitForMultipleObjects(m_nEvents, m_hEvents, TRUE, dwWait);
        if (dwResult >= WAIT_OBJECT_0 + static_cast<DWORD>(m_nEvents)) return FALSE;
        if (m_bNoCount) {
            for (int i = 0; i < m_nEvents; ++i) ResetEvent(m_hEvents[i]);
            return TRUE;
        }
        CLockGuard guard(m_section);
        // All counts are checked before any is taken. With counts {2, 0}, taking them one by one
        // would lose a signal of the first event although the wait has not succeeded.
        if (std::all_of(m_nSignals, m_nSignals + m_nEvents, [](LONG n) { return n > 0; })) {
            for (int i = 0; i < m_nEvents; ++i) TakeSignal(m_hEvents[i], m_nSignals[i]);
            return TRUE;
        }
    }
}

void CEventSet::Unsignal(int nIndex) {
    if (!IsValidIndex(nIndex)) return;
    CLockGuard guard(m_section);
    // The result is ignored: with a count of 0 nothing changes.
    TakeSignal(m_hEvents[nIndex], m_nSignals[nIndex]);
}
