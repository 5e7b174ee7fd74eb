// Formatted print into a caller-sized buffer. The result is always terminated and the count
// returned never exceeds nSize - 1, so callers detect a cut by comparing with nSize - 1.
// Formats are in the original runtime's dialect ("%I64d"), which the compiler's printf checks
// do not know, so the declarations carry no format attribute.
#pragma once

#include <cstdarg>

// Writes nothing and returns 0 when nSize is below 1; otherwise returns the length stored.
int BoundedPrintf(char* lpszDest, int nSize, const char* lpszFormat, ...);
int BoundedVPrintf(char* lpszDest, int nSize, const char* lpszFormat, va_list args);
