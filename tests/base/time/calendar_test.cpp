/*
 * Checks date arithmetic on dates packed as year, month and day in one number, such as 20240229.
 * Expected values sit around leap days, month and year ends, and dates before 1970 or far after
 * 2038.
 */
#include <gtest/gtest.h>

#include "base/time/calendar.h"

namespace {

TEST(Calendar, LeapYearsAndMonthLengths) {
    // 1900 is divisible by 100 but not by 400 and so has no leap day, while 2000 has one.
    EXPECT_EQ(DaysInYear(1900), 365);
    EXPECT_EQ(DaysInYear(2000), 366);
    EXPECT_EQ(DaysInYear(2023), 365);
    EXPECT_EQ(DaysInYear(2024), 366);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DaysInMonth(2023, 12), 31);
    EXPECT_EQ(DaysInMonth(2023, 13), 0);
}

TEST(Calendar, AddsAndSubtractsDaysAcrossMonthAndYearEnds) {
    struct Case {
        int date, days, result;
    };
    // The last row adds 146097 days, the length of 400 Gregorian years, and so lands on the same
    // day of 2000.
    const Case cases[] = {
        {20231231, 1, 20240101},    {20240301, -1, 20240229},     {20230301, -1, 20230228},
        {20240228, 2, 20240301},    {20240115, 0, 20240115},      {20240101, 366, 20250101},
        {20240101, -365, 20230101}, {29991231, 1, 30000101},      {30000228, 1, 30000301},
        {19700101, -1, 19691231},   {16000101, 146097, 20000101},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddDays(c.date, c.days), c.result) << c.date << " + " << c.days;
        EXPECT_EQ(SubtractDays(c.date, -c.days), c.result) << c.date << " - " << -c.days;
    }
    EXPECT_EQ(SubtractDays(20240102, 1), 20240101);
    // Fields out of range carry over once the date moves; a count of 0 leaves them.
    EXPECT_EQ(AddDays(20240230, 1), 20240302);
    // Month 13 of 2024 is read as January 2025, and one day more gives the 2nd.
    EXPECT_EQ(AddDays(20241301, 1), 20250102);
    EXPECT_EQ(AddDays(20240230, 0), 20240230);
}

TEST(Calendar, CountsDaysBetweenDatesWithSign) {
    EXPECT_EQ(DaysBetween(20240301, 20240228), 2);
    EXPECT_EQ(DaysBetween(20240228, 20240301), -2);
    EXPECT_EQ(DaysBetween(20230301, 20230228), 1);
    EXPECT_EQ(DaysBetween(20240510, 20240510), 0);
    // The 1000 years hold 365000 days plus 243 leap days: 250 multiples of 4, less 10 centuries,
    // plus 3 multiples of 400.
    EXPECT_EQ(DaysBetween(30000101, 20000101), 365243);
    EXPECT_EQ(DaysBetween(19700101, 19691231), 1);
}

TEST(Calendar, DayOfWeekValidatesItsFieldsButNotTheMonthLength) {
    // Sunday is 0, so Saturday is 6 and the Thursday of 1970-01-01 is 4.
    EXPECT_EQ(DayOfWeek(16000101), 6);
    EXPECT_EQ(DayOfWeek(19700101), 4);
    EXPECT_EQ(DayOfWeek(20240229), 4);
    EXPECT_EQ(DayOfWeek(20240101), 1);
    EXPECT_EQ(DayOfWeek(30001231), 3);
    EXPECT_EQ(DayOfWeek(40001231), 0);
    EXPECT_EQ(DayOfWeek(20240230), 5);  // read as 2024-03-01
    // These step just outside the accepted ranges: years 1600 to 4000, months 1 to 12, days 1 to
    // 31.
    for (int invalid : {15991231, 40010101, 20240001, 20241301, 20240100, 20240132}) {
        EXPECT_EQ(DayOfWeek(invalid), -1) << invalid;
    }
}

}  // namespace
