// The string's one seam to the code-page conversions of the encodings library
// (Utf8ToCodePage, CodePageToUtf8), which are not in the tree yet. Until they are, the same
// contract is met here through the system's code-page services: byte counts without the
// terminator, the destination emptied first, 0 when the result does not fit.
#pragma once

#include "windows.h"

int RcUtf8ToCodePage(const char* lpszSource, int nLength, UINT nTargetCodePage, char* lpszDest,
                     int nSize);
int RcCodePageToUtf8(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                     int nSize);
