#include <algorithm>
#include <map>
#include <mutex>

#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

// 2026-01-05 09:30:00 local time, a Monday and a trading day.
constexpr int64_t kDefaultNowUtcMs = 1767576600000LL;
// The machine booted an hour before the default "now".
constexpr int64_t kBootUtcMs = kDefaultNowUtcMs - 3600 * 1000;

struct Clock {
    std::recursive_mutex lock;
    int64_t nowUtcMs = kDefaultNowUtcMs;
    int nextId = 1;
    std::map<int, win32sim::ClockListener> listeners;
};

Clock& virtualClock() {
    static Clock* c = new Clock;  // never destroyed: used by static destructors elsewhere
    return *c;
}

int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

void toSystemTime(int64_t ms, LPSYSTEMTIME st) {
    int64_t days = ms / 86400000;
    int64_t rem = ms % 86400000;
    if (rem < 0) {
        rem += 86400000;
        --days;
    }
    int y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    st->wYear = static_cast<WORD>(y);
    st->wMonth = static_cast<WORD>(m);
    st->wDay = static_cast<WORD>(d);
    st->wDayOfWeek = static_cast<WORD>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    st->wHour = static_cast<WORD>(rem / 3600000);
    st->wMinute = static_cast<WORD>(rem / 60000 % 60);
    st->wSecond = static_cast<WORD>(rem / 1000 % 60);
    st->wMilliseconds = static_cast<WORD>(rem % 1000);
}

}  // namespace

namespace win32sim {

int64_t NowUtcMs() {
    std::lock_guard<std::recursive_mutex> g(virtualClock().lock);
    return virtualClock().nowUtcMs;
}

void SetNowUtcMs(int64_t utcMs) {
    std::lock_guard<std::recursive_mutex> g(virtualClock().lock);
    virtualClock().nowUtcMs = utcMs;
}

void SetNowLocal(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    SetNowUtcMs(days * 86400000 + (hour * 3600LL + minute * 60 + second) * 1000 - kLocalOffsetMs);
}

DWORD TickCount() {
    return static_cast<DWORD>(NowUtcMs() - kBootUtcMs);
}

void Advance(uint32_t ms) {
    Clock& c = virtualClock();
    std::unique_lock<std::recursive_mutex> g(c.lock);
    const int64_t end = c.nowUtcMs + ms;
    // Step from one due moment to the next so that listeners see time in order.
    for (;;) {
        int64_t next = end;
        std::vector<std::pair<int, ClockListener>> copy(c.listeners.begin(), c.listeners.end());
        for (auto& [id, listener] : copy) {
            if (!c.listeners.count(id)) continue;
            const int64_t due = listener(c.nowUtcMs);
            if (due >= 0 && due > c.nowUtcMs && due < next) next = due;
        }
        if (c.nowUtcMs >= end) break;
        c.nowUtcMs = next;
    }
}

int AddClockListener(ClockListener listener) {
    std::lock_guard<std::recursive_mutex> g(virtualClock().lock);
    const int id = virtualClock().nextId++;
    virtualClock().listeners[id] = std::move(listener);
    return id;
}

void RemoveClockListener(int id) {
    std::lock_guard<std::recursive_mutex> g(virtualClock().lock);
    virtualClock().listeners.erase(id);
}

}  // namespace win32sim

extern "C" {

DWORD GetTickCount(void) {
    return win32sim::TickCount();
}

void Sleep(DWORD milliseconds) {
    win32sim::Advance(milliseconds);
}

void GetSystemTime(LPSYSTEMTIME st) {
    toSystemTime(win32sim::NowUtcMs(), st);
}

void GetLocalTime(LPSYSTEMTIME st) {
    toSystemTime(win32sim::NowUtcMs() + win32sim::kLocalOffsetMs, st);
}
}
