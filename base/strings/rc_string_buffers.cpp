#include "base/strings/rc_string_buffers.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>

#include "base/debug/clib_verify.h"
#include "base/memory/fixed_block_alloc.h"
#include "base/sync/static_lock.h"

namespace {

constexpr int kBlocksPerChunk = 64;
constexpr int kPooledLengths[] = {64, 128, 256, 512};
constexpr int kPoolCount = sizeof kPooledLengths / sizeof kPooledLengths[0];
static_assert(kPooledLengths[kPoolCount - 1] == kRcLargestPooled);
constexpr int kLargestPooled = kRcLargestPooled;

// Header, characters, terminator.
constexpr size_t BufferBytes(int nAllocLength) {
    return sizeof(CRcStringData) + nAllocLength + 1;
}

size_t HeapBlockBytes(size_t nCapacity) {
    return offsetof(CRcHeapBlock, header) + BufferBytes(0) + nCapacity;
}

// A new heap block, or the block resized, for nCapacity characters; NULL when memory runs out.
CRcStringData* ResizeHeapBlock(CRcHeapBlock* pBlock, size_t nCapacity) {
    auto* pResized = static_cast<CRcHeapBlock*>(realloc(pBlock, HeapBlockBytes(nCapacity)));
    if (pResized == nullptr) return nullptr;
    pResized->nCapacity = nCapacity;
    return &pResized->header;
}

int PoolIndexOf(int nAllocLength) {
    for (int i = 0; i < kPoolCount; ++i) {
        if (kPooledLengths[i] == nAllocLength) return i;
    }
    return -1;
}

struct CStringPools {
    CFixedBlockAlloc pools[kPoolCount] = {
        {BufferBytes(64), kBlocksPerChunk},
        {BufferBytes(128), kBlocksPerChunk},
        {BufferBytes(256), kBlocksPerChunk},
        {BufferBytes(512), kBlocksPerChunk},
    };
};

// The pools live on the heap and their owner has no destructor: static strings in other files
// are destroyed at exit in no order relative to this one. Once the process is ending (or the
// module is being unloaded) the pools are torn down as soon as no pooled buffer is left; an
// allocation after that builds them again, and its release tears them down once more.
class CPoolOwner {
public:
    void* Alloc(int nPoolIndex) {
        m_nBuffers.fetch_add(1);
        void* pBlock = Pools().pools[nPoolIndex].Alloc();
        if (pBlock == nullptr) ReleaseOne();
        return pBlock;
    }

    void Free(int nPoolIndex, void* pBlock) {
        Pools().pools[nPoolIndex].Free(pBlock);
        ReleaseOne();
    }

    void OnProcessEnd() {
        m_bEnding = true;
        TearDownIfIdle();
    }

private:
    CStringPools& Pools() {
        CStringPools* pPools = m_pPools.load(std::memory_order_acquire);
        return pPools != nullptr ? *pPools : Build();
    }

    CStringPools& Build() {
        std::lock_guard<CStaticLock> guard(m_lock);
        CStringPools* pPools = m_pPools.load();
        if (pPools == nullptr) {
            pPools = new CStringPools;
            m_pPools.store(pPools, std::memory_order_release);
        }
        return *pPools;
    }

    void ReleaseOne() {
        if (m_nBuffers.fetch_sub(1) == 1 && m_bEnding) TearDownIfIdle();
    }

    void TearDownIfIdle() {
        std::lock_guard<CStaticLock> guard(m_lock);
        if (m_nBuffers.load() == 0) delete m_pPools.exchange(nullptr);
    }

    std::atomic<CStringPools*> m_pPools{nullptr};
    std::atomic<int> m_nBuffers{0};  // pooled buffers in use
    std::atomic<bool> m_bEnding{false};
    CStaticLock m_lock;
};
static_assert(std::is_trivially_destructible_v<CPoolOwner>);

constinit CPoolOwner g_pools;

struct CPoolsAtExit {
    ~CPoolsAtExit() { g_pools.OnProcessEnd(); }
} g_poolsAtExit;

}  // namespace

int RcAllocLength(int nLength) {
    if (nLength <= 0) return 0;
    for (int nPooled : kPooledLengths) {
        if (nLength <= nPooled) return nPooled;
    }
    return nLength;
}

namespace {

// A buffer for nLength characters with room for nCapacity (at least nLength) past the pools.
CRcStringData* AllocData(int nLength, size_t nCapacity) {
    const int nAllocLength = RcAllocLength(nLength);
    CRcStringData* pData;
    if (nAllocLength <= kLargestPooled) {
        pData = static_cast<CRcStringData*>(g_pools.Alloc(PoolIndexOf(nAllocLength)));
        if (pData == nullptr) return nullptr;  // the pool has reported it
    } else {
        pData = ResizeHeapBlock(nullptr, nCapacity);
        if (pData == nullptr) {
            ClibVerify("", 0, "pData != NULL");
            return nullptr;
        }
    }
    pData->nRefs = 1;
    pData->nDataLength = nLength;
    pData->nAllocLength = nAllocLength;
    pData->data()[nLength] = '\0';
    return pData;
}

}  // namespace

CRcStringData* RcAllocData(int nLength) {
    return AllocData(nLength, static_cast<size_t>(std::max(nLength, 0)));
}

void RcFreeData(CRcStringData* pData) {
    const int nPoolIndex = PoolIndexOf(pData->nAllocLength);
    if (nPoolIndex >= 0) {
        g_pools.Free(nPoolIndex, pData);
    } else {
        free(RcHeapBlockOf(pData));
    }
}

CRcStringData* RcGrowData(CRcStringData* pData, int nLength) {
    const bool bFromHeap = pData->nAllocLength > kLargestPooled;
    if (nLength <= kLargestPooled || !bFromHeap) {
        // A text leaving the pools grows on: it starts with room for twice the largest pool.
        CRcStringData* pGrown =
            AllocData(nLength, std::max<size_t>(nLength, 2 * kLargestPooled));
        if (pGrown == nullptr) return nullptr;
        memcpy(pGrown->data(), pData->data(), pData->nDataLength + 1);
        pGrown->nDataLength = pData->nDataLength;
        RcFreeData(pData);
        return pGrown;
    }
    if (RcTakeHiddenRoom(pData, nLength)) return pData;
    const size_t nDoubled = std::min<size_t>(2 * RcHeapBlockOf(pData)->nCapacity, INT_MAX);
    CRcStringData* pGrown =
        ResizeHeapBlock(RcHeapBlockOf(pData), std::max<size_t>(nLength, nDoubled));
    if (pGrown == nullptr) {
        ClibVerify("", 0, "pData != NULL");
        return nullptr;
    }
    RcTakeHiddenRoom(pGrown, nLength);
    return pGrown;
}

CRcStringData* RcReleaseSpareRoom(CRcStringData* pData) {
    if (pData->nAllocLength <= kLargestPooled) return pData;
    CRcHeapBlock* pBlock = RcHeapBlockOf(pData);
    if (pBlock->nCapacity == static_cast<size_t>(pData->nAllocLength)) return pData;
    CRcStringData* pTrimmed = ResizeHeapBlock(pBlock, pData->nAllocLength);
    return pTrimmed != nullptr ? pTrimmed : pData;
}

constinit CRcEmptyString g_rcEmptyString = {{-1, 0, 0}, '\0'};
static_assert(offsetof(CRcEmptyString, chNul) == sizeof(CRcStringData));
