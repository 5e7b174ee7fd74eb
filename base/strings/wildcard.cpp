/*
 * A single pass compares text and pattern byte by byte and falls back to the latest star on a
 * mismatch, so it needs neither recursion nor extra memory. The file-name form only adjusts the
 * name, then uses the same matcher.
 */
#include "base/strings/wildcard.h"

#include <cstring>

#include "base/formatting/bounded_printf.h"

namespace {
constexpr int kNameSize = 260;
}

int WildcardMatch(const char* lpszText, const char* lpszPattern) {
    if (lpszPattern == nullptr || strcmp(lpszPattern, "*") == 0) return 1;
    // Backtracking only to the most recent "*" is enough without character classes.
    const char* pAfterStar = nullptr;
    const char* pRestart = nullptr;
    while (*lpszText != '\0') {
        // Tested before the literal comparison, so a star in the text cannot use up a star of the
        // pattern.
        if (*lpszPattern == '*') {
            pAfterStar = ++lpszPattern;
            pRestart = lpszText;
        } else if (*lpszPattern == '?' || *lpszPattern == *lpszText) {
            ++lpszPattern;
            ++lpszText;
        } else if (pAfterStar != nullptr) {
            // The star takes in one more byte and the rest is tried again: for "aab" against
            // "*ab", the try at the first "a" fails at the second, and the next start matches.
            lpszPattern = pAfterStar;
            lpszText = ++pRestart;
        } else {
            return 0;
        }
    }
    while (*lpszPattern == '*') ++lpszPattern;
    return *lpszPattern == '\0' ? 1 : 0;
}

int WildcardMatchFileName(const char* lpszName, const char* lpszPattern) {
    if (strchr(lpszName, '.') != nullptr) return WildcardMatch(lpszName, lpszPattern);
    char szName[kNameSize];
    BoundedPrintf(szName, kNameSize, "%s.", lpszName);
    return WildcardMatch(szName, lpszPattern);
}
