#include "base/strings/rc_string_elements.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

void ConstructElements(CRcString* pElements, int nCount) {
    for (int i = 0; i < nCount; ++i) new (&pElements[i]) CRcString;
}

void DestructElements(CRcString* pElements, int nCount) {
    for (int i = 0; i < nCount; ++i) pElements[i].~CRcString();
}

void CopyElements(CRcString* pDest, const CRcString* pSrc, int nCount) {
    for (int i = 0; i < nCount; ++i) pDest[i] = pSrc[i];
}

void CopyElements(CRcString* pDest, const char* const* ppszSrc, int nCount) {
    for (int i = 0; i < nCount; ++i) pDest[i] = ppszSrc[i];
}

BOOL CompareElements(const CRcString* pElement1, const CRcString* pElement2) {
    return pElement1->GetLength() == pElement2->GetLength() &&
           memcmp(static_cast<const char*>(*pElement1), static_cast<const char*>(*pElement2),
                  pElement1->GetLength()) == 0;
}

BOOL CompareElements(const CRcString* pElement1, const char* const* ppszElement2) {
    const char* lpszElement2 = *ppszElement2 != nullptr ? *ppszElement2 : "";
    return strcmp(*pElement1, lpszElement2) == 0;
}

namespace {

constexpr uint32_t Power33(int n) {
    return n == 0 ? 1u : 33u * Power33(n - 1);
}

// The hash's sum over the eight bytes of a little-endian word, the first byte (lowest) with the
// highest power: the sum of b_i * 33^(7 - i), each byte taken as signed, modulo 2^32. Adjacent
// bytes are summed in parallel lanes (pairs, then fours) that cannot overflow; each byte is
// offset by 128 to be unsigned in its lane, and the offsets' sum taken back at the end.
uint32_t WordSum(uint64_t nWord) {
    constexpr uint64_t kBytes = 0x00FF00FF00FF00FFull;
    constexpr uint64_t kPairs = 0x0000FFFF0000FFFFull;
    constexpr uint32_t kOffsets = 128u * (1 + 33 + Power33(2) + Power33(3) + Power33(4) +
                                          Power33(5) + Power33(6) + Power33(7));
    const uint64_t nUnsigned = nWord ^ 0x8080808080808080ull;
    const uint64_t nPairs = (nUnsigned & kBytes) * 33 + ((nUnsigned >> 8) & kBytes);
    const uint64_t nFours = (nPairs & kPairs) * Power33(2) + ((nPairs >> 16) & kPairs);
    return static_cast<uint32_t>(nFours) * Power33(4) + static_cast<uint32_t>(nFours >> 32) -
           kOffsets;
}

uint64_t LoadWord(const char* p) {
    uint64_t nWord;
    memcpy(&nWord, p, sizeof nWord);
    return nWord;
}

}  // namespace

UINT HashKey(const char* lpszKey, UINT nShift) {
    if (lpszKey == nullptr) return 0;
    return HashKey(lpszKey, strlen(lpszKey), nShift);
}

UINT HashKey(const char* pchKey, size_t nLength, UINT nShift) {
    static_assert(std::endian::native == std::endian::little);
    uint32_t nHash = 0;
    if (nLength >= 8) {
        // Eight bytes a step: h * 33^8 + the word's sum. The last 1 to 7 bytes are the top of
        // the key's last word, the bytes already taken masked to zero (they add nothing).
        static constexpr uint32_t kPowers[8] = {1,          33,         Power33(2), Power33(3),
                                                Power33(4), Power33(5), Power33(6), Power33(7)};
        size_t i = 0;
        for (; i + 8 <= nLength; i += 8) nHash = nHash * Power33(8) + WordSum(LoadWord(pchKey + i));
        if (const size_t nRest = nLength - i; nRest != 0) {
            const uint64_t nTop = LoadWord(pchKey + nLength - 8) & (~0ull << (8 * (8 - nRest)));
            nHash = nHash * kPowers[nRest] + WordSum(nTop);
        }
    } else {
        const auto* p = reinterpret_cast<const signed char*>(pchKey);
        for (size_t i = 0; i < nLength; ++i) nHash = nHash * 33 + static_cast<uint32_t>(p[i]);
    }
    return nHash >> (nShift & 31);
}
