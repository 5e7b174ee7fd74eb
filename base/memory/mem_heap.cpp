#include "base/memory/mem_heap.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/containers/hash_set.h"
#include "base/containers/list.h"
#include "base/debug/clib_verify.h"
#include "base/strings/bounded_copy.h"
#include "base/sync/lock_guard.h"

MemQuota::MemQuota(int nLimitMB) : m_nLimitMB(nLimitMB), m_nChargedBytes(0) {}

void* MemQuota::Alloc(size_t nBytes) {
    CLockGuard guard(m_lock);
    if (m_nLimitMB >= 0 && ((m_nChargedBytes + nBytes) >> 20) > static_cast<ULONGLONG>(m_nLimitMB))
        return nullptr;
    void* pMemory = malloc(nBytes);
    if (pMemory != nullptr) m_nChargedBytes += nBytes;
    return pMemory;
}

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

constexpr int kListBlockSize = 10;
constexpr UINT kLiveSetBuckets = 1024;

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
    void Free(void* pUnit) override;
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
    size_t BlockBytes() const { return static_cast<size_t>(m_nUnitsPerBlock) * m_nUnitSize; }
    bool IsFull() const { return m_nMaxUnits >= 1 && m_nUsed >= m_nMaxUnits; }
    // A new block at the end of the block list, its units in address order at the tail of
    // the free list. Called with the lock held.
    bool AddBlock();
    void* TakeUnit();

    char m_szName[64];
    int m_nTag;
    int m_nUnitsPerBlock;
    int m_nUnitSize;
    int m_nMaxUnits;
    int m_bPooled;
    MemQuota* m_pQuota;
    int m_nUsed;
    CClibList<void*> m_blocks;
    CClibList<void*> m_freeUnits;
    CClibSet<void*> m_liveUnits;
    CClibCriticalSection m_lock;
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
      m_blocks(kListBlockSize),
      m_freeUnits(nUnitsPerBlock),
      m_liveUnits(nUnitsPerBlock, 0) {
    CopyText(m_szName, lpszName, sizeof(m_szName));
    if (m_bPooled && m_nMaxUnits > 0) {
        m_nMaxUnits = (m_nMaxUnits + m_nUnitsPerBlock - 1) / m_nUnitsPerBlock * m_nUnitsPerBlock;
    }
    m_liveUnits.InitHashTable(kLiveSetBuckets, TRUE);
}

CMemHeap::~CMemHeap() {
    m_freeUnits.RemoveAll();
    while (!m_blocks.IsEmpty()) FreeCharged(m_pQuota, m_blocks.RemoveHead(), BlockBytes());
}

void CMemHeap::Prefill(int nBlocks) {
    CLockGuard guard(m_lock);
    for (int i = 0; i < nBlocks; ++i) {
        if (!AddBlock()) ClibVerify(__FILE__, __LINE__, "pBlock!=NULL");
    }
}

bool CMemHeap::AddBlock() {
    char* pBlock = static_cast<char*>(AllocCharged(m_pQuota, BlockBytes()));
    if (pBlock == nullptr) return false;
    if (m_blocks.AddTail(pBlock) == nullptr) {
        FreeCharged(m_pQuota, pBlock, BlockBytes());
        return false;
    }
    for (int i = 0; i < m_nUnitsPerBlock; ++i) {
        m_freeUnits.AddTail(pBlock + static_cast<size_t>(i) * m_nUnitSize);
    }
    return true;
}

void* CMemHeap::TakeUnit() {
    if (m_bPooled) {
        if (m_freeUnits.IsEmpty() && (IsFull() || !AddBlock())) return nullptr;
        return m_freeUnits.RemoveHead();
    }
    return IsFull() ? nullptr : AllocCharged(m_pQuota, m_nUnitSize);
}

void* CMemHeap::Alloc() {
    CLockGuard guard(m_lock);
    void* pUnit = TakeUnit();
    if (pUnit != nullptr) {
        ++m_nUsed;
        m_liveUnits.Add(pUnit);
    }
    return pUnit;
}

void CMemHeap::Free(void* pUnit) {
    if (pUnit == nullptr) return;
    CLockGuard guard(m_lock);
    // A unit freed twice, or memory the heap never handed out, would otherwise be handed out
    // again to a second owner.
    if (!m_liveUnits.Remove(pUnit)) return;
    --m_nUsed;
    if (m_bPooled) {
        m_freeUnits.AddTail(pUnit);
    } else {
        FreeCharged(m_pQuota, pUnit, m_nUnitSize);
    }
}

void CMemHeap::DumpBlocks(const char* lpszPath) {
    CLockGuard guard(m_lock);
    FILE* pFile = fopen(lpszPath, "wb");
    if (pFile == nullptr) return;
    for (POSITION position = m_blocks.GetHeadPosition(); position != nullptr;) {
        fwrite(m_blocks.GetNext(position), 1, BlockBytes(), pFile);
    }
    fclose(pFile);
}

int CMemHeap::GetBlockCount() {
    CLockGuard guard(m_lock);
    return m_blocks.GetCount();
}

int CMemHeap::GetCapacity() {
    return GetBlockCount() * m_nUnitsPerBlock;
}

int CMemHeap::GetUsedCount() {
    CLockGuard guard(m_lock);
    return m_nUsed;
}

int CMemHeap::GetFreeCount() {
    CLockGuard guard(m_lock);
    return m_freeUnits.GetCount();
}

int CMemHeap::HasLiveUnits() {
    CLockGuard guard(m_lock);
    return m_liveUnits.IsEmpty() ? 0 : -1;
}

BOOL CMemHeap::IsLiveUnit(const void* pUnit) {
    CLockGuard guard(m_lock);
    return m_liveUnits.Lookup(const_cast<void*>(pUnit));
}

}  // namespace

IMemHeap* CreateMemHeap(const char* lpszName, int nTag, int nInitialBlocks, int nUnitsPerBlock,
                        int nUnitSize, int nMaxUnits, int bPooled, MemQuota* pQuota) {
    auto* pHeap = new (std::nothrow)
        CMemHeap(lpszName, nTag, nUnitsPerBlock, nUnitSize, nMaxUnits, bPooled, pQuota);
    if (pHeap != nullptr && bPooled) pHeap->Prefill(nInitialBlocks);
    return pHeap;
}

void DestroyMemHeap(IMemHeap* pHeap) {
    delete pHeap;
}
