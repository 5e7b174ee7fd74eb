/*
 * Checks the writing of HTTP dates and two ways of reading them. ParseHttpDate goes by tokens,
 * takes the fields as UTC and returns 0 on failure; ParseHttpDateFixed goes by position, takes
 * them as local time and returns -1 when the comma is missing.
 */
#include <gtest/gtest.h>

#include "base/time/http_date.h"
#include "base/time/runtime_time.h"

namespace {

constexpr Time32 kRfcExample = 784111777;  // Sun, 06 Nov 1994 08:49:37 GMT

TEST(HttpDateText, WritesUtcWithTheDayUnpadded) {
    char text[40];
    EXPECT_STREQ(HttpDateText(0, text, sizeof text), "Thu, 1 Jan 1970 00:00:00 GMT");
    EXPECT_STREQ(HttpDateText(kRfcExample, text, sizeof text), "Sun, 6 Nov 1994 08:49:37 GMT");
    // Nine bytes hold eight characters and the terminator.
    EXPECT_STREQ(HttpDateText(kRfcExample, text, 9), "Sun, 6 N");
}

TEST(ParseHttpDate, ReadsTheFieldsAsUtc) {
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), kRfcExample);
    // Leading space, letter case, a missing space after the comma and UTC in place of GMT are all
    // accepted.
    EXPECT_EQ(ParseHttpDate(" sun,6 NOV 1994 08:49:37 UTC"), kRfcExample);
    char text[40];
    for (Time32 t : {kRfcExample, 1704135845, 2147483647}) {
        EXPECT_EQ(ParseHttpDate(HttpDateText(t, text, sizeof text)), t) << text;
    }
    // Hours that lie before 1970 in local time are still inside the range as UTC.
    EXPECT_EQ(ParseHttpDate("Thu, 1 Jan 1970 05:00:00 GMT"), 5 * 3600);
}

TEST(ParseHttpDate, GivesZeroForMissingTokensUnknownNamesAndOutOfRange) {
    // The last two dates lie one second outside the range: -1 and 2147483648. Their result 0 is
    // also the value of the epoch itself, so a caller can't tell the two apart.
    for (const char* bad : {"Sun 06 Nov 1994 08:49:37 GMT", "Xyz, 06 Nov 1994 08:49:37 GMT",
                            "Sun, 06 Noe 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37",
                            "Sun, 06 Nov 1994 08-49-37 GMT", "Wed, 31 Dec 1969 23:59:59 GMT",
                            "Tue, 19 Jan 2038 03:14:08 GMT", ""}) {
        EXPECT_EQ(ParseHttpDate(bad), 0) << bad;
    }
}

TEST(ParseHttpDateFixed, ReadsFieldsByPositionAsLocalTime) {
    EXPECT_EQ(ParseHttpDateFixed("Sun, 06 Nov 1994 08:49:37 GMT"),
              MakeTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(ParseHttpDateFixed("Wed,  15 jun 2022\t10:20:30"), MakeTime(2022, 6, 15, 10, 20, 30));
    // An unknown month name counts as January here, where ParseHttpDate would fail.
    EXPECT_EQ(ParseHttpDateFixed("Wed, 15 Xyz 2022 10:20:30"), MakeTime(2022, 1, 15, 10, 20, 30));
    EXPECT_EQ(ParseHttpDateFixed("Sun 06 Nov 1994 08:49:37 GMT"), -1);
    // A year with nothing after it: the year 2000, the remaining text read for the time.
    EXPECT_EQ(ParseHttpDateFixed("Sat, 01 Jan 1999"), MakeTime(2000, 1, 1, 19, 9, 0));
    EXPECT_EQ(ParseHttpDateFixed("Sat, 01"), MakeTime(2000, 1, 1, 0, 0, 0));
}

}  // namespace
