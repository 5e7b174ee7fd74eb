/*
 * Checks substring and padding helpers, most of them in two forms: one writes to a separate
 * destination, the other shortens the text in place. Each table row drives both forms, so they
 * must agree on negative, zero and oversized arguments. The caller provides a large enough
 * destination, as the copying forms take no size for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/strings/substring.h"

namespace {

TEST(Substring, MidSelectsByStartAndCount) {
    struct Case {
        int start;
        int count;
        const char* result;
    };
    // A count of -1 means up to the end, while -2 gives nothing. A negative start acts as 0
    // without shortening the count, so -3 with 2 gives ab.
    const Case cases[] = {
        {2, -1, "cdef"}, {2, 2, "cd"}, {2, 10, "cdef"}, {0, 6, "abcdef"}, {5, 1, "f"},
        {6, 1, ""},      {7, -1, ""},  {2, 0, ""},      {2, -2, ""},      {-3, 2, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.count));
        // The array is uninitialised, so even an empty result must write its terminator.
        char dest[16];
        EXPECT_EQ(MidCopy("abcdef", c.start, c.count, dest), dest);
        EXPECT_STREQ(dest, c.result);
        char text[] = "abcdef";
        EXPECT_EQ(MidInPlace(text, c.start, c.count), text);
        EXPECT_STREQ(text, c.result);
    }
}

TEST(Substring, LeftAndRight) {
    struct Case {
        int count;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {2, "ab", "ef"}, {0, "", ""}, {6, "abcdef", "abcdef"}, {9, "abcdef", "abcdef"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        char dest[16];
        EXPECT_STREQ(LeftCopy("abcdef", c.count, dest), c.left);
        EXPECT_STREQ(RightCopy("abcdef", c.count, dest), c.right);
        char text[] = "abcdef";
        EXPECT_STREQ(LeftInPlace(text, c.count), c.left);
        // A fresh copy is needed because LeftInPlace has already cut the first one.
        char text2[] = "abcdef";
        EXPECT_STREQ(RightInPlace(text2, c.count), c.right);
    }
}

TEST(Substring, ZeroPadLeftFillsOrCutsToSizeMinusOne) {
    struct Case {
        const char* text;
        int size;
        const char* result;
    };
    // The size includes the terminator: size 6 leaves five characters, so 42 gets three zeros and
    // 1234567 keeps its first five digits.
    const Case cases[] = {{"42", 6, "00042"},
                          {"12345", 6, "12345"},
                          {"1234567", 6, "12345"},
                          {"", 4, "000"},
                          {"9", 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.size));
        char dest[16];
        EXPECT_STREQ(ZeroPadLeft(dest, c.text, c.size), c.result);
    }
    char untouched[] = "x";
    // With size 0 there is no room even for a terminator, so nothing is written.
    ZeroPadLeft(untouched, "1", 0);
    EXPECT_STREQ(untouched, "x");
}

}  // namespace
