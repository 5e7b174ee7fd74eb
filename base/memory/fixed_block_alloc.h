// Blocks of one fixed size, carved from chunks that come from the C heap many blocks at a time.
// Freed blocks go onto a free list and are handed out again last freed first; chunks go back
// to the heap only all at once (FreeAll or destruction). Every operation holds the allocator's
// own lock, so one allocator may serve all threads. Nothing done under the lock can come back
// to the allocator (a failed chunk is reported once the lock is released), so it never re-enters.
#pragma once

#include "windows.h"
#include "base/sync/static_lock.h"

class CFixedBlockAlloc {
public:
    // Each block occupies nBlockSize rounded up to a multiple of 4 bytes in its chunk, and at
    // least one pointer, since a free block holds the link to the next free one.
    CFixedBlockAlloc(UINT nBlockSize, UINT nBlocksPerChunk);
    virtual ~CFixedBlockAlloc();

    CFixedBlockAlloc(const CFixedBlockAlloc&) = delete;
    CFixedBlockAlloc& operator=(const CFixedBlockAlloc&) = delete;

    // NULL, after a report, when the heap has no room for a new chunk.
    void* Alloc();
    void Free(void* pBlock);  // a NULL block is ignored
    // Every block, in use or not, becomes invalid.
    void FreeAll();

private:
    struct CChunk;

    // False when the heap has no room for the chunk.
    bool AddChunk();

    UINT m_nBlockSize;
    UINT m_nBlocksPerChunk;
    CChunk* m_pChunks;  // the most recent first
    void* m_pFreeList;
    CStaticLock m_lock;
};
