/*
 * Checks that AppendFormat prints behind the existing text and returns only what it added: with
 * five of nine characters used, "xyzxyz" adds four. Full or null buffers give 0.
 */
#include <gtest/gtest.h>

#include "base/formatting/append_format.h"

namespace {

TEST(AppendFormat, FormatsBehindTheTextAndCutsAtTheLastByte) {
    char buffer[10] = "ab";
    EXPECT_EQ(AppendFormat(buffer, sizeof buffer, "-%d", 12), 3);
    EXPECT_STREQ(buffer, "ab-12");
    EXPECT_EQ(AppendFormat(buffer, sizeof buffer, "%s", "xyzxyz"), 4);
    EXPECT_STREQ(buffer, "ab-12xyzx");
    EXPECT_EQ(AppendFormat(buffer, sizeof buffer, "more"), 0);  // no room left
    EXPECT_STREQ(buffer, "ab-12xyzx");
    EXPECT_EQ(AppendFormat(nullptr, 4, "x"), 0);
}

}  // namespace
