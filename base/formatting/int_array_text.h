// Lists of integers as "[1,-2,3]" texts.
#pragma once

#include "windows.h"

// "[" values separated by "," "]", each "%d" ("%u"), or "%08X" with bHex; every piece is
// appended as far as the destination size allows. Returns the destination.
char* IntArrayText(const int* pValues, int nCount, int bHex, char* lpszDest, int nSize);
char* UIntArrayText(const UINT* pValues, int nCount, int bHex, char* lpszDest, int nSize);

// Splits a copy of the text (at most 259 bytes) at "," into trimmed parts and stores each
// non-empty one as atol reads it (ParseIntArrayEx: as ParseInt, so "0X" parts are
// hexadecimal). Brackets are not removed, so "[1,2,3]" reads as 0, 2, 3. Returns the number
// stored; -1 when there are 64 parts or more parts than nCapacity; 0 beyond 64 parts.
int ParseIntArray(const char* lpszText, int* pValues, int nCapacity);
int ParseIntArrayEx(const char* lpszText, int* pValues, int nCapacity);
