#include "base/memory/fixed_block_alloc.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/debug/clib_verify.h"

// A chunk is its link followed by its blocks.
struct CFixedBlockAlloc::CChunk {
    CChunk* pNext;

    char* Blocks() { return reinterpret_cast<char*>(this + 1); }
};

namespace {

// Blocks of sizes that are not a multiple of the pointer size lie unaligned for a pointer, so
// the free-list links are read and written bytewise.
void* NextFree(const void* pBlock) {
    void* pNext;
    memcpy(&pNext, pBlock, sizeof pNext);
    return pNext;
}

void SetNextFree(void* pBlock, void* pNext) {
    memcpy(pBlock, &pNext, sizeof pNext);
}

UINT StrideOf(UINT nBlockSize) {
    const UINT nRounded = (nBlockSize + 3) & ~3u;
    return nRounded < sizeof(void*) ? sizeof(void*) : nRounded;
}

}  // namespace

CFixedBlockAlloc::CFixedBlockAlloc(UINT nBlockSize, UINT nBlocksPerChunk)
    : m_nBlockSize(nBlockSize),
      m_nBlocksPerChunk(nBlocksPerChunk > 0 ? nBlocksPerChunk : 1),
      m_pChunks(nullptr),
      m_pFreeList(nullptr) {}

CFixedBlockAlloc::~CFixedBlockAlloc() {
    FreeAll();
}

// The report of a failed chunk waits until the lock is released: its box runs a message loop,
// whose handlers may allocate from this allocator, and other threads go on meanwhile.
void* CFixedBlockAlloc::Alloc() {
    bool bChunkFailed = false;
    void* pBlock;
    {
        std::lock_guard<CStaticLock> guard(m_lock);
        if (m_pFreeList == nullptr) bChunkFailed = !AddChunk();
        pBlock = m_pFreeList;
        if (pBlock != nullptr) m_pFreeList = NextFree(pBlock);
    }
    if (bChunkFailed) ClibVerify("", 0, "pPlex != NULL");
    return pBlock;
}

void CFixedBlockAlloc::Free(void* pBlock) {
    if (pBlock == nullptr) return;
    std::lock_guard<CStaticLock> guard(m_lock);
    SetNextFree(pBlock, m_pFreeList);
    m_pFreeList = pBlock;
}

void CFixedBlockAlloc::FreeAll() {
    std::lock_guard<CStaticLock> guard(m_lock);
    while (m_pChunks != nullptr) {
        CChunk* pNext = m_pChunks->pNext;
        free(m_pChunks);
        m_pChunks = pNext;
    }
    m_pFreeList = nullptr;
}

// Pushes the new chunk's blocks from the last to the first, so they are handed out in address
// order.
bool CFixedBlockAlloc::AddChunk() {
    const size_t nStride = StrideOf(m_nBlockSize);
    auto* pPlex = static_cast<CChunk*>(malloc(sizeof(CChunk) + nStride * m_nBlocksPerChunk));
    if (pPlex == nullptr) return false;
    pPlex->pNext = m_pChunks;
    m_pChunks = pPlex;
    char* pBlock = pPlex->Blocks() + nStride * (m_nBlocksPerChunk - 1);
    for (UINT i = 0; i < m_nBlocksPerChunk; ++i, pBlock -= nStride) {
        SetNextFree(pBlock, m_pFreeList);
        m_pFreeList = pBlock;
    }
    return true;
}
