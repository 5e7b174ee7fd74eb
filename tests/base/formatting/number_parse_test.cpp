/*
 * Tests the parsers that turn text into integers and booleans. They differ in how much they check:
 * the decimal 32-bit forms stop at the first foreign character and hold at the limits, while the
 * 64-bit and hex forms compute with whatever byte they meet. Null text gives 0 where it is tested.
 */
#include <gtest/gtest.h>

#include "base/formatting/number_parse.h"

namespace {

TEST(NumberParse, ParseIntReadsHexAfter0XAndAtolOtherwise) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"  0x1f ", 31},
        {"0X", 0},
        {"0XG", 16},
        {"0xFFFFFFFF", -1},
        {"12ab", 12},
        {"\t-7", -7},
        {" +8", 8},
        {"", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    EXPECT_EQ(ParseInt(nullptr), 0);
}

TEST(NumberParse, The64BitParsersTakeEveryByteAsADigit) {
    EXPECT_EQ(ParseInt64("--5"), 5);
    // A minus sign flips the sign wherever it stands and adds no digit, which is also why "--5" is
    // positive.
    EXPECT_EQ(ParseInt64("1-2"), -12);
    EXPECT_EQ(ParseInt64("+9000000000"), 9000000000LL);
    EXPECT_EQ(ParseInt64(" 0x100000000 "), 0x100000000LL);
    EXPECT_EQ(ParseInt64("1a"), 27);  // 'A' counts as 17 after upper-casing
    EXPECT_EQ(ParseInt64(nullptr), 0);
    EXPECT_EQ(ParseUInt64("18446744073709551615"), 18446744073709551615ULL);
    // The minus sign is a digit of value -3: -3 * 10 + 1.
    EXPECT_EQ(ParseUInt64("-1"), static_cast<ULONGLONG>(-29LL));
    EXPECT_EQ(ParseUInt64("0Xff"), 255u);
}

TEST(NumberParse, AtolForms) {
    EXPECT_EQ(AtolSafe(nullptr), 0);
    EXPECT_EQ(AtolSafe(" \n-12x"), -12);
    EXPECT_EQ(ParseLong("4294967296"), 2147483647);
    const char digits[] = "12345";
    // The end pointer is exclusive, so only "123" is read.
    EXPECT_EQ(AtolRange(digits, digits + 3), 123);
}

TEST(NumberParse, ParseBoolKnowsThreeWords) {
    for (const char* yes : {"yes", "True", "1", "YES"}) EXPECT_EQ(ParseBool(yes), 1) << yes;
    // The whole text must match, in any case; a leading blank already makes it false.
    for (const char* no : {"Y", "on", "0", "", " 1", "NO"}) EXPECT_EQ(ParseBool(no), 0) << no;
    EXPECT_EQ(ParseBool(nullptr), 0);
}

TEST(NumberParse, HexPairsKeepTheLastFourBytes) {
    EXPECT_EQ(HexPairsToInt("FF", 2), 0xFFu);
    EXPECT_EQ(HexPairsToInt("abc", 3), 0xABCu);
    // Five pairs are read and the first, 01, is shifted out of the 32 bits.
    EXPECT_EQ(HexPairsToInt("0102030405", 10), 0x02030405u);
    EXPECT_EQ(HexPairsToInt("G0", 2), 0x100u);  // 16 * 16: no validation
    EXPECT_EQ(HexPairsToInt("FF", 0), 0u);
}

}  // namespace
