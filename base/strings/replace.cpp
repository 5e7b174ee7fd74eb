/*
 * Replaces a text inside a buffer, either the caller's fixed one or a heap copy that grows. Both
 * routes share one check for calls that change nothing and one step that shifts the tail and
 * writes the new text. They update the known length after each replacement and search on from
 * behind the inserted text, so replacing "a" with "aa" comes to an end.
 */
#include "base/strings/replace.h"

#include <cstdlib>
#include <cstring>

#include "base/debug/clib_verify.h"

namespace {

// Borrows the caller's pointers; for an in-place call they must not point into the text, whose
// bytes move.
struct Replacement {
    const char* lpszOld;
    const char* lpszNew;
    size_t nOld;
    size_t nNew;
};

// False when the call leaves the text as it is.
bool MakeReplacement(const char* lpszText, const char* lpszOld, const char* lpszNew,
                     Replacement* pReplacement) {
    if (lpszNew == nullptr) lpszNew = "";
    if (lpszOld == nullptr || *lpszOld == '\0' || *lpszText == '\0') return false;
    const size_t nOld = strlen(lpszOld);
    if (nOld > strlen(lpszText) || strcmp(lpszOld, lpszNew) == 0) return false;
    *pReplacement = {lpszOld, lpszNew, nOld, strlen(lpszNew)};
    return true;
}

// Puts the new text in place of the old one at pAt in a text of nLength bytes; the caller has
// made sure the result fits. Returns the position after the inserted text.
char* ReplaceAt(char* lpszText, size_t nLength, char* pAt, const Replacement& r) {
    // For "abcd" with "b" at 1 this is 4 - 1 - 1 + 1 = 3: "cd" and the terminator.
    const size_t nTail = nLength - (pAt - lpszText) - r.nOld + 1;  // with the terminator
    // The tail moves first, since a longer new text would overwrite its start; the two ranges can
    // overlap, hence memmove.
    memmove(pAt + r.nNew, pAt + r.nOld, nTail);
    memcpy(pAt, r.lpszNew, r.nNew);
    return pAt + r.nNew;
}

char* DupText(const char* lpszText) {
    char* lpszCopy = strdup(lpszText);
    if (lpszCopy == nullptr) ClibVerify("", 0, "lpszTempBuffer != NULL");
    return lpszCopy;
}

}  // namespace

int ReplaceAllInPlace(char* lpszText, int nSize, const char* lpszOld, const char* lpszNew) {
    Replacement r;
    if (!MakeReplacement(lpszText, lpszOld, lpszNew, &r)) return 1;
    size_t nLength = strlen(lpszText);
    for (char* p = strstr(lpszText, r.lpszOld); p != nullptr; p = strstr(p, r.lpszOld)) {
        const size_t nNewLength = nLength - r.nOld + r.nNew;
        // A negative size is caught before the cast would make it huge. Equality fails too, as the
        // terminator needs a byte.
        if (nSize < 0 || nNewLength >= static_cast<size_t>(nSize)) return 0;
        p = ReplaceAt(lpszText, nLength, p, r);
        nLength = nNewLength;
    }
    return 1;
}

char* ReplaceAllDup(const char* lpszText, const char* lpszOld, const char* lpszNew) {
    Replacement r;
    if (!MakeReplacement(lpszText, lpszOld, lpszNew, &r)) return DupText(lpszText);
    size_t nLength = strlen(lpszText);
    // One step covers any single replacement, which adds fewer than nNew bytes. With a 3-byte new
    // text the step is 31, so a 5-byte text starts with 36 bytes.
    const size_t nGrowth = 10 * r.nNew + 1;
    size_t nCapacity = nGrowth + nLength;
    char* lpszResult = static_cast<char*>(malloc(nCapacity));
    if (lpszResult == nullptr) {
        ClibVerify("", 0, "lpszTempBuffer != NULL");
        return nullptr;
    }
    memcpy(lpszResult, lpszText, nLength + 1);
    size_t nSearchFrom = 0;
    for (char* p = strstr(lpszResult, r.lpszOld); p != nullptr;
         p = strstr(lpszResult + nSearchFrom, r.lpszOld)) {
        const size_t nNewLength = nLength - r.nOld + r.nNew;
        if (nNewLength >= nCapacity) {
            // realloc may move the block, so the match is carried over as an offset.
            const size_t nAt = p - lpszResult;
            char* lpszGrown = static_cast<char*>(realloc(lpszResult, nCapacity + nGrowth));
            if (lpszGrown == nullptr) {
                free(lpszResult);
                ClibVerify("", 0, "lpszTempBuffer != NULL");
                return nullptr;
            }
            lpszResult = lpszGrown;
            nCapacity += nGrowth;
            p = lpszResult + nAt;
        }
        nSearchFrom = ReplaceAt(lpszResult, nLength, p, r) - lpszResult;
        nLength = nNewLength;
    }
    return lpszResult;
}

// With '\0' as chTo the walk still reaches the old end, because it steps forward before the next
// test.
char* ReplaceCharInText(char* lpszText, char chFrom, char chTo) {
    for (; *lpszText != '\0'; ++lpszText) {
        if (*lpszText == chFrom) *lpszText = chTo;
    }
    return lpszText;
}
