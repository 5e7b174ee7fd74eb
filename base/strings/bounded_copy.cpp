/*
 * Copies into buffers of a given total size by taking one byte off for the terminator, then
 * measuring, copying and terminating within what is left.
 */
#include "base/strings/bounded_copy.h"

#include <cstring>

namespace {

void CopyCut(char* lpszDest, const char* lpszText, size_t nRoom) {
    // Reads at most nRoom bytes of the text, so a long text is not scanned to its end.
    const size_t nLength = strnlen(lpszText, nRoom);
    memcpy(lpszDest, lpszText, nLength);
    lpszDest[nLength] = '\0';
}

}  // namespace

void CopyText(char* lpszDest, const char* lpszText, int nSize) {
    if (lpszDest == nullptr || nSize < 1) return;
    CopyCut(lpszDest, lpszText ? lpszText : "", static_cast<size_t>(nSize) - 1);
}

void AppendText(char* lpszDest, const char* lpszText, int nSize) {
    if (lpszDest == nullptr || nSize < 1 || lpszText == nullptr || *lpszText == '\0') return;
    // With nSize 8 and "abcde" in place, nUsed is 5 and two more bytes fit.
    const size_t nUsed = strnlen(lpszDest, static_cast<size_t>(nSize) - 1);
    CopyCut(lpszDest + nUsed, lpszText, static_cast<size_t>(nSize) - 1 - nUsed);
}

void CopySpan(char* lpszDest, const char* pChars, size_t nLength, int nSize) {
    if (lpszDest == nullptr || nSize < 1) return;
    const size_t nCopied = nLength < static_cast<size_t>(nSize) ? nLength : nSize - 1;
    memcpy(lpszDest, pChars, nCopied);
    lpszDest[nCopied] = '\0';
}
