/*
 * Checks the strict parser for full date and time texts, which returns 0 on failure, and the
 * looser parsers that give packed numbers.
 */
#include <gtest/gtest.h>

#include "base/time/date_time_parse.h"
#include "base/time/runtime_time.h"
#include "base/time/time_text.h"

namespace {

TEST(ParseDateTime, ReadsTheStoredFormAsLocalTime) {
    EXPECT_EQ(ParseDateTime("2024-01-02 03:04:05"), MakeTime(2024, 1, 2, 3, 4, 5));
    EXPECT_EQ(ParseDateTime("2024-1-2 3:4:5"), MakeTime(2024, 1, 2, 3, 4, 5));
    char text[32];
    EXPECT_EQ(ParseDateTime(DateTimeText(1700000000, text, sizeof text)), 1700000000);
}

TEST(ParseDateTime, GivesZeroForAnyOtherShape) {
    // One space, three date parts and three time parts are required; a doubled, leading or
    // trailing space is enough to fail.
    for (const char* bad : {"2024-01-02  03:04:05", " 2024-01-02 03:04:05", "2024-01-02 03:04:05 ",
                            "2024-01-02", "2024-01-02 03:04", "2024-01 03:04:05",
                            "2024-01-02-03 03:04:05", "2024-01-02 03:04:05:06", ""}) {
        EXPECT_EQ(ParseDateTime(bad), 0) << '"' << bad << '"';
    }
    EXPECT_EQ(ParseDateTime(nullptr), 0);
}

TEST(ParsePacked, MissingPartsCountAsZeroAndExtraPartsAsFailure) {
    EXPECT_EQ(ParseDatePacked("2024-01-02"), 20240102);
    // The missing day counts as 0: 2024 * 10000 + 1 * 100 + 0.
    EXPECT_EQ(ParseDatePacked("2024-1"), 20240100);
    EXPECT_EQ(ParseDatePacked(""), 0);
    EXPECT_EQ(ParseDatePacked("2024-01-02-03"), 0);
    EXPECT_EQ(ParseTimePacked("12:34:56"), 123456);
    EXPECT_EQ(ParseTimePacked("9:5"), 90500);
    EXPECT_EQ(ParseTimePacked("1:2:3:4"), 0);
    // 65537 is 65536 + 1, so the hour becomes 1 and the result 1 * 10000.
    EXPECT_EQ(ParseTimePacked("65537:0:0"), 10000);  // each part keeps its low 16 bits
}

}  // namespace
