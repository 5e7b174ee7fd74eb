/*
 * Checks the C runtime's time functions against a simulated clock that the tests set themselves,
 * in a time zone eight hours ahead of UTC. One test moves the clock and reads it back as local and
 * UTC fields, one feeds mktime fields outside their ranges, and one probes the lower limit at the
 * Unix epoch. Each test starts from a reset simulator, so no clock setting carries over.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

class CrtTimeTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    // Takes the year and month as people write them and shifts them to the bases of struct tm.
    // Nothing is range-checked, so month 13 becomes tm_mon 12 and reaches mktime that way. The -1
    // in tm_isdst leaves it to the runtime to decide on daylight saving.
    static struct tm localFields(int year, int month, int day, int hour, int minute, int second) {
        struct tm t {};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        t.tm_isdst = -1;
        return t;
    }
};

TEST_F(CrtTimeTest, TimeAndLocaltimeReadTheVirtualClockInChinaStandardTime) {
    win32sim::SetNowLocal(2024, 2, 29, 23, 59, 58);
    time_t stored = 0;
    const time_t now = time(&stored);
    EXPECT_EQ(now, stored);
    // Exact because the clock was set on a whole second; time() counts seconds and the simulator
    // milliseconds.
    EXPECT_EQ(now * 1000, win32sim::NowUtcMs());
    const struct tm* local = localtime(&now);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->tm_year, 124);
    EXPECT_EQ(local->tm_mon, 1);
    EXPECT_EQ(local->tm_mday, 29);
    EXPECT_EQ(local->tm_hour, 23);
    EXPECT_EQ(local->tm_wday, 4);
    // Counted from zero: 31 days of January plus 28 before the 29th.
    EXPECT_EQ(local->tm_yday, 59);
    EXPECT_EQ(local->tm_isdst, 0);
    // 23:59 local less 8 hours is 15:59 UTC.
    EXPECT_EQ(gmtime(&now)->tm_hour, 15);
    win32sim::Advance(2000);
    EXPECT_EQ(time(nullptr), now + 2);
    // The seconds to add to local time to get UTC, hence negative east of Greenwich.
    EXPECT_EQ(_timezone, -8 * 3600);
}

TEST_F(CrtTimeTest, MktimeNormalisesFieldsAndRoundTripsThroughLocaltime) {
    // The input fields, then the date they should settle on. February 30 of a leap year is March
    // 1, day 31 + 29 = 60 from zero; 3600 * 25 seconds are one day and one hour.
    struct Case {
        struct tm fields;
        int year, month, day, hour, minute, yday;
    } cases[] = {
        {localFields(2024, 2, 30, 10, 0, 0), 2024, 3, 1, 10, 0, 60},
        {localFields(2023, 13, 1, 0, 0, 0), 2024, 1, 1, 0, 0, 0},
        {localFields(2024, 3, 0, 0, 0, 0), 2024, 2, 29, 0, 0, 59},
        {localFields(2024, 1, 1, 0, -1, 0), 2023, 12, 31, 23, 59, 364},
        {localFields(2024, 1, 1, 0, 0, 3600 * 25), 2024, 1, 2, 1, 0, 1},
    };
    // Not const, because mktime writes the normalised fields back into its argument.
    for (Case& c : cases) {
        const time_t t = mktime(&c.fields);
        ASSERT_NE(t, static_cast<time_t>(-1));
        EXPECT_EQ(c.fields.tm_year + 1900, c.year);
        EXPECT_EQ(c.fields.tm_mon + 1, c.month);
        EXPECT_EQ(c.fields.tm_mday, c.day);
        EXPECT_EQ(c.fields.tm_hour, c.hour);
        EXPECT_EQ(c.fields.tm_min, c.minute);
        EXPECT_EQ(c.fields.tm_yday, c.yday);
        EXPECT_EQ(c.fields.tm_isdst, 0);
        // Copied at once, since localtime returns a buffer that later calls may overwrite.
        const struct tm back = *localtime(&t);
        EXPECT_EQ(back.tm_mday, c.day);
        EXPECT_EQ(back.tm_wday, c.fields.tm_wday);
    }
}

TEST_F(CrtTimeTest, TimesBefore1970UtcAreOutOfRangeAsInMsvc) {
    // 08:00 local is 00:00 UTC, the first time that can be represented. One second less would be
    // -1, which is also mktime's failure value.
    struct tm epoch = localFields(1970, 1, 1, 8, 0, 0);
    EXPECT_EQ(mktime(&epoch), 0);
    struct tm before = localFields(1970, 1, 1, 7, 59, 59);
    EXPECT_EQ(mktime(&before), static_cast<time_t>(-1));
    const time_t negative = -1;
    EXPECT_EQ(localtime(&negative), nullptr);
    EXPECT_EQ(gmtime(&negative), nullptr);
    EXPECT_EQ(localtime(nullptr), nullptr);
}

}  // namespace
