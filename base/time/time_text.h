// Dates and times as the texts in which they are shown and stored. Each writes into a buffer
// of nSize bytes, cut and always terminated, and returns it; local time throughout.
#pragma once

#include <cstdint>

#include "base/time/time_value.h"

char* DateTimeText(Time32 t, char* lpszDest, int nSize);     // "2024-01-02 03:04:05"
char* DateText(Time32 t, char* lpszDest, int nSize);         // "2024-01-02"
char* TimeText(Time32 t, char* lpszDest, int nSize);         // "03:04:05"
char* DatePackedText(int nDate, char* lpszDest, int nSize);  // 20240102 as "2024-01-02"
char* TimePackedText(int nTime, char* lpszDest, int nSize);  // 30405 as "03:04:05"
// "03:04:05.678" of milliseconds since 1970; 0 gives the empty text.
char* MsTimeText(int64_t nMs, char* lpszDest, int nSize);
// "2024-01-02/03:04:05.678"
char* MsDateTimeText(int64_t nMs, char* lpszDest, int nSize);
