/*
 * Converts between calendar dates and day or second counts from 1970 by integer arithmetic, and
 * formats the result. Both directions count years from March, which puts the leap day last, and
 * work in 400-year eras of 146097 days. The local time functions shift by the C runtime's
 * _timezone, so that must be set before they are used.
 */
#include "civil_calendar.h"

#include <string>

#include "win32/crt.h"

namespace mfc::civil {

int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    const int64_t monthIndex = month - 1;
    // Division rounds down for negative months too: month 0 has index -1, giving one year less and
    // month 12; month 13 gives the next year and month 1.
    year += monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    month = (monthIndex % 12 + 12) % 12 + 1;
    const int64_t y = year - (month <= 2);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days before the month, counted from March: March gives 2 / 5 = 0, April (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1970-01-01. The day is added last and
    // unchecked, which is what lets it carry over.
    return era * 146097 + doe - 719468 + (day - 1);
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // The corrections take out leap days so that the last day of an era stays in year 399: (146096
    // - 100 + 4 - 1) / 365 = 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    // For December the next month is 13, which carries into January.
    return static_cast<int>(DaysFromCivil(year, month + 1, 1) - DaysFromCivil(year, month, 1));
}

std::tm BrokenDown(int64_t seconds) {
    int64_t days = seconds / 86400, rest = seconds % 86400;
    // Times before 1970 need a remainder of 0 or more: -1 becomes day -1, second 86399, that is
    // 1969-12-31 23:59:59.
    if (rest < 0) rest += 86400, --days;
    int year, month, day;
    CivilFromDays(days, year, month, day);
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = static_cast<int>(rest / 3600);
    tm.tm_min = static_cast<int>(rest / 60 % 60);
    tm.tm_sec = static_cast<int>(rest % 60);
    tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    tm.tm_yday = static_cast<int>(days - DaysFromCivil(year, 1, 1));
    tm.tm_isdst = 0;
    return tm;
}

std::tm LocalTm(int64_t utcSeconds) {
    // _timezone is UTC minus local standard time in seconds, -3600 for one hour east. No daylight
    // saving is applied here or in UtcSecondsOfLocal, so the two stay inverse.
    return BrokenDown(utcSeconds - _timezone);
}

int64_t UtcSecondsOfLocal(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                          int64_t second) {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second + _timezone;
}

std::string FormatTime(const std::tm& tm, const char* format) {
    if (!format || !*format) return {};
    std::string translated;
    // Turns "%#d" into "%-d". Other pairs are copied whole, so in "%%#d" the second percent sign
    // does not start a new specifier.
    for (const char* p = format; *p; ++p) {
        translated += *p;
        if (*p == '%' && p[1] == '#')
            translated += '-', ++p;
        else if (*p == '%' && p[1])
            translated += *++p;
    }
    // A trailing space tells an empty result from a buffer that is too small.
    translated += ' ';
    std::string out(128, '\0');
    for (;;) {
        const size_t n = std::strftime(out.data(), out.size(), translated.c_str(), &tm);
        if (n > 0) {
            // Drops the added space again.
            out.resize(n - 1);
            return out;
        }
        out.resize(out.size() * 2);
    }
}

}  // namespace mfc::civil
