/*
 * Cuts a writable text into parts without allocating: terminators are written over separators and
 * the caller's arrays receive pointers into the text. The text must therefore outlive the parts.
 * One template walk serves the splits by byte and by separator text, and the key-value split cuts
 * the items that walk has produced. The exact split and the titled blocks search with strstr
 * instead and do not trim.
 */
#include "base/strings/split_in_place.h"

#include <cstring>

#include "base/strings/trim.h"

namespace {

// What a part too many does: kFail gives -1, kStop ends the walk with the parts stored so far.
enum class WhenFull { kFail, kStop };

// The closing bracket of the group opened at pOpen, or null when the text ends first.
char* FindGroupClose(char* pOpen) {
    // In "[a[b]c]" the depth runs 1, 2, 1, 0, so the last bracket is the match.
    int nDepth = 1;
    for (char* p = pOpen + 1; *p != '\0'; ++p) {
        if (*p == '[') ++nDepth;
        if (*p == ']' && --nDepth == 0) return p;
    }
    return nullptr;
}

// The one walk behind the splitters; separatorLengthAt(p) is the length of the separator
// that starts at p, 0 for none.
template <typename SeparatorLengthAt>
int SplitInPlace(char* lpszText, SeparatorLengthAt separatorLengthAt, bool bBrackets,
                 WhenFull whenFull, char** ppParts, int nCapacity) {
    int nParts = 0;
    char* pPart = lpszText;
    for (char* p = lpszText;;) {
        // Tested before the separator, so separators inside a group are never seen. With ',' the
        // text "a,[b,c],d" gives "a", " b,c " and "d", and the final trim removes the blanks that
        // replaced the brackets. Inner brackets stay.
        if (bBrackets && *p == '[') {
            char* pClose = FindGroupClose(p);
            if (pClose == nullptr) return -1;
            *p = ' ';
            *pClose = ' ';
            p = pClose + 1;
            continue;
        }
        // The end is tested first: a chSep of '\0' would match the terminator and lead the walk
        // out of the text.
        const bool bEnd = (*p == '\0');
        const size_t nSep = bEnd ? 0 : separatorLengthAt(p);
        if (!bEnd && nSep == 0) {
            ++p;
            continue;
        }
        // The last part needs a slot too: "a,b" with room for one part gives -1 under kFail and
        // just "a" under kStop.
        if (nParts >= nCapacity) {
            if (whenFull == WhenFull::kFail) return -1;
            break;
        }
        ppParts[nParts++] = pPart;
        if (bEnd) break;
        *p = '\0';
        p += nSep;
        pPart = p;
    }
    for (int i = 0; i < nParts; ++i) TrimBlanks(ppParts[i]);
    return nParts;
}

// The first occurrence of a non-empty separator text, or null.
char* FindSeparator(char* lpszText, const char* lpszSep) {
    return *lpszSep != '\0' ? strstr(lpszText, lpszSep) : nullptr;
}

}  // namespace

int SplitString(char* lpszText, char chSep, int bBrackets, char** ppParts, int nCapacity) {
    auto byteLengthAt = [chSep](const char* p) -> size_t { return *p == chSep ? 1 : 0; };
    return SplitInPlace(lpszText, byteLengthAt, bBrackets != 0, WhenFull::kFail, ppParts,
                        nCapacity);
}

int SplitByText(char* lpszText, const char* lpszSep, int bBrackets, int bStrict, char** ppParts,
                int nCapacity) {
    const size_t nSepLength = strlen(lpszSep);
    // The walk reads length 0 as no separator and would return the whole text as one part, so this
    // case is settled here.
    if (nSepLength == 0) return 0;
    auto textLengthAt = [lpszSep, nSepLength](const char* p) -> size_t {
        return strncmp(p, lpszSep, nSepLength) == 0 ? nSepLength : 0;
    };
    return SplitInPlace(lpszText, textLengthAt, bBrackets != 0,
                        bStrict ? WhenFull::kFail : WhenFull::kStop, ppParts, nCapacity);
}

int SplitByTextStrict(char* lpszText, const char* lpszSep, int bBrackets, char** ppParts,
                      int nCapacity) {
    return SplitByText(lpszText, lpszSep, bBrackets, 1, ppParts, nCapacity);
}

// Later separators stay in the last part: "a=b=c" cut at "=" into 2 parts gives "a" and "b=c". On
// -1 the cuts already made remain.
int SplitByTextExact(char* lpszText, const char* lpszSep, int nParts, char** ppParts) {
    if (nParts < 1) return -1;
    const size_t nSepLength = strlen(lpszSep);
    char* pPart = lpszText;
    for (int i = 0; i < nParts - 1; ++i) {
        char* pSep = FindSeparator(pPart, lpszSep);
        if (pSep == nullptr) return -1;
        *pSep = '\0';
        ppParts[i] = pPart;
        pPart = pSep + nSepLength;
    }
    ppParts[nParts - 1] = pPart;
    return nParts;
}

int SplitKeyValues(char* lpszText, int nCapacity, int bStrict, char** ppKeys, char** ppValues,
                   const char* lpszItemSep, const char* lpszKeySep) {
    // ppKeys first holds whole items, which the loop then shortens to keys. "a = 1; b" with ";"
    // and "=" gives the keys "a" and "b" and the values "1" and "". A result of -1 skips the loop
    // and is passed on.
    const int nItems = SplitByText(lpszText, lpszItemSep, 0, bStrict, ppKeys, nCapacity);
    const size_t nKeySepLength = strlen(lpszKeySep);
    for (int i = 0; i < nItems; ++i) {
        char* pSep = FindSeparator(ppKeys[i], lpszKeySep);
        if (pSep != nullptr) {
            *pSep = '\0';
            ppValues[i] = TrimBlanks(pSep + nKeySepLength);
        }
        TrimBlanks(ppKeys[i]);
        if (pSep == nullptr) ppValues[i] = ppKeys[i] + strlen(ppKeys[i]);  // the empty value
    }
    return nItems;
}

int SplitKeyValuesStrict(char* lpszText, int nCapacity, char** ppKeys, char** ppValues,
                         const char* lpszItemSep, const char* lpszKeySep) {
    return SplitKeyValues(lpszText, nCapacity, 1, ppKeys, ppValues, lpszItemSep, lpszKeySep);
}

int SplitTitledBlocks(char* lpszText, int nCapacity, char** ppTitles, char** ppBodies) {
    constexpr char kTitleEnd[] = ":\r\n";
    constexpr size_t kTitleEndLength = sizeof(kTitleEnd) - 1;
    int nBlocks = 0;
    char* pSearch = lpszText;
    // In "A:\r\nx\r\nB:\r\ny" the marks are at 1 and 8. Walking back from 8 stops at 7, behind the
    // LF, which gives the title "B" and leaves "x\r" as the first body. Text before the first
    // title line belongs to no block. Once nCapacity is reached nothing more is cut, so the last
    // body keeps the rest of the text.
    for (char* pMark; nBlocks < nCapacity && (pMark = strstr(pSearch, kTitleEnd)) != nullptr;) {
        char* pTitle = pMark;
        while (pTitle > lpszText && pTitle[-1] != '\n') --pTitle;
        if (pTitle > lpszText) pTitle[-1] = '\0';  // ends the previous block's body
        *pMark = '\0';
        ppTitles[nBlocks] = pTitle;
        ppBodies[nBlocks] = pMark + kTitleEndLength;
        ++nBlocks;
        pSearch = pMark + kTitleEndLength;
    }
    return nBlocks;
}
