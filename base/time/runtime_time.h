// Time values to calendar fields and back through the C runtime, in the process's local time
// zone (or UTC where the name says so).
#pragma once

#include <cstdint>
#include <ctime>

#include "base/time/time_value.h"

// A copy of the runtime's broken-down time; every field zero when the runtime cannot convert.
struct tm LocalTimeOf(Time32 t);
struct tm UtcTimeOf(Time32 t);

// Local calendar fields (month 1 to 12) to a time value, with no daylight saving; mktime
// normalises fields out of their range. -1 when the moment does not fit the 32 bits.
Time32 MakeTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);
// MakeTime of a packed date YYYYMMDD and a packed time HHMMSS.
Time32 MakeTimePacked(int nDate, int nTime);

// The local packed date of a time value; 0 when the runtime cannot convert it.
int DatePackedOf(Time32 t);
// The day of the week (0 Sunday) that mktime gives for noon of a packed date; -1 when the
// runtime cannot represent that day.
int DayOfWeekLocal(int nDate);

// The same conversions over the runtime's own range (to the year 3000), for clocks whose
// interface is wider than a time value.
struct tm LocalTimeOfSeconds(int64_t nSeconds);
int64_t MakeTimeSeconds(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);
