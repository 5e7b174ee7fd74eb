/*
 * Converts Chinese text between GBK and Big5 by joining a script mapping, which works on GBK
 * bytes, with a code-page change through UTF-16. Towards Big5 the mapping comes first; towards GBK
 * it comes last. Both directions pass their arguments through ScriptConversion: Prepare settles
 * lengths and sizes before any work, and Finish applies the terminator rule to the count. The
 * in-place form picks a direction and collects the result in scratch space before it touches the
 * caller's buffer.
 */
#include "base/encodings/chinese_script.h"

#include <cstring>

#include "base/encodings/conversion_scratch.h"
#include "base/encodings/utf16_bridge.h"

namespace {

constexpr UINT kGbkCodePage = 936;
constexpr UINT kBig5CodePage = 950;
// Chinese (PRC); the variant with the sort id 2 is what the traditional mapping is asked with.
constexpr LCID kPrcLocale = 0x0804;
constexpr LCID kPrcStrokeLocale = 0x20804;

// The argument rules both directions share. Returns false when the result is 0 at once.
struct ScriptConversion {
    const char* lpszSource;
    int nLength;
    char* lpszDest;
    int nSize;
    // Records that nLength came in as -1, since Prepare then overwrites nLength with the measured
    // length; Finish chooses its rule by it.
    bool bTerminated;

    bool Prepare() {
        if (!lpszDest || nSize == 0) return false;
        // The comparison keeps a counted text that is converted onto itself from losing its first
        // byte before it is read.
        if (nLength != -1 && lpszDest != lpszSource) lpszDest[0] = '\0';
        if (!lpszSource || nLength == 0 || nLength < -1) return false;
        bTerminated = nLength == -1;
        if (bTerminated) nLength = lstrlenA(lpszSource);
        if (nSize < 0) nSize = bTerminated ? nLength + 1 : nLength;
        return true;
    }

    // With nSize 10 and a count of 10, a terminated source gives 9 and a terminator at index 9,
    // while a counted source gives 10 and no terminator. A count of 9 is terminated in both cases.
    int Finish(int nCount) {
        if (bTerminated) {
            if (nCount > nSize - 1) nCount = nSize - 1;
        } else if (nCount >= nSize) {
            return nSize;
        }
        lpszDest[nCount] = '\0';
        return nCount;
    }
};

}  // namespace

int GbkToBig5(const char* lpszSource, int nLength, char* lpszDest, int nSize) {
    ScriptConversion conversion{lpszSource, nLength, lpszDest, nSize, false};
    if (!conversion.Prepare()) return 0;
    // An empty text after measuring has nothing to map.
    if (conversion.nLength == 0) return conversion.Finish(0);
    // The mapping runs while the text is still GBK, because GBK holds both forms of the
    // characters; Big5 lacks most simplified ones, which would turn into "?" if the code page
    // changed first.
    ConversionScratch<char> traditional(conversion.nLength + 1, "pszGbk != NULL");
    if (!traditional.Data()) return 0;
    const int nMapped =
        LCMapStringA(kPrcStrokeLocale, LCMAP_TRADITIONAL_CHINESE, lpszSource, conversion.nLength,
                     traditional.Data(), conversion.nLength + 1);
    if (nMapped <= 0) return 0;
    const int nCount = ConvertThroughUtf16(traditional.Data(), nMapped, kGbkCodePage, lpszDest,
                                           conversion.nSize, kBig5CodePage, "?", "pszWide != NULL");
    return conversion.Finish(nCount);
}

int Big5ToGbk(const char* lpszSource, int nLength, char* lpszDest, int nSize) {
    ScriptConversion conversion{lpszSource, nLength, lpszDest, nSize, false};
    if (!conversion.Prepare()) return 0;
    if (conversion.nLength == 0) return conversion.Finish(0);
    // GBK needs no more bytes than Big5 for the same characters.
    ConversionScratch<char> simplified(conversion.nLength + 1, "pszGbk != NULL");
    if (!simplified.Data()) return 0;
    const int nGbk =
        ConvertThroughUtf16(lpszSource, conversion.nLength, kBig5CodePage, simplified.Data(),
                            conversion.nLength + 1, kGbkCodePage, "?", "pszWide != NULL");
    if (nGbk <= 0) return 0;
    // Prepare has made nSize positive by now; a size of 0 would turn this call into a mere query
    // for the needed length.
    const int nCount = LCMapStringA(kPrcLocale, LCMAP_SIMPLIFIED_CHINESE, simplified.Data(), nGbk,
                                    lpszDest, conversion.nSize);
    return conversion.Finish(nCount);
}

void ConvertChineseInPlace(char* lpszBuffer, int nSize, UINT nSourceCodePage, UINT nTargetCodePage,
                           int bForward) {
    const bool bGbkToBig5 = nSourceCodePage == kGbkCodePage && nTargetCodePage == kBig5CodePage;
    const bool bBig5ToGbk = nSourceCodePage == kBig5CodePage && nTargetCodePage == kGbkCodePage;
    if (!lpszBuffer || nSize < 1 || (!bGbkToBig5 && !bBig5ToGbk)) return;
    // A zero bForward swaps the direction: source 950 and target 936 with bForward 0 compare false
    // with false, which selects GBK to Big5.
    const bool bUseGbkToBig5 = bGbkToBig5 == (bForward != 0);
    ConversionScratch<char> scratch(nSize, "pszGbk != NULL");
    if (!scratch.Data()) return;
    scratch.ZeroFill();
    const int nResult = bUseGbkToBig5 ? GbkToBig5(lpszBuffer, -1, scratch.Data(), nSize)
                                      : Big5ToGbk(lpszBuffer, -1, scratch.Data(), nSize);
    // The terminator needs a byte after the nResult copied ones, so nResult may be at most nSize -
    // 1.
    if (nResult < 0 || nResult >= nSize) return;
    memcpy(lpszBuffer, scratch.Data(), nResult);
    lpszBuffer[nResult] = '\0';
}
