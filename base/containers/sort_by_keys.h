// Sorting items by a parallel array of keys: the items are rearranged in place, the keys are
// left as they are. bAscending non-zero sorts ascending, 0 descending. The sort is not stable:
// items of equal keys come out in no defined order.
#pragma once

#include <cstdint>

struct ValuePair {
    uint32_t first;
    uint32_t second;
};

void SortByKeys(uint32_t* pItems, const uint32_t* pKeys, int nCount, int bAscending);
void SortPairsByKeys(ValuePair* pItems, const uint32_t* pKeys, int nCount, int bAscending);
// 64-bit keys order as signed numbers: the high half signed, then the low half unsigned.
void SortByKeys64(uint32_t* pItems, const int64_t* pKeys, int nCount, int bAscending);
void SortPairsByKeys64(ValuePair* pItems, const int64_t* pKeys, int nCount, int bAscending);
