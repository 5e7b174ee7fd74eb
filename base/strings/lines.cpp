/*
 * Edits text in place: one routine closes the gap over deleted lines, the other counts the bytes
 * to add before it moves any, so a refusal leaves the buffer as it was.
 */
#include "base/strings/lines.h"

#include <cstring>

namespace {

bool StartsLine(const char* lpszText, const char* pAt) {
    return pAt == lpszText || (pAt - lpszText >= 2 && pAt[-2] == '\r' && pAt[-1] == '\n');
}

bool IsLoneLf(const char* lpszText, size_t nAt) {
    return lpszText[nAt] == '\n' && (nAt == 0 || lpszText[nAt - 1] != '\r');
}

}  // namespace

char* RemoveLinesStartingWith(char* lpszText, const char* lpszPrefix) {
    if (*lpszPrefix == '\0') return lpszText;
    char* p = lpszText;
    while ((p = strstr(p, lpszPrefix)) != nullptr) {
        if (!StartsLine(lpszText, p)) {
            // One byte only, so that an occurrence overlapping this one is still tried.
            ++p;
            continue;
        }
        char* pLineEnd = strstr(p, "\r\n");
        char* pNext = pLineEnd != nullptr ? pLineEnd + 2 : p + strlen(p);
        // p stays put: the next line now begins there, after the same preceding bytes, and is
        // tested in turn.
        memmove(p, pNext, strlen(pNext) + 1);
    }
    return lpszText;
}

int LfToCrLf(char* lpszBuffer, int nSize) {
    if (nSize < 1) return 0;
    const size_t nLength = strnlen(lpszBuffer, nSize);
    if (nLength == static_cast<size_t>(nSize)) return 0;  // no terminator inside the buffer
    size_t nAdded = 0;
    for (size_t i = 0; i < nLength; ++i) nAdded += IsLoneLf(lpszBuffer, i);
    // "a\nb" has length 3 and gains 1, so it needs nSize of at least 5.
    if (nLength + nAdded > static_cast<size_t>(nSize) - 1) return 0;
    // Expanding from the end never overwrites a byte that is still to be read.
    size_t nWrite = nLength + nAdded;
    lpszBuffer[nWrite] = '\0';
    for (size_t nRead = nLength; nRead-- > 0;) {
        const bool bLoneLf = IsLoneLf(lpszBuffer, nRead);
        lpszBuffer[--nWrite] = lpszBuffer[nRead];
        if (bLoneLf) lpszBuffer[--nWrite] = '\r';
    }
    return 1;
}
