// The slots a map, set or list keeps its elements in: taken from a free list that is refilled
// one block at a time from a block chain, and returned to it. A taken slot holds a
// value-initialised TSlot (numbers zero, strings empty); a returned one is destroyed first.
#pragma once

#include <cstring>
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

    // Destroys every slot still taken, in the order they were first handed out (oldest block
    // first, each in address order), then releases every block. Units that the slots own go
    // back to their pools in the order they were taken, so a pool that reuses freed units first
    // in, first out hands them out in that order again (a walk of the container's own order
    // would scatter them). A taken slot's first word must never hold the slot's own address, as
    // a link to another element does not: that is how a free slot is marked here.
    void DestroyAll() {
        for (FreeSlot* pSlot = m_pFreeList; pSlot != nullptr;) {
            FreeSlot* pNext = pSlot->pNext;
            pSlot->pNext = pSlot;
            pSlot = pNext;
        }
        const int nSlots = SlotsPerBlock();
        for (CClibPlex* pBlock = OldestFirst(m_pBlocks); pBlock != nullptr;
             pBlock = pBlock->pNext) {
            auto* pBytes = static_cast<char*>(pBlock->data());
            for (int i = 0; i < nSlots; ++i) {
                char* pSlot = pBytes + i * PlexSlotSize(sizeof(TSlot));
                void* pFirstWord;
                memcpy(&pFirstWord, pSlot, sizeof pFirstWord);
                if (pFirstWord != pSlot) std::launder(reinterpret_cast<TSlot*>(pSlot))->~TSlot();
            }
        }
        FreeAll();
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

    int SlotsPerBlock() const { return m_nBlockSize < 1 ? 1 : m_nBlockSize; }

    // The chain turned around in place (it is then released from its new head just the same).
    static CClibPlex* OldestFirst(CClibPlex*& pHead) {
        CClibPlex* pOldest = nullptr;
        while (pHead != nullptr) {
            CClibPlex* pNext = pHead->pNext;
            pHead->pNext = pOldest;
            pOldest = pHead;
            pHead = pNext;
        }
        pHead = pOldest;
        return pOldest;
    }

    // Pushed from the last slot to the first, so the block is handed out in address order.
    bool AddBlock() {
        const int nSlots = SlotsPerBlock();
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
