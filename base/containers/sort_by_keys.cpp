/*
 * Pairs each item with its key in a scratch array, sorts the pairs and writes just the items back,
 * so the caller's keys stay untouched. One template serves single items and pairs, with unsigned
 * 32-bit or signed 64-bit keys.
 */
#include "base/containers/sort_by_keys.h"

#include <algorithm>
#include <vector>

namespace {

template <typename Item, typename Key>
void SortItemsByKeys(Item* pItems, const Key* pKeys, int nCount, int bAscending) {
    // Also stops a negative count, which would become a huge size in the cast below.
    if (nCount < 2) return;
    struct Keyed {
        Item item;
        Key key;
    };
    std::vector<Keyed> scratch(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) scratch[i] = {pItems[i], pKeys[i]};
    if (bAscending) {
        std::sort(scratch.begin(), scratch.end(),
                  [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    } else {
        std::sort(scratch.begin(), scratch.end(),
                  [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    }
    // Items 7, 8, 9 with keys 3, 1, 2 come back ascending as 8, 9, 7.
    for (int i = 0; i < nCount; ++i) pItems[i] = scratch[i].item;
}

}  // namespace

void SortByKeys(uint32_t* pItems, const uint32_t* pKeys, int nCount, int bAscending) {
    SortItemsByKeys(pItems, pKeys, nCount, bAscending);
}

void SortPairsByKeys(ValuePair* pItems, const uint32_t* pKeys, int nCount, int bAscending) {
    SortItemsByKeys(pItems, pKeys, nCount, bAscending);
}

void SortByKeys64(uint32_t* pItems, const int64_t* pKeys, int nCount, int bAscending) {
    SortItemsByKeys(pItems, pKeys, nCount, bAscending);
}

void SortPairsByKeys64(ValuePair* pItems, const int64_t* pKeys, int nCount, int bAscending) {
    SortItemsByKeys(pItems, pKeys, nCount, bAscending);
}
