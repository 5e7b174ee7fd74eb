#include "base/strings/fields.h"

#include <algorithm>
#include <cstring>

namespace {

// Terminates the field [pBegin, pEnd) in lpszDest, cut to nSize - 1 bytes.
char* CopyField(const char* pBegin, const char* pEnd, char* lpszDest, int nSize) {
    const size_t nLength = std::min<size_t>(pEnd - pBegin, nSize - 1);
    memcpy(lpszDest, pBegin, nLength);
    lpszDest[nLength] = '\0';
    return lpszDest;
}

}  // namespace

char* GetFieldByChar(const char* lpszSrc, char* lpszDest, int nSize, int nField, char chSep) {
    if (nSize < 1) return lpszDest;
    const char* pEnd = lpszSrc + strlen(lpszSrc);
    const char* pField = lpszSrc;
    for (int nSkip = nField - 1; nSkip > 0; --nSkip) {
        const char* pSep = static_cast<const char*>(memchr(pField, chSep, pEnd - pField));
        if (pSep == nullptr) return CopyField(pEnd, pEnd, lpszDest, nSize);
        pField = pSep + 1;
    }
    const char* pFieldEnd = static_cast<const char*>(memchr(pField, chSep, pEnd - pField));
    return CopyField(pField, pFieldEnd != nullptr ? pFieldEnd : pEnd, lpszDest, nSize);
}

char* GetFieldByString(const char* lpszSrc, char* lpszDest, int nSize, int nField,
                       const char* lpszSep) {
    if (nSize < 1) return lpszDest;
    const size_t nSepLength = strlen(lpszSep);
    const char* pEnd = lpszSrc + strlen(lpszSrc);
    if (nSepLength == 0) return CopyField(pEnd, pEnd, lpszDest, nSize);
    const char* pField = lpszSrc;
    for (int nSkip = nField - 1; nSkip > 0; --nSkip) {
        const char* pSep = strstr(pField, lpszSep);
        if (pSep == nullptr) return CopyField(pEnd, pEnd, lpszDest, nSize);
        pField = pSep + nSepLength;
    }
    const char* pFieldEnd = strstr(pField, lpszSep);
    return CopyField(pField, pFieldEnd != nullptr ? pFieldEnd : pEnd, lpszDest, nSize);
}
