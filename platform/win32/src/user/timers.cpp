// Timers on the virtual clock: each one fires at every due moment as time is advanced, in order
// of due time, as WM_TIMER through the filters and the window (or its callback).
#include <algorithm>
#include <map>
#include <thread>

#include "message_loop.h"
#include "timers.h"
#include "window_store.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

constexpr UINT kMinimumElapseMs = 10;  // shorter periods run at this rate, as on the real system

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapseMs;
    TIMERPROC proc;
    int64_t dueUtcMs;
    uint64_t order;  // equal due moments fire in the order the timers were set
    std::thread::id thread;
};

struct Timers {
    std::map<std::pair<HWND, UINT_PTR>, Timer> timers;
    uint64_t nextOrder = 0;
    UINT_PTR nextThreadTimerId = 1;
    int listener = 0;
};

int64_t fireDue(int64_t nowUtcMs);

Timers& timers() {
    static Timers* t = [] {
        auto* created = new Timers;
        created->listener = win32sim::AddClockListener(fireDue);
        return created;
    }();
    return *t;
}

const bool kResetRegistered = (win32sim::AddResetHook([] { timers().timers.clear(); }), true);

void deliver(const Timer& timer) {
    MSG msg{timer.hwnd,     WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.proc),
            GetTickCount(), {}};
    GetCursorPos(&msg.pt);
    if (std::this_thread::get_id() == timer.thread)
        DeliverMessage(&msg, nullptr);
    else
        PostMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

int64_t fireDue(int64_t nowUtcMs) {
    Timers& t = timers();
    for (;;) {
        // One timer at a time: a handler may set or kill timers, or advance time itself.
        const Timer* next = nullptr;
        for (const auto& [key, timer] : t.timers)
            if (timer.dueUtcMs <= nowUtcMs && (!next || std::tie(timer.dueUtcMs, timer.order) <
                                                            std::tie(next->dueUtcMs, next->order)))
                next = &timer;
        if (!next) break;
        Timer fired = *next;
        auto& entry = t.timers.at({fired.hwnd, fired.id});
        entry.dueUtcMs = nowUtcMs + fired.elapseMs;
        entry.order = t.nextOrder++;
        deliver(fired);
    }
    int64_t earliest = -1;
    for (const auto& [key, timer] : t.timers)
        if (earliest < 0 || timer.dueUtcMs < earliest) earliest = timer.dueUtcMs;
    return earliest;
}

}  // namespace

void KillTimersOf(HWND hwnd) {
    std::erase_if(timers().timers, [&](const auto& entry) { return entry.first.first == hwnd; });
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (hwnd && !IsWindow(hwnd)) return 0;
    Timers& t = timers();
    if (!hwnd) id = t.nextThreadTimerId++;  // a thread timer always gets a new id
    const UINT elapse = std::max(elapseMs, kMinimumElapseMs);
    t.timers[{hwnd, id}] = Timer{hwnd,
                                 id,
                                 elapse,
                                 proc,
                                 win32sim::NowUtcMs() + elapse,
                                 t.nextOrder++,
                                 std::this_thread::get_id()};
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    return timers().timers.erase({hwnd, id}) ? TRUE : FALSE;
}
}
