/*
 * Checks the printf-style formatting of CRcString, both the text it prints and the size of the
 * buffer it leaves. The size comes from an estimate made from the format and its arguments: it is
 * rounded up to a pool of 64, 128, 256 or 512, and taken as it is beyond that. The tables format
 * into fresh strings, so that no earlier buffer hides the estimate; later tests format the same
 * string again to check when its buffer is kept, replaced or left to a sharer.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/strings/rc_string.h"
#include "win32/crt_format.h"

namespace {

// Starts from a new empty string on each call, so the allocated length seen by the tables stems
// from this one format.
CRcString Formatted(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    CRcString text;
    text.FormatV(pszFormat, args);
    va_end(args);
    return text;
}

// Pairs a finished result with the text and the buffer size expected of it. The size is 0 where
// the result is empty, as no buffer is kept then.
struct FormattedCase {
    CRcString text;
    std::string expected;
    int nAllocLength;
};

template <size_t N>
void ExpectFormatted(const FormattedCase (&cases)[N]) {
    // Compares by length, so a NUL or a cut character inside a result counts too.
    for (size_t i = 0; i < N; ++i) {
        const FormattedCase& c = cases[i];
        EXPECT_EQ(std::string(c.text, c.text.GetLength()), c.expected) << "case " << i;
        EXPECT_EQ(c.text.GetAllocLength(), c.nAllocLength) << "case " << i;
    }
}

// What the C library prints, where the dialect prints the same.
std::string CText(const char* pszFormat, double dValue) {
    // The largest double has 309 digits before the point, so 512 bytes hold it.
    char text[512];
    snprintf(text, sizeof text, pszFormat, dValue);
    return text;
}

// Pointers print as eight hex digits even where an address is wider, so the expected text is built
// from the same 32-bit token.
std::string Token(const void* p) {
    char text[16];
    snprintf(text, sizeof text, "%08X", QvPointerToken(p));
    return text;
}

// Every conversion of the dialect with its flags, widths, precisions and sizes, and the
// buffer each result gets: the estimate's pool, or its exact length past the pools.
TEST(RcStringFormat, PrintsEveryConversionIntoTheBufferOfItsEstimate) {
    // Minus 2^40 does not fit in 32 bits, so a conversion that dropped the upper half would print
    // something else.
    const int64_t nBig = -(int64_t{1} << 40);
    int nTarget = 0;
    // Some values need working out. %hd keeps 16 bits: 70000 - 65536 = 4464. Exact halves round
    // away from zero, so 0.125 gives 0.13 and 2.5 gives 3, but 0.35 is stored slightly below its
    // name and gives 0.3. A string precision counts bytes, so %.3s cuts the second character after
    // its lead byte 0xD6. The size 903 fits 128 for each of seven exponent-style conversions plus
    // seven bars, although the text is far shorter.
    const FormattedCase cases[] = {
        {Formatted("%d|%i|%u|%x|%X|%o", -42, INT_MIN, UINT_MAX, 0xBEEFu, 0xBEEFu, 8u),
         "-42|-2147483648|4294967295|beef|BEEF|10", 256},
        {Formatted("[%5d][%-5d][%05d][%+d][% d][%#x][%#o][%.3d][%8.3d]", 7, 7, -7, 7, 7, 255u, 8u,
                   7, 7),
         "[    7][7    ][-0007][+7][ 7][0xff][010][007][     007]", 512},
        {Formatted("%*d|%-*d|%.*d|%*.*d", 4, 1, -4, 2, 3, 3, 6, 2, 4), "   1|2   |003|    04", 256},
        {Formatted("%I64d|%I64u|%I64X|%08I64x", nBig, uint64_t{1} << 63, uint64_t{0xABCDEF12345},
                   uint64_t{0xFF}),
         "-1099511627776|9223372036854775808|ABCDEF12345|000000ff", 256},
        {Formatted("%I32d|%Id|%Iu|%lld|%ld|%lu|%hd|%zu", 5, ptrdiff_t{-6}, size_t{7}, 8LL, LONG{-9},
                   ULONG{10}, 70000, size_t{11}),
         "5|-6|7|8|-9|10|4464|11", 256},
        {Formatted("%c%c|%3c|%-3c|", 'a', 0xB0, 'b', 'c'), "a\xB0|  b|c  |", 64},
        {Formatted("%s|%5s|%-5s|%.2s|%*s|%.*s|%s", "abc", "ab", "ab", "abc", 4, "x", 1, "yz",
                   static_cast<const char*>(nullptr)),
         "abc|   ab|ab   |ab|   x|y|(null)", 64},
        {Formatted("%f|%.0f|%.2f|%10.3f|%-8.1f|%+f|% .1f|%08.2f", 1.5, 2.4, 3.14159, -2.5, 0.25,
                   1.0, 2.0, -1.25),
         "1.500000|2|3.14|    -2.500|0.3     |+1.000000| 2.0|-0001.25", 128},
        {Formatted("%.2f|%.0f|%.0f|%.1f|%.2f|%#.0f", 0.125, 2.5, -0.5, 0.35, 1.005, 3.0),
         "0.13|3|-1|0.3|1.00|3.", 64},
        {Formatted("%e|%E|%.2e|%g|%G|%10.1e|%-10.1e|", 12345.0, 0.5, -1e-5, 1e20, 1e-10, 2.0, 2.0),
         "1.234500e+004|5.000000E-001|-1.00e-005|1e+020|1E-010|  2.0e+000|2.0e+000  |", 903},
        {Formatted("%.0f", DBL_MAX), CText("%.0f", DBL_MAX), 512},
        {Formatted("%p|%p|%10p|%-9p|", nullptr, &nTarget, nullptr, nullptr),
         "00000000|" + Token(&nTarget) + "|  00000000|00000000 |", 256},
        {Formatted("100%% %s%%", "认证"), "100% 认证%", 64},
        {Formatted("认证口令:%s|%4s|%.3s|%-6s|", "证券", "认", "认证", "口令"),
         "认证口令:证券|  认|认\xD6|口令  |", 64},
        {Formatted(""), "", 0},
        {Formatted("%s", ""), "", 0},
    };
    ExpectFormatted(cases);
}

// Results around the pools' sizes, results the estimate falls short of, and estimates past
// the pools for short results.
TEST(RcStringFormat, SizesLongResultsAcrossThePools) {
    // Lengths at and next to the limits of 64 and 512, where the choice of buffer changes.
    const std::string s61(61, 'g'), s63(63, 'a'), s64(64, 'b'), s65(65, 'c'), s512(512, 'd'),
        s513(513, 'e'), s5000(5000, 'f');
    // A %c counts 2 whatever its width. With 61 more characters the estimate is 63 and gets 64
    // bytes: "%3c%s" prints 64 and just fits, "%4c%s" prints 65 and must move to 128. Past the
    // pools sizes are exact: "<%s>" takes 5000 + 2, and nine texts of 64 with one two-byte
    // character take 578. Five %e with four bars take 5 * 128 + 4 = 644.
    const FormattedCase cases[] = {
        {Formatted("%s", s63.c_str()), s63, 64},
        {Formatted("%s", s64.c_str()), s64, 64},
        {Formatted("%s", s65.c_str()), s65, 128},
        {Formatted("%s|", s64.c_str()), s64 + "|", 128},
        {Formatted("%s", s512.c_str()), s512, 512},
        {Formatted("%s", s513.c_str()), s513, 513},
        {Formatted("<%s>", s5000.c_str()), "<" + s5000 + ">", 5002},
        {Formatted("%3c%s", 'x', s61.c_str()), "  x" + s61, 64},    // fills the buffer exactly
        {Formatted("%4c%s", 'x', s61.c_str()), "   x" + s61, 128},  // one past it
        {Formatted("%100c|", 'x'), std::string(99, ' ') + "x|", 128},
        {Formatted("%600c", 'y'), std::string(599, ' ') + "y", 600},
        {Formatted("%I32d", 123456789), "123456789", 64},
        {Formatted("%600d", 5), std::string(599, ' ') + "5", 600},
        {Formatted("%.40d", 5), std::string(39, '0') + "5", 64},
        {Formatted("%e|%e|%e|%e|%e", 1.0, 2.0, 3.0, 4.0, 5.0),
         "1.000000e+000|2.000000e+000|3.000000e+000|4.000000e+000|5.000000e+000", 644},
        {Formatted("%.300f", 0.5), "0." + std::string("5") + std::string(299, '0'), 512},
        {Formatted("%.500f", 1.0), "1." + std::string(500, '0'), 512},
        {Formatted("%s%s%s%s%s%s%s%s%s%s", s64.c_str(), s64.c_str(), s64.c_str(), s64.c_str(),
                   s64.c_str(), s64.c_str(), s64.c_str(), s64.c_str(), s64.c_str(), "认"),
         s64 + s64 + s64 + s64 + s64 + s64 + s64 + s64 + s64 + "认", 578},
    };
    ExpectFormatted(cases);
}

// A string formatted again keeps a private buffer that holds the estimate, and never writes
// into a buffer it shares.
TEST(RcStringFormat, FormatsAgainIntoItsOwnBufferWhereItFits) {
    CRcString text;
    text.Format("%s", std::string(200, 'z').c_str());
    ASSERT_EQ(text.GetAllocLength(), 256);
    // Remembers the address, to show that the shorter result below is printed into the same
    // buffer.
    const char* pBuffer = text;
    text.Format("%d|%s", 5, "ab");
    EXPECT_STREQ(text, "5|ab");
    EXPECT_EQ(text.GetAllocLength(), 256);
    EXPECT_EQ(static_cast<const char*>(text), pBuffer);
    // 300 characters exceed the 256 available, so the next pool of 512 takes over.
    text.Format("%s", std::string(300, 'y').c_str());
    EXPECT_EQ(text.GetLength(), 300);
    EXPECT_EQ(text.GetAllocLength(), 512);

    const CRcString sharer(text);
    // Formatting has to leave the shared buffer before it writes, or sharer would lose its 300
    // characters.
    text.Format("%.1f", 0.25);
    EXPECT_STREQ(text, "0.3");
    EXPECT_EQ(text.GetAllocLength(), 512);  // a private copy holds the text it copied
    EXPECT_EQ(sharer.GetLength(), 300);
}

TEST(RcStringFormat, PrintsInThePlatformDialect) {
    CRcString text;
    text.Format("%s=%d%%", "认证", 5);
    EXPECT_STREQ(text, "认证=5%");
    EXPECT_EQ(text.GetAllocLength(), 64);

    text.Format("%I64d|%s|%p", int64_t{1} << 40, "after", nullptr);
    // The text after the 64-bit number checks that all of its bytes were consumed: otherwise %s
    // would pick up the wrong argument.
    EXPECT_STREQ(text, "1099511627776|after|00000000");

    text.Format("%s", "");
    EXPECT_STREQ(text, "");
    // 2.25 is exact in binary and lies halfway, so it shows the rounding rule: 2.3 here, where
    // rounding half to even would give 2.2.
    EXPECT_STREQ(CRcString::FormatNew("%03d-%.1f", 7, 2.25), "007-2.3");
}

TEST(RcStringFormat, SizesTheBufferByTheEstimate) {
    const std::string long_text(1000, 'w');
    CRcString text;
    // 1000 characters and two brackets are past the largest pool, so the buffer is exactly 1002.
    text.Format("[%s]", long_text.c_str());
    EXPECT_EQ(text.GetLength(), 1002);
    EXPECT_EQ(text.GetAllocLength(), 1002);
    text.Format("%e", 1.0);
    EXPECT_STREQ(text, "1.000000e+000");
    EXPECT_EQ(text.GetAllocLength(), 1002);  // the buffer was private and large enough
}

TEST(RcStringFormat, GrowsWhenTheResultOutrunsTheEstimate) {
    CRcString text;
    text.Format("%100c|", 'x');  // a character counts 2 in the estimate, whatever its width
    EXPECT_EQ(text.GetLength(), 101);
    EXPECT_EQ(std::string(text), std::string(99, ' ') + "x|");
    EXPECT_EQ(text.GetAllocLength(), 128);
}

TEST(RcStringFormat, NeverWritesIntoASharer) {
    CRcString text("shared");
    // Puts both strings on one buffer. The new text would fit into it, so sharing is the one
    // reason not to write there.
    const CRcString sharer(text);
    text.Format("%d", 12);
    EXPECT_STREQ(text, "12");
    EXPECT_STREQ(sharer, "shared");
}

}  // namespace
