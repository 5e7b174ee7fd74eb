#include <gtest/gtest.h>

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

TEST(EstimateFormattedLength, CountsEachConversionByItsRule) {
    const int64_t nBig = int64_t{1} << 40;
    const struct {
        int estimate;
        int expected;
    } cases[] = {
        {Estimate("abc"), 3},
        {Estimate("认证"), 4},
        {Estimate("100%%"), 4},
        {Estimate("%d", 5), 32},
        {Estimate("%10.30d", 5), 40},
        {Estimate("%#x", 5), 34},
        {Estimate("%ld|%hd", 5L, 5), 65},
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
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        EXPECT_EQ(cases[i].estimate, cases[i].expected) << "case " << i;
    }
}

}  // namespace
