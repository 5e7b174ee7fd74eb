#include "base/memory/pooled_units.h"

#include <algorithm>
#include <new>

namespace {

int BitsFor(uint32_t nLargest) {
    return nLargest == 0 ? 0 : 32 - __builtin_clz(nLargest);
}

// The smallest page of a power-of-two size that holds a whole block.
int PageShiftFor(size_t nBlockBytes) {
    int nShift = 0;
    while (nShift < static_cast<int>(sizeof(size_t) * 8) - 1 && (size_t{1} << nShift) < nBlockBytes)
        ++nShift;
    return nShift;
}

constexpr size_t kFirstPageSlots = 16;

// Lemire, Kaser and Kurz's reciprocal: with it a 32-bit dividend is divided by multiplying.
// Powers of two need none, nor blocks with offsets beyond 32 bits.
uint64_t InverseOf(size_t nDivisor, size_t nBlockBytes) {
    const bool bFits = nDivisor > 1 && nDivisor <= UINT32_MAX && nBlockBytes - 1 <= UINT32_MAX;
    return bFits ? UINT64_MAX / nDivisor + 1 : 0;
}

int ShiftOfPowerOfTwo(size_t nSize) {
    return nSize != 0 && (nSize & (nSize - 1)) == 0 ? __builtin_ctzll(nSize) : -1;
}

}  // namespace

CPooledUnits::CPooledUnits(int nUnitsPerBlock, int nUnitSize)
    : m_nUnitsPerBlock(static_cast<uint32_t>(nUnitsPerBlock)),
      m_nUnitSize(static_cast<size_t>(nUnitSize)),
      m_nBlockBytes(static_cast<size_t>(nUnitsPerBlock) * static_cast<size_t>(nUnitSize)),
      m_nIndexBits(BitsFor(m_nUnitsPerBlock - 1)),
      m_nIndexMask(static_cast<uint32_t>((uint64_t{1} << m_nIndexBits) - 1)),
      m_nUnitShift(ShiftOfPowerOfTwo(m_nUnitSize)),
      m_nUnitSizeInverse(m_nUnitShift >= 0 ? 0 : InverseOf(m_nUnitSize, m_nBlockBytes)),
      m_nPageShift(PageShiftFor(m_nBlockBytes)) {}

bool CPooledUnits::AddBlock(char* pBlock) {
    const uint32_t nBlock = static_cast<uint32_t>(m_blocks.size());
    const size_t nUnits = (static_cast<size_t>(nBlock) + 1) * m_nUnitsPerBlock;
    const size_t nNumbers = (static_cast<size_t>(nBlock) + 1) << m_nIndexBits;
    // Unit numbers leave the top bit to mark runs.
    if (nNumbers > kRun) return false;
    try {
        // Every container grows before anything changes, so a failure leaves the units whole.
        m_blocks.reserve(m_blocks.size() + 1);
        ReservePages();
        m_handedOut.resize((nNumbers + 63) / 64);
        GrowRing(nUnits);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_blocks.push_back(pBlock);
    if (m_nBlockBytes != 0) {
        const uintptr_t nFirst = reinterpret_cast<uintptr_t>(pBlock) >> m_nPageShift;
        const uintptr_t nLast =
            (reinterpret_cast<uintptr_t>(pBlock) + m_nBlockBytes - 1) >> m_nPageShift;
        FilePage(nFirst, nBlock);
        if (nLast != nFirst) FilePage(nLast, nBlock);
    }
    if (m_nUnitsPerBlock != 0) PushFree(nBlock << m_nIndexBits, m_nUnitsPerBlock);
    return true;
}

void CPooledUnits::ReservePages() {
    if ((m_nPageEntries + 2) * 2 <= m_pages.size()) return;
    std::vector<PageEntry> pages(std::max(m_pages.size() * 2, kFirstPageSlots),
                                 PageEntry{0, kNoBlock});
    pages.swap(m_pages);
    m_nPageEntries = 0;
    for (const PageEntry& entry : pages) {
        if (entry.nBlock != kNoBlock) FilePage(entry.nPage, entry.nBlock);
    }
}

size_t CPooledUnits::PageSlot(uintptr_t nPage) const {
    const uint64_t nHash = static_cast<uint64_t>(nPage) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(nHash >> 32) & (m_pages.size() - 1);
}

void CPooledUnits::FilePage(uintptr_t nPage, uint32_t nBlock) {
    size_t nSlot = PageSlot(nPage);
    while (m_pages[nSlot].nBlock != kNoBlock) nSlot = (nSlot + 1) & (m_pages.size() - 1);
    m_pages[nSlot] = {nPage, nBlock};
    ++m_nPageEntries;
}

uint32_t CPooledUnits::BlockAt(const char* p) const {
    if (m_pages.empty()) return kNoBlock;
    // A page may hold the ends of two blocks and a whole third one between them.
    const uintptr_t nPage = reinterpret_cast<uintptr_t>(p) >> m_nPageShift;
    for (size_t nSlot = PageSlot(nPage); m_pages[nSlot].nBlock != kNoBlock;
         nSlot = (nSlot + 1) & (m_pages.size() - 1)) {
        const PageEntry& entry = m_pages[nSlot];
        if (entry.nPage == nPage && BlockContains(entry.nBlock, p)) return entry.nBlock;
    }
    return kNoBlock;
}

void CPooledUnits::GrowRing(size_t nUnits) {
    if (nUnits <= m_freeRing.size()) return;
    size_t nSize = std::max<size_t>(m_freeRing.size(), 64);
    while (nSize < nUnits) nSize *= 2;
    std::vector<uint32_t> ring(nSize);
    const size_t nMask = m_freeRing.size() - 1;
    for (size_t i = 0; i < m_nSlots; ++i) ring[i] = m_freeRing[(m_nFront + i) & nMask];
    m_freeRing.swap(ring);
    m_pRing = m_freeRing.data();
    m_nRingMask = m_freeRing.size() - 1;
    m_nFront = 0;
}

bool CPooledUnits::AllSet(uint32_t nFirst, uint32_t nCount) const {
    while (nCount > 0) {
        const uint32_t nBit = nFirst % 64;
        const uint32_t nBits = std::min(nCount, 64 - nBit);
        const uint64_t nMask = (nBits == 64 ? ~uint64_t{0} : (uint64_t{1} << nBits) - 1) << nBit;
        if ((m_handedOut[nFirst / 64] & nMask) != nMask) return false;
        nFirst += nBits;
        nCount -= nBits;
    }
    return true;
}

void CPooledUnits::FlipAll(uint32_t nFirst, uint32_t nCount) {
    while (nCount > 0) {
        const uint32_t nBit = nFirst % 64;
        const uint32_t nBits = std::min(nCount, 64 - nBit);
        m_handedOut[nFirst / 64] ^= (nBits == 64 ? ~uint64_t{0} : (uint64_t{1} << nBits) - 1)
                                    << nBit;
        nFirst += nBits;
        nCount -= nBits;
    }
}

void CPooledUnits::StoreAddresses(void** ppUnits, uint32_t nFirst, uint32_t nCount) const {
    // Consecutive numbers are neighbours in a block; a run that goes on past a block's last
    // unit goes on with the next block's first.
    while (nCount > 0) {
        const uint32_t nIndex = nFirst & m_nIndexMask;
        const uint32_t nHere = std::min(nCount, m_nUnitsPerBlock - nIndex);
        char* p = m_blocks[nFirst >> m_nIndexBits] + nIndex * m_nUnitSize;
        for (uint32_t i = 0; i < nHere; ++i, p += m_nUnitSize) ppUnits[i] = p;
        ppUnits += nHere;
        nFirst += nHere;
        nCount -= nHere;
    }
}

void CPooledUnits::PushFree(uint32_t nFirst, uint32_t nCount) {
    const size_t nBack = m_nFront + m_nSlots;
    uint32_t* const pRing = m_pRing;
    const size_t nMask = m_nRingMask;
    m_nFree += nCount;
    if (m_nSlots != 0) {
        if (m_bBackIsRun) {
            uint32_t& nLength = pRing[(nBack - 1) & nMask];
            if (nFirst == (pRing[(nBack - 2) & nMask] & ~kRun) + nLength) {
                nLength += nCount;
                return;
            }
        } else {
            uint32_t& nLast = pRing[(nBack - 1) & nMask];
            if (nFirst == nLast + 1) {
                nLast |= kRun;
                pRing[nBack & nMask] = nCount + 1;
                ++m_nSlots;
                m_bBackIsRun = true;
                return;
            }
        }
    }
    if (nCount == 1) {
        pRing[nBack & nMask] = nFirst;
        ++m_nSlots;
        m_bBackIsRun = false;
    } else {
        pRing[nBack & nMask] = nFirst | kRun;
        pRing[(nBack + 1) & nMask] = nCount;
        m_nSlots += 2;
        m_bBackIsRun = true;
    }
}

int CPooledUnits::TakeUnitsAnywhere(void** ppUnits, int nCount) {
    const size_t nTake = std::min(static_cast<size_t>(std::max(nCount, 0)), m_nFree);
    uint32_t* const pRing = m_pRing;
    const size_t nMask = m_nRingMask;
    size_t nFront = m_nFront;
    size_t nSlots = m_nSlots;
    for (size_t nDone = 0; nDone < nTake;) {
        const uint32_t nHead = pRing[nFront];
        const bool bRun = (nHead & kRun) != 0;
        const uint32_t nFirst = nHead & ~kRun;
        const uint32_t nLength = bRun ? pRing[(nFront + 1) & nMask] : 1;
        const uint32_t nHere = static_cast<uint32_t>(std::min<size_t>(nLength, nTake - nDone));
        StoreAddresses(ppUnits + nDone, nFirst, nHere);
        FlipAll(nFirst, nHere);
        nDone += nHere;
        if (nHere == nLength) {
            const size_t nUsed = bRun ? 2 : 1;
            nFront = (nFront + nUsed) & nMask;
            nSlots -= nUsed;
        } else if (nLength - nHere == 1) {
            // One unit left: it takes the run's second slot.
            nFront = (nFront + 1) & nMask;
            pRing[nFront] = nFirst + nHere;
            --nSlots;
        } else {
            pRing[nFront] = (nFirst + nHere) | kRun;
            pRing[(nFront + 1) & nMask] = nLength - nHere;
        }
    }
    m_nFront = nFront;
    m_nSlots = nSlots;
    // A run at the back is one still, unless it was the front one and is gone or single now.
    m_bBackIsRun = m_bBackIsRun && nSlots >= 2;
    m_nFree -= nTake;
    return static_cast<int>(nTake);
}

// The loop keeps the last block's state in locals: the stores into the bit words and the ring
// could otherwise alias the members of the same types and force a reload per unit.
int CPooledUnits::ReturnUnits(void* const* ppUnits, int nCount) {
    // One loop for each way of finding a unit's index, so that the loop carries no choice.
    if (m_nUnitShift >= 0) {
        const int nShift = m_nUnitShift;
        const size_t nMisaligned = m_nUnitSize - 1;
        return ReturnUnitsBy(ppUnits, nCount, [=](size_t nOffset) -> int64_t {
            return (nOffset & nMisaligned) != 0 ? -1 : static_cast<int64_t>(nOffset >> nShift);
        });
    }
    if (m_nUnitSizeInverse != 0) {
        const uint64_t nInverse = m_nUnitSizeInverse;
        const size_t nUnitSize = m_nUnitSize;
        return ReturnUnitsBy(ppUnits, nCount, [=](size_t nOffset) -> int64_t {
            const uint64_t nIndex = MultiplyHigh(nInverse, nOffset);
            return nIndex * nUnitSize != nOffset ? -1 : static_cast<int64_t>(nIndex);
        });
    }
    return ReturnUnitsBy(ppUnits, nCount,
                         [this](size_t nOffset) { return IndexByDivision(nOffset); });
}

template <class IndexOf>
int CPooledUnits::ReturnUnitsBy(void* const* ppUnits, int nCount, IndexOf indexOf) {
    uintptr_t nBlockStart = reinterpret_cast<uintptr_t>(m_pLastBlock);
    size_t nBlockBytes = m_nLastBlockBytes;
    uint32_t nBlockNumber = m_nLastBlock << m_nIndexBits;
    const size_t nUnitSize = m_nUnitSize;
    size_t nReturned = 0;
    for (int i = 0; i < nCount;) {
        // NULL lies in no block.
        const uintptr_t nAddress = reinterpret_cast<uintptr_t>(ppUnits[i]);
        size_t nOffset = nAddress - nBlockStart;
        if (nOffset >= nBlockBytes) [[unlikely]] {
            if (nAddress == 0 || !LookUpBlock(static_cast<const char*>(ppUnits[i]))) {
                ++i;
                continue;
            }
            nBlockStart = reinterpret_cast<uintptr_t>(m_pLastBlock);
            nBlockBytes = m_nLastBlockBytes;
            nBlockNumber = m_nLastBlock << m_nIndexBits;
            nOffset = nAddress - nBlockStart;
        }
        const int64_t nIndex = indexOf(nOffset);
        if (nIndex < 0) {
            ++i;
            continue;
        }
        const uint32_t nUnit = nBlockNumber | static_cast<uint32_t>(nIndex);
        // The unit's neighbours that follow it in the batch and in the block come back with it.
        const size_t nLeftInBlock = (nBlockBytes - nOffset) / nUnitSize;
        const int nEnd = static_cast<int>(std::min<size_t>(nCount - i, nLeftInBlock)) + i;
        int j = i + 1;
        for (uintptr_t nNext = nAddress + nUnitSize;
             j < nEnd && reinterpret_cast<uintptr_t>(ppUnits[j]) == nNext; ++j)
            nNext += nUnitSize;
        const uint32_t nRun = static_cast<uint32_t>(j - i);
        if (AllSet(nUnit, nRun)) [[likely]] {
            FlipAll(nUnit, nRun);
            PushFree(nUnit, nRun);
            nReturned += nRun;
        } else {
            // Those not handed out are passed over; the run holds no unit twice.
            for (uint32_t n = nUnit; n < nUnit + nRun; ++n) {
                if (!IsSet(n)) continue;
                Flip(n);
                PushFree(n, 1);
                ++nReturned;
            }
        }
        i = j;
    }
    return static_cast<int>(nReturned);
}

bool CPooledUnits::LookUpBlock(const char* p) {
    // Units mostly come back in the order they were handed out, which leads from one block to
    // the next.
    const uint32_t nNext = m_nLastBlockBytes != 0 ? m_nLastBlock + 1 : 0;
    const uint32_t nBlock = nNext < m_blocks.size() && BlockContains(nNext, p) ? nNext : BlockAt(p);
    if (nBlock == kNoBlock) return false;
    m_nLastBlock = nBlock;
    m_pLastBlock = m_blocks[nBlock];
    m_nLastBlockBytes = m_nBlockBytes;
    return true;
}

int64_t CPooledUnits::IndexByDivision(size_t nOffset) const {
    if (nOffset % m_nUnitSize != 0) return -1;
    return static_cast<int64_t>(nOffset / m_nUnitSize);
}

uint64_t CPooledUnits::MultiplyHighByHalves(uint64_t a, uint64_t b) {
    const uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32, bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const uint64_t low = aLow * bLow, middle1 = aHigh * bLow, middle2 = aLow * bHigh;
    const uint64_t carry = ((low >> 32) + (middle1 & 0xFFFFFFFFu) + (middle2 & 0xFFFFFFFFu)) >> 32;
    return aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32) + carry;
}
