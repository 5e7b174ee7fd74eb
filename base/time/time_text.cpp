/*
 * Formats time values, packed numbers and millisecond counts as texts. Time values go through
 * LocalTimeOf, millisecond counts through LocalTimeOfSeconds after their last three digits are
 * split off, and packed numbers are divided into digit groups without asking the runtime.
 */
#include "base/time/time_text.h"

#include "base/formatting/bounded_printf.h"
#include "base/time/runtime_time.h"

char* DateTimeText(Time32 t, char* lpszDest, int nSize) {
    // A value that the runtime cannot convert leaves zero fields and reads "1900-01-00 00:00:00".
    const struct tm fields = LocalTimeOf(t);
    BoundedPrintf(lpszDest, nSize, "%04d-%02d-%02d %02d:%02d:%02d", fields.tm_year + 1900,
                  fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return lpszDest;
}

char* DateText(Time32 t, char* lpszDest, int nSize) {
    const struct tm fields = LocalTimeOf(t);
    BoundedPrintf(lpszDest, nSize, "%04d-%02d-%02d", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday);
    return lpszDest;
}

char* TimeText(Time32 t, char* lpszDest, int nSize) {
    const struct tm fields = LocalTimeOf(t);
    BoundedPrintf(lpszDest, nSize, "%02d:%02d:%02d", fields.tm_hour, fields.tm_min, fields.tm_sec);
    return lpszDest;
}

char* DatePackedText(int nDate, char* lpszDest, int nSize) {
    // Decimal division alone does the split, with no range check: 20241399 reads "2024-13-99".
    BoundedPrintf(lpszDest, nSize, "%04d-%02d-%02d", nDate / 10000, nDate / 100 % 100, nDate % 100);
    return lpszDest;
}

char* TimePackedText(int nTime, char* lpszDest, int nSize) {
    // 30405 gives 3, 4 and 5, and the format pads each to two digits.
    BoundedPrintf(lpszDest, nSize, "%02d:%02d:%02d", nTime / 10000, nTime / 100 % 100, nTime % 100);
    return lpszDest;
}

char* MsTimeText(int64_t nMs, char* lpszDest, int nSize) {
    if (nMs == 0) {
        BoundedPrintf(lpszDest, nSize, "%s", "");
        return lpszDest;
    }
    // The seconds are converted and the remainder is printed apart: 5678 is 5 seconds and 678 ms.
    const struct tm fields = LocalTimeOfSeconds(nMs / 1000);
    BoundedPrintf(lpszDest, nSize, "%02d:%02d:%02d.%03d", fields.tm_hour, fields.tm_min,
                  fields.tm_sec, static_cast<int>(nMs % 1000));
    return lpszDest;
}

char* MsDateTimeText(int64_t nMs, char* lpszDest, int nSize) {
    // Here 0 is not set apart and reads as the local moment of the epoch.
    const struct tm fields = LocalTimeOfSeconds(nMs / 1000);
    BoundedPrintf(lpszDest, nSize, "%04d-%02d-%02d/%02d:%02d:%02d.%03d", fields.tm_year + 1900,
                  fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
                  static_cast<int>(nMs % 1000));
    return lpszDest;
}
