/*
 * Converts between seconds since 1970 and calendar fields, with the simulated clock as the source
 * of the current time and one fixed offset for local time. Both directions end in fillTm, which
 * splits seconds into a day number and a remainder: localtime and gmtime reach it through convert,
 * mktime after normalising its input. Seconds outside zero to kMaxTime are refused before fillTm
 * runs.
 */
#include <cerrno>
#include <ctime>

#include "civil_time.h"
#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int64_t kLocalOffsetSeconds = win32sim::kLocalOffsetMs / 1000;
// MSVC's 64-bit time functions end with 3000-12-31 23:59:59 UTC.
constexpr int64_t kMaxTime = 32535215999LL;

bool inRange(int64_t seconds) {
    return seconds >= 0 && seconds <= kMaxTime;
}

void fillTm(int64_t seconds, long offsetSeconds, const char* zone, struct tm* out) {
    const int64_t local = seconds + offsetSeconds;
    const int64_t days = local / 86400;  // never negative: callers check the range
    const int64_t rem = local % 86400;
    int year;
    unsigned month, day;
    win32internal::CivilFromDays(days, year, month, day);
    *out = {};
    out->tm_year = year - 1900;
    out->tm_mon = static_cast<int>(month) - 1;
    out->tm_mday = static_cast<int>(day);
    out->tm_hour = static_cast<int>(rem / 3600);
    out->tm_min = static_cast<int>(rem / 60 % 60);
    out->tm_sec = static_cast<int>(rem % 60);
    out->tm_wday = win32internal::DayOfWeekOfDays(days);
    out->tm_yday = static_cast<int>(days - win32internal::DaysFromCivil(year, 1, 1));
    out->tm_isdst = 0;
    out->tm_gmtoff = offsetSeconds;
    out->tm_zone = zone;
}

// As MSVC: one result buffer per thread.
struct tm* convert(const time_t* t, long offsetSeconds, const char* zone) {
    // localtime and gmtime share this buffer, so a later call to either on the same thread
    // overwrites the earlier result.
    thread_local struct tm result;
    if (!t || !inRange(*t)) {
        errno = EINVAL;
        return nullptr;
    }
    fillTm(*t, offsetSeconds, zone, &result);
    return &result;
}

// Rounds down for a positive b, where plain division rounds toward zero: -1 over 12 gives -1, not
// 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

}  // namespace

extern "C" {

// Counts seconds west of UTC, hence the sign opposite to tm_gmtoff.
long _timezone = -kLocalOffsetSeconds;
int _daylight = 0;

WIN32_API time_t __wrap_time(time_t* out) {
    const time_t now = floorDiv(win32sim::NowUtcMs(), 1000);
    if (out) *out = now;
    return now;
}

WIN32_API struct tm* __wrap_localtime(const time_t* t) {
    return convert(t, kLocalOffsetSeconds, "CST");
}

WIN32_API struct tm* __wrap_gmtime(const time_t* t) {
    return convert(t, 0, "GMT");
}

// Normalises out-of-range fields as the C library does and takes them as local time.
WIN32_API time_t __wrap_mktime(struct tm* fields) {
    // A tm_mon of -1 gives a carry of -1 and month 11, December of the year before; 14 gives a
    // carry of 1 and month 2.
    const int64_t yearCarry = floorDiv(fields->tm_mon, 12);
    const int64_t year = fields->tm_year + 1900LL + yearCarry;
    const auto month = static_cast<unsigned>(fields->tm_mon - yearCarry * 12);
    // Excess days, hours, minutes and seconds need no carry of their own, because they simply add
    // to the total: day 0 becomes the last day of the previous month.
    const int64_t days = win32internal::DaysFromCivil(year, month + 1, 1) + fields->tm_mday - 1;
    const int64_t local =
        days * 86400 + fields->tm_hour * 3600LL + fields->tm_min * 60LL + fields->tm_sec;
    const int64_t seconds = local - kLocalOffsetSeconds;
    if (!inRange(seconds)) return static_cast<time_t>(-1);
    // Rewrites the caller's fields in normal form, weekday and day of year included. An incoming
    // tm_isdst has no effect and becomes 0; on failure the fields stay as they were.
    fillTm(seconds, kLocalOffsetSeconds, "CST", fields);
    return seconds;
}
}
