/*
 * Formats numbers and flags as text by choosing a printf format for the type and passing it to
 * BoundedPrintf. The narrower signed types widen to int and share SignedText; the 64-bit ones need
 * formats of their own. Returning the destination lets a call be used directly as an argument.
 */
#include "base/formatting/number_text.h"

#include "base/formatting/bounded_printf.h"

namespace {

// Ample for the formats DoubleText builds: "%+.", an int of up to 11 characters and "f" make 15.
constexpr int kFormatSize = 32;

// Every value fits an int here, so the signed forms share one format.
char* SignedText(int nValue, int bSign, char* lpszDest, int nSize) {
    // The "+" flag asks for a sign in either case: 5 gives "+5", 0 gives "+0" and -5 stays "-5".
    BoundedPrintf(lpszDest, nSize, bSign ? "%+d" : "%d", nValue);
    return lpszDest;
}

}  // namespace

char* IntText(int nValue, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%d", nValue);
    return lpszDest;
}

char* ByteText(BYTE nValue, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%u", static_cast<unsigned int>(nValue));
    return lpszDest;
}

char* WordText(WORD nValue, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%u", static_cast<unsigned int>(nValue));
    return lpszDest;
}

char* ULongText(ULONG nValue, char* lpszDest, int nSize) {
    BoundedPrintf(lpszDest, nSize, "%u", nValue);
    return lpszDest;
}

char* CharText(signed char nValue, int bSign, char* lpszDest, int nSize) {
    return SignedText(nValue, bSign, lpszDest, nSize);
}

char* ShortText(short nValue, int bSign, char* lpszDest, int nSize) {
    return SignedText(nValue, bSign, lpszDest, nSize);
}

char* LongText(LONG nValue, int bSign, char* lpszDest, int nSize) {
    return SignedText(nValue, bSign, lpszDest, nSize);
}

char* Int64Text(LONGLONG nValue, int bSign, char* lpszDest, int nSize) {
    // "I64" is the Windows runtime's size prefix for 64-bit integers; a plain "%d" would take the
    // argument as a 32-bit int.
    BoundedPrintf(lpszDest, nSize, bSign ? "%+I64d" : "%I64d", nValue);
    return lpszDest;
}

char* UInt64Text(ULONGLONG nValue, int bSign, char* lpszDest, int nSize) {
    // The "+" is literal text here because the printf flag applies only to signed conversions.
    BoundedPrintf(lpszDest, nSize, bSign ? "+%I64u" : "%I64u", nValue);
    return lpszDest;
}

char* HexText(DWORD nValue, char* lpszDest, int nSize) {
    // Written literally, the prefix also appears for zero, as "0X0"; the "#" flag would omit it
    // there. ParseInt recognises this prefix.
    BoundedPrintf(lpszDest, nSize, "0X%X", nValue);
    return lpszDest;
}

char* DoubleText(double dValue, int nDecimals, int bSign, char* lpszDest, int nSize) {
    char szFormat[kFormatSize];
    // The first call only builds the format, with "%%" leaving one "%". For 2 decimals and bSign
    // it is "%+.2f", which then turns 3.14159 into "+3.14".
    BoundedPrintf(szFormat, kFormatSize, bSign ? "%%+.%df" : "%%.%df", nDecimals);
    BoundedPrintf(lpszDest, nSize, szFormat, dValue);
    return lpszDest;
}

char* BoolText(int bValue, char* lpszDest, int nSize) {
    // ParseBool reads both words back: "YES" as 1, and "NO" as 0 because it matches none of its
    // accepted words.
    BoundedPrintf(lpszDest, nSize, "%s", bValue ? "YES" : "NO");
    return lpszDest;
}
