/*
 * Hands out fixed-size units under one lock per heap and counts those in use. A pooled heap lets
 * CPooledUnits track units inside blocks that the heap itself allocates and frees; a direct heap
 * allocates each unit separately and records its address. Both get memory through AllocCharged and
 * return it through FreeCharged, which charge the shared quota if there is one. The heap's lock is
 * taken before the quota's, and the quota never calls back into a heap, so that order must be
 * kept.
 */
#include "base/memory/mem_heap.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>

#include "base/debug/clib_verify.h"
#include "base/memory/pooled_units.h"
#include "base/memory/unit_address_set.h"
#include "base/strings/bounded_copy.h"
#include "base/sync/lock_guard.h"
#include "base/sync/static_lock.h"

MemQuota::MemQuota(int nLimitMB) : m_nLimitMB(nLimitMB), m_nChargedBytes(0) {}

void* MemQuota::Alloc(size_t nBytes) {
    CLockGuard guard(m_lock);
    // The shift drops the partial mebibyte: with a limit of 1, a total of 2097151 bytes gives 1
    // and passes, while 2097152 gives 2 and is refused.
    if (m_nLimitMB >= 0 && ((m_nChargedBytes + nBytes) >> 20) > static_cast<ULONGLONG>(m_nLimitMB))
        return nullptr;
    void* pMemory = malloc(nBytes);
    // Charged only once malloc has succeeded, so a failed allocation uses up no budget.
    if (pMemory != nullptr) m_nChargedBytes += nBytes;
    return pMemory;
}

// The quota keeps no record of block sizes, so nBytes must equal what Alloc was given or the
// shared count drifts.
void MemQuota::Free(void* pMemory, size_t nBytes) {
    CLockGuard guard(m_lock);
    m_nChargedBytes -= nBytes;
    free(pMemory);
}

ULONGLONG MemQuota::GetChargedBytes() {
    CLockGuard guard(m_lock);
    return m_nChargedBytes;
}

namespace {

// Memory of a heap without a quota comes straight from the C heap.
void* AllocCharged(MemQuota* pQuota, size_t nBytes) {
    return pQuota != nullptr ? pQuota->Alloc(nBytes) : malloc(nBytes);
}

void FreeCharged(MemQuota* pQuota, void* pMemory, size_t nBytes) {
    if (pQuota != nullptr) {
        pQuota->Free(pMemory, nBytes);
    } else {
        free(pMemory);
    }
}

// No heap operation re-enters the heap, so its lock need not be recursive.
using HeapGuard = std::lock_guard<CStaticLock>;

// A pooled heap keeps its units in blocks; a direct heap keeps only the set of its units.
class CMemHeap final : public IMemHeap {
public:
    CMemHeap(const char* lpszName, int nTag, int nUnitsPerBlock, int nUnitSize, int nMaxUnits,
             int bPooled, MemQuota* pQuota);
    ~CMemHeap() override;

    // Takes nBlocks blocks, reporting each that cannot be had.
    void Prefill(int nBlocks);

    const char* GetName() override { return m_szName; }
    int GetTag() override { return m_nTag; }
    void* Alloc() override;
    int AllocUnits(void** ppUnits, int nCount) override;
    void Free(void* pUnit) override;
    void FreeUnits(void* const* ppUnits, int nCount) override;
    void DumpBlocks(const char* lpszPath) override;
    int GetBlockCount() override;
    int GetUnitSize() override { return m_nUnitSize; }
    int GetCapacity() override;
    int GetUsedCount() override;
    int GetFreeCount() override;
    int GetMaxUnits() override { return m_nMaxUnits; }
    int HasLiveUnits() override;
    BOOL IsLiveUnit(const void* pUnit) override;

private:
    // Reads m_nUsed, so the lock must be held. A maximum of 0 or below never counts as full.
    bool IsFull() const { return m_nMaxUnits >= 1 && m_nUsed >= m_nMaxUnits; }
    // A new block after the others, its units in address order at the back of the free units.
    // Called with the lock held.
    [[gnu::noinline]] bool AddBlock();
    // Called with the lock held. It leaves m_nUsed alone; the caller counts the unit.
    void* TakeUnit();
    // Called with the lock held.
    void ReleaseUnit(void* pUnit) {
        // A unit freed twice, or memory the heap never handed out, would otherwise be handed
        // out again to a second owner.
        if (m_bPooled ? m_pooled.Return(pUnit) : ReleaseDirectUnit(pUnit)) --m_nUsed;
    }
    [[gnu::noinline]] void* TakeDirectUnit();
    // False when the address is not in the set, so that ReleaseUnit leaves the count unchanged.
    [[gnu::noinline]] bool ReleaseDirectUnit(void* pUnit);

    char m_szName[64];
    int m_nTag;
    int m_nUnitsPerBlock;
    int m_nUnitSize;
    int m_nMaxUnits;
    int m_bPooled;
    MemQuota* m_pQuota;
    // Units now handed out, pooled or direct; guarded by m_lock and compared with the maximum.
    int m_nUsed;
    CPooledUnits m_pooled;
    // Stays empty in a pooled heap, just as m_pooled holds no blocks in a direct one.
    CUnitAddressSet m_directUnits;
    CStaticLock m_lock;
};

CMemHeap::CMemHeap(const char* lpszName, int nTag, int nUnitsPerBlock, int nUnitSize, int nMaxUnits,
                   int bPooled, MemQuota* pQuota)
    : m_nTag(nTag),
      m_nUnitsPerBlock(nUnitsPerBlock),
      m_nUnitSize(nUnitSize),
      m_nMaxUnits(nMaxUnits),
      m_bPooled(bPooled),
      m_pQuota(pQuota),
      m_nUsed(0),
      m_pooled(nUnitsPerBlock, nUnitSize) {
    CopyText(m_szName, lpszName, sizeof(m_szName));
    // Pooled memory grows by whole blocks, so the maximum is rounded up to match: 10 units in
    // blocks of 4 become (10 + 3) / 4 * 4 = 12.
    if (m_bPooled && m_nMaxUnits > 0) {
        m_nMaxUnits = (m_nMaxUnits + m_nUnitsPerBlock - 1) / m_nUnitsPerBlock * m_nUnitsPerBlock;
    }
}

// Takes no lock, so no other thread may still be using the heap. The quota must still exist here,
// because the blocks are credited back to it.
CMemHeap::~CMemHeap() {
    for (int i = 0; i < m_pooled.GetBlockCount(); ++i)
        FreeCharged(m_pQuota, m_pooled.GetBlock(i), m_pooled.BlockBytes());
}

void CMemHeap::Prefill(int nBlocks) {
    HeapGuard guard(m_lock);
    for (int i = 0; i < nBlocks; ++i) {
        if (!AddBlock()) ClibVerify(__FILE__, __LINE__, "pBlock!=NULL");
    }
}

bool CMemHeap::AddBlock() {
    char* pBlock = static_cast<char*>(AllocCharged(m_pQuota, m_pooled.BlockBytes()));
    if (pBlock == nullptr) return false;
    // When the block cannot be registered, the heap still owns it and must give it back, or both
    // the memory and its quota charge would be lost.
    if (!m_pooled.AddBlock(pBlock)) {
        FreeCharged(m_pQuota, pBlock, m_pooled.BlockBytes());
        return false;
    }
    return true;
}

void* CMemHeap::TakeUnit() {
    if (!m_bPooled) return TakeDirectUnit();
    // The maximum is checked only when the free units run out; until then a unit is taken without
    // looking at it.
    if (m_pooled.GetFreeCount() == 0) {
        // A block of no units (units per block below 1) brings no unit either.
        if (IsFull() || !AddBlock() || m_pooled.GetFreeCount() == 0) return nullptr;
    }
    return m_pooled.Take();
}

void* CMemHeap::TakeDirectUnit() {
    // Room for the address is reserved before the unit is allocated, so a failed reservation
    // leaves no memory to give back.
    if (IsFull() || !m_directUnits.ReserveOne()) return nullptr;
    void* pUnit = AllocCharged(m_pQuota, m_nUnitSize);
    if (pUnit != nullptr) m_directUnits.Add(pUnit);
    return pUnit;
}

void* CMemHeap::Alloc() {
    HeapGuard guard(m_lock);
    void* pUnit = TakeUnit();
    if (pUnit != nullptr) ++m_nUsed;
    return pUnit;
}

int CMemHeap::AllocUnits(void** ppUnits, int nCount) {
    HeapGuard guard(m_lock);
    int nTaken = 0;
    if (!m_bPooled) {
        // Each unit counts at once: the maximum is checked against the count.
        while (nTaken < nCount && (ppUnits[nTaken] = TakeDirectUnit()) != nullptr) {
            ++nTaken;
            ++m_nUsed;
        }
        return nTaken;
    }
    for (;;) {
        // Takes what is free, then adds a block and goes round again. With 3 units free, blocks of
        // 4 and 6 wanted, the first pass takes 3, a block is added, and the second pass takes the
        // other 3.
        const int nRun = m_pooled.TakeUnits(ppUnits + nTaken, nCount - nTaken);
        nTaken += nRun;
        // Must be updated before the IsFull check below, which compares this count with the
        // maximum.
        m_nUsed += nRun;
        // A new block only once the free units are gone, as Alloc takes one.
        if (nTaken >= nCount || IsFull() || !AddBlock() || m_pooled.GetFreeCount() == 0) break;
    }
    return nTaken;
}

void CMemHeap::Free(void* pUnit) {
    if (pUnit == nullptr) return;
    HeapGuard guard(m_lock);
    ReleaseUnit(pUnit);
}

void CMemHeap::FreeUnits(void* const* ppUnits, int nCount) {
    HeapGuard guard(m_lock);
    if (m_bPooled) {
        // ReturnUnits passes over NULL and units not handed out, and returns how many it accepted,
        // so the count drops by just those.
        m_nUsed -= m_pooled.ReturnUnits(ppUnits, nCount);
        return;
    }
    for (int i = 0; i < nCount; ++i) {
        if (ppUnits[i] != nullptr) ReleaseUnit(ppUnits[i]);
    }
}

bool CMemHeap::ReleaseDirectUnit(void* pUnit) {
    // Removing the address comes first: a pointer that is not in the set, such as one already
    // freed, never reaches free.
    if (!m_directUnits.Remove(pUnit)) return false;
    FreeCharged(m_pQuota, pUnit, m_nUnitSize);
    return true;
}

void CMemHeap::DumpBlocks(const char* lpszPath) {
    // The lock is held for the whole write, so the blocks cannot change midway, but other threads'
    // allocations wait for the disk. A direct heap has no blocks and leaves an empty file.
    HeapGuard guard(m_lock);
    FILE* pFile = fopen(lpszPath, "wb");
    if (pFile == nullptr) return;
    for (int i = 0; i < m_pooled.GetBlockCount(); ++i)
        fwrite(m_pooled.GetBlock(i), 1, m_pooled.BlockBytes(), pFile);
    fclose(pFile);
}

int CMemHeap::GetBlockCount() {
    HeapGuard guard(m_lock);
    return m_pooled.GetBlockCount();
}

int CMemHeap::GetCapacity() {
    // GetBlockCount takes the lock itself, and the lock is not recursive, so this method must not
    // hold it. The units per block never change after construction.
    return GetBlockCount() * m_nUnitsPerBlock;
}

int CMemHeap::GetUsedCount() {
    HeapGuard guard(m_lock);
    return m_nUsed;
}

int CMemHeap::GetFreeCount() {
    HeapGuard guard(m_lock);
    return m_pooled.GetFreeCount();
}

int CMemHeap::HasLiveUnits() {
    HeapGuard guard(m_lock);
    return m_nUsed != 0 ? -1 : 0;
}

BOOL CMemHeap::IsLiveUnit(const void* pUnit) {
    HeapGuard guard(m_lock);
    // Each kind of heap has its own record of live units, so the one in use must be asked.
    return m_bPooled ? m_pooled.IsHandedOut(pUnit) : m_directUnits.Contains(pUnit);
}

}  // namespace

IMemHeap* CreateMemHeap(const char* lpszName, int nTag, int nInitialBlocks, int nUnitsPerBlock,
                        int nUnitSize, int nMaxUnits, int bPooled, MemQuota* pQuota) {
    auto* pHeap = new (std::nothrow)
        CMemHeap(lpszName, nTag, nUnitsPerBlock, nUnitSize, nMaxUnits, bPooled, pQuota);
    // Only a pooled heap has blocks to take in advance. If some cannot be had, the heap is still
    // returned and tries again when units are needed.
    if (pHeap != nullptr && bPooled) pHeap->Prefill(nInitialBlocks);
    return pHeap;
}

void DestroyMemHeap(IMemHeap* pHeap) {
    delete pHeap;
}
