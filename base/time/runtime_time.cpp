/*
 * Wraps the C runtime's conversions: time values become a struct tm held by value, and calendar
 * fields become seconds through mktime. LocalTimeOf and MakeTime are 32-bit forms of the 64-bit
 * functions here.
 */
#include "base/time/runtime_time.h"

#include <limits>

namespace {

struct tm FieldsOrZero(const struct tm* pFields) {
    // The runtime returns a pointer to its own buffer, which a later conversion overwrites, hence
    // the copy.
    return pFields ? *pFields : tm{};
}

struct tm LocalFields(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond) {
    struct tm fields {};
    fields.tm_year = nYear - 1900;
    fields.tm_mon = nMonth - 1;
    fields.tm_mday = nDay;
    fields.tm_hour = nHour;
    fields.tm_min = nMinute;
    fields.tm_sec = nSecond;
    // Zero makes mktime take the hour as standard time, in summer too.
    fields.tm_isdst = 0;
    return fields;
}

}  // namespace

struct tm LocalTimeOfSeconds(int64_t nSeconds) {
    const time_t t = static_cast<time_t>(nSeconds);
    return FieldsOrZero(localtime(&t));
}

struct tm LocalTimeOf(Time32 t) {
    return LocalTimeOfSeconds(t);
}

struct tm UtcTimeOf(Time32 t) {
    const time_t wide = t;
    return FieldsOrZero(gmtime(&wide));
}

int64_t MakeTimeSeconds(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond) {
    struct tm fields = LocalFields(nYear, nMonth, nDay, nHour, nMinute, nSecond);
    return mktime(&fields);
}

Time32 MakeTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond) {
    const int64_t nSeconds = MakeTimeSeconds(nYear, nMonth, nDay, nHour, nMinute, nSecond);
    if (nSeconds < std::numeric_limits<Time32>::min() ||
        nSeconds > std::numeric_limits<Time32>::max()) {
        return -1;
    }
    return static_cast<Time32>(nSeconds);
}

Time32 MakeTimePacked(int nDate, int nTime) {
    // 20240102 divides into 2024, 1 and 2, and 30405 into 3, 4 and 5.
    return MakeTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100,
                    nTime % 100);
}

int DatePackedOf(Time32 t) {
    const struct tm fields = LocalTimeOf(t);
    // A converted day is at least 1, so 0 marks the zeroed fields of a failed conversion.
    if (fields.tm_mday == 0) return 0;
    return ((fields.tm_year + 1900) * 100 + fields.tm_mon + 1) * 100 + fields.tm_mday;
}

int DayOfWeekLocal(int nDate) {
    // Noon leaves room for a daylight saving shift of an hour without changing the date.
    struct tm fields = LocalFields(nDate / 10000, nDate / 100 % 100, nDate % 100, 12, 0, 0);
    if (mktime(&fields) == static_cast<time_t>(-1)) return -1;
    return fields.tm_wday;
}
