/*
 * Small queries about files, each a thin layer over a runtime or system call; GetFileTimeT passes
 * the write time it finds on to FileTimeToTimeT, which checks the range.
 */
#include "base/files/file_status.h"

#include <cstdio>
#include <limits>

#include "io.h"

#include "base/time/calendar.h"

long FileLength(int nFd) {
    return _filelength(nFd);
}

int PathExists(const char* lpszPath) {
    return lpszPath != nullptr && _access(lpszPath, 0) == 0;
}

int FileReadable(const char* lpszPath) {
    // Really opens the file, so one that exists but is locked or denied gives 0 here while
    // PathExists can give 1.
    FILE* pFile = lpszPath ? fopen(lpszPath, "rb") : nullptr;
    if (pFile == nullptr) return 0;
    fclose(pFile);
    return 1;
}

Time32 GetFileTimeT(const char* lpszPath) {
    WIN32_FIND_DATAA found;
    HANDLE hFind = lpszPath ? FindFirstFileA(lpszPath, &found) : INVALID_HANDLE_VALUE;
    if (hFind == INVALID_HANDLE_VALUE) return 0;
    FindClose(hFind);
    // Remains the result when the conversion refuses the time.
    Time32 t = 0;
    FileTimeToTimeT(&found.ftLastWriteTime, &t);
    return t;
}

int FileTimeToTimeT(const FILETIME* pFileTime, Time32* pTime) {
    SYSTEMTIME st;
    if (pFileTime == nullptr || pTime == nullptr || !FileTimeToSystemTime(pFileTime, &st)) {
        return 0;
    }
    const int64_t nSeconds = DaysSinceEpoch(st.wYear, st.wMonth, st.wDay) * 86400 +
                             st.wHour * 3600 + st.wMinute * 60 + st.wSecond;
    // Tested in 64 bits, before the narrowing cast could change the value.
    if (nSeconds < 0 || nSeconds > std::numeric_limits<Time32>::max()) return 0;
    *pTime = static_cast<Time32>(nSeconds);
    return 1;
}
