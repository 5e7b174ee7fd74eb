// A block chain: heap blocks that a container takes its elements from, each a link word
// followed by its slots, newest block at the head. Blocks are released only all at once.
#pragma once

#include "windows.h"

struct CClibPlex {
    CClibPlex* pNext;

    // The first slot, right after the link word.
    void* data() { return this + 1; }
};

// A block of nCount slots of cbElement bytes each (rounded up to a multiple of 4), linked at
// the head of the chain; NULL, after a report, when memory runs out.
CClibPlex* PlexCreate(CClibPlex*& pHead, UINT nCount, UINT cbElement);
// Frees the block and every block after it; the owner then sets its head to NULL.
void PlexFreeChain(CClibPlex* pBlock);

// The bytes one slot of cbElement takes in a block.
constexpr size_t PlexSlotSize(UINT cbElement) {
    return (static_cast<size_t>(cbElement) + 3) & ~static_cast<size_t>(3);
}
