// GBK (code page 936) to and from Unicode through the library's own tables, without system
// calls. A null destination only counts (the size is then unlimited). No terminator is
// written; results are the units or bytes produced.
#pragma once

#include "windows.h"

// A negative length takes the source up to its terminator. A lead byte followed by a byte
// that cannot trail it, or ending the source, gives U+20AC and takes both bytes.
int GbkToUtf16(const char* lpszSource, int nLength, WCHAR* pwzDest, int nSize);

// Each unit takes its GBK form (one byte or two; the Latin-1 signs GBK holds take their two
// bytes); a unit without one is skipped. When a two-byte code no longer fits, the rest of the
// destination is filled with blanks and nSize is returned. Bytes past the result may change.
int Utf16ToGbk(const WCHAR* pwzSource, int nLength, char* lpszDest, int nSize);

// Utf8ToUtf16's decoding followed by Utf16ToGbk's encoding, without an intermediate buffer.
int Utf8ToGbk(const char* lpszSource, int nCount, char* lpszDest, int nSize);
