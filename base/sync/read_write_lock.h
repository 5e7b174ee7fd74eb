// Many readers or one writer. Read locks are re-entrant and counted per thread; a writer
// waits until no other thread reads, and while writers wait new readers hold back (writer
// priority). A thread whose own read locks are the only ones may take the write lock. Waits
// run in slices of 1000 ms and re-check, so a missed wake-up costs at most one slice.
#pragma once

#include "windows.h"
#include "base/containers/hash_map.h"
#include "base/sync/clib_critical_section.h"
#include "base/sync/counted_event.h"

class CReadWriteLock {
public:
    CReadWriteLock();
    virtual ~CReadWriteLock();
    CReadWriteLock(const CReadWriteLock&) = delete;
    CReadWriteLock& operator=(const CReadWriteLock&) = delete;

    void Lock(BOOL bWrite);
    // Unlocking a read lock the thread does not hold is reported and changes nothing.
    void Unlock(BOOL bWrite);

private:
    void LockRead();
    void LockWrite();
    void UnlockRead();

    BOOL m_bWriterPriority;
    CClibMap<DWORD, DWORD> m_mapReadLockCount;  // thread id to its read locks
    int m_nReadLocks;
    int m_nWritersWaiting;
    CClibCriticalSection m_section;  // held by the writer: it is the write lock
    CCountedEvent m_readerLeft;
    CCountedEvent m_writerLeft;
};
