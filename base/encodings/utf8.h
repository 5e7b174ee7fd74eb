// UTF-8 to and from UTF-16 without system calls. A null destination only counts (the size is
// then unlimited). No terminator is written.
#pragma once

#include "windows.h"
#include "base/debug/clib_verify.h"

// Encodes the units; a surrogate pair becomes one four-byte sequence, a lone surrogate its own
// three bytes. A negative length takes the source up to its terminator. When the next
// character's bytes do not fit, the rest of the destination is filled with blanks and nSize is
// returned. Returns the number of bytes produced.
int Utf16ToUtf8(const WCHAR* pwzSource, int nLength, char* lpszDest, int nSize);

// Decodes nCount bytes; characters above U+FFFF become surrogate pairs. Conversion ends when
// the destination is full or a sequence would run past the source. A non-null source with a
// count below 1 is a caller error, reported, giving 0. Returns the number of units.
int Utf8ToUtf16(const char* lpszSource, int nCount, WCHAR* pwzDest, int nSize);

// One step of the decoder that Utf8ToUtf16 and Utf8ToGbk share. The lead byte sets the
// sequence length; following bytes give their low 6 bits unchecked. A byte that cannot begin a
// sequence is one byte of U+FFFD, as is a code point beyond U+10FFFF. Returns the bytes taken,
// or 0 when the sequence would run past nRemaining.
int DecodeUtf8Char(const unsigned char* pSource, int nRemaining, unsigned int* puCodePoint);

// Hands each code point of the source to onChar (which returns false to stop) until the
// source is used up or a sequence would run past it. The reporting rule of Utf8ToUtf16.
template <typename OnChar>
void ForEachUtf8Char(const char* lpszSource, int nCount, OnChar onChar) {
    if (!lpszSource) return;
    if (nCount < 1) {
        ClibVerify("", nCount, "nInCount > 0");
        return;
    }
    const auto* pSource = reinterpret_cast<const unsigned char*>(lpszSource);
    for (int i = 0; i < nCount;) {
        unsigned int uCodePoint;
        const int nTaken = DecodeUtf8Char(pSource + i, nCount - i, &uCodePoint);
        if (nTaken == 0 || !onChar(uCodePoint)) return;
        i += nTaken;
    }
}
