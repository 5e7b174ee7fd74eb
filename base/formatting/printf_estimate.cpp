#include "base/formatting/printf_estimate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "windows.h"
#include "base/strings/ascii.h"
#include "win32/mbstring.h"

namespace {

enum class Size { Default, Short, Long, Int64 };

struct Conversion {
    int nWidth = 0;
    int nPrecision = -1;  // -1: none given
    Size size = Size::Default;
    char chType = '\0';
};

int ReadNumber(const char*& p) {
    int n = 0;
    while (IsAsciiDigit(*p)) n = n * 10 + (*p++ - '0');
    return n;
}

// Reads the flags (counting each '#' into nExtra), width, precision and size of the conversion
// that p starts just after its '%'.
Conversion ReadConversion(const char*& p, va_list& args, int& nExtra) {
    Conversion c;
    for (; *p != '\0' && strchr("#-+0 ", *p) != nullptr; ++p) {
        if (*p == '#') nExtra += 2;
    }
    if (*p == '*') {
        ++p;
        c.nWidth = abs(va_arg(args, int));
    } else {
        c.nWidth = ReadNumber(p);
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            ++p;
            c.nPrecision = std::max(va_arg(args, int), -1);
        } else {
            c.nPrecision = ReadNumber(p);
        }
    }
    for (;; ++p) {
        if (strncmp(p, "I64", 3) == 0) {
            c.size = Size::Int64;
            p += 2;
        } else if (*p == 'h') {
            c.size = Size::Short;
        } else if (*p == 'l') {
            c.size = Size::Long;
        } else if (*p != 'F' && *p != 'N' && *p != 'L') {
            break;
        }
    }
    c.chType = *p;
    return c;
}

int WideLength(const WCHAR* lpsz) {
    return static_cast<int>(std::char_traits<WCHAR>::length(lpsz));
}

int TextLength(const Conversion& c, va_list& args) {
    const bool bWide = c.chType == 'S' ? c.size != Size::Short : c.size == Size::Long;
    int nLength;
    if (bWide) {
        const WCHAR* lpsz = va_arg(args, const WCHAR*);
        nLength = lpsz != nullptr ? WideLength(lpsz) : 6;
    } else {
        const char* lpsz = va_arg(args, const char*);
        nLength = lpsz != nullptr ? static_cast<int>(strlen(lpsz)) : 6;
    }
    if (c.nPrecision >= 0) nLength = std::min(nLength, c.nPrecision);
    return std::max(nLength, c.nWidth);
}

int FixedLength(const Conversion& c, double dValue) {
    const int nPrecision = std::max(c.nPrecision, 0);
    const int nScratch = std::max(c.nWidth, 318 + nPrecision);
    const int nPrinted = snprintf(nullptr, 0, "%*.*f", c.nWidth, nPrecision + 6, dValue);
    return std::clamp(nPrinted, 0, nScratch - 1);
}

int ConversionLength(const Conversion& c, va_list& args) {
    const int nWidthAndPrecision = c.nWidth + std::max(c.nPrecision, 0);
    switch (c.chType) {
        case 'c':
        case 'C':
            va_arg(args, int);
            return 2;
        case 's':
        case 'S':
            return TextLength(c, args);
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            if (c.size == Size::Int64) {
                va_arg(args, long long);
            } else if (c.size == Size::Long) {
                va_arg(args, long);
            } else {
                va_arg(args, int);
            }
            return std::max(nWidthAndPrecision, 32);
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            va_arg(args, double);
            return std::max(nWidthAndPrecision, 128);
        case 'f':
            return FixedLength(c, va_arg(args, double));
        case 'p':
            va_arg(args, void*);
            return std::max(nWidthAndPrecision, 32);
        case 'n':
            va_arg(args, int*);
            return 0;
        default:
            return 0;
    }
}

}  // namespace

int EstimateFormattedLength(const char* pszFormat, va_list argList) {
    va_list args;
    va_copy(args, argList);
    int nMaxLength = 0;
    const char* p = pszFormat;
    while (*p != '\0') {
        if (*p != '%') {
            const char* pNext =
                reinterpret_cast<const char*>(_mbsinc(reinterpret_cast<const unsigned char*>(p)));
            nMaxLength += static_cast<int>(pNext - p);
            p = pNext;
        } else if (p[1] == '%') {
            nMaxLength += 1;
            p += 2;
        } else {
            ++p;
            const Conversion c = ReadConversion(p, args, nMaxLength);
            nMaxLength += ConversionLength(c, args);
            if (*p != '\0') ++p;
        }
    }
    va_end(args);
    return nMaxLength;
}
