#include "base/strings/fields.h"

#include <cstring>

#include "base/strings/bounded_copy.h"

namespace {

// Terminates the field [pBegin, pEnd) in lpszDest, cut to nSize - 1 bytes.
char* CopyField(const char* pBegin, const char* pEnd, char* lpszDest, int nSize) {
    CopySpan(lpszDest, pBegin, static_cast<size_t>(pEnd - pBegin), nSize);
    return lpszDest;
}

// The first separator or terminator at or after p. One pass without taking the length first:
// records are short and the fields asked for mostly near their start.
const char* SkipToSeparator(const char* p, char chSep) {
    while (*p != '\0' && *p != chSep) ++p;
    return p;
}

}  // namespace

char* GetFieldByChar(const char* lpszSrc, char* lpszDest, int nSize, int nField, char chSep) {
    if (nSize < 1) return lpszDest;
    const char* pField = lpszSrc;
    for (int nSkip = nField - 1; nSkip > 0; --nSkip) {
        const char* pSep = SkipToSeparator(pField, chSep);
        if (*pSep == '\0') return CopyField(pSep, pSep, lpszDest, nSize);  // fewer fields
        pField = pSep + 1;
    }
    return CopyField(pField, SkipToSeparator(pField, chSep), lpszDest, nSize);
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
