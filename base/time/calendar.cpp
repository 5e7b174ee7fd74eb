/*
 * Date arithmetic here turns a packed YYYYMMDD into a day count from 1970-01-01, works on that
 * count and converts it back. The two conversions are inverses and share the same March-based
 * calendar, so their constants must be changed together. Months outside 1 to 12 are carried into
 * the year first, while surplus days simply add to the count and roll over.
 */
#include "base/time/calendar.h"

namespace {

constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int64_t kDaysPerEra = 146097;  // 400 Gregorian years

bool IsLeapYear(int64_t nYear) {
    return nYear % 400 == 0 || (nYear % 4 == 0 && nYear % 100 != 0);
}

// Rounds down for a positive b, where plain division rounds toward zero: -1 by 400 gives -1, which
// keeps the remainders of early dates non-negative.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// Days from 1970-01-01 to the first of a valid month, counted in 400-year eras that begin
// on 1 March so that the leap day closes each year.
int64_t DaysToFirstOfMonth(int64_t nYear, int nMonth) {
    // January and February close the year that began the March before.
    const int64_t nMarchYear = nMonth <= 2 ? nYear - 1 : nYear;
    const int64_t nEra = FloorDiv(nMarchYear, 400);
    const int64_t nYearOfEra = nMarchYear - nEra * 400;
    const int nMonthFromMarch = (nMonth + 9) % 12;
    // Days before the month in a year starting in March: April (1) gives 155 / 5 = 31, May (2)
    // gives 308 / 5 = 61.
    const int64_t nDayOfYear = (153 * nMonthFromMarch + 2) / 5;
    const int64_t nDayOfEra = nYearOfEra * 365 + nYearOfEra / 4 - nYearOfEra / 100 + nDayOfYear;
    // For 1970-03-01 the era is 4 and its year 370: 584388 + 135139 - 719468 = 59, the days of
    // January and February.
    return nEra * kDaysPerEra + nDayOfEra - 719468;
}

struct CivilDate {
    int64_t nYear;
    int nMonth;
    int nDay;
};

CivilDate CivilFromDays(int64_t nDays) {
    const int64_t nShifted = nDays + 719468;
    const int64_t nEra = FloorDiv(nShifted, kDaysPerEra);
    const int64_t nDayOfEra = nShifted - nEra * kDaysPerEra;
    // The terms take out leap days before dividing by 365. On the era's last day, 146096 - 100 + 4
    // - 1 = 145999 gives year 399; without the final term it would be 400.
    const int64_t nYearOfEra =
        (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36524 - nDayOfEra / 146096) / 365;
    const int64_t nDayOfYear = nDayOfEra - (365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100);
    const int64_t nMonthFromMarch = (5 * nDayOfYear + 2) / 153;
    CivilDate date;
    date.nDay = static_cast<int>(nDayOfYear - (153 * nMonthFromMarch + 2) / 5 + 1);
    date.nMonth =
        static_cast<int>(nMonthFromMarch < 10 ? nMonthFromMarch + 3 : nMonthFromMarch - 9);
    // Months 1 and 2 fall in the calendar year after the one their March year began in.
    date.nYear = nYearOfEra + nEra * 400 + (date.nMonth <= 2 ? 1 : 0);
    return date;
}

int64_t DaysOfPacked(int nDate) {
    return DaysSinceEpoch(nDate / 10000, nDate / 100 % 100, nDate % 100);
}

int PackedOfDays(int64_t nDays) {
    const CivilDate date = CivilFromDays(nDays);
    return static_cast<int>(date.nYear * 10000 + date.nMonth * 100 + date.nDay);
}

}  // namespace

int DaysInYear(int nYear) {
    return IsLeapYear(nYear) ? 366 : 365;
}

int DaysInMonth(int nYear, int nMonth) {
    if (nMonth < 1 || nMonth > 12) return 0;
    return nMonth == 2 && IsLeapYear(nYear) ? 29 : kDaysInMonth[nMonth - 1];
}

int64_t DaysSinceEpoch(int64_t nYear, int64_t nMonth, int64_t nDay) {
    // Month 14 carries 1 year and becomes 2; month 0 carries -1 and becomes 12.
    const int64_t nYearCarry = FloorDiv(nMonth - 1, 12);
    const int nMonthInYear = static_cast<int>(nMonth - 1 - nYearCarry * 12) + 1;
    return DaysToFirstOfMonth(nYear + nYearCarry, nMonthInYear) + nDay - 1;
}

int AddDays(int nDate, int nDays) {
    // Returns the date as given, without normalising it: 20230230 stays, whereas adding 1 gives
    // 20230303.
    if (nDays == 0) return nDate;
    return PackedOfDays(DaysOfPacked(nDate) + nDays);
}

int SubtractDays(int nDate, int nDays) {
    return AddDays(nDate, -nDays);
}

int DaysBetween(int nDateA, int nDateB) {
    // Positive when the first date is the later one.
    return static_cast<int>(DaysOfPacked(nDateA) - DaysOfPacked(nDateB));
}

int DayOfWeek(int nDate) {
    const int nYear = nDate / 10000;
    const int nMonth = nDate / 100 % 100;
    const int nDay = nDate % 100;
    if (nYear < 1600 || nYear > 4000 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31) {
        return -1;
    }
    // 1970-01-01 was a Thursday.
    const int64_t nDays = DaysToFirstOfMonth(nYear, nMonth) + nDay - 1;
    // Sunday is 0: day 0 gives 4, and day 3 gives 7 - 7 = 0. Rounding down keeps dates before 1970
    // within 0 to 6, as day -5 gives -1 + 7 = 6.
    return static_cast<int>(nDays + 4 - FloorDiv(nDays + 4, 7) * 7);
}
