/*
 * Deletes bytes from a text in place in a single pass; the public functions differ only in the
 * test that decides which bytes stay.
 */
#include "base/strings/char_filter.h"

#include <cstring>

#include "base/strings/ascii.h"

namespace {

template <typename Keep>
void KeepOnly(char* lpszText, Keep keep) {
    char* pWrite = lpszText;
    for (const char* pRead = lpszText; *pRead != '\0'; ++pRead) {
        // pWrite never gets ahead of pRead, so no byte is overwritten before it is read.
        if (keep(*pRead)) *pWrite++ = *pRead;
    }
    *pWrite = '\0';
}

}  // namespace

void RemoveSpaces(char* lpszText) {
    KeepOnly(lpszText, [](char ch) { return !IsBlank(ch); });
}

void RemoveBlanks(char* lpszText) {
    KeepOnly(lpszText, [](char ch) { return !IsBlankOrTab(ch); });
}

void KeepAlnum(char* lpszText) {
    KeepOnly(lpszText, [](char ch) { return IsAsciiLetter(ch) || IsAsciiDigit(ch); });
}

void KeepPrintable(char* lpszText) {
    KeepOnly(lpszText, IsPrintableAscii);
}

void RemoveChars(char* lpszText, const char* lpszSet) {
    // strchr would also find the set's terminator, but KeepOnly never passes a NUL to the test.
    KeepOnly(lpszText, [lpszSet](char ch) { return strchr(lpszSet, ch) == nullptr; });
}
