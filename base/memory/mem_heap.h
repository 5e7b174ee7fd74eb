// Units of one fixed size for the many small, equally sized records of the XML documents.
// A pooled heap takes memory in blocks of many units, keeps returned units on a free list
// (taken from the head, returned to the tail, so a freed unit is reused last) and gives its
// blocks back only when it is destroyed. A direct heap makes every unit a general allocation
// of its own. Either may be capped at a number of units and may share a byte quota with
// other heaps. Alloc and Free take constant time however many units are handed out. Every
// operation may be called from any thread.
#pragma once

#include "windows.h"
#include "base/sync/clib_critical_section.h"

// A byte budget that heaps share, counted in whole mebibytes: an allocation passes while the
// charged bytes, after it, stay below the next whole mebibyte above the limit. Not owned by
// the heaps that use it; it must outlive them.
class MemQuota {
public:
    // A limit below 0 means no limit.
    explicit MemQuota(int nLimitMB);
    MemQuota(const MemQuota&) = delete;
    MemQuota& operator=(const MemQuota&) = delete;

    // n bytes charged to the quota, or NULL when the quota or the system refuses them.
    void* Alloc(size_t nBytes);
    void Free(void* pMemory, size_t nBytes);
    ULONGLONG GetChargedBytes();

private:
    CClibCriticalSection m_lock;
    int m_nLimitMB;
    ULONGLONG m_nChargedBytes;
};

// The heap's operations. Units come back with Free; DestroyMemHeap deletes the heap.
class IMemHeap {
public:
    virtual const char* GetName() = 0;
    virtual int GetTag() = 0;
    // A unit of GetUnitSize() bytes, contents undefined; NULL when the maximum is reached or
    // no memory can be had.
    virtual void* Alloc() = 0;
    // Alloc up to nCount times in turn, the lock taken once for them all; stops at the first
    // NULL. Returns how many units were stored from ppUnits[0] on.
    virtual int AllocUnits(void** ppUnits, int nCount) = 0;
    // NULL, and a pointer that is not a unit handed out by this heap, are ignored.
    virtual void Free(void* pUnit) = 0;
    // Free of each of the nCount units in turn, the lock taken once for them all.
    virtual void FreeUnits(void* const* ppUnits, int nCount) = 0;
    // Every block, in the order they were taken, as raw bytes into a new file; nothing when
    // the file cannot be created.
    virtual void DumpBlocks(const char* lpszPath) = 0;
    virtual int GetBlockCount() = 0;
    virtual int GetUnitSize() = 0;
    virtual int GetCapacity() = 0;  // blocks x units per block
    virtual int GetUsedCount() = 0;
    virtual int GetFreeCount() = 0;
    virtual int GetMaxUnits() = 0;   // after rounding; 0 or below: no limit
    virtual int HasLiveUnits() = 0;  // -1 while any unit is handed out, else 0
    virtual BOOL IsLiveUnit(const void* pUnit) = 0;

protected:
    virtual ~IMemHeap() = default;
    friend void DestroyMemHeap(IMemHeap* pHeap);
};

// A name longer than 63 characters is cut; NULL gives the empty name. The tag is only handed
// back. unitsPerBlock must be at least 1. A pooled heap takes initialBlocks blocks now (each
// one missing is reported) and rounds a positive maximum up to whole blocks. NULL when the
// heap object itself cannot be had.
IMemHeap* CreateMemHeap(const char* lpszName, int nTag, int nInitialBlocks, int nUnitsPerBlock,
                        int nUnitSize, int nMaxUnits, int bPooled, MemQuota* pQuota);
// Releases every block. Units of a direct heap still handed out stay allocated. NULL is
// ignored.
void DestroyMemHeap(IMemHeap* pHeap);
