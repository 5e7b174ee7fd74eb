/*
 * Searches, counts and tests on terminated texts, working on single bytes. The searches with a
 * start first check it against the length, then run a C library search from there. Pointers found
 * are turned back into indexes from the beginning of the text, not from the start position.
 */
#include "base/strings/text_search.h"

#include <cstring>

#include "base/strings/ascii.h"
#include "base/strings/buffer_search.h"

namespace {

// The text from nStart on, or null when nStart lies outside it.
const char* FromStart(const char* lpszText, int nStart) {
    // A start equal to the length is accepted and points at the terminator, where an empty needle
    // is still found.
    if (nStart < 0 || static_cast<size_t>(nStart) > strlen(lpszText)) return nullptr;
    return lpszText + nStart;
}

int IndexIn(const char* lpszText, const char* pFound) {
    return pFound != nullptr ? static_cast<int>(pFound - lpszText) : -1;
}

}  // namespace

int FindTextFrom(const char* lpszText, const char* lpszNeedle, int nStart) {
    const char* pFrom = FromStart(lpszText, nStart);
    return pFrom != nullptr ? IndexIn(lpszText, strstr(pFrom, lpszNeedle)) : -1;
}

int FindLastText(const char* lpszText, const char* lpszNeedle) {
    const char* pEnd = lpszText + strlen(lpszText);
    const char* pLast = nullptr;
    // Stepping one byte past each match lets overlapping ones count. An empty needle also matches
    // at the terminator; the step then passes pEnd, and the test stops strstr from reading there.
    for (const char* p = lpszText; p <= pEnd && (p = strstr(p, lpszNeedle)) != nullptr; ++p) {
        pLast = p;
    }
    return IndexIn(lpszText, pLast);
}

int FindCharFrom(const char* lpszText, char ch, int nStart) {
    const char* pFrom = FromStart(lpszText, nStart);
    if (pFrom == nullptr) return -1;
    // The length leaves out the terminator, so a search for '\0' gives -1.
    return IndexIn(lpszText, static_cast<const char*>(memchr(pFrom, ch, strlen(pFrom))));
}

int FindLastChar(const char* lpszText, char ch) {
    return IndexIn(lpszText, FindLastByteInBuffer(lpszText, strlen(lpszText), ch));
}

int FindOneOfFrom(const char* lpszText, const char* lpszSet, int nStart) {
    const char* pFrom = FromStart(lpszText, nStart);
    return pFrom != nullptr ? IndexIn(lpszText, strpbrk(pFrom, lpszSet)) : -1;
}

int CountSubstring(const char* lpszText, const char* lpszNeedle) {
    // An empty needle would match without moving p, and the loop below would not end.
    if (lpszNeedle == nullptr || *lpszNeedle == '\0') return 0;
    const size_t nNeedle = strlen(lpszNeedle);
    int nFound = 0;
    // Skipping the whole needle keeps matches apart: "aa" counts 2 in "aaaa" and 1 in "aaa".
    for (const char* p = lpszText; (p = strstr(p, lpszNeedle)) != nullptr; p += nNeedle) ++nFound;
    return nFound;
}

int CountChar(const char* lpszText, char ch) {
    int nFound = 0;
    for (; *lpszText != '\0'; ++lpszText) nFound += (*lpszText == ch);
    return nFound;
}

int FindNameIndex(const char* lpszName, const char* const* ppszNames, int nCount) {
    for (int i = 0; i < nCount; ++i) {
        if (AsciiEqualNoCase(lpszName, ppszNames[i])) return i;
    }
    return -1;
}

int IsEmptyText(const char* lpszText) {
    return (lpszText == nullptr || *lpszText == '\0') ? 1 : 0;
}

int EndsWithChar(const char* lpszText, char ch) {
    const size_t nLength = strlen(lpszText);
    // The length test comes first, as an empty text has no last byte to read.
    return (nLength > 0 && lpszText[nLength - 1] == ch) ? 1 : 0;
}

int IsDigitsOnly(const char* lpszText) {
    // Null and empty pass as digits, so a caller that needs a number must also check IsEmptyText.
    // A sign or a blank fails: "-5" gives 0.
    if (lpszText == nullptr) return 1;
    for (; *lpszText != '\0'; ++lpszText) {
        if (!IsAsciiDigit(*lpszText)) return 0;
    }
    return 1;
}
