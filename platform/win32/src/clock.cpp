#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "civil_time.h"
#include "threads.h"
#include "windows.h"
#include "win32sim/win32sim.h"

using win32internal::kMsPerDay;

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

const bool resetRegistered =
    (win32sim::AddResetHook([] { win32sim::SetNowUtcMs(kDefaultNowUtcMs); }), true);

// Calls the listeners at the current moment and returns the earliest later moment one wants,
// at most end. What one listener runs may schedule work in another already called this
// moment (a delayed answer's handler sets a timer), so they are called again until a whole
// round leaves every listener's answer as it was.
int64_t pollListeners(Clock& c, int64_t end) {
    std::map<int, int64_t> answers;
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<std::pair<int, win32sim::ClockListener>> copy(c.listeners.begin(),
                                                                  c.listeners.end());
        for (auto& [id, listener] : copy) {
            if (!c.listeners.count(id)) continue;
            const int64_t due = listener(c.nowUtcMs);
            auto [answer, added] = answers.try_emplace(id, due);
            if (!added && answer->second == due) continue;
            answer->second = due;
            changed = true;
        }
    }
    int64_t next = end;
    for (const auto& [id, due] : answers)
        if (c.listeners.count(id) && due > c.nowUtcMs && due < next) next = due;
    return next;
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
    const int64_t days = win32internal::DaysFromCivil(year, static_cast<unsigned>(month),
                                                      static_cast<unsigned>(day));
    SetNowUtcMs(days * kMsPerDay + (hour * 3600LL + minute * 60 + second) * 1000 - kLocalOffsetMs);
}

DWORD TickCount() {
    return static_cast<DWORD>(NowUtcMs() - kBootUtcMs);
}

bool AdvanceUntil(uint32_t ms, const std::function<bool()>& done) {
    Clock& c = virtualClock();
    std::unique_lock<std::recursive_mutex> g(c.lock);
    const int64_t end = c.nowUtcMs + ms;
    // Step from one due moment to the next so that listeners see time in order.
    for (;;) {
        const int64_t next = pollListeners(c, end);
        if (done && done()) return true;
        if (c.nowUtcMs >= end) return false;
        // A listener that waits or sleeps has moved time on already; it never goes back.
        c.nowUtcMs = std::max(c.nowUtcMs, next);
    }
}

void Advance(uint32_t ms) {
    AdvanceUntil(ms, nullptr);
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
    if (win32internal::OnUiThread())
        win32sim::Advance(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void GetSystemTime(LPSYSTEMTIME st) {
    win32internal::MsToSystemTime(win32sim::NowUtcMs(), st);
}

void GetLocalTime(LPSYSTEMTIME st) {
    win32internal::MsToSystemTime(win32sim::NowUtcMs() + win32sim::kLocalOffsetMs, st);
}
}
