#include "base/memory/pooled_units.h"

#include <algorithm>
#include <new>

namespace {

// The high 64 bits of the 128-bit product; 32-bit targets have no 128-bit integer.
uint64_t MultiplyHigh(uint64_t a, uint64_t b) {
#ifdef __SIZEOF_INT128__
    return static_cast<uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
#else
    const uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32, bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const uint64_t low = aLow * bLow, middle1 = aHigh * bLow, middle2 = aLow * bHigh;
    const uint64_t carry = ((low >> 32) + (middle1 & 0xFFFFFFFFu) + (middle2 & 0xFFFFFFFFu)) >> 32;
    return aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32) + carry;
#endif
}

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

// Lemire, Kaser and Kurz's reciprocal: with it a 32-bit dividend is divided and reduced by
// multiplying. Unit sizes of 0 and 1 need none.
uint64_t InverseOf(size_t nDivisor) {
    return nDivisor > 1 && nDivisor <= UINT32_MAX ? UINT64_MAX / nDivisor + 1 : 0;
}

}  // namespace

CPooledUnits::CPooledUnits(int nUnitsPerBlock, int nUnitSize)
    : m_nUnitsPerBlock(static_cast<uint32_t>(nUnitsPerBlock)),
      m_nUnitSize(static_cast<size_t>(nUnitSize)),
      m_nBlockBytes(static_cast<size_t>(nUnitsPerBlock) * static_cast<size_t>(nUnitSize)),
      m_nIndexBits(BitsFor(m_nUnitsPerBlock - 1)),
      m_nUnitSizeInverse(InverseOf(m_nUnitSize)),
      m_nPageShift(PageShiftFor(m_nBlockBytes)) {}

bool CPooledUnits::AddBlock(char* pBlock) {
    const uint32_t nBlock = static_cast<uint32_t>(m_blocks.size());
    const size_t nUnits = (static_cast<size_t>(nBlock) + 1) * m_nUnitsPerBlock;
    const size_t nNumbers = (static_cast<size_t>(nBlock) + 1) << m_nIndexBits;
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
    for (uint32_t i = 0; i < m_nUnitsPerBlock; ++i) PushFree(nBlock << m_nIndexBits | i);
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
    for (size_t i = 0; i < m_nFree; ++i) ring[i] = m_freeRing[(m_nFront + i) & nMask];
    m_freeRing.swap(ring);
    m_nFront = 0;
}

void CPooledUnits::PushFree(uint32_t nUnit) {
    m_freeRing[(m_nFront + m_nFree) & (m_freeRing.size() - 1)] = nUnit;
    ++m_nFree;
}

void* CPooledUnits::Take() {
    const uint32_t nUnit = m_freeRing[m_nFront];
    m_nFront = (m_nFront + 1) & (m_freeRing.size() - 1);
    --m_nFree;
    Flip(nUnit);
    const uint32_t nIndex = nUnit & ((uint32_t{1} << m_nIndexBits) - 1);
    return m_blocks[nUnit >> m_nIndexBits] + nIndex * m_nUnitSize;
}

bool CPooledUnits::Return(const void* pUnit) {
    const int64_t nUnit = UnitNumberOf(pUnit);
    if (nUnit < 0 || !IsSet(static_cast<uint32_t>(nUnit))) return false;
    Flip(static_cast<uint32_t>(nUnit));
    PushFree(static_cast<uint32_t>(nUnit));
    return true;
}

bool CPooledUnits::IsHandedOut(const void* pUnit) {
    const int64_t nUnit = UnitNumberOf(pUnit);
    return nUnit >= 0 && IsSet(static_cast<uint32_t>(nUnit));
}

int64_t CPooledUnits::UnitNumberOf(const void* pUnit) {
    const char* p = static_cast<const char*>(pUnit);
    // Units are mostly handed out and returned in runs from one block.
    if (m_nLastBlock >= m_blocks.size() || !BlockContains(m_nLastBlock, p)) {
        const uint32_t nBlock = BlockAt(p);
        if (nBlock == kNoBlock) return -1;
        m_nLastBlock = nBlock;
    }
    const int64_t nIndex = IndexAtOffset(static_cast<size_t>(p - m_blocks[m_nLastBlock]));
    if (nIndex < 0) return -1;
    return static_cast<int64_t>(m_nLastBlock) << m_nIndexBits | nIndex;
}

int64_t CPooledUnits::IndexAtOffset(size_t nOffset) const {
    if (m_nUnitSize == 1) return static_cast<int64_t>(nOffset);
    if (m_nUnitSizeInverse == 0 || nOffset > UINT32_MAX) {
        if (nOffset % m_nUnitSize != 0) return -1;
        return static_cast<int64_t>(nOffset / m_nUnitSize);
    }
    const uint64_t nFraction = m_nUnitSizeInverse * nOffset;
    if (MultiplyHigh(nFraction, m_nUnitSize) != 0) return -1;
    return static_cast<int64_t>(MultiplyHigh(m_nUnitSizeInverse, nOffset));
}
