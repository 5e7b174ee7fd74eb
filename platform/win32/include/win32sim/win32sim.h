// Control surface of the stand-in for the simulated host and tests: what a user or the
// machine would do (time passing, answering boxes), and what was observed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "win32/types.h"
#include "win32sim/files.h"
#include "win32sim/modules.h"
#include "win32sim/system.h"

namespace win32sim {

// --- Virtual clock -------------------------------------------------------------------------
// One clock for every time source and wait. Local time is China Standard Time (UTC+8, no
// daylight saving), as the client's users see it.
constexpr int64_t kLocalOffsetMs = 8 * 3600 * 1000;

WIN32_API int64_t NowUtcMs();  // milliseconds since 1970-01-01 UTC
WIN32_API void SetNowLocal(int year, int month, int day, int hour = 9, int minute = 30,
                           int second = 0);
WIN32_API void SetNowUtcMs(int64_t utcMs);  // moves "now" without firing listeners
WIN32_API DWORD TickCount();
// Advances time by ms; listeners (timers, delayed job answers) run for each due moment.
WIN32_API void Advance(uint32_t ms);
// As Advance, but stops at the first due moment after which done() holds; returns whether it
// held (time then stands at that moment) or the whole span passed.
WIN32_API bool AdvanceUntil(uint32_t ms, const std::function<bool()>& done);
// A listener returns the earliest future moment (UTC ms) it wants to be called at, or -1.
using ClockListener = std::function<int64_t(int64_t nowUtcMs)>;
WIN32_API int AddClockListener(ClockListener listener);
WIN32_API void RemoveClockListener(int id);

// --- Debug output --------------------------------------------------------------------------
WIN32_API const std::vector<std::string>& DebugOutput();
WIN32_API void ClearDebugOutput();

// --- Message boxes -------------------------------------------------------------------------
struct BoxRecord {
    HWND owner;
    std::string text;  // bytes as given (GBK)
    std::string caption;
    UINT type;
    int result;
};
WIN32_API void QueueBoxAnswer(int result);  // answers the next unscripted box
WIN32_API const std::vector<BoxRecord>& Boxes();
WIN32_API void ClearBoxes();

// Returns the stand-in to its starting state (between tests).
WIN32_API void Reset();
// Pieces of the stand-in register what Reset must clear.
WIN32_API void AddResetHook(std::function<void()> hook);

}  // namespace win32sim
