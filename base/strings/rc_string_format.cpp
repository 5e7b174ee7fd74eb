#include <cstdarg>

#include "base/formatting/printf_estimate.h"
#include "base/strings/rc_string.h"
#include "base/strings/rc_string_buffers.h"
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
        char* pszBuf;
        if (GetData() == RcEmptyData() && nMaxLength > 0) {  // no text to keep
            if (!AllocBuffer(nMaxLength)) return;
            GetData()->nDataLength = 0;
            pszBuf = m_pchData;
        } else {
            pszBuf = GetBuffer(nMaxLength);
            if (pszBuf == nullptr) return;
        }
        // The shared empty string has no room, not even for a terminator of its own.
        CRcStringData* pData = GetData();
        const bool bSharedEmpty = pData == RcEmptyData();
        const size_t nRoom = bSharedEmpty ? 0 : pData->nAllocLength + 1;
        va_list argsPrint;
        va_copy(argsPrint, argList);
        const int nPrinted = QvVsnprintf(pszBuf, nRoom, pszFormat, argsPrint);
        va_end(argsPrint);
        if (nPrinted < static_cast<int>(nRoom) || nPrinted <= 0) {
            // The buffer is this string's own and holds the result, as ReleaseBuffer would find.
            if (bSharedEmpty) return;
            const int nLength = nPrinted < 0 ? 0 : nPrinted;
            pData->nDataLength = nLength;
            pszBuf[nLength] = '\0';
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
