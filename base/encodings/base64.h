// Base64 with the standard alphabet and "=" padding, no line breaks. Both directions zero-fill
// the destination first and terminate the result; -1 means it (or its terminator) does not
// fit, or a negative nSize.
#pragma once

// Every byte outside the alphabet ("=", blanks, line breaks, GBK bytes) is skipped; bits that
// do not make up a whole byte at the end are dropped. Returns the number of bytes decoded.
int Base64Decode(const char* lpszSource, char* pDest, int nSize);

// A negative nLength takes the source as a terminated text. Returns the length of the text.
int Base64Encode(const void* pSource, int nLength, char* lpszDest, int nSize);
