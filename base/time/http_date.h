// The web (HTTP) date form "Sun, 6 Nov 1994 08:49:37 GMT".
#pragma once

#include "base/time/time_value.h"

// The UTC form of a time value, the day without a leading zero; cut to nSize and terminated.
char* HttpDateText(Time32 t, char* lpszDest, int nSize);
// Reads day name, day, month name, year and HH:MM:SS token by token (names in any case), the
// fields taken as UTC; the text must go on after the seconds (the zone word is not read).
// 0 for a missing token, an unknown name or a moment outside the time value's range.
Time32 ParseHttpDate(const char* lpszText);
// Reads a date whose day has two digits by the positions of its fields, as local time
// (MakeTime, so -1 for a text without ","). An unknown month reads as January, a year not
// followed by a blank or tab as 2000.
Time32 ParseHttpDateFixed(const char* lpszText);
