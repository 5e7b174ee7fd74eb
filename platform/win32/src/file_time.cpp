/*
 * Converts between host times, FILETIMEs and SYSTEMTIMEs, and reads the times of a file through
 * statx. The work is done in signed 64-bit counts of 100-ns ticks, which ticksOf and fileTimeOf
 * join from and split into the two FILETIME halves. The SYSTEMTIME calls exchange milliseconds
 * since 1970 with the calendar functions.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "civil_time.h"
#include "file_time.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int64_t kTicksPerMs = 10000;
constexpr int64_t kTicksPerSecond = 10000000;
// 1601-01-01 to 1970-01-01 in 100-ns ticks.
constexpr int64_t kEpochDifference = 116444736000000000LL;
// A constant, so the two local-time calls use the same shift in summer and winter.
constexpr int64_t kLocalOffsetTicks = win32sim::kLocalOffsetMs * kTicksPerMs;

int64_t ticksOf(const FILETIME& t) {
    // The high half is widened before the shift: high 1, low 0 is 4294967296 ticks. A value with
    // its top bit set turns negative, which shift and FileTimeToSystemTime refuse.
    return static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
}

FILETIME fileTimeOf(int64_t ticks) {
    const auto value = static_cast<uint64_t>(ticks);
    return {static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

FILETIME fromStatx(const struct statx_timestamp& t) {
    return win32internal::FileTimeFromTimespec({t.tv_sec, static_cast<long>(t.tv_nsec)});
}

win32internal::FileTimes timesOf(int dirFd, const char* path, int flags) {
    struct statx st {};
    if (statx(dirFd, path, flags, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) return {};
    // statx can succeed without a birth time; only the returned mask tells whether stx_btime was
    // filled in.
    const bool hasBirth = st.stx_mask & STATX_BTIME;
    return {fromStatx(hasBirth ? st.stx_btime : st.stx_mtime), fromStatx(st.stx_atime),
            fromStatx(st.stx_mtime)};
}

// Shifts a file time by the local offset, failing (as Windows) outside the FILETIME range.
BOOL shift(const FILETIME* in, LPFILETIME out, int64_t ticks) {
    const int64_t value = ticksOf(*in);
    if (value < 0 || value + ticks < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *out = fileTimeOf(value + ticks);
    return TRUE;
}

}  // namespace

namespace win32internal {

FILETIME FileTimeFromTimespec(const struct timespec& t) {
    return fileTimeOf(kEpochDifference + t.tv_sec * kTicksPerSecond + t.tv_nsec / 100);
}

struct timespec TimespecFromFileTime(const FILETIME& t) {
    const int64_t sinceEpoch = ticksOf(t) - kEpochDifference;
    int64_t seconds = sinceEpoch / kTicksPerSecond;
    int64_t rest = sinceEpoch % kTicksPerSecond;
    // Division rounds toward zero, but tv_nsec must not be negative. One tick before 1970 gives
    // seconds 0 and rest -1, which become second -1 and 999999900 ns.
    if (rest < 0) {
        rest += kTicksPerSecond;
        --seconds;
    }
    return {static_cast<time_t>(seconds), static_cast<long>(rest * 100)};
}

FileTimes FileTimesOfDescriptor(int fd) {
    // AT_EMPTY_PATH makes statx report on the descriptor itself.
    return timesOf(fd, "", AT_EMPTY_PATH);
}

FileTimes FileTimesOfPath(const std::string& hostPath) {
    return timesOf(AT_FDCWD, hostPath.c_str(), 0);
}

}  // namespace win32internal

extern "C" {

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
    const int64_t ticks = ticksOf(*fileTime);
    if (ticks < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Dividing before subtracting rounds times before 1970 down: one tick before 1970 gives -1 ms,
    // not 0. The epoch difference is a whole number of milliseconds, so it loses nothing.
    win32internal::MsToSystemTime(ticks / kTicksPerMs - kEpochDifference / kTicksPerMs, systemTime);
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime) {
    if (!win32internal::IsValidSystemTime(*systemTime)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *fileTime =
        fileTimeOf(kEpochDifference + win32internal::SystemTimeToMs(*systemTime) * kTicksPerMs);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime) {
    return shift(fileTime, localFileTime, kLocalOffsetTicks);
}

BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime) {
    return shift(localFileTime, fileTime, -kLocalOffsetTicks);
}
}
