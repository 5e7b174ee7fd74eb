// Escaping of JSON string contents in GBK texts.
#pragma once

// The double quote, the backslash and "/" get a backslash; backspace, form feed, CR, LF and
// tab become \b \f \r \n \t; every other byte is copied (no \u form). Writes no terminator:
// returns the bytes written (possibly nSize), or -1 when they do not fit.
int JsonEscape(const char* lpszSource, char* pDest, int nSize);

// Resolves the escapes above, any other escaped character as "?", and \u with four
// hexadecimal digits as the GBK form of that UTF-16 unit ("?" where GBK lacks it). Stops at
// the first piece that does not fit, or at an escape cut short by the end of the source. The
// destination is always terminated; returns it.
char* JsonUnescape(const char* lpszSource, char* lpszDest, int nSize);
