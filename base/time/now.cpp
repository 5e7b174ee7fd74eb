/*
 * Reads the local clock, packs it into integers, small structs or milliseconds, and tests moments
 * against windows. Each clock reader takes one LocalNow snapshot, so its fields belong to the same
 * moment even when a second or a day turns over meanwhile.
 */
#include "base/time/now.h"

#include "windows.h"
#include "base/time/runtime_time.h"

namespace {

constexpr int kTradingOpensAtMinute = 9 * 60;
// The closing minute is excluded: 15:05 is minute 905 and inside, 15:06 is 906 and outside.
constexpr int kTradingClosesAtMinute = 15 * 60 + 6;

SYSTEMTIME LocalNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

bool IsHoliday(int nMonth, int nDay) {
    return (nMonth == 5 && nDay <= 3) || (nMonth == 10 && nDay <= 7);
}

}  // namespace

int GetTodayPacked() {
    const SYSTEMTIME now = LocalNow();
    return (now.wYear * 100 + now.wMonth) * 100 + now.wDay;
}

void GetTodayYmd(TodayYmd* pToday) {
    const SYSTEMTIME now = LocalNow();
    pToday->wYear = now.wYear;
    pToday->byMonth = static_cast<uint8_t>(now.wMonth);
    pToday->byDay = static_cast<uint8_t>(now.wDay);
}

int GetNowTimePacked() {
    const SYSTEMTIME now = LocalNow();
    return (now.wHour * 100 + now.wMinute) * 100 + now.wSecond;
}

void GetNowHms(NowHms* pNow) {
    const SYSTEMTIME now = LocalNow();
    pNow->byHour = static_cast<uint8_t>(now.wHour);
    pNow->byMinute = static_cast<uint8_t>(now.wMinute);
    pNow->bySecond = static_cast<uint8_t>(now.wSecond);
}

int64_t GetNowMs() {
    const SYSTEMTIME now = LocalNow();
    // The 64-bit conversion is used because MakeTime would give -1 once the seconds outgrow 32
    // bits.
    const int64_t nSeconds =
        MakeTimeSeconds(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    return nSeconds * 1000 + now.wMilliseconds;
}

uint32_t ElapsedMs(int64_t nLaterMs, int64_t nEarlierMs) {
    // A wall clock set back gives 0 rather than a huge unsigned value. Gaps from 4294967296 ms,
    // about 49.7 days, wrap.
    if (nLaterMs == 0 || nEarlierMs == 0 || nLaterMs <= nEarlierMs) return 0;
    return static_cast<uint32_t>(nLaterMs - nEarlierMs);
}

int IsInTimeWindow(uint32_t nValue, uint32_t nStart, uint32_t nEnd) {
    // Equal bounds give an empty window. From 220000 to 60000, both 230000 and 30000 are inside,
    // 220000 is not.
    if (nStart <= nEnd) return nStart < nValue && nValue <= nEnd;
    return nValue > nStart || nValue <= nEnd;
}

int IsTradingTimeNow() {
    const SYSTEMTIME now = LocalNow();
    if (now.wDayOfWeek == 0 || now.wDayOfWeek == 6) return 0;
    if (IsHoliday(now.wMonth, now.wDay)) return 0;
    const int nMinute = now.wHour * 60 + now.wMinute;
    return nMinute >= kTradingOpensAtMinute && nMinute < kTradingClosesAtMinute;
}
