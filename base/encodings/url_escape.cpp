#include "base/encodings/url_escape.h"

#include <cstring>

#include "base/formatting/hex_bytes.h"
#include "base/strings/ascii.h"

namespace {

bool StandsForItself(char ch) {
    return IsAsciiLetter(ch) || IsAsciiDigit(ch) || ch == '_' || ch == '-';
}

// The byte that an escape at p stands for, or -1 when p holds none.
int EscapedByteAt(const char* p) {
    return p[0] == '%' ? CheckedHexPair(p + 1) : -1;
}

// Decodes from lpszSource to lpszDest, which may be the same buffer (the output never
// outruns the input). nSize limits the output with its terminator; -1 when it does not fit.
int DecodeUrl(const char* lpszSource, char* lpszDest, int nSize, bool bPlusIsBlank) {
    int nCount = 0;
    for (const char* p = lpszSource; *p;) {
        char ch;
        if (const int nEscaped = EscapedByteAt(p); nEscaped >= 0) {
            ch = static_cast<char>(nEscaped);
            p += 3;
        } else {
            ch = (bPlusIsBlank && *p == '+') ? ' ' : *p;
            p += 1;
        }
        if (nCount >= nSize) return -1;
        lpszDest[nCount++] = ch;
    }
    if (nCount >= nSize) return -1;
    lpszDest[nCount] = '\0';
    return nCount;
}

}  // namespace

int UrlEncode(const char* lpszSource, char* lpszDest, int nSize) {
    if (!lpszDest || nSize < 1) return -1;
    if (!lpszSource) {
        lpszDest[0] = '\0';
        return -1;
    }
    int nPos = 0;
    for (const char* p = lpszSource; *p; ++p) {
        const bool bPlain = StandsForItself(*p);
        // Room for what the byte becomes and a terminator after it.
        if (nPos + (bPlain ? 1 : 3) >= nSize) {
            lpszDest[nSize - 1] = '\0';
            return -1;
        }
        if (bPlain) {
            lpszDest[nPos++] = *p;
        } else {
            lpszDest[nPos++] = '%';
            WriteHexDigits(reinterpret_cast<const BYTE*>(p), 1, HexCase::Upper, lpszDest + nPos);
            nPos += 2;
        }
    }
    lpszDest[nPos] = '\0';
    return nPos;
}

int UrlEncodeInPlace(char* lpszBuffer, int nSize) {
    if (!lpszBuffer || nSize < 1) return -1;
    char scratch[kUrlEncodeScratchSize];
    const int nLength = UrlEncode(lpszBuffer, scratch, kUrlEncodeScratchSize);
    if (nLength < 0) return -1;
    if (nLength < nSize) {
        memcpy(lpszBuffer, scratch, nLength + 1);
        return nLength;
    }
    memcpy(lpszBuffer, scratch, nSize);
    lpszBuffer[nSize - 1] = '\0';
    return -1;
}

int UrlDecode(const char* lpszSource, char* lpszDest, int nSize) {
    if (!lpszDest || nSize < 1) return -1;
    return DecodeUrl(lpszSource ? lpszSource : "", lpszDest, nSize, true);
}

char* UrlDecodeInPlace(char* lpszBuffer) {
    if (lpszBuffer)
        DecodeUrl(lpszBuffer, lpszBuffer, static_cast<int>(strlen(lpszBuffer)) + 1, false);
    return lpszBuffer;
}
