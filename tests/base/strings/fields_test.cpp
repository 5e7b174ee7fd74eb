/*
 * Checks picking the nth field out of a text, split by a single byte or by a separator string.
 * Fields count from 1, and a number past the last field gives an empty result. Both functions
 * return the destination, which lets a call sit directly inside a string comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/strings/fields.h"

namespace {

// The size is what the call is told, not the real 16 bytes: 4 leaves room for three characters, so
// abcdef becomes abc, and 1 leaves room for the terminator alone.
struct FieldCase {
    const char* source;
    int field;
    int size;
    const char* result;
};

TEST(GetFieldByChar, TakesTheNthFieldCutToSizeMinusOne) {
    const FieldCase cases[] = {
        {"a;b;c", 2, 16, "b"},
        {"a;b;c", 3, 16, "c"},
        {"a;b;c", 4, 16, ""},
        {"a;b;c", 0, 16, "a"},
        {"a;b;c", -5, 16, "a"},
        {"a;;c", 2, 16, ""},
        {";a", 1, 16, ""},
        {";a", 2, 16, "a"},
        {"a;", 2, 16, ""},
        {"", 1, 16, ""},
        {"", 3, 16, ""},
        {"abcdef", 1, 4, "abc"},
        {"x;abcdef;y", 2, 4, "abc"},
        {"abc;d", 1, 1, ""},
        {" b ;c", 1, 16, " b "},
        {"abc", 1, 4, "abc"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " #" + std::to_string(c.field) + " in " +
                     std::to_string(c.size));
        char dest[16];
        // The fill holds no NUL, so an empty result proves that the call wrote a terminator.
        memset(dest, '#', sizeof dest);
        EXPECT_EQ(GetFieldByChar(c.source, dest, c.size, c.field, ';'), dest);
        EXPECT_STREQ(dest, c.result);
    }
}

TEST(GetFieldByChar, SplitsAtAGbkTrailByteEqualToTheSeparator) {
    // 0xB0 0x40 is one GBK character whose trail byte is '@'.
    char dest[16];
    EXPECT_STREQ(GetFieldByChar("x\xB0@y", dest, sizeof dest, 2, '@'), "y");
    EXPECT_STREQ(GetFieldByChar("x\xB0@y", dest, sizeof dest, 1, '@'), "x\xB0");
    // A comma is 0x2C, below the GBK trail bytes, which start at 0x40, so it cannot split a
    // character.
    EXPECT_STREQ(GetFieldByChar("认证,口令", dest, sizeof dest, 2, ','), "口令");
}

TEST(GetFieldByChar, SizeBelowOneWritesNothingAndNulNeverSeparates) {
    char dest[] = "keep";
    GetFieldByChar("a;b", dest, 0, 1, ';');
    EXPECT_STREQ(dest, "keep");
    EXPECT_STREQ(GetFieldByChar("a;b", dest, sizeof dest, 1, '\0'), "a;b");
    EXPECT_STREQ(GetFieldByChar("a;b", dest, sizeof dest, 2, '\0'), "");
}

// The search resumes behind the whole separator: aaab split by aa gives an empty field 1 and then
// ab, without trying the match at offset 1. An empty separator string yields no text even for
// field 1, whereas a NUL separator byte leaves the whole text as field 1.
TEST(GetFieldByString, SeparatorsNeverOverlap) {
    const struct {
        const char* source;
        const char* sep;
        int field;
        const char* result;
    } cases[] = {
        {"a<>b<>c", "<>", 3, "c"},
        {"a<>b<>c", "<>", 2, "b"},
        {"a<>b<>c", "<>", 4, ""},
        {"aaab", "aa", 2, "ab"},
        {"aaab", "aa", 1, ""},
        {"a<>>b", "<>", 2, ">b"},
        {"a<b<>c", "<>", 1, "a<b"},
        {"a\x01"
         "b",
         "\x01", 2, "b"},
        {"a<>b", "", 1, ""},
        {"a<>b", "", 2, ""},
        {"<>", "<>", 2, ""},
        {"a{T}b{#}c", "{T}", 2, "b{#}c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " by " + c.sep + " #" + std::to_string(c.field));
        char dest[16];
        EXPECT_EQ(GetFieldByString(c.source, dest, sizeof dest, c.field, c.sep), dest);
        EXPECT_STREQ(dest, c.result);
    }
    char dest[4];
    EXPECT_STREQ(GetFieldByString("x<>abcdef", dest, sizeof dest, 2, "<>"), "abc");
}

}  // namespace
