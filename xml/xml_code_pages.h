// The code pages that XML files of the library come in, beyond the system's CP_UTF7 and
// CP_UTF8: UTF-16 in either byte order, GBK and Big5.
#pragma once

#include "windows.h"

constexpr UINT kCodePageUtf16 = 1200;
constexpr UINT kCodePageUtf16BigEndian = 1201;
constexpr UINT kCodePageGbk = 936;
constexpr UINT kCodePageBig5 = 950;

inline bool IsUtf16CodePage(UINT nCodePage) {
    return nCodePage == kCodePageUtf16 || nCodePage == kCodePageUtf16BigEndian;
}
inline bool IsUtf8Or7CodePage(UINT nCodePage) {
    return nCodePage == CP_UTF8 || nCodePage == CP_UTF7;
}
