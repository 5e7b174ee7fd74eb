// Conversion of a text between the encodings the library knows and, for Chinese, between the
// simplified and traditional scripts, in one call. A text form is a script (0 simplified,
// 1 traditional, 3 script-neutral; 2 counts as 0) and a code page (936 GBK, 950 BIG5, 65000
// UTF-7, 65001 UTF-8, 1200 and 1201 UTF-16 little- and big-endian; 0, 1252 and 54936 count as
// 936). GBK is always simplified and BIG5 always traditional, whatever script the caller names.
// The conversion walks a fixed chain of forms one step at a time; forms on no chain give 0.
#pragma once

#include "windows.h"
#include "base/containers/array.h"

// Returns 1 on success and 0 when the pair of forms cannot be converted (out is then unusable).
// out receives the converted bytes, UTF-16 as two bytes a unit, without a terminator, and
// *converted becomes 1 once out is written. Equal forms succeed without touching either.
int ConvertText(int scriptFrom, UINT codePageFrom, int scriptTo, UINT codePageTo, const BYTE* text,
                int length, int* converted, CClibArray<BYTE>& out);
