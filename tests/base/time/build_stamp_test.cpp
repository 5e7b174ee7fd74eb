/*
 * Checks the parsing of compiler date and time texts into packed numbers, and the build stamp made
 * from both.
 */
#include <gtest/gtest.h>

#include "base/time/build_stamp.h"

namespace {

TEST(BuildStamp, ReadsCompilerDatesAndTimes) {
    struct Case {
        const char* text;
        int date;
    };
    // An unknown or missing month counts as 13, so "Foo 3 2009" gives 20091303 and an empty text
    // 1300.
    const Case dates[] = {
        {"Jun  3 2009", 20090603},
        {"dec 31 1999", 19991231},
        {"Foo 3 2009", 20091303},
        {"Jun 3", 600},
        {"Jun", 600},
        {"", 1300},
    };
    for (const Case& c : dates) {
        int stored = -1;
        EXPECT_EQ(ParseBuildDate(c.text, &stored), c.date) << c.text;
        EXPECT_EQ(stored, c.date) << c.text;
    }
    int stored = -1;
    EXPECT_EQ(ParseBuildTime("14:05:59", &stored), 140559);
    EXPECT_EQ(stored, 140559);
    EXPECT_EQ(ParseBuildTime("14: 05: 59", nullptr), 140559);
    EXPECT_EQ(ParseBuildTime("14:05", nullptr), 140500);
    EXPECT_EQ(ParseBuildTime("1405", nullptr), 0);
}

TEST(BuildStamp, PacksTwoDigitYearThroughMinute) {
    // Year 09, month 06, day 03, hour 14 and minute 05 make 906031405; the leading zero and the
    // seconds drop out.
    EXPECT_EQ(BuildStamp("Jun  3 2009", "14:05:59"), 906031405);
    char text[16];
    EXPECT_STREQ(BuildStampText("Jun  3 2009", "14:05:59", text, sizeof text), "906031405");
}

}  // namespace
