// The reader's and writer's conversions by way of UTF-16, sized by counting calls of the
// system's code-page services so that no text is cut.
#pragma once

#include <vector>

#include "windows.h"

// Decodes nLength bytes of a code page into UTF-16 units; empty when nothing converts.
std::vector<WCHAR> CodePageToUtf16(const char* pText, int nLength, UINT nCodePage);

// Encodes UTF-16 units into a terminated text of a code page; empty (no terminator either)
// when nothing converts.
std::vector<char> Utf16ToCodePage(const WCHAR* pUnits, int nUnits, UINT nCodePage);

// Swaps the two bytes of every unit (UTF-16 big-endian to little-endian and back).
void SwapUtf16Bytes(WCHAR* pUnits, int nUnits);
