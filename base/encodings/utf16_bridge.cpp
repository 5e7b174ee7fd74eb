/*
 * Converts text between two code pages in two system calls, sizing the UTF-16 scratch from the
 * byte count; a failure at either step gives 0.
 */
#include "base/encodings/utf16_bridge.h"

#include "base/encodings/conversion_scratch.h"

int ConvertThroughUtf16(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                        int nLimit, UINT nTargetCodePage, const char* lpszDefault,
                        const char* lpszScratchCondition) {
    // Every source byte gives at most one unit.
    ConversionScratch<WCHAR> wide(nLength, lpszScratchCondition);
    if (!wide.Data()) return 0;
    const int nUnits =
        MultiByteToWideChar(nSourceCodePage, 0, lpszSource, nLength, wide.Data(), nLength);
    // Stops here, since a unit count of 0 is itself an error to the second call.
    if (nUnits <= 0) return 0;
    return WideCharToMultiByte(nTargetCodePage, 0, wide.Data(), nUnits, lpszDest, nLimit,
                               lpszDefault, nullptr);
}
