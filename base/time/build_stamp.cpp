/*
 * Dates and times become integers whose decimal digit groups are their parts, built by multiplying
 * with powers of ten. The stamp then cuts the century from the date and the seconds from the time,
 * and joins what remains. The date is parsed from a local copy because the month name has to be
 * cut off for the lookup.
 */
#include "base/time/build_stamp.h"

#include <cstdlib>
#include <cstring>

#include "base/formatting/bounded_printf.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/text_search.h"
#include "base/time/date_names.h"

namespace {

constexpr int kCopySize = 260;

int Store(int nResult, int* pnResult) {
    if (pnResult) *pnResult = nResult;
    return nResult;
}

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

// An unknown name counts as the month after December.
int MonthIndexOf(const char* lpszName) {
    const int nIndex = FindNameIndex(lpszName, kMonthNames, kMonthNameCount);
    return nIndex < 0 ? kMonthNameCount : nIndex;
}

}  // namespace

int ParseBuildDate(const char* lpszDate, int* pnResult) {
    char szCopy[kCopySize];
    CopyText(szCopy, lpszDate, kCopySize);
    char* pBlank = strchr(szCopy, ' ');
    if (pBlank) *pBlank = '\0';
    // The index counts from 0, so "Jun" gives (5 + 1) * 100 = 600, and an unknown name 1300.
    const int nMonthPart = (MonthIndexOf(szCopy) + 1) * 100;
    if (pBlank == nullptr) return Store(nMonthPart, pnResult);

    // A day below 10 is padded with a second blank; unless it were skipped, the search for the
    // blank before the year would stop at it.
    const char* pDay = SkipBlanks(pBlank + 1);
    const char* pYearBlank = strchr(pDay, ' ');
    if (pYearBlank == nullptr) return Store(nMonthPart, pnResult);
    const int nYear = atoi(SkipBlanks(pYearBlank));
    // The day's number ends at the blank after it: 2009 * 10000 + 600 + 3 = 20090603.
    return Store(nYear * 10000 + nMonthPart + atoi(pDay), pnResult);
}

int ParseBuildTime(const char* lpszTime, int* pnResult) {
    const char* pMinute = lpszTime ? strchr(lpszTime, ':') : nullptr;
    // A null text takes this way out too.
    if (pMinute == nullptr) return Store(0, pnResult);
    const char* pSecond = strchr(pMinute + 1, ':');
    const int nHour = atoi(lpszTime);
    const int nMinute = atoi(SkipBlanks(pMinute + 1));
    const int nSecond = pSecond ? atoi(SkipBlanks(pSecond + 1)) : 0;
    // For 14:05:59 this is (1400 + 5) * 100 + 59 = 140559.
    return Store((nHour * 100 + nMinute) * 100 + nSecond, pnResult);
}

int BuildStamp(const char* lpszDate, const char* lpszTime) {
    // 20090603 leaves 90603, which times 10000 is 906030000; 140559 / 100 adds 1405.
    return ParseBuildDate(lpszDate, nullptr) % 1000000 * 10000 +
           ParseBuildTime(lpszTime, nullptr) / 100;
}

char* BuildStampText(const char* lpszDate, const char* lpszTime, char* lpszDest, int nSize) {
    // Printed without padding, so a year such as 09 loses its leading zero.
    BoundedPrintf(lpszDest, nSize, "%d", BuildStamp(lpszDate, lpszTime));
    return lpszDest;
}
