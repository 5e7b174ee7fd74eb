/*
 * Checks the conversions between local fields, packed numbers and 32-bit time values, with the
 * failure results at both ends of the range. Expected values assume a local time of UTC+8.
 */
#include <gtest/gtest.h>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/time/runtime_time.h"

namespace {

// 2024-01-02 03:04:05 in China Standard Time (UTC+8).
constexpr Time32 kMoment = 1704135845;

TEST(RuntimeTime, ConvertsLocalFieldsToTimeValuesAndBack) {
    EXPECT_EQ(MakeTime(2024, 1, 2, 3, 4, 5), kMoment);
    // The packed time 30405 stands for 03:04:05, its leading zero lost.
    EXPECT_EQ(MakeTimePacked(20240102, 30405), kMoment);
    EXPECT_EQ(MakeTime(2023, 13, 2, 3, 4, 5), kMoment);  // normalised by mktime
    // 08:00 local is midnight UTC, so 0 is a valid result here and failure needs the separate
    // value -1.
    EXPECT_EQ(MakeTime(1970, 1, 1, 8, 0, 0), 0);

    const struct tm local = LocalTimeOf(kMoment);
    // tm_year counts from 1900 and tm_mon from 0.
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_mon, 0);
    EXPECT_EQ(local.tm_mday, 2);
    EXPECT_EQ(local.tm_hour, 3);
    EXPECT_EQ(local.tm_wday, 2);
    const struct tm utc = UtcTimeOf(kMoment);
    EXPECT_EQ(utc.tm_mday, 1);
    EXPECT_EQ(utc.tm_hour, 19);
    EXPECT_EQ(DatePackedOf(kMoment), 20240102);
}

TEST(RuntimeTime, MomentsOutsideThe32BitsFail) {
    EXPECT_EQ(MakeTime(1969, 12, 31, 23, 59, 59), -1);
    // The last 32-bit second is 03:14:07 UTC, eight hours earlier than this local time.
    EXPECT_EQ(MakeTime(2038, 1, 19, 11, 14, 7), 2147483647);
    EXPECT_EQ(MakeTime(2038, 1, 19, 11, 14, 8), -1);
    EXPECT_EQ(MakeTime(0, 0, 0, 0, 0, 0), -1);
    const struct tm none = LocalTimeOf(-1);
    EXPECT_EQ(none.tm_year, 0);
    EXPECT_EQ(none.tm_mday, 0);
    EXPECT_EQ(DatePackedOf(-1), 0);
    // The wide forms reach as far as the runtime does.
    EXPECT_EQ(LocalTimeOfSeconds(MakeTimeSeconds(2999, 12, 31, 12, 0, 0)).tm_year, 1099);
}

TEST(RuntimeTime, DayOfWeekLocalAsksTheRuntime) {
    EXPECT_EQ(DayOfWeekLocal(20240102), 2);
    EXPECT_EQ(DayOfWeekLocal(29991231), 2);
    EXPECT_EQ(DayOfWeekLocal(19600101), -1);
}

}  // namespace
