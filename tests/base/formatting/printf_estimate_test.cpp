#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>

#include "base/formatting/printf_estimate.h"

namespace {

int Estimate(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    const int nLength = EstimateFormattedLength(pszFormat, args);
    va_end(args);
    return nLength;
}

struct EstimateCase {
    int estimate;
    int expected;
};

template <size_t N>
void ExpectEstimates(const EstimateCase (&cases)[N]) {
    for (size_t i = 0; i < N; ++i) EXPECT_EQ(cases[i].estimate, cases[i].expected) << "case " << i;
}

TEST(EstimateFormattedLength, CountsEachConversionByItsRule) {
    const int64_t nBig = int64_t{1} << 40;
    const EstimateCase cases[] = {
        {Estimate("abc"), 3},
        {Estimate("认证"), 4},
        {Estimate("100%%"), 4},
        {Estimate("%d", 5), 32},
        {Estimate("%10.30d", 5), 40},
        {Estimate("%#x", 5), 34},
        {Estimate("%ld|%hd", int32_t{5}, 5), 65},
        {Estimate("%s", "abcd"), 4},
        {Estimate("%s", static_cast<const char*>(nullptr)), 6},
        {Estimate("%10s", "ab"), 10},
        {Estimate("%.2s", "abcd"), 2},
        {Estimate("%*s", 12, "ab"), 12},
        {Estimate("%-*s", -12, "ab"), 12},
        {Estimate("%.*s", 1, "ab"), 1},
        {Estimate("%S", u"wide"), 4},
        {Estimate("%ls", u"wide"), 4},
        {Estimate("%hS", "narrow"), 6},
        {Estimate("%I64d%s", nBig, "xyz"), 35},
        {Estimate("%c%C", 'a', 'b'), 4},
        {Estimate("%e|%g", 1.0, 2.0), 257},
        {Estimate("%.2f", 3.14159), 10},  // printed with eight decimals: "3.14159000"
        {Estimate("%f", -1.5), 9},        // no precision given: six decimals
        {Estimate("%f", 1e300), 308},     // 301 digits
        {Estimate("%p", nullptr), 32},
        {Estimate("%n", static_cast<int*>(nullptr)), 0},
    };
    ExpectEstimates(cases);
}

// How the estimate reads a conversion: every flag, the last of several sizes, the prefixes it
// skips, and letters it does not know, which count nothing, take no argument and leave what
// follows them to be counted as text.
TEST(EstimateFormattedLength, ReadsConversionsByItsOwnGrammar) {
    const int64_t nBig = int64_t{1} << 40;
    const EstimateCase cases[] = {
        {Estimate("%-+ 0#5.3d", 5), 34},
        {Estimate("%##x", 5), 36},
        {Estimate("%*d|%s", -40, 5, "ab"), 43},
        {Estimate("%.*s|%s", -5, "abc", "de"), 6},
        {Estimate("%hI64d%s", nBig, "xyz"), 35},
        {Estimate("%I64hd%s", 5, "xyz"), 35},
        {Estimate("%lI64u|%Fs|%Ns|%Lld", nBig, "ab", "cd", 5), 71},
        {Estimate("%I32d", 5), 3},
        {Estimate("%y%s", "ab"), 2},
        {Estimate("%5%|", 0), 1},
        {Estimate("a%", 0), 1},
        {Estimate("%-%", 0), 0},
        {Estimate("认%s证", "ab"), 6},
    };
    ExpectEstimates(cases);
}

// "%f" counts the value printed with six more decimals: a carry into a new digit, a sign of a
// value that rounds to zero, the width and the scratch buffer's limit all show in the count.
TEST(EstimateFormattedLength, CountsFixedPointByTheTextOfTheValue) {
    const EstimateCase cases[] = {
        {Estimate("%.0f", 9.9999999), 9},  // "10.000000"
        {Estimate("%.0f", 9.9999994), 8},  // "9.999999"
        {Estimate("%.0f", 999999.9999999), 14},
        {Estimate("%.0f", 0.5), 8},
        {Estimate("%.3f", 123.456), 13},
        {Estimate("%f", -0.0), 9},
        {Estimate("%.0f", -1e-9), 9},  // "-0.000000"
        {Estimate("%20f", 1.5), 20},
        {Estimate("%.0f", 1e22), 30},
        {Estimate("%.12f", 0.25), 20},
        {Estimate("%f", HUGE_VAL), 3},
        {Estimate("%f", -HUGE_VAL), 4},
        {Estimate("%f", DBL_MAX), 316},
        {Estimate("%400f", 1.0), 399},  // cut to the scratch buffer
    };
    ExpectEstimates(cases);
}

}  // namespace
