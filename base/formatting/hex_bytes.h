// Byte blocks as hexadecimal texts, two digits per byte, upper case when written unless a
// writer asks for lower. Readers do not validate digits (see LooseHexDigitValue).
#pragma once

#include <cstddef>

#include "windows.h"

// A 16-byte value (a digest or an identifier), passed by value.
struct Bytes16 {
    BYTE abData[16];
};

// Exactly 32 characters give the 16 bytes; any other text, and null, gives zeros.
Bytes16 ParseHex128(const char* lpszText);
// 32 digits; with nSize below 33 the destination is left alone and "" is returned.
const char* Hex128Text(Bytes16 value, char* lpszDest, int nSize);

// The byte that the two digits at p stand for, or -1 when either is no hexadecimal digit.
int CheckedHexPair(const char* p);

// Each pair of characters becomes one byte. An odd number of characters, or more bytes than
// nCapacity, gives 0 and writes nothing; otherwise the number of bytes.
int HexTextToBytes(const char* lpszText, BYTE* pBytes, int nCapacity);
int HexBufferToBytes(const char* pChars, int nCount, BYTE* pBytes, int nCapacity);

// The destination is emptied first and stays empty when 2 * nCount + 1 bytes do not fit.
char* BytesToHexText(const BYTE* pBytes, int nCount, char* lpszDest, int nSize);

enum class HexCase { Upper, Lower };

// Two digits per byte and then a terminator, 2 * nCount + 1 characters, with no size check.
void WriteHexDigits(const BYTE* pBytes, size_t nCount, HexCase letterCase, char* lpszDest);
