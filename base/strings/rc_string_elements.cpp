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
        for (const char* p = lpszKey; *p != '\0'; ++p) {
            nHash = nHash * 33 +
                    static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
        }
    }
    return nHash >> (nShift & 31);
}
