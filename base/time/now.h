// The current local date and time, the millisecond clock, and tests of a moment against time
// windows.
#pragma once

#include <cstdint>

struct TodayYmd {
    uint16_t wYear;
    uint8_t byMonth;  // 1 to 12
    uint8_t byDay;
};
struct NowHms {
    uint8_t byHour;
    uint8_t byMinute;
    uint8_t bySecond;
};
static_assert(sizeof(TodayYmd) == 4 && sizeof(NowHms) == 3);

int GetTodayPacked();  // YYYYMMDD
void GetTodayYmd(TodayYmd* pToday);
int GetNowTimePacked();  // HHMMSS
void GetNowHms(NowHms* pNow);

// Milliseconds since 1970-01-01 UTC of the local wall clock.
int64_t GetNowMs();
// The low 32 bits of nLaterMs - nEarlierMs; 0 when either is 0 or the later one is not greater.
uint32_t ElapsedMs(int64_t nLaterMs, int64_t nEarlierMs);

// nStart < nValue <= nEnd; when nStart is above nEnd the window spans midnight and holds what
// lies above nStart or not above nEnd.
int IsInTimeWindow(uint32_t nValue, uint32_t nStart, uint32_t nEnd);
// Weekdays from 09:00 up to 15:05 inclusive, outside the May Day (1 to 3 May) and National Day
// (1 to 7 October) holidays.
int IsTradingTimeNow();
