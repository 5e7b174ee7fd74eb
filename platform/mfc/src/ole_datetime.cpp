/*
 * Does date and span arithmetic on a double that counts days from 1899-12-30, with a status of
 * valid, invalid or null beside it. In a stored date before day 0 the fraction still counts
 * forward from midnight, so linear and fromLinear convert to and from an even scale, on which
 * sums, differences and range checks are made. Reading a field goes through parts, which rounds to
 * the second and refuses a date that is not valid.
 */
#include "afx/ole_datetime.h"

#include <cmath>

#include "civil_calendar.h"

namespace {

// 1899-12-30, day 0 of the automation date, in days since 1970-01-01.
const int64_t kEpochDay = mfc::civil::DaysFromCivil(1899, 12, 30);
// 0100-01-01 and the end of 9999-12-31.
const double kMinDays = static_cast<double>(mfc::civil::DaysFromCivil(100, 1, 1) - kEpochDay);
const double kMaxDays = static_cast<double>(mfc::civil::DaysFromCivil(10000, 1, 1) - kEpochDay);

// The upper bound is excluded because kMaxDays is midnight of 10000-01-01. NaN fails the
// comparisons and so is out of range.
bool inRange(double linearDays) {
    return linearDays >= kMinDays && linearDays < kMaxDays;
}

// The status of a result from two operands: null wins over invalid, invalid over valid.
template <typename A, typename B>
int combinedStatus(const A& a, const B& b) {
    const int sa = a.GetStatus(), sb = b.GetStatus();
    if (sa == A::null || sb == B::null) return A::null;
    if (sa == A::invalid || sb == B::invalid) return A::invalid;
    return A::valid;
}

}  // namespace

// --- COleDateTimeSpan -----------------------------------------------------------------------

void COleDateTimeSpan::SetDateTimeSpan(long days, int hours, int minutes, int seconds) {
    // 2 days and 6 hours give 2 + 21600 / 86400 = 2.25. The arguments are not range-checked, so 30
    // hours simply become 1.25 days.
    m_span = days + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
    m_status = valid;
}

long COleDateTimeSpan::wholeSeconds() const {
    // Rounds instead of truncating, because most fractions of a day have no exact binary form and
    // could come out one second short.
    return static_cast<long>(std::llround(m_span * 86400.0));
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const {
    COleDateTimeSpan r(m_span + other.m_span);
    r.m_status = static_cast<DateTimeSpanStatus>(combinedStatus(*this, other));
    return r;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const {
    return *this + -other;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const {
    COleDateTimeSpan r(-m_span);
    r.m_status = m_status;
    return r;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const {
    return m_status == other.m_status && m_span == other.m_span;
}

// --- COleDateTime ---------------------------------------------------------------------------

COleDateTime COleDateTime::GetCurrentTime() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return COleDateTime(now);
}

COleDateTime::COleDateTime(time_t time) {
    const std::tm tm = mfc::civil::LocalTm(time);
    SetDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

COleDateTime::COleDateTime(const SYSTEMTIME& time) {
    SetDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    const bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                    day <= mfc::civil::DaysInMonth(year, month) && hour >= 0 && hour <= 23 &&
                    minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
    if (!ok) {
        m_dt = 0;
        m_status = invalid;
        // 1 means failure and 0 success, the reverse of a BOOL.
        return 1;
    }
    const double days =
        static_cast<double>(mfc::civil::DaysFromCivil(year, month, day) - kEpochDay);
    m_dt = fromLinear(days + (hour * 3600.0 + minute * 60.0 + second) / 86400.0);
    m_status = valid;
    return 0;
}

COleDateTime& COleDateTime::operator=(DATE date) {
    m_dt = date;
    // The value is kept even when out of range; only the status tells that it is not usable.
    m_status = inRange(linear()) ? valid : invalid;
    return *this;
}

double COleDateTime::linear() const {
    if (m_dt >= 0) return m_dt;
    // -1.25 is 06:00 on 1899-12-29: trunc gives -1, and -1 + (-1 + 1.25) = -0.75, a quarter of a
    // day after -1.
    const double day = std::trunc(m_dt);
    return day + (day - m_dt);
}

DATE COleDateTime::fromLinear(double days) {
    if (days >= 0) return days;
    // The inverse of linear: -0.75 has floor -1, and -1 - (-0.75 + 1) = -1.25.
    const double day = std::floor(days);
    return day - (days - day);
}

bool COleDateTime::parts(Parts& out) const {
    if (m_status != valid || !inRange(linear())) return false;
    // To the nearest second, so that 0.5 / 86400 of floating-point noise does not show.
    const int64_t seconds = std::llround(linear() * 86400.0);
    int64_t day = seconds / 86400, rest = seconds % 86400;
    // Division truncates towards zero, so a negative count needs a borrow: -64800 seconds give day
    // 0 and rest -64800, corrected to day -1 and 21600, which is 06:00.
    if (rest < 0) rest += 86400, --day;
    const std::tm tm = mfc::civil::BrokenDown((day + kEpochDay) * 86400 + rest);
    // Months, weekdays and days of the year start at 1 here, and weekday 1 is Sunday.
    out = Parts{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,     tm.tm_hour,
                tm.tm_min,         tm.tm_sec,     tm.tm_wday + 1, tm.tm_yday + 1};
    return true;
}

int COleDateTime::GetYear() const {
    Parts p;
    return parts(p) ? p.year : AFX_OLE_DATETIME_ERROR;
}
int COleDateTime::GetMonth() const {
    Parts p;
    return parts(p) ? p.month : AFX_OLE_DATETIME_ERROR;
}
int COleDateTime::GetDay() const {
    Parts p;
    return parts(p) ? p.day : AFX_OLE_DATETIME_ERROR;
}
int COleDateTime::GetHour() const {
    Parts p;
    return parts(p) ? p.hour : AFX_OLE_DATETIME_ERROR;
}
int COleDateTime::GetMinute() const {
    Parts p;
    return parts(p) ? p.minute : AFX_OLE_DATETIME_ERROR;
}
int COleDateTime::GetSecond() const {
    Parts p;
    return parts(p) ? p.second : AFX_OLE_DATETIME_ERROR;
}
int COleDateTime::GetDayOfWeek() const {
    Parts p;
    return parts(p) ? p.dayOfWeek : AFX_OLE_DATETIME_ERROR;
}
int COleDateTime::GetDayOfYear() const {
    Parts p;
    return parts(p) ? p.dayOfYear : AFX_OLE_DATETIME_ERROR;
}

BOOL COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const {
    Parts p;
    if (!parts(p)) return FALSE;
    // SYSTEMTIME numbers Sunday 0, and the milliseconds are 0 because parts keeps whole seconds.
    time = SYSTEMTIME{static_cast<WORD>(p.year),          static_cast<WORD>(p.month),
                      static_cast<WORD>(p.dayOfWeek - 1), static_cast<WORD>(p.day),
                      static_cast<WORD>(p.hour),          static_cast<WORD>(p.minute),
                      static_cast<WORD>(p.second),        0};
    return TRUE;
}

CString COleDateTime::Format(LPCTSTR format) const {
    if (m_status == null) return CString();
    Parts p;
    if (!parts(p)) return CString("Invalid DateTime");
    std::tm tm{};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    tm.tm_wday = p.dayOfWeek - 1;
    tm.tm_yday = p.dayOfYear - 1;
    return mfc::civil::FormatTime(tm, format).c_str();
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    COleDateTime r;
    r.m_status = static_cast<DateTimeStatus>(combinedStatus(*this, span));
    // The even scale keeps the time of day right before day 0: -1.25 plus half a day is -0.75 +
    // 0.5 = -0.25, stored as -1.75, 18:00 on 1899-12-29. The assignment also checks the range, so
    // a sum past year 9999 becomes invalid.
    if (r.m_status == valid) r = fromLinear(linear() + span.m_span);
    return r;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
    return *this + -span;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    COleDateTimeSpan r(linear() - other.linear());
    r.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(combinedStatus(*this, other));
    // The difference means nothing when either date is null or invalid, so it is zeroed.
    if (r.m_status != COleDateTimeSpan::valid) r.m_span = 0;
    return r;
}

bool COleDateTime::operator==(const COleDateTime& other) const {
    return m_status == other.m_status && m_dt == other.m_dt;
}
