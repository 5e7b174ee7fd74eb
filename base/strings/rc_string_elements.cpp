#include "base/strings/rc_string_elements.h"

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

UINT HashKey(const char* lpszKey, UINT nShift) {
    uint32_t nHash = 0;
    if (lpszKey != nullptr) {
        const auto* p = reinterpret_cast<const signed char*>(lpszKey);
        const size_t nLength = strlen(lpszKey);
        const auto byte = [p](size_t i) { return static_cast<uint32_t>(int32_t{p[i]}); };
        size_t i = 0;
        // Four bytes a step, h * 33^4 + b0 * 33^3 + b1 * 33^2 + b2 * 33 + b3: the same sum
        // with a quarter of the dependent multiplications.
        for (; i + 4 <= nLength; i += 4) {
            nHash = nHash * 1185921u + byte(i) * 35937u + byte(i + 1) * 1089u + byte(i + 2) * 33u +
                    byte(i + 3);
        }
        for (; i < nLength; ++i) nHash = nHash * 33 + byte(i);
    }
    return nHash >> (nShift & 31);
}
