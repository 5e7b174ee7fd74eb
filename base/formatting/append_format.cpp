/*
 * Finds the end of the present text and prints into the space behind it.
 */
#include "base/formatting/append_format.h"

#include <cstdarg>
#include <cstring>

#include "base/formatting/bounded_printf.h"

int AppendFormat(char* lpszDest, int nSize, const char* lpszFormat, ...) {
    if (lpszDest == nullptr || nSize < 1) return 0;
    const int nUsed = static_cast<int>(strnlen(lpszDest, static_cast<size_t>(nSize)));
    // An unterminated buffer gives nUsed equal to nSize and also stops here.
    if (nUsed >= nSize - 1) return 0;
    va_list args;
    va_start(args, lpszFormat);
    const int nAppended = BoundedVPrintf(lpszDest + nUsed, nSize - nUsed, lpszFormat, args);
    va_end(args);
    return nAppended;
}
