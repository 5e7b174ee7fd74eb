// Packed version numbers. 16 bits: major in bits 8-15, minor in bits 0-7. 32 bits: the 16-bit
// form in bits 0-15 and the build in bits 16-31. Texts read "major.minor.build", where a
// one-digit minor counts in tenths ("1.5" is minor 50) and is written with two digits.
#pragma once

#include "windows.h"

// At most three "."-separated parts (more: all zero); missing parts read as 0. The build is
// stored through pnBuild when given.
WORD ParseVersion(const char* lpszText, int* pnBuild);
DWORD ParseVersion32(const char* lpszText);
// "%d.%02d.%d": 1.50.3.
char* VersionText(WORD nVersion, int nBuild, char* lpszDest, int nSize);
char* Version32Text(DWORD nVersion, char* lpszDest, int nSize);

// 1.5 gives major 1, minor 50 (the fraction in hundredths, rounded).
int FloatToVersion(double dValue);
WORD FloatToVersion16(double dValue);

// Only the sign is meant: majors first, then minors; equal minors compare the builds.
int CompareVersion32(DWORD a, DWORD b);
