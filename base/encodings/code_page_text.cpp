/*
 * Converts text between code pages, with every public function ending in ConvertTerminated, which
 * goes through UTF-16 and places the terminator. The variants without a length measure the source
 * with lstrlenA, which gives 0 for null, so a null source ends as an empty destination.
 */
#include "base/encodings/code_page_text.h"

#include "base/encodings/utf16_bridge.h"

namespace {

int ConvertTerminated(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                      int nSize, UINT nTargetCodePage) {
    if (!lpszDest || nSize == 0) return 0;
    // This happens before the source is read, so source and destination must not be the same
    // buffer.
    lpszDest[0] = '\0';
    if (!lpszSource || nLength < 1) return 0;
    const int nLimit = nSize < 0 ? nLength + 1 : nSize;
    int nCount = ConvertThroughUtf16(lpszSource, nLength, nSourceCodePage, lpszDest, nLimit,
                                     nTargetCodePage, nullptr, "pawzUnicode != NULL");
    // A count of 11 with a limit of 11 becomes 10, which leaves index 10 for the terminator.
    if (nCount > nLimit - 1) nCount = nLimit - 1;
    lpszDest[nCount] = '\0';
    return nCount;
}

}  // namespace

int CodePageToCodePage(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                       int nSize, UINT nTargetCodePage) {
    return ConvertTerminated(lpszSource, nLength, nSourceCodePage, lpszDest, nSize,
                             nTargetCodePage);
}

int CodePageTextToCodePage(const char* lpszSource, UINT nSourceCodePage, char* lpszDest, int nSize,
                           UINT nTargetCodePage) {
    return CodePageToCodePage(lpszSource, lstrlenA(lpszSource), nSourceCodePage, lpszDest, nSize,
                              nTargetCodePage);
}

int Utf8ToCodePage(const char* lpszSource, int nLength, UINT nTargetCodePage, char* lpszDest,
                   int nSize) {
    return ConvertTerminated(lpszSource, nLength, CP_UTF8, lpszDest, nSize, nTargetCodePage);
}

int Utf8TextToCodePage(const char* lpszSource, UINT nTargetCodePage, char* lpszDest, int nSize) {
    return Utf8ToCodePage(lpszSource, lstrlenA(lpszSource), nTargetCodePage, lpszDest, nSize);
}

int CodePageToUtf8(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                   int nSize) {
    // The nLength + 1 rule for a negative size cannot hold here, as UTF-8 may be longer than its
    // source: five Chinese characters take 10 bytes in GBK but 15 in UTF-8. The destination stays
    // untouched.
    if (nSize < 1) return 0;
    return ConvertTerminated(lpszSource, nLength, nSourceCodePage, lpszDest, nSize, CP_UTF8);
}

int CodePageTextToUtf8(const char* lpszSource, UINT nSourceCodePage, char* lpszDest, int nSize) {
    return CodePageToUtf8(lpszSource, lstrlenA(lpszSource), nSourceCodePage, lpszDest, nSize);
}
