/*
 * Copies a selected range of a text to another buffer or to the front of the text itself. The
 * left, right and middle variants only work out a start and pass it to one routine that clamps the
 * range, moves the bytes and ends them. No destination size is passed, so the buffer must hold the
 * selection and its terminator.
 */
#include "base/strings/substring.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kToEnd = -1;

// Copies the selection to lpszDest, which may be the text itself.
char* CopySelection(const char* lpszText, int nStart, int nCount, char* lpszDest) {
    const int64_t nLength = static_cast<int64_t>(strlen(lpszText));
    // For "abcdef" with start 2 and count 3, nRest is 4 and nTaken 3, giving "cde"; a count of 9
    // is held to 4.
    const int64_t nFrom = std::max(nStart, 0);
    int64_t nTaken = 0;
    if (nFrom < nLength && (nCount > 0 || nCount == kToEnd)) {
        const int64_t nRest = nLength - nFrom;
        nTaken = (nCount == kToEnd) ? nRest : std::min<int64_t>(nCount, nRest);
    }
    // The in-place variants overlap source and destination, hence memmove; the terminator follows
    // the move so that it cannot overwrite a byte still to be taken.
    if (nTaken > 0) memmove(lpszDest, lpszText + nFrom, nTaken);
    lpszDest[nTaken] = '\0';
    return lpszDest;
}

int RightStart(const char* lpszText, int nCount) {
    // For "abcde" a count of 2 gives 3, which selects "de"; a count of 9 gives -4, raised to 0 for
    // the whole text.
    return static_cast<int>(std::max<int64_t>(0, static_cast<int64_t>(strlen(lpszText)) - nCount));
}

}  // namespace

char* MidCopy(const char* lpszText, int nStart, int nCount, char* lpszDest) {
    return CopySelection(lpszText, nStart, nCount, lpszDest);
}

char* LeftCopy(const char* lpszText, int nCount, char* lpszDest) {
    return CopySelection(lpszText, 0, nCount, lpszDest);
}

char* RightCopy(const char* lpszText, int nCount, char* lpszDest) {
    return CopySelection(lpszText, RightStart(lpszText, nCount), nCount, lpszDest);
}

char* MidInPlace(char* lpszText, int nStart, int nCount) {
    return CopySelection(lpszText, nStart, nCount, lpszText);
}

char* LeftInPlace(char* lpszText, int nCount) {
    return CopySelection(lpszText, 0, nCount, lpszText);
}

char* RightInPlace(char* lpszText, int nCount) {
    return CopySelection(lpszText, RightStart(lpszText, nCount), nCount, lpszText);
}

char* ZeroPadLeft(char* lpszDest, const char* lpszText, int nSize) {
    if (nSize < 1) return lpszDest;
    // "42" with nSize 6 has width 5 and 3 zeros: "00042". The zeros are written before the text is
    // read, so the two buffers must not overlap.
    const size_t nWidth = nSize - 1;
    const size_t nLength = std::min(strlen(lpszText), nWidth);
    const size_t nZeros = nWidth - nLength;
    memset(lpszDest, '0', nZeros);
    memcpy(lpszDest + nZeros, lpszText, nLength);
    lpszDest[nWidth] = '\0';
    return lpszDest;
}
