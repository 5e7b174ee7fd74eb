/*
 * Checks copying and appending into fixed buffers, where text that does not fit is cut and room is
 * kept for the terminator. Steps within a test share one buffer, so later expectations rest on
 * what earlier steps left in it.
 */
#include <gtest/gtest.h>

#include "base/strings/bounded_copy.h"

namespace {

TEST(BoundedCopy, CopyCutsAndEmptiesForNull) {
    char dest[6] = "zzzzz";
    CopyText(dest, "abcdefgh", sizeof dest);
    EXPECT_STREQ(dest, "abcde");
    CopyText(dest, nullptr, sizeof dest);
    EXPECT_STREQ(dest, "");
    CopyText(dest, "xy", 0);  // no room at all: untouched
    EXPECT_STREQ(dest, "");
    CopyText(nullptr, "xy", 4);
}

TEST(BoundedCopy, AppendFillsWhatIsLeft) {
    char dest[6] = "ab";
    AppendText(dest, "cd", sizeof dest);
    EXPECT_STREQ(dest, "abcd");
    // The size is that of the whole array, not the room left: 6 bytes less 4 characters and a
    // terminator leave one, so just the e goes in.
    AppendText(dest, "efgh", sizeof dest);
    EXPECT_STREQ(dest, "abcde");
    AppendText(dest, "x", sizeof dest);
    EXPECT_STREQ(dest, "abcde");
    AppendText(dest, "", sizeof dest);
    AppendText(dest, nullptr, sizeof dest);
    AppendText(dest, "x", 0);
    EXPECT_STREQ(dest, "abcde");
}

TEST(BoundedCopy, SpanTakesItsBytesOnlyAndCuts) {
    char dest[4] = "zzz";
    CopySpan(dest, "abcdef", 2, sizeof dest);  // the bytes after the span stay out
    EXPECT_STREQ(dest, "ab");
    CopySpan(dest, "abcdef", 6, sizeof dest);
    EXPECT_STREQ(dest, "abc");
    CopySpan(dest, "xy", 2, 0);  // no room at all: untouched
    EXPECT_STREQ(dest, "abc");
    CopySpan(nullptr, "xy", 2, 4);
}

}  // namespace
