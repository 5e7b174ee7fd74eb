// The single conversion steps of ConvertText, each over a byte array. UTF-16 travels as two
// bytes per unit, little-endian unless a step says otherwise, with no terminator. in and out
// may be the same array (the step then converts in place). An empty input gives an empty
// output. A step returns 0 when the system refused the conversion (out is then empty).
#pragma once

#include "windows.h"
#include "base/containers/array.h"

// Decodes text of a code page to UTF-16 little-endian.
BOOL MultiByteToUtf16(UINT codePage, const CClibArray<BYTE>& in, CClibArray<BYTE>& out);
// Encodes UTF-16 little-endian to a code page; a trailing odd byte is not a unit and is dropped.
BOOL Utf16ToMultiByte(UINT codePage, const CClibArray<BYTE>& in, CClibArray<BYTE>& out);

// Map Chinese characters between the scripts, the text staying GBK.
BOOL SimplifiedToTraditional(const CClibArray<BYTE>& in, CClibArray<BYTE>& out);
BOOL TraditionalToSimplified(const CClibArray<BYTE>& in, CClibArray<BYTE>& out);

// Turns UTF-16 of one byte order into the other; a trailing odd byte stays where it is.
BOOL SwapUtf16ByteOrder(const CClibArray<BYTE>& in, CClibArray<BYTE>& out);
