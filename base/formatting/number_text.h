// Texts of numbers, as settings store them. Every formatter writes through BoundedPrintf into
// a caller-sized buffer (cut at nSize - 1) and returns it. With bSign a value of zero or above
// gets a "+" in front.
#pragma once

#include "windows.h"

char* IntText(int nValue, char* lpszDest, int nSize);
char* ByteText(BYTE nValue, char* lpszDest, int nSize);
char* WordText(WORD nValue, char* lpszDest, int nSize);
char* ULongText(ULONG nValue, char* lpszDest, int nSize);
char* CharText(signed char nValue, int bSign, char* lpszDest, int nSize);
char* ShortText(short nValue, int bSign, char* lpszDest, int nSize);
char* LongText(LONG nValue, int bSign, char* lpszDest, int nSize);
char* Int64Text(LONGLONG nValue, int bSign, char* lpszDest, int nSize);
char* UInt64Text(ULONGLONG nValue, int bSign, char* lpszDest, int nSize);
// "0X" and upper-case digits.
char* HexText(DWORD nValue, char* lpszDest, int nSize);
// nDecimals digits after the point ("%.2f" for 2).
char* DoubleText(double dValue, int nDecimals, int bSign, char* lpszDest, int nSize);
// "YES" for non-zero, "NO" for zero.
char* BoolText(int bValue, char* lpszDest, int nSize);
