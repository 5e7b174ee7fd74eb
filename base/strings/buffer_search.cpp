/*
 * Searches go by the buffer's count, so a NUL in it is ordinary data, while the text looked for
 * ends at its own NUL. Both text searches share one template that tries each start in turn, and
 * they differ only in the comparison passed in.
 */
#include "base/strings/buffer_search.h"

#include <cstring>

#include "base/strings/ascii.h"

namespace {

template <typename Equal>
const char* FindBytes(const char* pBuffer, int nCount, const char* lpszText, Equal equal) {
    if (pBuffer == nullptr) return nullptr;
    const size_t nText = strlen(lpszText);
    if (nCount < 0 || nText > static_cast<size_t>(nCount)) return nullptr;
    // The last start where the whole text still fits: 10 bytes and a text of 3 give offset 7.
    const char* pLast = pBuffer + (nCount - nText);
    for (const char* p = pBuffer; p <= pLast; ++p) {
        if (equal(p, lpszText, nText)) return p;
    }
    return nullptr;
}

bool EqualExact(const char* a, const char* b, size_t n) {
    return memcmp(a, b, n) == 0;
}

}  // namespace

const char* FindInBuffer(const char* pBuffer, int nCount, const char* lpszText) {
    return FindBytes(pBuffer, nCount, lpszText, EqualExact);
}

const char* FindInBufferNoCase(const char* pBuffer, int nCount, const char* lpszText) {
    return FindBytes(pBuffer, nCount, lpszText, AsciiEqualNoCaseN);
}

const char* FindByteInBuffer(const char* pBuffer, int nCount, char ch) {
    // A negative count must stop here, since memchr would take it as a huge unsigned size.
    if (pBuffer == nullptr || nCount <= 0) return nullptr;
    return static_cast<const char*>(memchr(pBuffer, ch, nCount));
}

const char* FindLastByteInBuffer(const char* pBuffer, size_t nCount, char ch) {
    for (const char* p = pBuffer + nCount; p != pBuffer;) {
        if (*--p == ch) return p;
    }
    return nullptr;
}

void ReplaceByteInBuffer(char* pBuffer, int nCount, char chFrom, char chTo) {
    for (int i = 0; i < nCount; ++i) {
        if (pBuffer[i] == chFrom) pBuffer[i] = chTo;
    }
}
