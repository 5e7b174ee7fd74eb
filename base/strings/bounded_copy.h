// Copying and appending texts into caller-sized buffers (sizes count the terminator). What
// does not fit is cut off; the result is always terminated.
#pragma once

#include <cstddef>

// Nothing for a null destination or a size below 1; a null or empty text gives the empty text.
void CopyText(char* lpszDest, const char* lpszText, int nSize);
// Appends as much of the text as fits; nothing for a null destination, a size below 1 or an
// empty text.
void AppendText(char* lpszDest, const char* lpszText, int nSize);
// The nLength bytes at pChars (a part of a longer text, say) as a text of their own; nothing
// for a null destination or a size below 1.
void CopySpan(char* lpszDest, const char* pChars, size_t nLength, int nSize);
