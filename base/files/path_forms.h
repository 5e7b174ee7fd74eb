// How the path routines recognise the forms of a path text. Both "\" and "/" separate.
#pragma once

#include <cstddef>

constexpr int kPathSize = 260;  // working copies hold at most 259 bytes

inline bool IsPathSeparator(char ch) {
    return ch == '\\' || ch == '/';
}

// "C:..." : the second byte is a colon.
inline bool HasDriveForm(const char* lpszPath) {
    return lpszPath[0] != '\0' && lpszPath[1] == ':';
}

// "\\server..." or "//server...": two equal separators in front.
inline bool HasUncForm(const char* lpszPath) {
    return IsPathSeparator(lpszPath[0]) && lpszPath[1] == lpszPath[0];
}

// The position of the last separator, or -1.
inline int LastSeparatorOf(const char* lpszPath, size_t nLength) {
    for (size_t i = nLength; i > 0; --i) {
        if (IsPathSeparator(lpszPath[i - 1])) return static_cast<int>(i - 1);
    }
    return -1;
}
