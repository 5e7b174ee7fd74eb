/*
 * Looks up a value by name: each lookup wraps its own splitter in a lambda and hands it to one
 * shared search, which leaves the matching item in a local buffer to cut the value from. The
 * destination is emptied before the search, so a miss returns the empty text. It must therefore
 * not overlap the source or the key, which are read afterwards.
 */
#include "base/strings/key_values.h"

#include <cstring>

#include "base/debug/clib_verify.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/fields.h"
#include "base/strings/trim.h"

namespace {

constexpr int kItemSize = 260;

bool CheckDestination(const char* lpszDest, int nSize) {
    if (lpszDest != nullptr && nSize > 0) return true;
    ClibVerify("", 0, "lpszDest != NULL&&nSize > 0");
    return false;
}

// An item without chNameSep is all name: it can match, and its value is then empty.
bool NameMatches(const char* lpszItem, char chNameSep, const char* lpszKey) {
    char szName[kItemSize];
    GetFieldByChar(lpszItem, szName, kItemSize, 1, chNameSep);
    return AsciiEqualNoCase(TrimBlanks(szName), lpszKey);
}

// The item's text after its first name separator, cut and trimmed.
void CopyRestAfterName(const char* lpszItem, char chNameSep, char* lpszDest, int nSize) {
    // The search is bounded by strlen, so a separator of '\0' finds nothing instead of the
    // terminator, past which pSep + 1 would point.
    const char* pSep = static_cast<const char*>(memchr(lpszItem, chNameSep, strlen(lpszItem)));
    CopyText(lpszDest, pSep != nullptr ? pSep + 1 : "", nSize);
    TrimBlanks(lpszDest);
}

// Walks items 1, 2, ... as readItem(n, buffer) gives them, up to the first empty one; true
// when lpszItem then holds the item named lpszKey.
template <typename ReadItem>
bool FindItemByName(ReadItem readItem, char chNameSep, const char* lpszKey, char* lpszItem) {
    for (int nItem = 1;; ++nItem) {
        readItem(nItem, lpszItem);
        // A missing field also reads as empty, which ends the loop; so in "a=1;;b=2" split by ';'
        // the item b is never reached.
        if (*lpszItem == '\0') return false;
        if (NameMatches(lpszItem, chNameSep, lpszKey)) return true;
    }
}

}  // namespace

char* GetKeyValueByChar(const char* lpszSrc, char* lpszDest, int nSize, const char* lpszKey,
                        char chItemSep, char chNameSep) {
    if (!CheckDestination(lpszDest, nSize)) return lpszDest;
    *lpszDest = '\0';
    char szItem[kItemSize];
    auto readItem = [&](int nItem, char* lpszItem) {
        GetFieldByChar(lpszSrc, lpszItem, kItemSize, nItem, chItemSep);
    };
    if (FindItemByName(readItem, chNameSep, lpszKey, szItem)) {
        GetFieldByChar(szItem, lpszDest, nSize, 2, chNameSep);
    }
    return lpszDest;
}

char* GetKeyValueByString(const char* lpszSrc, char* lpszDest, int nSize, const char* lpszKey,
                          const char* lpszItemSep, char chNameSep, int bWholeRest) {
    if (!CheckDestination(lpszDest, nSize)) return lpszDest;
    *lpszDest = '\0';
    char szItem[kItemSize];
    auto readItem = [&](int nItem, char* lpszItem) {
        GetFieldByString(lpszSrc, lpszItem, kItemSize, nItem, lpszItemSep);
    };
    if (!FindItemByName(readItem, chNameSep, lpszKey, szItem)) return lpszDest;
    if (bWholeRest) {
        // For the item "k=a=b" split by '=' this gives "a=b", while field 2 below gives "a".
        CopyRestAfterName(szItem, chNameSep, lpszDest, nSize);
    } else {
        GetFieldByChar(szItem, lpszDest, nSize, 2, chNameSep);
    }
    return lpszDest;
}
