// The units a heap has handed out, as a set of addresses: one open-addressed table that doubles
// whenever it would be more than half full, so adding, removing and finding an address take
// constant time at any count. Not locked: the owning heap's lock guards it.
#pragma once

#include <cstddef>

class CUnitAddressSet {
public:
    CUnitAddressSet() = default;
    ~CUnitAddressSet();
    CUnitAddressSet(const CUnitAddressSet&) = delete;
    CUnitAddressSet& operator=(const CUnitAddressSet&) = delete;

    // Makes room for one more address, so that the next Add cannot fail; false when memory
    // runs out.
    bool ReserveOne();
    // The address must not be NULL and must not be in the set; room must be reserved.
    void Add(const void* pUnit);
    // False when the address is not in the set.
    bool Remove(const void* pUnit);
    bool Contains(const void* pUnit) const;
    bool IsEmpty() const { return m_nCount == 0; }

private:
    size_t HomeSlot(const void* pUnit) const;
    // The slot holding the address, or the empty slot where its probe ends.
    size_t FindSlot(const void* pUnit) const;

    const void** m_pSlots = nullptr;  // NULL marks an empty slot
    size_t m_nMask = 0;               // slot count - 1, a power of two less one
    int m_nShift = 64;                // 64 - log2(slot count)
    size_t m_nCount = 0;
};
