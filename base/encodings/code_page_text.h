// Conversions between code pages through the system's code-page services (by way of UTF-16).
// Results are byte counts without the terminator; 0 means nothing was converted. The
// destination is emptied first. A converted text longer than the destination is not written
// at all (the result is 0); one that fills it exactly loses its last byte to the terminator.
// Characters the target lacks take the system's default character.
#pragma once

#include "windows.h"

// A negative nSize stands for nLength + 1 (the caller vouches for the room).
int CodePageToCodePage(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                       int nSize, UINT nTargetCodePage);
int CodePageTextToCodePage(const char* lpszSource, UINT nSourceCodePage, char* lpszDest, int nSize,
                           UINT nTargetCodePage);

// UTF-8 source; a negative nSize as above.
int Utf8ToCodePage(const char* lpszSource, int nLength, UINT nTargetCodePage, char* lpszDest,
                   int nSize);
int Utf8TextToCodePage(const char* lpszSource, UINT nTargetCodePage, char* lpszDest, int nSize);

// UTF-8 target; nSize must be at least 1.
int CodePageToUtf8(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                   int nSize);
int CodePageTextToUtf8(const char* lpszSource, UINT nSourceCodePage, char* lpszDest, int nSize);
