/*
 * Checks the MFC date classes on top of a simulated clock. CTime is a count of seconds that is
 * shown in local time, while COleDateTime holds a double of days together with a status that
 * arithmetic passes on. The fixture resets the simulation before each test, and a test that
 * depends on a certain moment sets it first.
 */
#include <gtest/gtest.h>

#include "afx.h"
#include "afxdisp.h"
#include "win32sim/win32sim.h"

namespace {

class FrameworkTime : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(FrameworkTime, CTimeReadsTheVirtualClockInLocalTime) {
    // Local time runs eight hours ahead of GMT here, so this is 03:14:08 GMT, exactly 2^31 seconds
    // after the epoch and one more than a signed 32-bit count can hold.
    win32sim::SetNowLocal(2038, 1, 19, 11, 14, 8);  // past the 32-bit end of time_t
    const CTime now = CTime::GetCurrentTime();
    EXPECT_EQ(now.GetTime(), 2147483648LL);
    EXPECT_EQ(now.GetYear(), 2038);
    EXPECT_EQ(now.GetHour(), 11);
    // Weekdays count from 1 for Sunday.
    EXPECT_EQ(now.GetDayOfWeek(), 3);  // a Tuesday
    EXPECT_EQ(now.Format("%Y%m%d %H:%M:%S"), "20380119 11:14:08");
    EXPECT_EQ(now.FormatGmt("%H"), "03");
    EXPECT_EQ(now.Format("%#m/%#d"), "1/19");
    EXPECT_EQ(now.Format(""), "");
}

TEST_F(FrameworkTime, CTimeCarriesOutOfRangePartsAndDoesArithmetic) {
    const CTime t(2024, 2, 30, 0, 0, 0);  // 30 February is 1 March
    EXPECT_EQ(t.Format("%Y-%m-%d"), "2024-03-01");
    const CTime later = t + CTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(later.Format("%d %H:%M:%S"), "02 02:03:04");
    const CTimeSpan span = later - t;
    EXPECT_EQ(span.GetDays(), 1);
    // The hours are what remains after whole days, not the total of 26.
    EXPECT_EQ(span.GetHours(), 2);
    // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
    EXPECT_LT(t, later);
    SYSTEMTIME st{};
    later.GetAsSystemTime(st);
    EXPECT_EQ(st.wDay, 2);
    EXPECT_EQ(CTime(st).GetTime(), later.GetTime());
}

TEST_F(FrameworkTime, OleDateSetValidatesEveryPart) {
    // Unlike CTime above, nothing is carried over: one part out of range refuses the whole date.
    // The accepted years run from 100 to 9999, and the table has a case on both sides of each end.
    struct Case {
        int y, mo, d, h, mi, s;
        bool valid;
    } cases[] = {
        {2024, 2, 29, 23, 59, 59, true}, {2023, 2, 29, 0, 0, 0, false},
        {2024, 13, 1, 0, 0, 0, false},   {2024, 0, 1, 0, 0, 0, false},
        {2024, 1, 0, 0, 0, 0, false},    {2024, 1, 1, 24, 0, 0, false},
        {2024, 1, 1, 0, 60, 0, false},   {2024, 1, 1, 0, 0, 60, false},
        {99, 12, 31, 0, 0, 0, false},    {100, 1, 1, 0, 0, 0, true},
        {9999, 12, 31, 0, 0, 0, true},   {10000, 1, 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        COleDateTime dt;
        const int result = dt.SetDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(result, c.valid ? 0 : 1) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(dt.GetStatus(), c.valid ? COleDateTime::valid : COleDateTime::invalid);
        if (!c.valid) {
            EXPECT_EQ(dt.GetYear(), AFX_OLE_DATETIME_ERROR);
            EXPECT_EQ(dt.Format("%Y%m%d"), "Invalid DateTime");
        }
    }
}

TEST_F(FrameworkTime, OleDateKeepsItsEncodingBeforeAndAfterDayZero) {
    COleDateTime dt(1899, 12, 29, 6, 0, 0);
    EXPECT_DOUBLE_EQ(dt.m_dt, -1.25);  // one day back, a quarter of a day into it
    EXPECT_EQ(dt.Format("%Y-%m-%d %H:%M"), "1899-12-29 06:00");
    // The fraction counts forward even on negative days, so -1.25 lies at -0.75 on a straight
    // line. Adding to the raw doubles would give -0.25 instead of 0.25, and subtracting them below
    // would give 1.5 days instead of 1.
    const COleDateTime next = dt + COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(next.m_dt, 0.25);
    EXPECT_EQ(next.GetDay(), 30);
    EXPECT_DOUBLE_EQ((next - dt).GetTotalDays(), 1.0);
    EXPECT_TRUE(dt < next);
    EXPECT_EQ(COleDateTime(2024, 1, 2, 3, 4, 5).Format("%Y%m%d%H%M%S"), "20240102030405");
    EXPECT_EQ(COleDateTime(2024, 1, 2, 3, 4, 5).GetDayOfWeek(), 3);  // a Tuesday
    EXPECT_EQ(COleDateTime(2024, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
}

TEST_F(FrameworkTime, OleDateFromClockTimeAndSystemTime) {
    win32sim::SetNowLocal(2026, 3, 4, 14, 15, 16);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(now.Format("%Y-%m-%d %H:%M:%S"), "2026-03-04 14:15:16");
    // Equality holds only if the constructor turns the seconds into local time, since now holds
    // local time too.
    EXPECT_EQ(COleDateTime(static_cast<time_t>(CTime::GetCurrentTime().GetTime())), now);
    SYSTEMTIME st{};
    ASSERT_TRUE(now.GetAsSystemTime(st));
    EXPECT_EQ(st.wMonth, 3);
    // SYSTEMTIME counts weekdays from 0 for Sunday, so this 3 is a Wednesday, whereas GetDayOfWeek
    // gives 3 for a Tuesday.
    EXPECT_EQ(st.wDayOfWeek, 3);
    EXPECT_EQ(COleDateTime(st), now);
}

TEST_F(FrameworkTime, OleDateStatusPassesThroughArithmetic) {
    COleDateTime invalid;
    invalid.SetDate(2023, 2, 30);
    COleDateTime nullDate;
    nullDate.SetStatus(COleDateTime::null);
    const COleDateTimeSpan day(1, 0, 0, 0);
    EXPECT_EQ((invalid + day).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((nullDate + day).GetStatus(), COleDateTime::null);
    // A null date prints as nothing, while an invalid one prints the words "Invalid DateTime".
    EXPECT_EQ(nullDate.Format("%Y"), "");
    EXPECT_EQ((COleDateTime::GetCurrentTime() - invalid).GetStatus(), COleDateTimeSpan::invalid);
    // The 36 hours split into one day and 12 hours.
    COleDateTimeSpan span(0, 36, 30, 15);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 12);
    EXPECT_EQ(span.GetMinutes(), 30);
    EXPECT_EQ(span.GetSeconds(), 15);
}

}  // namespace
