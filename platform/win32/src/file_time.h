// Host file times as Windows FILETIMEs (100 ns since 1601-01-01 UTC).
#pragma once

#include <ctime>
#include <string>

#include "windows.h"

namespace win32internal {

struct FileTimes {
    FILETIME creation;  // the birth time where the host file system keeps it, else the write time
    FILETIME lastAccess;
    FILETIME lastWrite;
};

FILETIME FileTimeFromTimespec(const struct timespec& t);
struct timespec TimespecFromFileTime(const FILETIME& t);
// Both give all zero when the host cannot tell.
FileTimes FileTimesOfDescriptor(int fd);
FileTimes FileTimesOfPath(const std::string& hostPath);

}  // namespace win32internal
