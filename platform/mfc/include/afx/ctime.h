// CTime and CTimeSpan: seconds since 1970-01-01 UTC in 64 bits; the calendar parts are local
// time (China Standard Time on the virtual clock).
#pragma once

#include <cstdint>
#include <ctime>

#include "afx/cstring.h"

// Keeps a length of time and a point in time, each as one signed 64-bit count of seconds, so
// arithmetic and comparison work on plain integers. Calendar fields are not stored: CTime's part
// getters derive them through GetLocalTm on every call. The two types meet in the operators, where
// a time plus or minus a span is a time and the difference of two times is a span.
class CTimeSpan {
public:
    CTimeSpan() = default;
    CTimeSpan(int64_t seconds) : m_span(seconds) {}
    // The days are widened to 64 bits before the first multiplication, so 30000 days (2592000000
    // seconds) does not overflow 32 bits. Parts beyond their usual range add up: 25 hours reads
    // back as 1 day and 1 hour.
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_span(((static_cast<int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    int64_t GetTimeSpan() const { return m_span; }
    LONG GetDays() const { return static_cast<LONG>(m_span / 86400); }
    LONG GetTotalHours() const { return static_cast<LONG>(m_span / 3600); }
    int GetHours() const { return static_cast<int>(m_span / 3600 % 24); }
    LONG GetTotalMinutes() const { return static_cast<LONG>(m_span / 60); }
    // Division truncates toward zero and the remainder keeps the sign, so -90 seconds gives -1
    // minute and -30 seconds.
    int GetMinutes() const { return static_cast<int>(m_span / 60 % 60); }
    int64_t GetTotalSeconds() const { return m_span; }
    int GetSeconds() const { return static_cast<int>(m_span % 60); }

    CTimeSpan operator+(CTimeSpan other) const { return m_span + other.m_span; }
    CTimeSpan operator-(CTimeSpan other) const { return m_span - other.m_span; }
    CTimeSpan& operator+=(CTimeSpan other) { return m_span += other.m_span, *this; }
    CTimeSpan& operator-=(CTimeSpan other) { return m_span -= other.m_span, *this; }
    auto operator<=>(const CTimeSpan&) const = default;

private:
    int64_t m_span = 0;
};

class CTime {
public:
    static CTime GetCurrentTime();

    CTime() = default;
    CTime(int64_t time) : m_time(time) {}
    // Local calendar time; out-of-range parts carry over as mktime does. dst is ignored: the
    // local zone has no daylight saving.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    CTime(const SYSTEMTIME& local, int dst = -1);

    int64_t GetTime() const { return m_time; }
    int GetYear() const { return GetLocalTm().tm_year + 1900; }
    int GetMonth() const { return GetLocalTm().tm_mon + 1; }
    int GetDay() const { return GetLocalTm().tm_mday; }
    int GetHour() const { return GetLocalTm().tm_hour; }
    int GetMinute() const { return GetLocalTm().tm_min; }
    int GetSecond() const { return GetLocalTm().tm_sec; }
    int GetDayOfWeek() const { return GetLocalTm().tm_wday + 1; }  // 1 = Sunday
    std::tm GetLocalTm() const;
    std::tm GetGmtTm() const;
    // Fills the caller's struct and returns that same pointer, so out must not be null.
    struct tm* GetLocalTm(struct tm* out) const {
        return &(*out = GetLocalTm());
    }
    struct tm* GetGmtTm(struct tm* out) const {
        return &(*out = GetGmtTm());
    }
    BOOL GetAsSystemTime(SYSTEMTIME& local) const;

    CString Format(LPCTSTR format) const;
    CString FormatGmt(LPCTSTR format) const;

    CTime operator+(CTimeSpan span) const { return m_time + span.GetTimeSpan(); }
    // A bare number converts equally well to CTimeSpan and CTime, so subtracting one is ambiguous;
    // wrap it in the type meant.
    CTime operator-(CTimeSpan span) const { return m_time - span.GetTimeSpan(); }
    CTimeSpan operator-(CTime other) const { return m_time - other.m_time; }
    CTime& operator+=(CTimeSpan span) { return m_time += span.GetTimeSpan(), *this; }
    CTime& operator-=(CTimeSpan span) { return m_time -= span.GetTimeSpan(), *this; }
    auto operator<=>(const CTime&) const = default;

private:
    int64_t m_time = 0;
};
