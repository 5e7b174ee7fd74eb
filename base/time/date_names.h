// English day and month abbreviations of web dates and compiler build dates.
#pragma once

constexpr int kDayNameCount = 7;
constexpr int kMonthNameCount = 12;

// Indexed by the day of the week, 0 for Sunday.
extern const char* const kDayNames[kDayNameCount];
// Indexed by the month, 0 for January.
extern const char* const kMonthNames[kMonthNameCount];
