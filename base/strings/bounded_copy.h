// Copying and appending texts into caller-sized buffers (sizes count the terminator). What
// does not fit is cut off; the result is always terminated.
#pragma once

// Nothing for a null destination or a size below 1; a null or empty text gives the empty text.
void CopyText(char* lpszDest, const char* lpszText, int nSize);
// Appends as much of the text as fits; nothing for a null destination, a size below 1 or an
// empty text.
void AppendText(char* lpszDest, const char* lpszText, int nSize);
