#include "base/strings/rc_string_buffers.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <type_traits>

#include "base/debug/clib_verify.h"
#include "base/memory/fixed_block_alloc.h"

namespace {

constexpr int kBlocksPerChunk = 64;
constexpr int kPooledLengths[] = {64, 128, 256, 512};
constexpr int kPoolCount = sizeof kPooledLengths / sizeof kPooledLengths[0];
constexpr int kLargestPooled = kPooledLengths[kPoolCount - 1];

// Header, characters, terminator.
constexpr size_t BufferBytes(int nAllocLength) {
    return sizeof(CRcStringData) + nAllocLength + 1;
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
        std::lock_guard<std::mutex> guard(m_lock);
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
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_nBuffers.load() == 0) delete m_pPools.exchange(nullptr);
    }

    std::atomic<CStringPools*> m_pPools{nullptr};
    std::atomic<int> m_nBuffers{0};  // pooled buffers in use
    std::atomic<bool> m_bEnding{false};
    std::mutex m_lock;
};
static_assert(std::is_trivially_destructible_v<CPoolOwner>);

constinit CPoolOwner g_pools;

struct CPoolsAtExit {
    ~CPoolsAtExit() { g_pools.OnProcessEnd(); }
} g_poolsAtExit;

struct CEmptyString {
    CRcStringData header;
    char chNul;
};
constinit CEmptyString g_empty = {{-1, 0, 0}, '\0'};
static_assert(offsetof(CEmptyString, chNul) == sizeof(CRcStringData));

}  // namespace

int RcAllocLength(int nLength) {
    if (nLength <= 0) return 0;
    for (int nPooled : kPooledLengths) {
        if (nLength <= nPooled) return nPooled;
    }
    return nLength;
}

CRcStringData* RcAllocData(int nLength) {
    const int nAllocLength = RcAllocLength(nLength);
    CRcStringData* pData;
    if (nAllocLength <= kLargestPooled) {
        pData = static_cast<CRcStringData*>(g_pools.Alloc(PoolIndexOf(nAllocLength)));
        if (pData == nullptr) return nullptr;  // the pool has reported it
    } else {
        pData = static_cast<CRcStringData*>(malloc(BufferBytes(nAllocLength)));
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

void RcFreeData(CRcStringData* pData) {
    const int nPoolIndex = PoolIndexOf(pData->nAllocLength);
    if (nPoolIndex >= 0) {
        g_pools.Free(nPoolIndex, pData);
    } else {
        free(pData);
    }
}

CRcStringData* RcEmptyData() {
    return &g_empty.header;
}
