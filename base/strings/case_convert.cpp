/*
 * Changes the case of terminated texts in place, byte by byte, so their length stays the same.
 */
#include "base/strings/case_convert.h"

#include "base/strings/ascii.h"

char* ToUpperText(char* lpszText) {
    for (; *lpszText != '\0'; ++lpszText) *lpszText = AsciiToUpper(*lpszText);
    return lpszText;
}

void UpperAscii(char* lpszText) {
    ToUpperText(lpszText);
}

void LowerAscii(char* lpszText) {
    for (; *lpszText != '\0'; ++lpszText) *lpszText = AsciiToLower(*lpszText);
}
