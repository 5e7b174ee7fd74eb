#include "base/memory/unit_address_set.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kFirstSlotCount = 64;

}  // namespace

CUnitAddressSet::~CUnitAddressSet() {
    free(m_pSlots);
}

// Units lie a unit size apart; Fibonacci hashing spreads such runs over the whole table.
size_t CUnitAddressSet::HomeSlot(const void* pUnit) const {
    const uint64_t nKey = reinterpret_cast<uintptr_t>(pUnit);
    return static_cast<size_t>((nKey * 0x9E3779B97F4A7C15ull) >> m_nShift);
}

size_t CUnitAddressSet::FindSlot(const void* pUnit) const {
    size_t nSlot = HomeSlot(pUnit);
    while (m_pSlots[nSlot] != nullptr && m_pSlots[nSlot] != pUnit) nSlot = (nSlot + 1) & m_nMask;
    return nSlot;
}

bool CUnitAddressSet::ReserveOne() {
    const size_t nSlots = m_pSlots != nullptr ? m_nMask + 1 : 0;
    if ((m_nCount + 1) * 2 <= nSlots) return true;
    const size_t nNewSlots = nSlots != 0 ? nSlots * 2 : kFirstSlotCount;
    auto* pNewSlots = static_cast<const void**>(calloc(nNewSlots, sizeof(void*)));
    if (pNewSlots == nullptr) return false;
    const void** pOldSlots = m_pSlots;
    m_pSlots = pNewSlots;
    m_nMask = nNewSlots - 1;
    m_nShift = 64 - __builtin_ctzll(nNewSlots);
    m_nCount = 0;
    for (size_t i = 0; i < nSlots; ++i) {
        if (pOldSlots[i] != nullptr) Add(pOldSlots[i]);
    }
    free(pOldSlots);
    return true;
}

void CUnitAddressSet::Add(const void* pUnit) {
    m_pSlots[FindSlot(pUnit)] = pUnit;
    ++m_nCount;
}

bool CUnitAddressSet::Contains(const void* pUnit) const {
    return pUnit != nullptr && m_pSlots != nullptr && m_pSlots[FindSlot(pUnit)] != nullptr;
}

// Linear probing without tombstones: the addresses after the hole whose probe passes it move
// back into it, so every probe still ends at its first empty slot.
bool CUnitAddressSet::Remove(const void* pUnit) {
    if (pUnit == nullptr || m_pSlots == nullptr) return false;
    size_t nHole = FindSlot(pUnit);
    if (m_pSlots[nHole] == nullptr) return false;
    for (size_t nNext = (nHole + 1) & m_nMask; m_pSlots[nNext] != nullptr;
         nNext = (nNext + 1) & m_nMask) {
        // The distance from the home slot: an address may fill the hole unless its home lies
        // between the hole and its own slot.
        const size_t nHome = HomeSlot(m_pSlots[nNext]);
        if (((nNext - nHome) & m_nMask) >= ((nNext - nHole) & m_nMask)) {
            m_pSlots[nHole] = m_pSlots[nNext];
            nHole = nNext;
        }
    }
    m_pSlots[nHole] = nullptr;
    --m_nCount;
    return true;
}
