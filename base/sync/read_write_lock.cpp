/*
 * One critical section guards the counters and also serves as the write lock: readers hold it only
 * while they register or sign off, whereas a writer keeps it from LockWrite until Unlock(TRUE).
 * The two events merely wake waiters, which then check the counters again under the section.
 */
#include "base/sync/read_write_lock.h"

#include "base/debug/clib_verify.h"

namespace {

constexpr DWORD kWaitSliceMs = 1000;
constexpr UINT kThreadBuckets = 256;

}  // namespace

CReadWriteLock::CReadWriteLock()
    : m_bWriterPriority(TRUE), m_mapReadLockCount(1, 0), m_nReadLocks(0), m_nWritersWaiting(0) {
    m_mapReadLockCount.InitHashTable(kThreadBuckets, TRUE);
}

CReadWriteLock::~CReadWriteLock() = default;

void CReadWriteLock::Lock(BOOL bWrite) {
    if (bWrite) {
        LockWrite();
    } else {
        LockRead();
    }
}

void CReadWriteLock::Unlock(BOOL bWrite) {
    if (bWrite) {
        // Signalled while the section is still held; a woken reader blocks on entering it until
        // the next line.
        m_writerLeft.Signal(0, 1);
        LeaveCriticalSection(m_section);
    } else {
        UnlockRead();
    }
}

void CReadWriteLock::LockRead() {
    EnterCriticalSection(m_section);
    while (m_bWriterPriority && m_nWritersWaiting > 0) {
        // The wait must be outside the section, because a waiting writer needs it to lower
        // m_nWritersWaiting and proceed.
        LeaveCriticalSection(m_section);
        m_writerLeft.Wait(kWaitSliceMs);
        EnterCriticalSection(m_section);
    }
    const DWORD nThreadId = GetCurrentThreadId();
    m_mapReadLockCount.SetAt(nThreadId, m_mapReadLockCount.GetValue(nThreadId) + 1);
    ++m_nReadLocks;
    LeaveCriticalSection(m_section);
}

void CReadWriteLock::LockWrite() {
    EnterCriticalSection(m_section);
    const DWORD nThreadId = GetCurrentThreadId();
    // Equal numbers mean that no other thread reads. With 3 read locks in total and 2 of them its
    // own, the writer waits; at 2 and 2 it goes on, and returns with the section still entered.
    while (m_nReadLocks != static_cast<int>(m_mapReadLockCount.GetValue(nThreadId))) {
        // Raised before the section is left, so readers arriving during the wait already see the
        // writer.
        ++m_nWritersWaiting;
        LeaveCriticalSection(m_section);
        m_readerLeft.Wait(kWaitSliceMs);
        EnterCriticalSection(m_section);
        --m_nWritersWaiting;
    }
}

void CReadWriteLock::UnlockRead() {
    EnterCriticalSection(m_section);
    const DWORD nThreadId = GetCurrentThreadId();
    DWORD dwReadLockCount = 0;
    if (!m_mapReadLockCount.Lookup(nThreadId, dwReadLockCount)) {
        ClibVerify(__FILE__, __LINE__,
                   "m_mapReadLockCount.Lookup((DWORD_PTR)nThreadId,dwReadLockCount)");
    } else {
        if (--dwReadLockCount == 0) {
            // Dropping the key at zero keeps only threads that hold read locks in the map, and
            // makes a surplus unlock fail the lookup.
            m_mapReadLockCount.RemoveKey(nThreadId);
        } else {
            m_mapReadLockCount.SetAt(nThreadId, dwReadLockCount);
        }
        // The total must fall together with the thread's own count, as LockWrite compares the two.
        --m_nReadLocks;
        m_readerLeft.Signal(0, 1);
    }
    LeaveCriticalSection(m_section);
}
