// Dates as the requests carry them, eight digits "yyyymmdd", and the day arithmetic of the
// windows. A date read back is its day's local midnight; day steps are calendar days, so a
// time keeps its hour across a daylight-saving change, and a span of days is counted between
// local midnights.
#pragma once

#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>

// "%04d%02d%02d" of the local date.
CString FormatYmd(const CTime& time);
// An eight-digit date: 1 and its local midnight in date; 0, date unchanged, for anything else
// (other lengths, other characters, an impossible day such as 20230229).
BOOL ParseYmd(const char* text, CTime& date);
// The same time of day, days calendar days later (earlier for a negative count).
CTime AddCalendarDays(const CTime& time, int days);
// Calendar days from the date of from to the date of to (negative when to is earlier).
int DaysBetween(const CTime& from, const CTime& to);

// A date number YYYYMMDD, blanks around it dropped, as that day at 00:00:00: year number /
// 10000, month number / 100 modulo 100, day number modulo 100 (an impossible day gives an
// invalid date, which a date picker refuses).
COleDateTime ParseYmdDate(const char* text);
// The picker's day as the requests carry it, "%Y%m%d"; empty for a picker without a valid day.
CString PickerDay(const CDateTimeCtrl& picker);
// The seconds between the local midnights of the two pickers' days over 86400, toward zero, as
// the windows show a term (an hour short across a daylight-saving change is a day short).
int PickerMidnightDays(const CDateTimeCtrl& from, const CDateTimeCtrl& to);
