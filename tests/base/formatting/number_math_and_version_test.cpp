/*
 * Tests scaled integers, rounding, divisors and multiples, packed version numbers and the writing
 * of a number to an ini file. A version keeps major and minor in one byte each, and the 32-bit
 * form puts the build above them. The ini test works on a temporary drive and reads its value back
 * through the Windows call.
 */
#include <gtest/gtest.h>

#include "windows.h"
#include "base/formatting/number_math.h"
#include "base/formatting/profile_int.h"
#include "base/formatting/version_text.h"
#include "support/temp_drive.h"

namespace {

TEST(NumberMath, ScaledIntsRoundHalvesAwayFromZero) {
    EXPECT_EQ(DoubleToScaledInt(1.005, 2), 100);  // 1.005 is just below in binary
    EXPECT_EQ(DoubleToScaledInt(2.5, 0), 3);
    EXPECT_EQ(DoubleToScaledInt(-2.5, 0), -3);
    EXPECT_EQ(DoubleToScaledInt(12.3456, 3), 12346);
    EXPECT_EQ(DoubleToScaledInt(1.5, 5), 150000);
    EXPECT_EQ(FloatToScaledInt(0.25f, 1), 3);
    // A product beyond the int range is held at the largest int.
    EXPECT_EQ(DoubleToScaledInt(1e20, 2), 2147483647);
    EXPECT_DOUBLE_EQ(ScaledIntToDouble(12346, 3), 12.346);
    EXPECT_FLOAT_EQ(ScaledIntToFloat(-25, 1), -2.5f);
    EXPECT_DOUBLE_EQ(ScaledIntToDouble(7, 6), 0.000007);
}

TEST(NumberMath, RoundToTakesHalvesUp) {
    EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 3.0);
    // The halfway case goes up towards zero here, while DoubleToScaledInt turns the same -2.5 into
    // -3.
    EXPECT_DOUBLE_EQ(RoundTo(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(RoundTo(1.2345, 2), 1.23);
    EXPECT_DOUBLE_EQ(RoundTo(1234.5, -2), 1200.0);
}

TEST(NumberMath, DivisorsAndMultiples) {
    // With a zero argument the result is 1, not the other number.
    EXPECT_EQ(Gcd(0, 6), 1);
    EXPECT_EQ(Gcd(1, 6), 1);
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(7, 7), 7);
    EXPECT_EQ(Lcm(4, 6), 12);
    EXPECT_EQ(Lcm(0, 6), 0);
    // 65536 * 65536 is 2^32, which leaves 0 in 32 bits, the same answer as for a zero argument.
    EXPECT_EQ(Lcm(65536, 65536), 0);  // the product wraps
    const int values[] = {12, 18, 30};
    EXPECT_EQ(GcdOfArray(values, 3), 6);
    // Folded pair by pair: 12 and 18 give 36, then 36 and 30 give 180.
    EXPECT_EQ(LcmOfArray(values, 3), 180);
    EXPECT_EQ(GcdOfArray(values, 1), 12);
    EXPECT_EQ(GcdOfArray(values, 0), 1);
    EXPECT_EQ(LcmOfArray(values, 0), 1);
}

TEST(VersionText, ParsesAndWritesPackedVersions) {
    int nBuild = -1;
    // A one-digit minor counts as tens, so "2.5" means 2.50 and is written back that way; "6.12"
    // keeps its 12.
    EXPECT_EQ(ParseVersion("2.5.7", &nBuild), 2 * 256 + 50);
    EXPECT_EQ(nBuild, 7);
    char out[32];
    EXPECT_STREQ(VersionText(ParseVersion("2.5.7", nullptr), 7, out, sizeof out), "2.50.7");
    EXPECT_EQ(ParseVersion(" 6 . 12 ", &nBuild), 6 * 256 + 12);
    EXPECT_EQ(nBuild, 0);
    EXPECT_EQ(ParseVersion("1.2.3.4", &nBuild), 0);
    EXPECT_EQ(nBuild, 0);
    // Build 3 sits in the high word, major 1 in the next byte and minor 50 (0x32) in the lowest.
    EXPECT_EQ(ParseVersion32("1.50.3"), 0x00030132u);
    EXPECT_EQ(ParseVersion32(nullptr), 0u);
    EXPECT_STREQ(Version32Text(0x00030132u, out, sizeof out), "1.50.3");
    // The minor is written with two digits; "1.5" would read back as 50.
    EXPECT_STREQ(VersionText(0x0105, 0, out, sizeof out), "1.05.0");
}

TEST(VersionText, FloatsAndComparison) {
    EXPECT_EQ(FloatToVersion(6.03), 6 * 256 + 3);
    EXPECT_EQ(FloatToVersion(1.5), 256 + 50);
    EXPECT_EQ(FloatToVersion16(6.12), 6 * 256 + 12);
    const DWORD v1_50_3 = ParseVersion32("1.50.3");
    EXPECT_GT(CompareVersion32(ParseVersion32("2.0.0"), v1_50_3), 0);
    // Comparing the raw numbers would fail here: the build is in the high word, so 1.40.9 is
    // numerically larger than 1.50.3.
    EXPECT_LT(CompareVersion32(ParseVersion32("1.40.9"), v1_50_3), 0);
    EXPECT_GT(CompareVersion32(ParseVersion32("1.50.4"), v1_50_3), 0);
    EXPECT_EQ(CompareVersion32(v1_50_3, v1_50_3), 0);
}

TEST(ProfileInt, WritesTheNumberToTheIniFile) {
    qvtest::TempDrive drive;
    EXPECT_NE(WriteProfileInt("other", "NLB", -12, "C:\\settings.ini"), 0);
    char value[16];
    GetPrivateProfileStringA("other", "NLB", "", value, sizeof value, "C:\\settings.ini");
    EXPECT_STREQ(value, "-12");
}

}  // namespace
