// Tests and times of files named by Windows paths.
#pragma once

#include "windows.h"
#include "base/time/time_value.h"

// The length of an open file in bytes (-1 for a bad descriptor); its position stays.
long FileLength(int nFd);
// 1 when a file or folder of that name exists, else 0.
int PathExists(const char* lpszPath);
// 1 when the file opens for reading, else 0.
int FileReadable(const char* lpszPath);
// The last-write time of the first file that matches the path (wildcards allowed), or 0.
Time32 GetFileTimeT(const char* lpszPath);
// A system file time, which is UTC, as a time value; 0 when it is invalid or outside the
// time value's range (then *pTime is left alone), non-zero on success.
int FileTimeToTimeT(const FILETIME* pFileTime, Time32* pTime);
