/*
 * Converts between local wall-clock fields and the single count of UTC seconds held in m_time.
 * Construction turns local fields into UTC seconds through the civil calendar, and the getters
 * break that count down again, either as local time or as GMT. Formatting and GetAsSystemTime
 * build on those getters, so they follow the same conversion.
 */
#include "afx/ctime.h"

#include "civil_calendar.h"

CTime CTime::GetCurrentTime() {
    SYSTEMTIME local;
    ::GetLocalTime(&local);
    return CTime(local);
}

// The last argument is unnamed and has no effect; the conversion works from the six fields alone.
CTime::CTime(int year, int month, int day, int hour, int minute, int second, int)
    : m_time(mfc::civil::UtcSecondsOfLocal(year, month, day, hour, minute, second)) {}

// Milliseconds and the day of the week are not passed on.
CTime::CTime(const SYSTEMTIME& local, int dst)
    : CTime(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond, dst) {
}

std::tm CTime::GetLocalTm() const {
    return mfc::civil::LocalTm(m_time);
}

std::tm CTime::GetGmtTm() const {
    return mfc::civil::BrokenDown(m_time);
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& local) const {
    const std::tm tm = GetLocalTm();
    // A tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes 2024 and
    // 1. Milliseconds are 0 because m_time holds whole seconds.
    local = SYSTEMTIME{static_cast<WORD>(tm.tm_year + 1900), static_cast<WORD>(tm.tm_mon + 1),
                       static_cast<WORD>(tm.tm_wday),        static_cast<WORD>(tm.tm_mday),
                       static_cast<WORD>(tm.tm_hour),        static_cast<WORD>(tm.tm_min),
                       static_cast<WORD>(tm.tm_sec),         0};
    return TRUE;
}

CString CTime::Format(LPCTSTR format) const {
    return mfc::civil::FormatTime(GetLocalTm(), format).c_str();
}

CString CTime::FormatGmt(LPCTSTR format) const {
    return mfc::civil::FormatTime(GetGmtTm(), format).c_str();
}
