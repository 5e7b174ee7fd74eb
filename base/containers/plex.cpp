/*
 * Allocates each block as one piece, link word and slots together, so a single free per block
 * releases the chain.
 */
#include "base/containers/plex.h"

#include <cstdlib>

#include "base/debug/clib_verify.h"

CClibPlex* PlexCreate(CClibPlex*& pHead, UINT nCount, UINT cbElement) {
    auto* pBucket = static_cast<CClibPlex*>(
        std::malloc(sizeof(CClibPlex) + static_cast<size_t>(nCount) * PlexSlotSize(cbElement)));
    if (pBucket == nullptr) {
        ClibVerify(__FILE__, __LINE__, "pBucket != NULL");
        return nullptr;
    }
    pBucket->pNext = pHead;
    pHead = pBucket;
    return pBucket;
}

void PlexFreeChain(CClibPlex* pBlock) {
    while (pBlock != nullptr) {
        // The link lies inside the block, so it is read before the free.
        CClibPlex* pNext = pBlock->pNext;
        std::free(pBlock);
        pBlock = pNext;
    }
}
