/*
 * Converts byte blocks to hexadecimal text and back. The readers check lengths and then share
 * PairsToBytes, while the text writers check the destination size and end in WriteHexDigits. Only
 * CheckedHexPair tests the digits themselves.
 */
#include "base/formatting/hex_bytes.h"

#include <cstring>

#include "base/formatting/number_parse.h"
#include "base/strings/ascii.h"

namespace {

constexpr int kHex128Digits = 2 * sizeof(Bytes16::abData);

void PairsToBytes(const char* pChars, int nBytes, BYTE* pBytes) {
    for (int i = 0; i < nBytes; ++i)
        pBytes[i] = static_cast<BYTE>(HexPairsToInt(pChars + 2 * i, 2));
}

}  // namespace

Bytes16 ParseHex128(const char* lpszText) {
    Bytes16 value = {};
    if (lpszText && strlen(lpszText) == kHex128Digits)
        PairsToBytes(lpszText, sizeof value.abData, value.abData);
    return value;
}

const char* Hex128Text(Bytes16 value, char* lpszDest, int nSize) {
    // The literal is returned in place of the destination, so callers must use the returned
    // pointer and not assume that their buffer was filled.
    if (nSize < kHex128Digits + 1) return "";
    return BytesToHexText(value.abData, sizeof value.abData, lpszDest, nSize);
}

int CheckedHexPair(const char* p) {
    // The first test short-circuits, so p[1] is not read when p[0] is already the terminator.
    if (!IsAsciiHexDigit(p[0]) || !IsAsciiHexDigit(p[1])) return -1;
    return LooseHexDigitValue(p[0]) << 4 | LooseHexDigitValue(p[1]);
}

int HexTextToBytes(const char* lpszText, BYTE* pBytes, int nCapacity) {
    // A null text is passed on with a count of 0, so no character of it is read.
    return HexBufferToBytes(lpszText, lpszText ? static_cast<int>(strlen(lpszText)) : 0, pBytes,
                            nCapacity);
}

int HexBufferToBytes(const char* pChars, int nCount, BYTE* pBytes, int nCapacity) {
    // Both checks come before the first write, which keeps the output untouched on refusal: 5
    // characters, or 6 with a capacity of 2, return 0.
    if (nCount % 2 != 0 || nCount / 2 > nCapacity) return 0;
    PairsToBytes(pChars, nCount / 2, pBytes);
    return nCount / 2;
}

char* BytesToHexText(const BYTE* pBytes, int nCount, char* lpszDest, int nSize) {
    if (nSize < 1) return lpszDest;
    lpszDest[0] = '\0';
    if (nSize < 2 * nCount + 1) return lpszDest;
    WriteHexDigits(pBytes, nCount, HexCase::Upper, lpszDest);
    return lpszDest;
}

void WriteHexDigits(const BYTE* pBytes, size_t nCount, HexCase letterCase, char* lpszDest) {
    const char* digits = letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (size_t i = 0; i < nCount; ++i) {
        *lpszDest++ = digits[pBytes[i] >> 4];
        *lpszDest++ = digits[pBytes[i] & 0x0F];
    }
    *lpszDest = '\0';
}
