// Colour texts: "RRGGBB", or "AARRGGBB" for a colour with an alpha byte, and "RGB(r,g,b)".
// The value is the Windows colour reference (red in the low byte, alpha in the high one).
#pragma once

#include "windows.h"

// A leading "0X" is skipped (case ignored). "RGB(r,g,b)" takes each number's low 8 bits; 6 or
// 8 hexadecimal characters are RRGGBB or AARRGGBB. Any other text, and null, gives 0.
COLORREF ParseColour(const char* lpszText);
// The form ParseColour reads back: 8 digits with a non-zero alpha byte, else 6.
char* ColourText(COLORREF colour, char* lpszDest, int nSize);
