/*
 * Escapes and resolves JSON string contents byte by byte. EscapeLetterOf and UnescapedChar hold
 * the same pairs in opposite directions and must be changed together. JsonUnescape turns each
 * plain byte or escape into a piece of at most two bytes and appends it whole or stops.
 */
#include "base/encodings/json_escape.h"

#include "windows.h"
#include "base/strings/ascii.h"

namespace {

// The letter that stands for a control character after a backslash, or 0.
char EscapeLetterOf(char ch) {
    switch (ch) {
        case '\b':
            return 'b';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        case '\n':
            return 'n';
        case '\t':
            return 't';
        case '"':
        case '\\':
        case '/':
            return ch;
        default:
            return 0;
    }
}

char UnescapedChar(char letter) {
    switch (letter) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'r':
            return '\r';
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case '"':
        case '\\':
        case '/':
            return letter;
        default:
            return '?';
    }
}

constexpr int kUnicodeDigits = 4;

// The GBK bytes of one UTF-16 unit; 0 when the conversion fails or gives more than two.
int UnitToGbk(WCHAR unit, char* pOut) {
    // The room beyond two bytes lets a longer result arrive and be refused by its length.
    char bytes[8];
    const int n = WideCharToMultiByte(936, 0, &unit, 1, bytes, sizeof bytes, nullptr, nullptr);
    if (n < 1 || n > 2) return 0;
    pOut[0] = bytes[0];
    pOut[1] = bytes[1];
    return n;
}

}  // namespace

int JsonEscape(const char* lpszSource, char* pDest, int nSize) {
    if (!lpszSource) return 0;
    int nCount = 0;
    for (const char* p = lpszSource; *p; ++p) {
        const char letter = EscapeLetterOf(*p);
        // The test covers the whole escape, so a backslash is not left without its letter. With
        // nSize 2, a lone quote fits exactly, while "a" and a quote need 3 and give -1; bytes
        // stored before that stay in pDest.
        if (nCount + (letter ? 2 : 1) > nSize) return -1;
        if (letter) {
            pDest[nCount++] = '\\';
            pDest[nCount++] = letter;
        } else {
            pDest[nCount++] = *p;
        }
    }
    return nCount;
}

char* JsonUnescape(const char* lpszSource, char* lpszDest, int nSize) {
    if (!lpszDest || nSize < 1) return lpszDest;
    int nCount = 0;
    const char* p = lpszSource ? lpszSource : "";
    while (*p) {
        char piece[2];
        int nPiece = 1;
        if (*p != '\\') {
            piece[0] = *p++;
        } else if (p[1] == '\0') {
            break;
        } else if (p[1] != 'u') {
            piece[0] = UnescapedChar(p[1]);
            p += 2;
        } else {
            const char* digits = p + 2;
            unsigned int unit = 0;
            int i = 0;
            // Stopping at the terminator keeps a shortened escape from reading past the source.
            // The digits 4E2D build up as 0x4, 0x4E, 0x4E2, 0x4E2D.
            for (; i < kUnicodeDigits && digits[i]; ++i)
                unit = unit * 16 + LooseHexDigitValue(digits[i]);
            if (i < kUnicodeDigits) break;
            // A result of 0 makes an empty piece: the escape adds nothing and reading goes on
            // after its digits.
            nPiece = UnitToGbk(static_cast<WCHAR>(unit), piece);
            p = digits + kUnicodeDigits;
        }
        // Equality also stops, as the terminator needs a byte. With nSize 4 and 2 bytes stored, a
        // two-byte character is left out whole instead of being split.
        if (nCount + nPiece >= nSize) break;
        for (int k = 0; k < nPiece; ++k) lpszDest[nCount++] = piece[k];
    }
    lpszDest[nCount] = '\0';
    return lpszDest;
}
