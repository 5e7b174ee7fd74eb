/*
 * All three trims run through one routine that skips the leading run, moves the rest down and then
 * cuts the tail; they differ only in the bytes accepted at each end. The text is changed where it
 * lies, so it must be writable and terminated.
 */
#include "base/strings/trim.h"

#include <cstring>

#include "base/strings/ascii.h"

namespace {

template <typename LeadingClass, typename TrailingClass>
char* TrimInPlace(char* lpszText, LeadingClass isLeading, TrailingClass isTrailing) {
    size_t nLead = 0;
    while (lpszText[nLead] != '\0' && isLeading(lpszText[nLead])) ++nLead;
    size_t nLength = strlen(lpszText + nLead);
    // The ranges may overlap, hence memmove; the extra byte carries the terminator along.
    if (nLead > 0) memmove(lpszText, lpszText + nLead, nLength + 1);
    while (nLength > 0 && isTrailing(lpszText[nLength - 1])) lpszText[--nLength] = '\0';
    return lpszText;
}

bool IsBlankTabOrZero(char ch) {
    return IsBlankOrTab(ch) || ch == '0';
}

}  // namespace

char* TrimSpaces(char* lpszText) {
    return TrimInPlace(lpszText, IsBlank, IsBlank);
}

char* TrimBlanks(char* lpszText) {
    return TrimInPlace(lpszText, IsBlankOrTab, IsBlankOrTab);
}

char* TrimLeadingZeros(char* lpszText) {
    return TrimInPlace(lpszText, IsBlankTabOrZero, IsBlankOrTab);
}
