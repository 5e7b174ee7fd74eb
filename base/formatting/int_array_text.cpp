/*
 * Writes integer lists in brackets and reads comma-separated ones. Both writers share ArrayText
 * and differ in element type and format; both readers share ParseArray and differ in the function
 * that converts one part.
 */
#include "base/formatting/int_array_text.h"

#include "base/formatting/append_format.h"
#include "base/formatting/number_parse.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/split_in_place.h"

namespace {

constexpr int kCopySize = 260;
// A completely filled array counts as too many, so at most 63 parts are accepted.
constexpr int kMaxParts = 64;

template <typename T>
char* ArrayText(const T* pValues, int nCount, const char* lpszFormat, char* lpszDest, int nSize) {
    // The pieces are appended to what the buffer holds, so it has to start as an empty text.
    if (nSize > 0) lpszDest[0] = '\0';
    AppendFormat(lpszDest, nSize, "[");
    for (int i = 0; i < nCount; ++i) {
        if (i > 0) AppendFormat(lpszDest, nSize, ",");
        // The format must suit T. With "%08X" a negative int shows its bit pattern: -1 is written
        // as "FFFFFFFF".
        AppendFormat(lpszDest, nSize, lpszFormat, pValues[i]);
    }
    AppendFormat(lpszDest, nSize, "]");
    return lpszDest;
}

template <typename Parse>
int ParseArray(const char* lpszText, int* pValues, int nCapacity, Parse parse) {
    char szCopy[kCopySize];
    CopyText(szCopy, lpszText, kCopySize);
    char* parts[kMaxParts];
    const int nParts = SplitString(szCopy, ',', 0, parts, kMaxParts);
    if (nParts < 0) return 0;
    // Parts are counted before empty ones are dropped, which guarantees room for the values but
    // can refuse a list whose non-empty parts would fit.
    if (nParts == kMaxParts || nParts > nCapacity) return -1;
    // Counted apart from the part index so that skipped parts leave no gaps in the output.
    int nStored = 0;
    for (int i = 0; i < nParts; ++i)
        if (parts[i][0] != '\0') pValues[nStored++] = parse(parts[i]);
    return nStored;
}

}  // namespace

char* IntArrayText(const int* pValues, int nCount, int bHex, char* lpszDest, int nSize) {
    return ArrayText(pValues, nCount, bHex ? "%08X" : "%d", lpszDest, nSize);
}

char* UIntArrayText(const UINT* pValues, int nCount, int bHex, char* lpszDest, int nSize) {
    return ArrayText(pValues, nCount, bHex ? "%08X" : "%u", lpszDest, nSize);
}

int ParseIntArray(const char* lpszText, int* pValues, int nCapacity) {
    return ParseArray(lpszText, pValues, nCapacity,
                      [](const char* lpszPart) { return static_cast<int>(AtolSafe(lpszPart)); });
}

int ParseIntArrayEx(const char* lpszText, int* pValues, int nCapacity) {
    return ParseArray(lpszText, pValues, nCapacity, ParseInt);
}
