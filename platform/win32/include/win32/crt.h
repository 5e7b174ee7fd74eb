// The Windows C runtime where it differs from the host's.
//
// Module code calls the C library as it would on Windows. Its link (the CMake target win32_crt)
// redirects fopen, time, localtime, gmtime and mktime to the stand-in, so that file opens take
// Windows paths through the path mapping (text mode writes "\r\n" for "\n" and reads it back),
// and the clock is the virtual one in China Standard Time with MSVC's ranges (a time before 1970
// gives NULL or -1). Code linked without that target (the simulated host, its tests) keeps the
// host's C library. The MSVC-only names are declared here.
#pragma once

#include <cstdio>

#include "win32/types.h"

extern "C" {
// Seconds of UTC minus local time: -28800 for China Standard Time, which has no daylight saving.
WIN32_API extern long _timezone;
WIN32_API extern int _daylight;

// mode 0 existence, 2 write, 4 read, 6 both; 0 when allowed, else -1 with errno (ENOENT, EACCES).
WIN32_API int _access(const char* path, int mode);
// The length of the open file, or -1 with errno EBADF.
WIN32_API long _filelength(int fd);
}

// A stream opened in text mode has no descriptor of its own: _fileno gives -1 for it.
inline int _fileno(FILE* stream) {
    return fileno(stream);
}
