// The GBK (simplified) and Big5 (traditional) forms of a Chinese text, through the system's
// script mapping and code-page services. Characters that the target lacks become "?".
#pragma once

#include "windows.h"

// nLength -1 takes a terminated source; a negative nSize then stands for the length + 1, for a
// counted source for the length. A text longer than the destination gives 0. A terminated
// source gives a terminated result (the last byte yields to the terminator when the text fills
// the destination); a counted source that fills it returns nSize without a terminator.
int GbkToBig5(const char* lpszSource, int nLength, char* lpszDest, int nSize);
int Big5ToGbk(const char* lpszSource, int nLength, char* lpszDest, int nSize);

// Converts a terminated text in place between code pages 936 and 950 (any other pair leaves
// it unchanged). A non-zero bForward converts from the source code page to the target; a
// result that does not fit the buffer leaves the text unchanged.
void ConvertChineseInPlace(char* lpszBuffer, int nSize, UINT nSourceCodePage, UINT nTargetCodePage,
                           int bForward);
