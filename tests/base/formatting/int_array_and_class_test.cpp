/*
 * Tests integer lists written as bracketed text and read from comma-separated parts, and a check
 * of texts against numbered character classes. The writer cuts at the buffer size, while the
 * parser reports how many values it stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "base/formatting/char_class_check.h"
#include "base/formatting/int_array_text.h"

namespace {

TEST(IntArrayText, WritesBracketedLists) {
    const int values[] = {1, -2};
    char out[32];
    // The third argument selects the form: 0 writes decimals, 1 writes eight hex digits per value.
    EXPECT_STREQ(IntArrayText(values, 2, 0, out, sizeof out), "[1,-2]");
    EXPECT_STREQ(IntArrayText(values, 2, 1, out, sizeof out), "[00000001,FFFFFFFE]");
    EXPECT_STREQ(IntArrayText(values, 0, 0, out, sizeof out), "[]");
    const UINT unsignedValues[] = {4294967295u};
    EXPECT_STREQ(UIntArrayText(unsignedValues, 1, 0, out, sizeof out), "[4294967295]");
    EXPECT_STREQ(IntArrayText(values, 2, 1, out, 8), "[000000");
}

TEST(IntArrayText, ParsesCommaSeparatedParts) {
    int values[64];
    // The blank part between the commas is skipped and takes no place in the array.
    EXPECT_EQ(ParseIntArray(" 1, ,-2,3 ", values, 8), 3);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], -2);
    EXPECT_EQ(values[2], 3);
    // What IntArrayText writes does not read back whole: the brackets stay.
    EXPECT_EQ(ParseIntArray("[1,2,3]", values, 8), 3);
    // The part "[1" starts with no digit and reads as 0, while "3]" stops at the bracket and gives
    // 3.
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(ParseIntArrayEx("0x10,7", values, 8), 2);
    EXPECT_EQ(values[0], 16);
    EXPECT_EQ(ParseIntArray("0x10", values, 8), 1);
    EXPECT_EQ(values[0], 0);
}

TEST(IntArrayText, PartLimits) {
    int values[64];
    EXPECT_EQ(ParseIntArray("1,2,3", values, 2), -1);
    std::string parts = "1";
    for (int i = 1; i < 64; ++i) parts += ",1";
    // 64 parts fail with -1 although the array has room for them, and 65 give 0, so a result of 0
    // does not prove that the text was empty.
    EXPECT_EQ(ParseIntArray(parts.c_str(), values, 64), -1);
    EXPECT_EQ(ParseIntArray((parts + ",1").c_str(), values, 64), 0);
    EXPECT_EQ(ParseIntArray(nullptr, values, 64), 0);
}

TEST(CharClassCheck, EachKindAcceptsItsBytesOnly) {
    struct Case {
        const char* text;
        int kind;
        int result;
    };
    // Kind 1 takes digits, 2 letters, 3 both; 4 allows one dot among digits and 6 allows three.
    // Kinds 0 and 7 accept any text here, and empty or null text passes.
    const Case cases[] = {
        {"0123", 1, 1},      {"01a", 1, 0},         {"abcXYZ", 2, 1},
        {"ab1", 2, 0},       {"a1B2", 3, 1},        {"a-1", 3, 0},
        {"3.14", 4, 1},      {"1.2.3", 4, 0},       {"a.b@c.d1", 5, 1},
        {"a b@c", 5, 0},     {"192.168.0.1", 6, 1}, {"192.168.0.1", 4, 0},
        {"1.2.3.4.5", 6, 0}, {"中文", 2, 0},        {"", 1, 1},
        {"any thing", 0, 1}, {"any thing", 7, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckCharClass(c.text, c.kind), c.result) << c.text << " kind " << c.kind;
    EXPECT_EQ(CheckCharClass(nullptr, 1), 1);
}

}  // namespace
