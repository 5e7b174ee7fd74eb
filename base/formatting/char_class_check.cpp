/*
 * Tests a text byte by byte and stops at the first byte outside the class or the first dot beyond
 * its limit.
 */
#include "base/formatting/char_class_check.h"

#include "base/strings/ascii.h"

namespace {

bool InClass(char ch, int nKind) {
    switch (nKind) {
        case CHARCLASS_DIGITS:
        case CHARCLASS_DECIMAL:
        case CHARCLASS_DOTTED:
            // The three digit kinds share this test; only plain digits refuse the dot.
            return IsAsciiDigit(ch) || (nKind != CHARCLASS_DIGITS && ch == '.');
        case CHARCLASS_LETTERS:
            return IsAsciiLetter(ch);
        case CHARCLASS_ALNUM:
            return IsAsciiLetter(ch) || IsAsciiDigit(ch);
        case CHARCLASS_EMAIL:
            return IsAsciiLetter(ch) || IsAsciiDigit(ch) || ch == '@' || ch == '.';
        default:
            return true;
    }
}

int MaxDots(int nKind) {
    switch (nKind) {
        case CHARCLASS_DECIMAL:
            return 1;
        case CHARCLASS_DOTTED:
            return 3;
        default:
            return -1;  // no limit
    }
}

}  // namespace

int CheckCharClass(const char* lpszText, int nKind) {
    if (!lpszText || nKind < CHARCLASS_DIGITS || nKind > CHARCLASS_DOTTED) return 1;
    const int nMaxDots = MaxDots(nKind);
    int nDots = 0;
    for (const char* p = lpszText; *p; ++p) {
        if (!InClass(*p, nKind)) return 0;
        // Dots are counted only for kinds with a limit: as CHARCLASS_DECIMAL "1.2.3" fails at its
        // second dot, as CHARCLASS_DOTTED it passes.
        if (*p == '.' && nMaxDots >= 0 && ++nDots > nMaxDots) return 0;
    }
    return 1;
}
