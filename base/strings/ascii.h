// Byte classes and ASCII-only case rules shared by the text routines. GBK bytes (0x80 and
// above) belong to no class and have no case, whatever locale the process runs in.
#pragma once

#include <cstddef>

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
