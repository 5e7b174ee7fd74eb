// Gregorian calendar arithmetic on packed dates (YYYYMMDD as year * 10000 + month * 100 + day).
// Days are counted on the calendar, never as multiples of 86400 seconds, so no clock change
// moves a date and any year the packed form holds works. A month or day outside its range
// carries into the next unit as mktime normalises fields (20240230 is 2024-03-01).
#pragma once

#include <cstdint>

int DaysInYear(int nYear);
// 28 to 31; 0 for a month outside 1 to 12.
int DaysInMonth(int nYear, int nMonth);

// Move by whole days; a count of 0 gives the date back as it was, normalised or not.
int AddDays(int nDate, int nDays);
int SubtractDays(int nDate, int nDays);
// nDateA minus nDateB in days: negative when A is the earlier date.
int DaysBetween(int nDateA, int nDateB);
// 0 (Sunday) to 6; -1 for a year outside 1600 to 4000, a month outside 1 to 12 or a day
// outside 1 to 31 (the day is not checked against the month's length).
int DayOfWeek(int nDate);

// Days from 1970-01-01 to the given day, fields normalised as above.
int64_t DaysSinceEpoch(int64_t nYear, int64_t nMonth, int64_t nDay);
