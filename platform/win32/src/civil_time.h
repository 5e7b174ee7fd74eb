// Proleptic Gregorian calendar arithmetic on milliseconds since 1970-01-01, shared by the clock,
// the C time functions and file times.
#pragma once

#include <cstdint>

#include "win32/types.h"

namespace win32internal {

constexpr int64_t kMsPerDay = 86400000;

int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day);
void CivilFromDays(int64_t days, int& year, unsigned& month, unsigned& day);
// 0 is Sunday.
int DayOfWeekOfDays(int64_t days);
int DaysInMonth(int64_t year, unsigned month);

void MsToSystemTime(int64_t ms, SYSTEMTIME* st);
// The fields must be valid (IsValidSystemTime); the day of the week is ignored.
int64_t SystemTimeToMs(const SYSTEMTIME& st);
bool IsValidSystemTime(const SYSTEMTIME& st);

}  // namespace win32internal
