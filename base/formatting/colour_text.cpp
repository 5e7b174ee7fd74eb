/*
 * Converts between colour texts and packed colour values. ParseColour chooses a reading by prefix
 * and then by length, and both readings pack their channels through Compose. ColourText takes the
 * channels apart again and lets the alpha byte decide between six and eight digits.
 */
#include "base/formatting/colour_text.h"

#include <cstdio>
#include <cstring>

#include "base/formatting/bounded_printf.h"
#include "base/formatting/number_parse.h"
#include "base/strings/ascii.h"

namespace {

BYTE Red(COLORREF c) {
    return static_cast<BYTE>(c);
}
BYTE Green(COLORREF c) {
    return static_cast<BYTE>(c >> 8);
}
BYTE Blue(COLORREF c) {
    return static_cast<BYTE>(c >> 16);
}
BYTE Alpha(COLORREF c) {
    return static_cast<BYTE>(c >> 24);
}

// Masking comes before shifting so that a large number cannot spill into the next channel: a red
// of 256 becomes 0 instead of setting green to 1.
COLORREF Compose(DWORD red, DWORD green, DWORD blue, DWORD alpha) {
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16 | (alpha & 0xFF) << 24;
}

}  // namespace

COLORREF ParseColour(const char* lpszText) {
    if (!lpszText) return 0;
    const char* p = lpszText;
    if (AsciiEqualNoCaseN(p, "0X", 2)) p += 2;
    if (AsciiEqualNoCaseN(p, "RGB", 3)) {
        int red, green, blue;
        if (sscanf(p + 3, "(%d,%d,%d)", &red, &green, &blue) != 3) return 0;
        return Compose(red, green, blue, 0);
    }
    // "FF8000" gives red 255, green 128, blue 0, which packs to 0x000080FF.
    switch (strlen(p)) {
        case 6:
            return Compose(HexPairsToInt(p, 2), HexPairsToInt(p + 2, 2), HexPairsToInt(p + 4, 2),
                           0);
        case 8:
            return Compose(HexPairsToInt(p + 2, 2), HexPairsToInt(p + 4, 2),
                           HexPairsToInt(p + 6, 2), HexPairsToInt(p, 2));
        default:
            return 0;
    }
}

char* ColourText(COLORREF colour, char* lpszDest, int nSize) {
    if (Alpha(colour) != 0)
        BoundedPrintf(lpszDest, nSize, "%02X%02X%02X%02X", Alpha(colour), Red(colour),
                      Green(colour), Blue(colour));
    else
        BoundedPrintf(lpszDest, nSize, "%02X%02X%02X", Red(colour), Green(colour), Blue(colour));
    return lpszDest;
}
