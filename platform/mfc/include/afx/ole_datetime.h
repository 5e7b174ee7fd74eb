// COleDateTime and COleDateTimeSpan: the automation date (days since 1899-12-30 as a double, the
// time of day as its fraction) with a validity status. Years 100 to 9999 are representable; a
// failed set leaves the value invalid rather than wrong.
#pragma once

#include <ctime>

#include "afx/cstring.h"

typedef double DATE;

#define AFX_OLE_DATETIME_ERROR (-1)

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds) {
        SetDateTimeSpan(days, hours, minutes, seconds);
    }

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }
    void SetDateTimeSpan(long days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24; }
    double GetTotalMinutes() const { return m_span * 24 * 60; }
    double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
    long GetDays() const { return static_cast<long>(m_span); }
    long GetHours() const { return wholeSeconds() / 3600 % 24; }
    long GetMinutes() const { return wholeSeconds() / 60 % 60; }
    long GetSeconds() const { return wholeSeconds() % 60; }

    operator double() const { return m_span; }
    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;
    bool operator==(const COleDateTimeSpan& other) const;
    bool operator<(const COleDateTimeSpan& other) const { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan& other) const { return m_span > other.m_span; }

    double m_span = 0;
    DateTimeSpanStatus m_status = valid;

private:
    long wholeSeconds() const;
};

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    // The local date and time of the virtual clock.
    static COleDateTime GetCurrentTime();

    COleDateTime() = default;
    COleDateTime(DATE date) : m_dt(date) {}
    COleDateTime(time_t time);  // its local time
    COleDateTime(const SYSTEMTIME& time);
    COleDateTime(int year, int month, int day, int hour, int minute, int second) {
        SetDateTime(year, month, day, hour, minute, second);
    }

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // 0 on success; 1 with the value invalid when a part is out of range.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetTime(int hour, int minute, int second) {
        return SetDateTime(1899, 12, 30, hour, minute, second);
    }

    // Each is AFX_OLE_DATETIME_ERROR unless the value is valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday
    int GetDayOfYear() const;  // 1 = 1 January
    BOOL GetAsSystemTime(SYSTEMTIME& time) const;

    // strftime conversions of the value; empty when null, "Invalid DateTime" when invalid.
    CString Format(LPCTSTR format) const;

    operator DATE() const { return m_dt; }
    COleDateTime& operator=(DATE date);
    COleDateTime& operator=(time_t time) { return *this = COleDateTime(time); }
    COleDateTime& operator=(const SYSTEMTIME& time) { return *this = COleDateTime(time); }

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const { return linear() < other.linear(); }
    bool operator>(const COleDateTime& other) const { return linear() > other.linear(); }
    bool operator<=(const COleDateTime& other) const { return linear() <= other.linear(); }
    bool operator>=(const COleDateTime& other) const { return linear() >= other.linear(); }

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    struct Parts {
        int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
    };
    bool parts(Parts& out) const;
    // Days on a straight line: the encoding counts the time of day backwards before 1899-12-30.
    double linear() const;
    static DATE fromLinear(double days);
};
