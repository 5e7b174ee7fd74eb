/*
 * Checks that BoundedPrintf cuts its output to the buffer, ends it with a terminator and returns
 * the number of bytes stored, not the length the full text would have had.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/formatting/bounded_printf.h"

namespace {

TEST(BoundedPrintf, AlwaysTerminatesAndReturnsAtMostSizeMinusOne) {
    struct Case {
        const char* text;
        int size;
        const char* stored;
        int result;
    };
    const Case cases[] = {
        {"abcdefg", 5, "abcd", 4},  // cut
        {"abcd", 5, "abcd", 4},     // fits with its terminator
        {"abcde", 5, "abcd", 4},    // would fill the buffer without a terminator
        {"abc", 1, "", 0},         {"", 5, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " into " + std::to_string(c.size));
        char buffer[8];
        // The filler makes a missing terminator visible: the comparison would run on into the '#'
        // bytes.
        memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(BoundedPrintf(buffer, c.size, "%s", c.text), c.result);
        EXPECT_STREQ(buffer, c.stored);
    }
}

// Without even one byte there is no room for a terminator, so the buffer must stay as it was.
TEST(BoundedPrintf, SizeBelowOneWritesNothing) {
    char buffer[4] = {'#', '#', '#', '\0'};
    EXPECT_EQ(BoundedPrintf(buffer, 0, "%d", 12), 0);
    EXPECT_EQ(BoundedPrintf(buffer, -3, "%d", 12), 0);
    EXPECT_STREQ(buffer, "###");
}

TEST(BoundedPrintf, FormatsArguments) {
    char buffer[32];
    // The count is in bytes: 4 + 1 + 2 + 1 + 4 = 12, with the Chinese character stored as C8 CF.
    EXPECT_EQ(BoundedPrintf(buffer, sizeof buffer, "%04d-%s-%.2f", 7, "认", 1.5), 12);
    EXPECT_STREQ(buffer, "0007-\xC8\xCF-1.50");
}

TEST(BoundedPrintf, SpeaksTheOriginalRuntimesDialect) {
    char buffer[40];
    BoundedPrintf(buffer, sizeof buffer, "%I64d|%I64u", static_cast<long long>(-5000000000LL),
                  18446744073709551615ULL);
    EXPECT_STREQ(buffer, "-5000000000|18446744073709551615");
}

}  // namespace
