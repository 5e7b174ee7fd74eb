/*
 * Converts text between UTF-8 and a code page by way of UTF-16, because the system calls convert
 * only to or from wide characters. Both public functions share one routine and differ in which
 * side is CP_UTF8. The destination is emptied before the source is checked, so a null or empty
 * source gives an empty text.
 */
#include "base/strings/rc_string_utf8.h"

#include <vector>

namespace {

int Recode(const char* lpszSource, int nLength, UINT nFrom, UINT nTo, char* lpszDest, int nSize) {
    if (lpszDest == nullptr || nSize < 1) return 0;
    lpszDest[0] = '\0';
    if (lpszSource == nullptr || nLength < 1) return 0;
    // One unit per source byte is enough for UTF-8: a 3-byte sequence becomes one unit, a 4-byte
    // one two.
    std::vector<WCHAR> wide(nLength);
    const int nWide = MultiByteToWideChar(nFrom, 0, lpszSource, nLength, wide.data(), nLength);
    if (nWide <= 0) return 0;
    int nWritten =
        WideCharToMultiByte(nTo, 0, wide.data(), nWide, lpszDest, nSize, nullptr, nullptr);
    if (nWritten <= 0) return 0;
    if (nWritten > nSize - 1) nWritten = nSize - 1;
    lpszDest[nWritten] = '\0';
    return nWritten;
}

}  // namespace

int RcUtf8ToCodePage(const char* lpszSource, int nLength, UINT nTargetCodePage, char* lpszDest,
                     int nSize) {
    return Recode(lpszSource, nLength, CP_UTF8, nTargetCodePage, lpszDest, nSize);
}

int RcCodePageToUtf8(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                     int nSize) {
    return Recode(lpszSource, nLength, nSourceCodePage, CP_UTF8, lpszDest, nSize);
}
