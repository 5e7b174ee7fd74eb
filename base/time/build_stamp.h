// Readers of the compiler's build date ("Jun  3 2009") and build time ("14:05:59"), and the
// stamp YYMMDDhhmm made of them. The readers store their result where pnResult points (when
// it is not null) and return it.
#pragma once

// YYYYMMDD. A month name matched in any case; an unknown one reads as month 13. Without a
// blank after the day, only the month part (month * 100) is given.
int ParseBuildDate(const char* lpszDate, int* pnResult);
// HHMMSS; a missing second counts as 0, a text without ":" gives 0.
int ParseBuildTime(const char* lpszTime, int* pnResult);
// 2009-06-03 and 14:05:59 give 906031405.
int BuildStamp(const char* lpszDate, const char* lpszTime);
char* BuildStampText(const char* lpszDate, const char* lpszTime, char* lpszDest, int nSize);
