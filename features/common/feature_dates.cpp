/*
 * Converts between eight-digit text, CTime, COleDateTime and date pickers, and counts days in two
 * ways. DaysBetween subtracts calendar day numbers and ignores clock time, while
 * PickerMidnightDays divides elapsed seconds, so the two can differ across a daylight-saving
 * change.
 */
#include "features/common/feature_dates.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kYmdLength = 8;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DayNumber(int year, int month, int day) {
    // Years run from March here, which puts the leap day last: 2024-02-29 belongs to 2023.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted to round down: -1 gives era
    // -1, not 0.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Counts from 1 March as 0; 1 January has month index 10 and gives 1532 / 5 = 306.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days. For 1970-01-01, 4 * 146097 + 135080 is 719468, so the result is
    // 0.
    return era * 146097 + dayOfEra - 719468;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

CString FormatYmd(const CTime& time) {
    CString text;
    text.Format("%04d%02d%02d", time.GetYear(), time.GetMonth(), time.GetDay());
    return text;
}

BOOL ParseYmd(const char* text, CTime& date) {
    // Exactly eight digits also keep value at 99999999 or less, within an int.
    if (!text || std::strlen(text) != kYmdLength) return FALSE;
    int value = 0;
    for (int i = 0; i < kYmdLength; ++i) {
        if (text[i] < '0' || text[i] > '9') return FALSE;
        value = value * 10 + (text[i] - '0');
    }
    const int year = value / 10000, month = value / 100 % 100, day = value % 100;
    // The month is checked before DaysInMonth, which indexes its table with month - 1.
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return FALSE;
    date = CTime(year, month, day, 0, 0, 0);
    return TRUE;
}

CTime AddCalendarDays(const CTime& time, int days) {
    return CTime(time.GetYear(), time.GetMonth(), time.GetDay() + days, time.GetHour(),
                 time.GetMinute(), time.GetSecond());
}

int DaysBetween(const CTime& from, const CTime& to) {
    return static_cast<int>(DayNumber(to.GetYear(), to.GetMonth(), to.GetDay()) -
                            DayNumber(from.GetYear(), from.GetMonth(), from.GetDay()));
}

COleDateTime ParseYmdDate(const char* text) {
    const long number = std::atol(text ? text : "");
    return COleDateTime(static_cast<int>(number / 10000), static_cast<int>(number / 100 % 100),
                        static_cast<int>(number % 100), 0, 0, 0);
}

CString PickerDay(const CDateTimeCtrl& picker) {
    COleDateTime day;
    picker.GetTime(day);
    return day.GetStatus() == COleDateTime::valid ? day.Format("%Y%m%d") : CString();
}

namespace {

CTime PickerMidnight(const CDateTimeCtrl& picker) {
    // The control's time may carry an hour of its own, so the day is rebuilt at 00:00:00.
    CTime time;
    picker.GetTime(time);
    return CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

}  // namespace

int PickerMidnightDays(const CDateTimeCtrl& from, const CDateTimeCtrl& to) {
    constexpr long long kSecondsPerDay = 86400;
    // Neighbouring midnights 23 hours apart give 82800 seconds and so 0 days, where DaysBetween
    // gives 1.
    const CTimeSpan span = PickerMidnight(to) - PickerMidnight(from);
    return static_cast<int>(span.GetTotalSeconds() / kSecondsPerDay);
}
