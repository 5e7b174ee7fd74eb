/*
 * Writes web dates from a time value and reads them back in two ways. ParseHttpDate walks a cursor
 * over the tokens and counts seconds as UTC, so it reverses HttpDateText for moments from 1970 on.
 * ParseHttpDateFixed cuts fields at set positions after the comma and hands them to MakeTime as
 * local time, so the two readers can give different values for one text.
 */
#include "base/time/http_date.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "base/formatting/bounded_printf.h"
#include "base/strings/ascii.h"
#include "base/strings/tokens.h"
#include "base/strings/trim.h"
#include "base/time/calendar.h"
#include "base/time/date_names.h"
#include "base/time/runtime_time.h"

namespace {

constexpr int kYearIfUnterminated = 2000;

// The number in the nLength bytes at nPos of the text; 0 past its end.
int NumberAt(const std::string& text, size_t nPos, size_t nLength) {
    return nPos < text.size() ? atoi(text.substr(nPos, nLength).c_str()) : 0;
}

// Month 1 to 12 of three letters at nPos; January when they name none.
int MonthAt(const std::string& text, size_t nPos) {
    // Entries start four characters apart, so the offset divided by 4 is the month index: "mar"
    // sits at 8 and gives 3.
    static const char kMonthList[] = "jan,feb,mar,apr,may,jun,jul,aug,sep,oct,nov,dec";
    std::string name = nPos < text.size() ? text.substr(nPos, 3) : "";
    for (char& ch : name) ch = AsciiToLower(ch);
    const char* pFound = name.empty() ? nullptr : strstr(kMonthList, name.c_str());
    return pFound ? static_cast<int>(pFound - kMonthList) / 4 + 1 : 1;
}

std::string Trimmed(std::string text) {
    TrimBlanks(text.data());
    // The trim works in the string's buffer, so the string's length must be set to the new
    // terminator.
    text.resize(strlen(text.c_str()));
    return text;
}

}  // namespace

char* HttpDateText(Time32 t, char* lpszDest, int nSize) {
    // Fields left zero by a failed conversion still index the name tables and read "Sun, 0 Jan
    // 1900 00:00:00 GMT".
    const struct tm fields = UtcTimeOf(t);
    BoundedPrintf(lpszDest, nSize, "%s, %d %s %d %02d:%02d:%02d GMT", kDayNames[fields.tm_wday],
                  fields.tm_mday, kMonthNames[fields.tm_mon], fields.tm_year + 1900, fields.tm_hour,
                  fields.tm_min, fields.tm_sec);
    return lpszDest;
}

Time32 ParseHttpDate(const char* lpszText) {
    if (lpszText == nullptr) return 0;
    const char* pCursor = lpszText;
    int nDayName, nDay, nMonth, nYear, nHour, nMinute, nSecond;
    // The calls follow the order of the text, since each reads on from where the cursor was left.
    // The first failure stops the chain, and bRead keeps the unset numbers from being used.
    const bool bRead = NextTokenValue(&pCursor, ',', &nDayName, kDayNames, kDayNameCount) &&
                       NextTokenValue(&pCursor, ' ', &nDay, nullptr, 0) &&
                       NextTokenValue(&pCursor, ' ', &nMonth, kMonthNames, kMonthNameCount) &&
                       NextTokenValue(&pCursor, ' ', &nYear, nullptr, 0) &&
                       NextTokenValue(&pCursor, ':', &nHour, nullptr, 0) &&
                       NextTokenValue(&pCursor, ':', &nMinute, nullptr, 0) &&
                       NextTokenValue(&pCursor, ' ', &nSecond, nullptr, 0);
    if (!bRead) return 0;
    // Counted on the calendar as UTC: going through local time would lose the hours where
    // the local moment falls outside the runtime's range.
    const int64_t nSeconds =
        DaysSinceEpoch(nYear, nMonth + 1, nDay) * 86400 + nHour * 3600LL + nMinute * 60LL + nSecond;
    // A date before 1970 also gives 0. 6 Nov 1994 08:49:37 is 9075 days and 31777 seconds,
    // 784111777 in all.
    if (nSeconds < 0 || nSeconds > std::numeric_limits<Time32>::max()) return 0;
    return static_cast<Time32>(nSeconds);
}

Time32 ParseHttpDateFixed(const char* lpszText) {
    const char* pComma = lpszText ? strchr(lpszText, ',') : nullptr;
    if (pComma == nullptr) return MakeTime(0, 0, 0, 0, 0, 0);
    std::string text = Trimmed(pComma + 1);
    const int nDay = NumberAt(text, 0, 2);
    const int nMonth = MonthAt(text, 3);

    // With "06 Nov 1994 08:49:37 GMT" the cut at 6 leaves the year in front; once that is erased
    // with its blank, the time's numbers sit at 0, 3 and 6.
    text = Trimmed(text.size() > 6 ? text.substr(6) : "");
    int nYear = kYearIfUnterminated;
    const size_t nYearEnd = text.find_first_of(" \t");
    if (nYearEnd != std::string::npos) {
        nYear = atoi(text.substr(0, nYearEnd).c_str());
        text.erase(0, nYearEnd + 1);
    }
    return MakeTime(nYear, nMonth, nDay, NumberAt(text, 0, 2), NumberAt(text, 3, 2),
                    NumberAt(text, 6, 2));
}
