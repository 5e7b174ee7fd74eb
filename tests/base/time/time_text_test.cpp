/*
 * Checks the texts written for seconds, milliseconds and packed values, and that a short buffer
 * cuts them.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/time/runtime_time.h"
#include "base/time/time_text.h"

namespace {

constexpr Time32 kMoment = 1704135845;  // 2024-01-02 03:04:05 local
// The LL suffix makes the product 64 bits wide; in milliseconds this moment is far beyond 32 bits.
constexpr int64_t kMomentMs = kMoment * 1000LL + 7;

TEST(TimeText, WritesTheLocalForms) {
    char text[64];
    EXPECT_STREQ(DateTimeText(kMoment, text, sizeof text), "2024-01-02 03:04:05");
    EXPECT_STREQ(DateText(kMoment, text, sizeof text), "2024-01-02");
    EXPECT_STREQ(TimeText(kMoment, text, sizeof text), "03:04:05");
    EXPECT_STREQ(DatePackedText(20240102, text, sizeof text), "2024-01-02");
    EXPECT_STREQ(TimePackedText(30405, text, sizeof text), "03:04:05");
    EXPECT_STREQ(MsTimeText(kMomentMs, text, sizeof text), "03:04:05.007");
    EXPECT_STREQ(MsDateTimeText(kMomentMs, text, sizeof text), "2024-01-02/03:04:05.007");
    // Zero gives an empty text rather than the local time of the epoch.
    EXPECT_STREQ(MsTimeText(0, text, sizeof text), "");
    EXPECT_STREQ(MsDateTimeText(MakeTimeSeconds(2999, 12, 31, 1, 2, 3) * 1000, text, sizeof text),
                 "2999-12-31/01:02:03.000");
}

TEST(TimeText, CutsToTheBuffer) {
    char text[8];
    // Eight bytes leave room for seven characters and the terminator, so the month is the last
    // part kept.
    EXPECT_STREQ(DateTimeText(kMoment, text, sizeof text), "2024-01");
    EXPECT_STREQ(MsTimeText(kMomentMs, text, sizeof text), "03:04:0");
}

}  // namespace
