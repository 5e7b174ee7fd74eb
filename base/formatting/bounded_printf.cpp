#include "base/formatting/bounded_printf.h"

#include "win32/crt_format.h"

int BoundedPrintf(char* lpszDest, int nSize, const char* lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    const int nLength = BoundedVPrintf(lpszDest, nSize, lpszFormat, args);
    va_end(args);
    return nLength;
}

int BoundedVPrintf(char* lpszDest, int nSize, const char* lpszFormat, va_list args) {
    if (nSize < 1) return 0;
    // The original runtime's dialect: "%I64d", and "%p" as eight hex digits.
    const int nWanted = QvVsnprintf(lpszDest, static_cast<size_t>(nSize), lpszFormat, args);
    if (nWanted >= 0 && nWanted < nSize) return nWanted;
    // Cut, or an output error: what is in the buffer is all the caller gets.
    lpszDest[nSize - 1] = '\0';
    return nSize - 1;
}
