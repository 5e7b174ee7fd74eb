// Formatted print into a caller-sized buffer. The result is always terminated and the count
// returned never exceeds nSize - 1, so callers detect a cut by comparing with nSize - 1.
#pragma once

#include <cstdarg>

// Writes nothing and returns 0 when nSize is below 1; otherwise returns the length stored.
int BoundedPrintf(char* lpszDest, int nSize, const char* lpszFormat, ...)
    __attribute__((format(printf, 3, 4)));
int BoundedVPrintf(char* lpszDest, int nSize, const char* lpszFormat, va_list args)
    __attribute__((format(printf, 3, 0)));
