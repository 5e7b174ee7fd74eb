// Formatted print behind the text already in a caller-sized buffer, with BoundedPrintf's
// dialect and cutting.
#pragma once

// Returns the number of characters appended; a buffer with no room left (or not terminated
// within nSize) is left unchanged and gives 0.
int AppendFormat(char* lpszDest, int nSize, const char* lpszFormat, ...);
