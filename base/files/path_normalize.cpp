/*
 * Edits path texts inside the caller's buffer; only the backslash that NormalizeFolderPath may
 * append needs spare room. Normalising first turns every backslash into a slash, so the passes
 * between know one separator, and turns them all back at the end. ParentFolder builds on
 * NormalizeFolderPath, and that on NormalizePath.
 */
#include "base/files/path_normalize.h"

#include <cstring>

#include "base/files/path_forms.h"
#include "base/strings/ascii.h"
#include "base/strings/trim.h"

namespace {

bool IsCleanAnchor(char ch) {
    // strchr also finds the terminator, so without the first test a run of blanks at the end would
    // count as touching an anchor.
    return ch != '\0' && strchr("/\\:?\";|<>", ch) != nullptr;
}

bool IsNormalizeAnchor(char ch) {
    return ch == '/' || ch == ':';
}

// Drops every run of IsGap bytes that touches an anchor byte on either side.
template <typename IsGap, typename IsAnchor>
void RemoveGapsBesideAnchors(char* lpszText, IsGap isGap, IsAnchor isAnchor) {
    // pOut never passes pIn, so the text can be rewritten over itself.
    char* pOut = lpszText;
    for (const char* pIn = lpszText; *pIn != '\0';) {
        if (!isGap(*pIn)) {
            *pOut++ = *pIn++;
            continue;
        }
        const char* pRunEnd = pIn;
        while (isGap(*pRunEnd)) ++pRunEnd;
        const bool bAfterAnchor = pOut > lpszText && isAnchor(pOut[-1]);
        // In "a: b c" the first blank goes because ":" was just written; the second has "b" and
        // "c" around it and is kept.
        if (!bAfterAnchor && !isAnchor(*pRunEnd)) {
            memmove(pOut, pIn, static_cast<size_t>(pRunEnd - pIn));
            pOut += pRunEnd - pIn;
        }
        pIn = pRunEnd;
    }
    *pOut = '\0';
}

void RemoveEnclosingQuotes(char* lpszText) {
    const size_t nLength = strlen(lpszText);
    // Below two bytes a lone quote would match as both ends, and nLength - 2 would wrap round.
    if (nLength < 2 || lpszText[0] != '"' || lpszText[nLength - 1] != '"') return;
    memmove(lpszText, lpszText + 1, nLength - 2);
    lpszText[nLength - 2] = '\0';
    TrimBlanks(lpszText);
}

// Runs of "/" and of ":" become one byte each; a leading "//" is kept as it is.
void CollapseSeparatorRuns(char* lpszText) {
    const size_t nKept = (lpszText[0] == '/' && lpszText[1] == '/') ? 2 : 0;
    char* pOut = lpszText + nKept;
    for (const char* pIn = lpszText + nKept; *pIn != '\0'; ++pIn) {
        const bool bRepeat = IsNormalizeAnchor(*pIn) && pOut > lpszText + nKept && pOut[-1] == *pIn;
        if (!bRepeat) *pOut++ = *pIn;
    }
    *pOut = '\0';
}

void ReplaceBytes(char* lpszText, char chFrom, char chTo, size_t nLimit) {
    for (size_t i = 0; i < nLimit && lpszText[i] != '\0'; ++i) {
        if (lpszText[i] == chFrom) lpszText[i] = chTo;
    }
}

}  // namespace

char* CleanPathText(char* lpszPath) {
    if (lpszPath == nullptr) return nullptr;
    TrimBlanks(lpszPath);
    RemoveEnclosingQuotes(lpszPath);
    RemoveGapsBesideAnchors(lpszPath, IsBlank, IsCleanAnchor);
    return lpszPath;
}

char* NormalizePath(char* lpszPath, int nSize) {
    if (lpszPath == nullptr || nSize < 1) return lpszPath;
    TrimBlanks(lpszPath);
    ReplaceBytes(lpszPath, '\\', '/', static_cast<size_t>(nSize));
    RemoveGapsBesideAnchors(lpszPath, IsBlankOrTab, IsNormalizeAnchor);
    CollapseSeparatorRuns(lpszPath);
    ReplaceBytes(lpszPath, '/', '\\', static_cast<size_t>(nSize));
    return lpszPath;
}

char* NormalizeFolderPath(char* lpszPath, int nSize) {
    if (NormalizePath(lpszPath, nSize) == nullptr || nSize < 1) return lpszPath;
    const size_t nLength = strlen(lpszPath);
    // The backslash and the terminator must both fit: in 260 bytes a path of 258 gets its
    // backslash, one of 259 stays as it is.
    if (nLength > 0 && !IsPathSeparator(lpszPath[nLength - 1]) &&
        nLength + 1 < static_cast<size_t>(nSize)) {
        lpszPath[nLength] = '\\';
        lpszPath[nLength + 1] = '\0';
    }
    return lpszPath;
}

char* ParentFolder(char* lpszPath, int nSize) {
    if (lpszPath == nullptr || nSize < 1) return lpszPath;
    const size_t nLength = strlen(lpszPath);
    const int nSep = nLength > 0 ? LastSeparatorOf(lpszPath, nLength - 1) : -1;
    if (nSep < 0) return NormalizePath(lpszPath, nSize);
    lpszPath[nSep + 1] = '\0';
    return NormalizeFolderPath(lpszPath, nSize);
}
