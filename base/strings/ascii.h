// Byte classes and ASCII-only case rules shared by the text routines. GBK bytes (0x80 and
// above) belong to no class and have no case, whatever locale the process runs in.
#pragma once

#include <cstddef>

// Below 0x80: a character of its own, never part of a double-byte one.
inline bool IsAscii(char ch) {
    return static_cast<unsigned char>(ch) < 0x80;
}
inline bool IsBlank(char ch) {
    return ch == ' ';
}
inline bool IsBlankOrTab(char ch) {
    return ch == ' ' || ch == '\t';
}
// White space as isspace() reads it in the "C" locale.
inline bool IsAsciiSpace(char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}
inline bool IsAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
inline bool IsAsciiHexDigit(char ch) {
    return IsAsciiDigit(ch) || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}
// The value of a hexadecimal digit; no validation: letters beyond F count on (G = 16), any
// other byte counts as its distance from '0'. Readers that validate test IsAsciiHexDigit.
inline int LooseHexDigitValue(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
    return ch - '0';
}
inline bool IsAsciiLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}
inline bool IsPrintableAscii(char ch) {
    return ch >= 0x20 && ch <= 0x7E;
}
inline char AsciiToUpper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}
inline char AsciiToLower(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Equality of the first n bytes with ASCII case ignored.
inline bool AsciiEqualNoCaseN(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (AsciiToLower(a[i]) != AsciiToLower(b[i])) return false;
    }
    return true;
}

// Equality of two texts with ASCII case ignored.
inline bool AsciiEqualNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (AsciiToLower(*a) != AsciiToLower(*b)) return false;
        if (*a == '\0') return true;
    }
}
