#include <cstdarg>

#include "base/formatting/printf_estimate.h"
#include "base/strings/rc_string.h"
#include "win32/crt_format.h"

void CRcString::Format(const char* pszFormat, ...) {
    va_list argList;
    va_start(argList, pszFormat);
    FormatV(pszFormat, argList);
    va_end(argList);
}

// Prints bounded into the estimated buffer; a result the estimate fell short of is printed
// again into a buffer of the length the print reported.
void CRcString::FormatV(const char* pszFormat, va_list argList) {
    int nMaxLength = EstimateFormattedLength(pszFormat, argList);
    for (;;) {
        char* pszBuf = GetBuffer(nMaxLength);
        if (pszBuf == nullptr) return;
        // The shared empty string has no room, not even for a terminator of its own.
        const size_t nRoom = IsSharedEmpty() ? 0 : GetAllocLength() + 1;
        va_list argsPrint;
        va_copy(argsPrint, argList);
        const int nPrinted = QvVsnprintf(pszBuf, nRoom, pszFormat, argsPrint);
        va_end(argsPrint);
        if (nPrinted < 0) {
            ReleaseBuffer(0);
            return;
        }
        if (nPrinted < static_cast<int>(nRoom) || nPrinted == 0) {
            ReleaseBuffer(nPrinted);
            return;
        }
        nMaxLength = nPrinted;
    }
}

CRcString CRcString::FormatNew(const char* pszFormat, ...) {
    CRcString string;
    va_list argList;
    va_start(argList, pszFormat);
    string.FormatV(pszFormat, argList);
    va_end(argList);
    return string;
}
