/*
 * Turns setting texts into numbers and flags. ParseInt and the 64-bit parsers first normalise a
 * copy with NumberText, then choose between hexadecimal and decimal by prefix. ParseInt's decimal
 * form ends in AtolRange, which stops at the first non-digit and saturates, while the 64-bit
 * decimal forms go through DigitWalk, which consumes the whole text and wraps.
 */
#include "base/formatting/number_parse.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "base/strings/ascii.h"
#include "base/strings/case_convert.h"
#include "base/strings/trim.h"

namespace {

// The common start of the ParseInt family: the text trimmed and upper-cased.
std::string NumberText(const char* lpszText) {
    std::string text(lpszText);
    TrimNumberText(text.data());
    // Trimming in place shortens the text up to its terminator but not the string's size; without
    // the resize, DigitWalk would also count the leftover bytes.
    text.resize(strlen(text.c_str()));
    UpperAscii(text.data());
    return text;
}

// Testing for "X" alone is enough because NumberText has upper-cased the text. A sign in front
// prevents a match, so ParseInt reads "-0X10" as decimal and gets 0.
bool HasHexPrefix(const std::string& text) {
    return text.size() >= 2 && text[0] == '0' && text[1] == 'X';
}

// Hexadecimal digits to the end of the text, wrapping in the width of T.
template <typename T>
T HexValue(const char* p) {
    T value = 0;
    for (; *p; ++p) value = value * 16 + static_cast<T>(LooseHexDigitValue(*p));
    return value;
}

// The decimal walk of the 64-bit parsers; each byte's digit value is byte - '0'.
uint64_t DigitWalk(const std::string& text, bool bSigned) {
    uint64_t value = 0;
    bool bNegative = false;
    for (const char ch : text) {
        if (bSigned && ch == '-') {
            // Signs count anywhere in the text: "--5" is 5 and "5-" is -5.
            bNegative = !bNegative;
        } else if (!(bSigned && ch == '+')) {
            // Going through int64_t sign-extends bytes below '0', so they subtract: in "1.5" the
            // point counts as -2, giving 1, 8, 85.
            value = value * 10 + static_cast<uint64_t>(static_cast<int64_t>(ch - '0'));
        }
    }
    return bNegative ? 0 - value : value;
}

}  // namespace

int AtolRange(const char* pBegin, const char* pEnd) {
    while (pBegin < pEnd && IsAsciiSpace(*pBegin)) ++pBegin;
    bool bNegative = false;
    // One sign is consumed at most, so "+-5" stops at the "-" and gives 0.
    if (pBegin < pEnd && (*pBegin == '+' || *pBegin == '-')) bNegative = (*pBegin++ == '-');
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t nValue = 0;
    // Stopping once the value passes kMax keeps it far inside 64 bits, however many digits follow.
    for (; pBegin < pEnd && IsAsciiDigit(*pBegin) && nValue <= kMax; ++pBegin) {
        nValue = nValue * 10 + (*pBegin - '0');
    }
    // Negating before clamping keeps the lowest value exact: "-2147483648" is read as 2147483648
    // and only then negated. "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp(bNegative ? -nValue : nValue, kMin, kMax));
}

LONG ParseLong(const char* lpszText) {
    return AtolRange(lpszText, lpszText + strlen(lpszText));
}

LONG AtolSafe(const char* lpszText) {
    return lpszText ? ParseLong(lpszText) : 0;
}

int ParseInt(const char* lpszText) {
    if (!lpszText) return 0;
    const std::string text = NumberText(lpszText);
    // The digits are gathered unsigned and then reinterpreted, so "0xFFFFFFFF" gives -1.
    if (HasHexPrefix(text)) return static_cast<int>(HexValue<uint32_t>(text.c_str() + 2));
    return ParseLong(text.c_str());
}

LONGLONG ParseInt64(const char* lpszText) {
    if (!lpszText) return 0;
    const std::string text = NumberText(lpszText);
    if (HasHexPrefix(text)) return static_cast<LONGLONG>(HexValue<uint64_t>(text.c_str() + 2));
    return static_cast<LONGLONG>(DigitWalk(text, true));
}

ULONGLONG ParseUInt64(const char* lpszText) {
    if (!lpszText) return 0;
    const std::string text = NumberText(lpszText);
    if (HasHexPrefix(text)) return HexValue<uint64_t>(text.c_str() + 2);
    return DigitWalk(text, false);
}

int ParseBool(const char* lpszText) {
    if (!lpszText) return 0;
    // The text is compared as it stands, without the trimming that ParseInt applies.
    return AsciiEqualNoCase(lpszText, "YES") || AsciiEqualNoCase(lpszText, "TRUE") ||
           AsciiEqualNoCase(lpszText, "1");
}

DWORD HexPairsToInt(const char* lpszText, int nCount) {
    DWORD value = 0;
    int i = 0;
    // With "ABC" and a count of 3, "A" gives 0x0A and the pair "BC" extends it to 0xABC. No
    // terminator is looked for, so the caller must provide nCount readable characters.
    if (nCount % 2 != 0) value = static_cast<DWORD>(LooseHexDigitValue(lpszText[i++]));
    for (; i + 1 < nCount; i += 2) {
        const DWORD byte = static_cast<DWORD>(LooseHexDigitValue(lpszText[i]) * 16 +
                                              LooseHexDigitValue(lpszText[i + 1]));
        value = (value << 8) + byte;
    }
    return value;
}
