/*
 * Turns special characters into XML references and back. Escaping looks each byte up in a table
 * built at compile time; unescaping copies the run up to the next "&", then takes the piece up to
 * ";" and treats it as a decimal, hexadecimal or named reference. In both, nPos counts the bytes
 * written and stays below nSize, which keeps room for the final terminator.
 */
#include "base/encodings/xml_escape.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "windows.h"
#include "base/debug/clib_verify.h"
#include "base/encodings/utf8.h"
#include "base/strings/ascii.h"

namespace {

using xml_escape_internal::kNumericEscapes;
using xml_escape_internal::NumericEscape;

// The room an entity asks for, whatever its own length.
constexpr int kEntityRoom = 6;

struct NamedReference {
    std::string_view text;
    char ch;
};
constexpr NamedReference kNamedReferences[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'},
};

// The character of a named reference of nLength bytes, or 0 when it names none.
char NamedCharacter(const char* pReference, int nLength) {
    for (const NamedReference& named : kNamedReferences) {
        // The sizes must match first, so the comparison stays within both texts and a mere
        // beginning of a name is no match.
        if (named.text.size() == static_cast<size_t>(nLength) &&
            AsciiEqualNoCaseN(pReference, named.text.data(), nLength))
            return named.ch;
    }
    return 0;
}

// Wraps like the 32-bit reading it stands for; only the low byte is used.
unsigned int DecimalValue(const char* p) {
    unsigned int value = 0;
    // Needs no length: the ";" that the caller has already found stops the loop at the latest.
    for (; IsAsciiDigit(*p); ++p) value = value * 10 + (*p - '0');
    return value;
}

constexpr int kHexReferenceLength = 8;  // "&#x" + four digits + ";"

bool IsFourDigitHexReference(const char* pReference, int nLength) {
    if (nLength != kHexReferenceLength) return false;
    for (int i = 3; i < 7; ++i)
        if (!IsAsciiHexDigit(pReference[i])) return false;
    return true;
}

}  // namespace

char* XmlEscapeNumeric(char* lpszDest, int nSize, const char* lpszSource) {
    if (!lpszDest) {
        ClibVerify("", 0, "pszTemp != NULL");
        return lpszDest;
    }
    if (nSize < 1) {
        ClibVerify("", nSize, "cbTemp > 0");
        return lpszDest;
    }
    if (!lpszSource) {
        ClibVerify("", 0, "pszIn != NULL");
        return lpszDest;
    }
    int nPos = 0;
    for (const char* p = lpszSource; *p; ++p) {
        // Without the cast, bytes above 0x7F would be negative indexes where char is signed.
        const NumericEscape& escape = kNumericEscapes[static_cast<unsigned char>(*p)];
        if (escape.bEscaped) {
            // Stricter than the longest reference needs: with nSize 6 this stops at once, although
            // "&#60;" and a terminator would fill exactly 6 bytes.
            if (nPos + kEntityRoom >= nSize) break;
            memcpy(lpszDest + nPos, escape.szEntity, escape.nLength);
            nPos += escape.nLength;
        } else {
            if (nPos + 1 >= nSize) break;
            lpszDest[nPos++] = *p;
        }
    }
    lpszDest[nPos] = '\0';
    return lpszDest;
}

char* XmlUnescape(char* lpszDest, int nSize, const char* lpszSource, int nLength) {
    if (!lpszDest || nSize < 1) return lpszDest;
    int nPos = 0;
    const auto fits = [&](int nBytes) { return nPos + nBytes < nSize; };
    // A null source skips the loop and leaves an empty text.
    for (int i = 0; lpszSource && i < nLength;) {
        if (lpszSource[i] != '&') {
            // The bytes up to the next reference, as many as fit.
            const void* pAmp = memchr(lpszSource + i, '&', nLength - i);
            const int nRun = pAmp
                                 ? static_cast<int>(static_cast<const char*>(pAmp) - lpszSource) - i
                                 : nLength - i;
            const int nCopied = std::min(nRun, nSize - 1 - nPos);
            memcpy(lpszDest + nPos, lpszSource + i, nCopied);
            nPos += nCopied;
            i += nCopied;
            // A shortened copy means the destination is full.
            if (nCopied < nRun) break;
            continue;
        }
        const char* pReference = lpszSource + i;
        const void* pEnd = memchr(pReference, ';', nLength - i);
        if (!pEnd) break;
        const int nReference = static_cast<int>(static_cast<const char*>(pEnd) - pReference) + 1;
        // Moved past the reference before it is judged, so each "continue" below drops or finishes
        // it without further bookkeeping.
        i += nReference;
        // Only "&;" is this short.
        if (nReference < 3) continue;
        // The length test puts pReference[2] before the ";". "&#;" falls through to the name
        // lookup, which finds nothing.
        if (nReference >= 4 && pReference[1] == '#') {
            if (!fits(1)) break;
            if (pReference[2] != 'x' && pReference[2] != 'X') {
                // "&#321;" gives 321, of which the low byte 65 is written as "A".
                lpszDest[nPos++] = static_cast<char>(DecimalValue(pReference + 2) & 0xFF);
            } else if (IsFourDigitHexReference(pReference, nReference)) {
                // Three bytes are the most that one unit can give. With less room Utf16ToUtf8
                // could fill in blanks instead of the character.
                if (!fits(3)) break;
                WCHAR unit = 0;
                for (int k = 3; k < 7; ++k)
                    unit = static_cast<WCHAR>(unit * 16 + LooseHexDigitValue(pReference[k]));
                nPos += Utf16ToUtf8(&unit, 1, lpszDest + nPos, 3);
            }
            continue;
        }
        if (const char ch = NamedCharacter(pReference, nReference)) {
            if (!fits(1)) break;
            lpszDest[nPos++] = ch;
        }
    }
    lpszDest[nPos] = '\0';
    return lpszDest;
}
