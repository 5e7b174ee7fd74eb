#include "base/formatting/printf_estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "windows.h"
#include "base/strings/ascii.h"
#include "win32/mbstring.h"

namespace {

enum class Size { Default, Short, Long, Int64 };

// What a conversion's letter makes the estimate count.
enum class Counted : uint8_t { Nothing, Char, Text, Integer, Floating, Fixed, Pointer, Count };

constexpr Counted CountedFor(char chType) {
    switch (chType) {
        case 'c':
        case 'C':
            return Counted::Char;
        case 's':
        case 'S':
            return Counted::Text;
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            return Counted::Integer;
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            return Counted::Floating;
        case 'f':
            return Counted::Fixed;
        case 'p':
            return Counted::Pointer;
        case 'n':
            return Counted::Count;
        default:
            return Counted::Nothing;
    }
}

// The same by one look-up: formats mix their letters, so the switch would jump through a table
// on every conversion.
constexpr std::array<Counted, 256> kCountedBy = [] {
    std::array<Counted, 256> table{};
    for (int ch = 0; ch < 256; ++ch) table[ch] = CountedFor(static_cast<char>(ch));
    return table;
}();

Counted CountedBy(char chType) {
    return kCountedBy[static_cast<unsigned char>(chType)];
}

// Format bytes that count one each: ASCII other than '%' and the terminator.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> table{};
    for (int ch = 1; ch < 0x80; ++ch) table[ch] = ch != '%';
    return table;
}();

bool IsPlainByte(char ch) {
    return kPlainBytes[static_cast<unsigned char>(ch)];
}

// The flags a conversion may start with.
constexpr std::array<bool, 256> kFlags = [] {
    std::array<bool, 256> table{};
    for (const char ch : {'#', '-', '+', '0', ' '}) table[static_cast<unsigned char>(ch)] = true;
    return table;
}();

bool IsFlag(char ch) {
    return kFlags[static_cast<unsigned char>(ch)];
}

// The letters that may stand between a conversion's precision and its type.
constexpr std::array<bool, 256> kSizeLetters = [] {
    std::array<bool, 256> table{};
    for (const char ch : {'I', 'h', 'l', 'F', 'N', 'L'})
        table[static_cast<unsigned char>(ch)] = true;
    return table;
}();

bool IsSizeLetter(char ch) {
    return kSizeLetters[static_cast<unsigned char>(ch)];
}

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

// Reads the flags (counting each '#' into nExtra), width, precision and sizes of the conversion
// that p starts just after its '%'; of several sizes the last counts.
Conversion ReadConversion(const char*& p, va_list& args, int& nExtra) {
    Conversion c;
    for (; IsFlag(*p); ++p) {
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
    for (; IsSizeLetter(*p); ++p) {
        if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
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

// The length of "%.*f" of the value with nDecimals decimals, worked out from its whole part
// where that is certain: a value whose whole part is all nines and whose fraction may round up
// gains a digit, and that, like very large values, non-finite ones and decimals beyond what a
// double tells apart, is left to the C library.
int FixedTextLength(double dValue, int nDecimals) {
    constexpr int kMaxCertainDecimals = 15;
    const double dMagnitude = std::fabs(dValue);
    if (!std::isfinite(dValue) || dMagnitude >= 1e15 || nDecimals > kMaxCertainDecimals)
        return snprintf(nullptr, 0, "%.*f", nDecimals, dValue);
    const auto nWhole = static_cast<uint64_t>(dMagnitude);
    int nDigits = 1;
    uint64_t nLimit = 10;
    for (; nWhole >= nLimit; nLimit *= 10) ++nDigits;
    if (nWhole == nLimit - 1 && dMagnitude - nWhole > 1 - std::pow(10.0, -nDecimals))
        return snprintf(nullptr, 0, "%.*f", nDecimals, dValue);
    // The C library writes the sign of a negative value that rounds to zero, and of -0.
    return (std::signbit(dValue) ? 1 : 0) + nDigits + (nDecimals > 0 ? 1 + nDecimals : 0);
}

int FixedLength(const Conversion& c, double dValue) {
    const int nPrecision = std::max(c.nPrecision, 0);
    const int nScratch = std::max(c.nWidth, 318 + nPrecision);
    const int nPrinted = std::max(FixedTextLength(dValue, nPrecision + 6), c.nWidth);
    return std::clamp(nPrinted, 0, nScratch - 1);
}

int ConversionLength(const Conversion& c, va_list& args) {
    const int nWidthAndPrecision = c.nWidth + std::max(c.nPrecision, 0);
    switch (CountedBy(c.chType)) {
        case Counted::Char:
            va_arg(args, int);
            return 2;
        case Counted::Text:
            return TextLength(c, args);
        case Counted::Integer:
            if (c.size == Size::Int64) {
                va_arg(args, long long);
            } else {
                va_arg(args, int);  // the runtime's long is an int
            }
            return std::max(nWidthAndPrecision, 32);
        case Counted::Floating:
            va_arg(args, double);
            return std::max(nWidthAndPrecision, 128);
        case Counted::Fixed:
            return FixedLength(c, va_arg(args, double));
        case Counted::Pointer:
            va_arg(args, void*);
            return std::max(nWidthAndPrecision, 32);
        case Counted::Count:
            va_arg(args, int*);
            return 0;
        case Counted::Nothing:
            break;
    }
    return 0;
}

}  // namespace

int EstimateFormattedLength(const char* pszFormat, va_list argList) {
    va_list args;
    va_copy(args, argList);
    int nMaxLength = 0;
    const char* p = pszFormat;
    for (;;) {
        const char* pRun = p;
        while (IsPlainByte(*p)) ++p;
        nMaxLength += static_cast<int>(p - pRun);
        if (*p == '\0') break;
        if (*p != '%') {  // a lead byte and what it leads
            const char* pNext =
                reinterpret_cast<const char*>(_mbsinc(reinterpret_cast<const unsigned char*>(p)));
            nMaxLength += static_cast<int>(pNext - p);
            p = pNext;
        } else if (p[1] == '%') {
            nMaxLength += 1;
            p += 2;
        } else {
            ++p;
            // Most conversions are their letter alone ("%s", "%d").
            Conversion c;
            if (CountedBy(*p) != Counted::Nothing) {
                c.chType = *p;
            } else {
                c = ReadConversion(p, args, nMaxLength);
            }
            nMaxLength += ConversionLength(c, args);
            if (*p != '\0') ++p;
        }
    }
    va_end(args);
    return nMaxLength;
}
