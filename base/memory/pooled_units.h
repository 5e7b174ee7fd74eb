// The units of a pooled heap: its blocks in the order they were taken, which units are handed
// out (one bit per unit) and the free units in the order they are handed out (taken from the
// front, returned to the back, so a freed unit is reused last). A unit is known by its number:
// the block's number above the bits of its index in the block. Finding the number of an address
// takes the block of the previous look-up, or the blocks filed under the address's page (pages
// are the smallest power of two that holds a block, so a block lies on at most two), and a
// division by the unit size done by multiplying. Every operation takes constant time; only
// AddBlock allocates. Not locked: the heap's lock guards it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CPooledUnits {
public:
    CPooledUnits(int nUnitsPerBlock, int nUnitSize);
    CPooledUnits(const CPooledUnits&) = delete;
    CPooledUnits& operator=(const CPooledUnits&) = delete;

    size_t BlockBytes() const { return m_nBlockBytes; }
    // Takes in a block of BlockBytes() bytes, its units in address order at the back of the
    // free units; false, and the block stays the caller's, when memory runs out.
    bool AddBlock(char* pBlock);
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    char* GetBlock(int nBlock) const { return m_blocks[nBlock]; }

    int GetFreeCount() const { return static_cast<int>(m_nFree); }
    // The front free unit, now handed out; there must be one.
    void* Take();
    // False, and nothing changes, when the address is not a unit handed out.
    bool Return(const void* pUnit);
    bool IsHandedOut(const void* pUnit);

private:
    // A block filed under one of its pages, in an open-addressed table at most half full.
    struct PageEntry {
        uintptr_t nPage;
        uint32_t nBlock;  // kNoBlock in an empty slot
    };
    static constexpr uint32_t kNoBlock = UINT32_MAX;

    // The unit's number, or -1 when the address is not the start of a unit.
    int64_t UnitNumberOf(const void* pUnit);
    bool BlockContains(uint32_t nBlock, const char* p) const {
        return p >= m_blocks[nBlock] && p < m_blocks[nBlock] + m_nBlockBytes;
    }
    // The block that holds the address, or kNoBlock.
    uint32_t BlockAt(const char* p) const;
    // Room for the pages of one more block; throws std::bad_alloc.
    void ReservePages();
    void FilePage(uintptr_t nPage, uint32_t nBlock);
    size_t PageSlot(uintptr_t nPage) const;
    // The index of the unit at nOffset bytes into a block, or -1 inside a unit.
    int64_t IndexAtOffset(size_t nOffset) const;
    bool IsSet(uint32_t nUnit) const { return (m_handedOut[nUnit / 64] >> (nUnit % 64)) & 1; }
    void Flip(uint32_t nUnit) { m_handedOut[nUnit / 64] ^= uint64_t{1} << (nUnit % 64); }
    void PushFree(uint32_t nUnit);
    // Room in the ring for every unit, at a power-of-two size.
    void GrowRing(size_t nUnits);

    const uint32_t m_nUnitsPerBlock;
    const size_t m_nUnitSize;
    const size_t m_nBlockBytes;
    const int m_nIndexBits;             // enough bits for any index in a block
    const uint64_t m_nUnitSizeInverse;  // 2^64 / unit size, rounded up
    const int m_nPageShift;             // log2 of the page size
    std::vector<char*> m_blocks;        // in the order taken
    std::vector<PageEntry> m_pages;     // a power-of-two count of slots, or none
    size_t m_nPageEntries = 0;
    std::vector<uint64_t> m_handedOut;  // bit n: unit n is handed out
    std::vector<uint32_t> m_freeRing;   // free unit numbers from m_nFront, m_nFree of them
    size_t m_nFront = 0;
    size_t m_nFree = 0;
    uint32_t m_nLastBlock = 0;  // the block of the last look-up
};
