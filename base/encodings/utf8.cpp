/*
 * Converts between UTF-16 and UTF-8 one code point at a time. Encoding joins surrogate pairs,
 * takes the byte count from Utf8Length and lets WriteUtf8 store the bytes; decoding runs
 * DecodeUtf8Char through ForEachUtf8Char, with a callback that stores the units. Both directions
 * advance their count in the same way with or without a destination, so a pass with null gives the
 * size for a second one.
 */
#include "base/encodings/utf8.h"

#include <string>

namespace {

constexpr unsigned int kReplacement = 0xFFFD;
constexpr unsigned int kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(unsigned int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(unsigned int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

int Utf8Length(unsigned int uCodePoint) {
    if (uCodePoint < 0x80) return 1;
    if (uCodePoint < 0x800) return 2;
    if (uCodePoint < 0x10000) return 3;
    return 4;
}

// Fills from the last byte back, six bits at a time, so that what remains fits beside the lead
// mark. U+20AC in three bytes gives AC, then 82, then the lead E2.
void WriteUtf8(unsigned int uCodePoint, int nLength, char* pOut) {
    static const unsigned char kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (int i = nLength - 1; i > 0; --i) {
        pOut[i] = static_cast<char>(0x80 | (uCodePoint & 0x3F));
        uCodePoint >>= 6;
    }
    pOut[0] = static_cast<char>(kLeadMarks[nLength] | uCodePoint);
}

}  // namespace

int Utf16ToUtf8(const WCHAR* pwzSource, int nLength, char* lpszDest, int nSize) {
    if (!pwzSource) return 0;
    if (nLength < 0) nLength = static_cast<int>(std::char_traits<WCHAR>::length(pwzSource));
    if (nSize < 0) nSize = 0;
    int nCount = 0;
    for (int i = 0; i < nLength; ++i) {
        unsigned int uCodePoint = pwzSource[i];
        if (IsHighSurrogate(uCodePoint) && i + 1 < nLength && IsLowSurrogate(pwzSource[i + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            uCodePoint = 0x10000 + ((uCodePoint - 0xD800) << 10) + (pwzSource[i + 1] - 0xDC00);
            ++i;
        }
        const int nBytes = Utf8Length(uCodePoint);
        if (lpszDest) {
            // Tested for the whole character, so a sequence is never cut in the middle.
            if (nCount + nBytes > nSize) {
                for (; nCount < nSize; ++nCount) lpszDest[nCount] = ' ';
                return nSize;
            }
            WriteUtf8(uCodePoint, nBytes, lpszDest + nCount);
        }
        nCount += nBytes;
    }
    return nCount;
}

int DecodeUtf8Char(const unsigned char* pSource, int nRemaining, unsigned int* puCodePoint) {
    const unsigned char lead = pSource[0];
    int nLength;
    unsigned int uValue;
    if (lead < 0x80) {
        *puCodePoint = lead;
        return 1;
    } else if (lead < 0xC0) {
        *puCodePoint = kReplacement;
        return 1;
    } else if (lead < 0xE0) {
        nLength = 2, uValue = lead & 0x1F;
    } else if (lead < 0xF0) {
        nLength = 3, uValue = lead & 0x0F;
    } else if (lead < 0xF8) {
        nLength = 4, uValue = lead & 0x07;
    } else if (lead < 0xFC) {
        // Lengths 5 and 6 are still taken whole, so a value beyond the last code point becomes one
        // replacement, not several.
        nLength = 5, uValue = lead & 0x03;
    } else if (lead < 0xFE) {
        nLength = 6, uValue = lead & 0x01;
    } else {
        *puCodePoint = kReplacement;
        return 1;
    }
    if (nLength > nRemaining) return 0;
    for (int i = 1; i < nLength; ++i) uValue = uValue << 6 | (pSource[i] & 0x3F);
    *puCodePoint = uValue > kLastCodePoint ? kReplacement : uValue;
    return nLength;
}

int Utf8ToUtf16(const char* lpszSource, int nCount, WCHAR* pwzDest, int nSize) {
    int nUnits = 0;
    ForEachUtf8Char(lpszSource, nCount, [&](unsigned int uCodePoint) {
        const int nNeeded = uCodePoint > 0xFFFF ? 2 : 1;
        if (pwzDest) {
            if (nUnits + nNeeded > nSize) return false;
            if (nNeeded == 2) {
                pwzDest[nUnits] = static_cast<WCHAR>(0xD800 + ((uCodePoint - 0x10000) >> 10));
                // Subtracting 0x10000 would not change the low ten bits, so they are used
                // directly: U+1F600 gives D83D and DE00.
                pwzDest[nUnits + 1] = static_cast<WCHAR>(0xDC00 + (uCodePoint & 0x3FF));
            } else {
                pwzDest[nUnits] = static_cast<WCHAR>(uCodePoint);
            }
        }
        nUnits += nNeeded;
        return true;
    });
    return nUnits;
}
