// Numbers read from setting texts. None of them rejects malformed digits: a byte that is no
// digit still counts by the reader's rule, so texts are only as good as their writers.
#pragma once

#include "windows.h"

// The system's atol on the bytes [pBegin, pEnd): white space, an optional sign, the decimal
// digits up to the first other byte; saturated to the 32-bit range of the system's long.
int AtolRange(const char* pBegin, const char* pEnd);
// atol of a text; ParseLong takes no null text, AtolSafe gives 0 for one.
LONG ParseLong(const char* lpszText);
LONG AtolSafe(const char* lpszText);

// Trimmed of blanks and upper-cased, "0X..." reads hexadecimal into 32 bits, anything else
// as atol. Null gives 0.
int ParseInt(const char* lpszText);
// As ParseInt into 64 bits, except that the decimal form takes every byte as a digit (byte -
// '0'), "-" toggling the sign and "+" skipped.
LONGLONG ParseInt64(const char* lpszText);
// As ParseInt64 with no sign handling: every byte of the decimal form is a digit.
ULONGLONG ParseUInt64(const char* lpszText);

// 1 for "YES", "TRUE" or "1" with ASCII case ignored; 0 otherwise and for null.
int ParseBool(const char* lpszText);

// nCount hexadecimal characters (an odd count makes the first one a digit alone, the rest
// go in pairs) as one value, each pair a byte shifted in from the right (32 bits: the last
// four bytes remain).
DWORD HexPairsToInt(const char* lpszText, int nCount);
