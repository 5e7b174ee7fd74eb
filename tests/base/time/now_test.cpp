/*
 * Checks the functions that read the clock, and the helpers for elapsed time, time windows and
 * trading hours. The clock tests first set the simulator's local time, so that expected dates and
 * times are exact; the two helper tests in between work on plain numbers and need no fixture.
 */
#include <gtest/gtest.h>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/time/now.h"
#include "base/time/runtime_time.h"

namespace {

class NowTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(NowTest, ReadsTodayAndNowFromTheLocalClock) {
    win32sim::SetNowLocal(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(GetTodayPacked(), 20240229);
    EXPECT_EQ(GetNowTimePacked(), 235958);
    TodayYmd today{};
    GetTodayYmd(&today);
    EXPECT_EQ(today.wYear, 2024);
    EXPECT_EQ(today.byMonth, 2);
    EXPECT_EQ(today.byDay, 29);
    NowHms now{};
    GetNowHms(&now);
    EXPECT_EQ(now.byHour, 23);
    EXPECT_EQ(now.byMinute, 59);
    EXPECT_EQ(now.bySecond, 58);

    // Two seconds after 23:59:58 it is midnight, and the date moves from the leap day to 1 March.
    win32sim::Advance(2000);
    EXPECT_EQ(GetTodayPacked(), 20240301);
    EXPECT_EQ(GetNowTimePacked(), 0);
}

TEST_F(NowTest, MillisecondClockFollowsTheVirtualClockPast2038) {
    win32sim::SetNowLocal(2024, 1, 2, 3, 4, 5);
    win32sim::Advance(678);
    EXPECT_EQ(GetNowMs(), MakeTime(2024, 1, 2, 3, 4, 5) * 1000LL + 678);
    EXPECT_EQ(GetNowMs(), win32sim::NowUtcMs());
    // The year 2999 doesn't fit in 32-bit seconds, so this fails if the clock is narrowed on the
    // way.
    win32sim::SetNowLocal(2999, 12, 31, 23, 59, 59);
    EXPECT_EQ(GetNowMs(), win32sim::NowUtcMs());
}

TEST(ElapsedMs, IsZeroForUnsetOrBackwardValues) {
    EXPECT_EQ(ElapsedMs(1500, 1000), 500u);
    EXPECT_EQ(ElapsedMs(1000, 1000), 0u);
    EXPECT_EQ(ElapsedMs(1000, 1500), 0u);
    // The second argument is the start, and zero or less counts as unset: the result is 0 although
    // the difference would be 5.
    EXPECT_EQ(ElapsedMs(0, -5), 0u);
    EXPECT_EQ(ElapsedMs(1500, 0), 0u);
    // The difference is 0x100000004, of which 4 remains.
    EXPECT_EQ(ElapsedMs(0x100000005LL, 1), 4u);  // the low 32 bits
}

TEST(IsInTimeWindow, OpensAfterTheStartAndClosesAtTheEnd) {
    // The start is exclusive and the end inclusive, so 900 is outside and 1500 inside.
    EXPECT_FALSE(IsInTimeWindow(900, 900, 1500));
    EXPECT_TRUE(IsInTimeWindow(901, 900, 1500));
    EXPECT_TRUE(IsInTimeWindow(1500, 900, 1500));
    EXPECT_FALSE(IsInTimeWindow(1501, 900, 1500));
    // Across midnight.
    EXPECT_TRUE(IsInTimeWindow(2200, 2100, 300));
    EXPECT_TRUE(IsInTimeWindow(100, 2100, 300));
    EXPECT_TRUE(IsInTimeWindow(300, 2100, 300));
    // With a start later than the end, a time is inside if it is after 2100 or not after 300. 2100
    // itself and 1200 meet neither condition.
    EXPECT_FALSE(IsInTimeWindow(2100, 2100, 300));
    EXPECT_FALSE(IsInTimeWindow(1200, 2100, 300));
}

TEST_F(NowTest, TradingTimeIsWeekdayHoursOutsideTheHolidays) {
    struct Case {
        int year, month, day, hour, minute;
        bool trading;
    };
    // Both ends of the day count, 9:00 and 15:05. 6 and 7 January 2024 are a weekend, while 2 May
    // and 7 October are weekdays refused as holidays.
    const Case cases[] = {
        {2024, 1, 2, 9, 0, true},   {2024, 1, 2, 8, 59, false}, {2024, 1, 2, 15, 5, true},
        {2024, 1, 2, 15, 6, false}, {2024, 1, 6, 10, 0, false}, {2024, 1, 7, 10, 0, false},
        {2024, 5, 2, 10, 0, false}, {2024, 5, 6, 10, 0, true},  {2024, 10, 7, 10, 0, false},
        {2024, 10, 8, 10, 0, true}, {2024, 4, 30, 12, 0, true},
    };
    for (const Case& c : cases) {
        win32sim::SetNowLocal(c.year, c.month, c.day, c.hour, c.minute, 0);
        EXPECT_EQ(IsTradingTimeNow(), c.trading ? 1 : 0)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
}

}  // namespace
