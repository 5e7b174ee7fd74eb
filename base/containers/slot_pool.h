// The slots a map, set or list keeps its elements in: taken from a free list that is refilled
// one block at a time from a block chain, and returned to it. A taken slot holds a
// value-initialised TSlot (numbers zero, strings empty); a returned one is destroyed first.
#pragma once

#include <new>

#include "windows.h"
#include "base/containers/plex.h"

template <class TSlot>
class CClibSlotPool {
public:
    explicit CClibSlotPool(int nBlockSize)
        : m_pFreeList(nullptr), m_pBlocks(nullptr), m_nBlockSize(nBlockSize) {}
    ~CClibSlotPool() { FreeAll(); }
    CClibSlotPool(const CClibSlotPool&) = delete;
    CClibSlotPool& operator=(const CClibSlotPool&) = delete;

    // NULL, after a report, when no block can be had.
    TSlot* New() {
        if (m_pFreeList == nullptr && !AddBlock()) return nullptr;
        FreeSlot* pSlot = m_pFreeList;
        m_pFreeList = pSlot->pNext;
        pSlot->~FreeSlot();
        return new (pSlot) TSlot();
    }

    void Delete(TSlot* pSlot) {
        pSlot->~TSlot();
        m_pFreeList = new (pSlot) FreeSlot{m_pFreeList};
    }

    // Releases every block; the slots taken must have been destroyed by the caller.
    void FreeAll() {
        m_pFreeList = nullptr;
        PlexFreeChain(m_pBlocks);
        m_pBlocks = nullptr;
    }

private:
    // A free slot links to the next through its first word.
    struct FreeSlot {
        FreeSlot* pNext;
    };
    static_assert(sizeof(TSlot) >= sizeof(FreeSlot));
    static_assert(PlexSlotSize(sizeof(TSlot)) % alignof(TSlot) == 0);

    // Pushed from the last slot to the first, so the block is handed out in address order.
    bool AddBlock() {
        const int nSlots = m_nBlockSize < 1 ? 1 : m_nBlockSize;
        CClibPlex* pBlock = PlexCreate(m_pBlocks, nSlots, sizeof(TSlot));
        if (pBlock == nullptr) return false;
        auto* pBytes = static_cast<char*>(pBlock->data());
        for (int i = nSlots - 1; i >= 0; --i) {
            m_pFreeList = new (pBytes + i * PlexSlotSize(sizeof(TSlot))) FreeSlot{m_pFreeList};
        }
        return true;
    }

    FreeSlot* m_pFreeList;
    CClibPlex* m_pBlocks;
    int m_nBlockSize;

    friend class CClibContainerProbe;
};
