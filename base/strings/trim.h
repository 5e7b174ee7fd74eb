// In-place trims. The leading run moves the rest of the text to the front; the trailing run
// is cut by terminators. A text made only of trimmed bytes becomes empty.
#pragma once

// Blanks (not tabs) at both ends.
char* TrimSpaces(char* lpszText);
// The number parsers' entry to TrimSpaces.
inline char* TrimNumberText(char* lpszText) {
    return TrimSpaces(lpszText);
}
// Blanks and tabs at both ends.
char* TrimBlanks(char* lpszText);
// Blanks, tabs and zero digits in front, blanks and tabs at the end: "00120" gives "120",
// "0.5" gives ".5", "000" gives "".
char* TrimLeadingZeros(char* lpszText);
