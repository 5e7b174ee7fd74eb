// Readers of the date and time texts that DateTimeText, DatePackedText and TimePackedText
// write. Numbers are read as atol reads them.
#pragma once

#include "base/time/time_value.h"

// "YYYY-MM-DD HH:MM:SS", one blank between date and time and none around them, to the local
// time value (MakeTime); 0 for any other shape.
Time32 ParseDateTime(const char* lpszText);
// "YYYY-MM-DD" to YYYYMMDD and "HH:MM:SS" to HHMMSS. Missing parts count as 0 ("9:5" is 90500),
// more than three parts make the result 0; each part keeps its low 16 bits.
int ParseDatePacked(const char* lpszText);
int ParseTimePacked(const char* lpszText);
