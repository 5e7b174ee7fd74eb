// Proleptic Gregorian calendar arithmetic shared by the framework's time classes.
#pragma once

#include <cstdint>
#include <ctime>

namespace mfc::civil {

// Days since 1970-01-01; months and days outside their range carry over (month 13 is January of
// the next year, day 0 the last day of the previous month), as mktime does.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);
int DaysInMonth(int year, int month);

// Broken-down form of seconds since 1970 (whatever zone they are counted in), for strftime.
std::tm BrokenDown(int64_t seconds);
// The local calendar time of seconds since 1970 UTC.
std::tm LocalTm(int64_t utcSeconds);
// Seconds since 1970 UTC of a local calendar time (parts carry over as above).
int64_t UtcSecondsOfLocal(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                          int64_t second);

}  // namespace mfc::civil

#include <string>

namespace mfc::civil {

// strftime in the original runtime's dialect ("%#d" drops leading zeros); any length.
std::string FormatTime(const std::tm& tm, const char* format);

}  // namespace mfc::civil
