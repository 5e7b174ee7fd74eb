// The units of a pooled heap: its blocks in the order they were taken, which units are handed
// out (one bit per unit) and the free units in the order they are handed out (taken from the
// front, returned to the back, so a freed unit is reused last). A unit is known by its number:
// the block's number above the bits of its index in the block. The free units are kept as runs
// of consecutive numbers, since units mostly come back in the order they were handed out: a
// document's records are freed in the order it built them. Finding the number of an address
// takes the block of the previous look-up, or the blocks filed under the address's page (pages
// are the smallest power of two that holds a block, so a block lies on at most two), and a
// division by the unit size done by a shift or by multiplying. Every operation on one unit takes
// constant time; only AddBlock allocates. Not locked: the heap's lock guards it.
#pragma once

#include <cstddef>
#include <algorithm>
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
    void* Take() {
        void* pUnit = nullptr;
        TakeUnits(&pUnit, 1);
        return pUnit;
    }
    // False, and nothing changes, when the address is not a unit handed out.
    bool Return(const void* pUnit) {
        const int64_t nUnit = UnitNumberOf(pUnit);
        if (nUnit < 0 || !IsSet(static_cast<uint32_t>(nUnit))) return false;
        Flip(static_cast<uint32_t>(nUnit));
        PushFree(static_cast<uint32_t>(nUnit), 1);
        return true;
    }
    // Take of up to nCount units in turn, as many as are free; returns how many.
    [[gnu::always_inline]] int TakeUnits(void** ppUnits, int nCount) {
        // Mostly the front run holds them all, in one block: a run it stays.
        if (m_nSlots != 0 && nCount > 0 && nCount <= 64) {
            uint32_t* const pRing = m_pRing;
            const uint32_t nHead = pRing[m_nFront];
            uint32_t& nLength = pRing[(m_nFront + 1) & m_nRingMask];
            const uint32_t nFirst = nHead & ~kRun;
            const uint32_t nIndex = nFirst & m_nIndexMask;
            const uint32_t nTake = static_cast<uint32_t>(nCount);
            if ((nHead & kRun) != 0 && nTake + 1 < nLength && nIndex + nTake <= m_nUnitsPerBlock) {
                const size_t nUnitSize = m_nUnitSize;
                char* p = m_blocks[nFirst >> m_nIndexBits] + nIndex * nUnitSize;
                for (uint32_t i = 0; i < nTake; ++i, p += nUnitSize) ppUnits[i] = p;
                FlipUpTo64(nFirst, nTake);
                pRing[m_nFront] = (nFirst + nTake) | kRun;
                nLength -= nTake;
                m_nFree -= nTake;
                return nCount;
            }
        }
        return TakeUnitsAnywhere(ppUnits, nCount);
    }
    // Return of each unit in turn, NULL passed over; returns how many came back.
    int ReturnUnits(void* const* ppUnits, int nCount);
    bool IsHandedOut(const void* pUnit) {
        const int64_t nUnit = UnitNumberOf(pUnit);
        return nUnit >= 0 && IsSet(static_cast<uint32_t>(nUnit));
    }

private:
    // A block filed under one of its pages, in an open-addressed table at most half full.
    struct PageEntry {
        uintptr_t nPage;
        uint32_t nBlock;  // kNoBlock in an empty slot
    };
    static constexpr uint32_t kNoBlock = UINT32_MAX;

    template <class IndexOf>
    int ReturnUnitsBy(void* const* ppUnits, int nCount, IndexOf indexOf);
    // The unit's number, or -1 when the address is not the start of a unit.
    int64_t UnitNumberOf(const void* pUnit) {
        // Units are mostly handed out and returned in runs from one block.
        const uintptr_t nAddress = reinterpret_cast<uintptr_t>(pUnit);
        size_t nOffset = nAddress - reinterpret_cast<uintptr_t>(m_pLastBlock);
        if (nOffset >= m_nLastBlockBytes) {
            if (!LookUpBlock(static_cast<const char*>(pUnit))) return -1;
            nOffset = nAddress - reinterpret_cast<uintptr_t>(m_pLastBlock);
        }
        const int64_t nIndex = IndexAtOffset(nOffset);
        if (nIndex < 0) return -1;
        return static_cast<int64_t>(m_nLastBlock) << m_nIndexBits | nIndex;
    }
    // Makes the block that holds the address the last one looked up; false when none does.
    // Out of line, so that the common case needs no registers saved.
    [[gnu::noinline]] bool LookUpBlock(const char* p);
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
    int64_t IndexAtOffset(size_t nOffset) const {
        if (m_nUnitShift >= 0) {
            if ((nOffset & (m_nUnitSize - 1)) != 0) return -1;
            return static_cast<int64_t>(nOffset >> m_nUnitShift);
        }
        if (m_nUnitSizeInverse == 0) return IndexByDivision(nOffset);
        const size_t nIndex = static_cast<size_t>(MultiplyHigh(m_nUnitSizeInverse, nOffset));
        if (nIndex * m_nUnitSize != nOffset) return -1;
        return static_cast<int64_t>(nIndex);
    }
    [[gnu::noinline]] int64_t IndexByDivision(size_t nOffset) const;
    // The high 64 bits of the 128-bit product.
    static uint64_t MultiplyHigh(uint64_t a, uint64_t b) {
#ifdef __SIZEOF_INT128__
        return static_cast<uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
#else
        return MultiplyHighByHalves(a, b);
#endif
    }
    static uint64_t MultiplyHighByHalves(uint64_t a, uint64_t b);
    bool IsSet(uint32_t nUnit) const {
        return (m_handedOut[nUnit / 64] >> (nUnit % 64)) & 1;
    }
    void Flip(uint32_t nUnit) {
        m_handedOut[nUnit / 64] ^= uint64_t{1} << (nUnit % 64);
    }
    // The bits of units nFirst to nFirst + nCount - 1.
    bool AllSet(uint32_t nFirst, uint32_t nCount) const;
    void FlipAll(uint32_t nFirst, uint32_t nCount);
    // For 1 to 64 units, which span at most two words.
    void FlipUpTo64(uint32_t nFirst, uint32_t nCount) {
        uint64_t* const pWord = &m_handedOut[nFirst / 64];
        const uint32_t nBit = nFirst % 64;
        const uint64_t nMask = nCount == 64 ? ~uint64_t{0} : (uint64_t{1} << nCount) - 1;
        pWord[0] ^= nMask << nBit;
        if (nBit + nCount > 64) pWord[1] ^= nMask >> (64 - nBit);
    }
    int TakeUnitsAnywhere(void** ppUnits, int nCount);
    // The addresses of units nFirst to nFirst + nCount - 1, which are free, into ppUnits.
    void StoreAddresses(void** ppUnits, uint32_t nFirst, uint32_t nCount) const;
    // nCount units from nFirst on at the back of the free units.
    void PushFree(uint32_t nFirst, uint32_t nCount);
    // Room in the ring for every unit, at a power-of-two size.
    void GrowRing(size_t nUnits);

    const uint32_t m_nUnitsPerBlock;
    const size_t m_nUnitSize;
    const size_t m_nBlockBytes;
    const int m_nIndexBits;       // enough bits for any index in a block
    const uint32_t m_nIndexMask;  // the index bits of a unit number
    const int m_nUnitShift;       // log2 of a power-of-two unit size, else -1
    // 2^64 / unit size, rounded up, while every offset into a block has 32 bits; else 0
    const uint64_t m_nUnitSizeInverse;
    const int m_nPageShift;          // log2 of the page size
    std::vector<char*> m_blocks;     // in the order taken
    std::vector<PageEntry> m_pages;  // a power-of-two count of slots, or none
    size_t m_nPageEntries = 0;
    std::vector<uint64_t> m_handedOut;  // bit n: unit n is handed out
    // The free units from m_nFront on, in m_nSlots slots: a unit by its number, or a run of
    // consecutive numbers by its first with kRun set and then its length (at least 2). A run
    // takes no more slots than it has units, so a ring with a slot for every unit never fills.
    static constexpr uint32_t kRun = uint32_t{1} << 31;
    std::vector<uint32_t> m_freeRing;
    uint32_t* m_pRing = nullptr;  // m_freeRing's slots
    size_t m_nRingMask = 0;       // its size less one
    size_t m_nFront = 0;
    size_t m_nSlots = 0;
    bool m_bBackIsRun = false;  // the last slots hold a run
    size_t m_nFree = 0;
    uint32_t m_nLastBlock = 0;           // the block of the last look-up
    const char* m_pLastBlock = nullptr;  // its start
    size_t m_nLastBlockBytes = 0;        // 0 until the first look-up finds a block
};
