/*
 * Packs and unpacks version numbers with shifts and masks. ParseVersion32 puts the build above the
 * 16 bits that ParseVersion makes; Version32Text goes the other way, unpacking the build and
 * leaving the rest to VersionText.
 */
#include "base/formatting/version_text.h"

#include <cstring>
#include <string>

#include "base/formatting/bounded_printf.h"
#include "base/formatting/number_parse.h"
#include "base/strings/split_in_place.h"

namespace {

constexpr int kMaxParts = 3;

int Major(DWORD v) {
    return (v >> 8) & 0xFF;
}
int Minor(DWORD v) {
    return v & 0xFF;
}
int Build(DWORD v) {
    return (v >> 16) & 0xFFFF;
}

}  // namespace

WORD ParseVersion(const char* lpszText, int* pnBuild) {
    int numbers[kMaxParts] = {};
    if (lpszText) {
        // SplitString needs writable text and the parts point into it, so the copy must outlive
        // the loop below.
        std::string copy(lpszText);
        char* parts[kMaxParts];
        const int nParts = SplitString(copy.data(), '.', 0, parts, kMaxParts);
        for (int i = 0; i < nParts; ++i) numbers[i] = ParseLong(parts[i]);
        // Tests the text, not the value: "1.5" gives 50, while "1.05" stays 5.
        if (nParts >= 2 && strlen(parts[1]) == 1) numbers[1] *= 10;
    }
    if (pnBuild) *pnBuild = numbers[2];
    return static_cast<WORD>(numbers[0] * 256 + numbers[1]);
}

DWORD ParseVersion32(const char* lpszText) {
    if (!lpszText) return 0;
    int nBuild = 0;
    const WORD nVersion = ParseVersion(lpszText, &nBuild);
    return static_cast<DWORD>(nBuild) << 16 | nVersion;
}

char* VersionText(WORD nVersion, int nBuild, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%d.%02d.%d", Major(nVersion), Minor(nVersion), nBuild);
    return lpszDest;
}

char* Version32Text(DWORD nVersion, char* lpszDest, int nSize) {
    return VersionText(static_cast<WORD>(nVersion), Build(nVersion), lpszDest, nSize);
}

int FloatToVersion(double dValue) {
    const int nMajor = static_cast<int>(dValue) & 0xFF;
    // Adding 0.5 before the cast rounds to the nearest hundredth: 1.5 gives 50, and the packed
    // result is 256 + 50 = 306.
    const int nMinor = static_cast<int>((dValue - nMajor) * 100 + 0.5);
    return nMajor * 256 + (nMinor & 0xFF);
}

WORD FloatToVersion16(double dValue) {
    return static_cast<WORD>(FloatToVersion(dValue) & 0xFFFF);
}

int CompareVersion32(DWORD a, DWORD b) {
    if (Major(a) != Major(b)) return Major(a) - Major(b);
    if (Minor(a) == Minor(b)) return Build(a) - Build(b);
    return Minor(a) - Minor(b);
}
