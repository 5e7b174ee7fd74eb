// Files and folders on Windows paths.
//
// Paths map to the host as the simulated host sets up: "\" and "/" separate, a drive "X:" is the
// folder win32sim::SetDriveRoot gave it, a path without a drive is taken from the current
// directory, and a name that does not exist exactly matches an existing one that differs only in
// ASCII case. Names are GBK bytes and are stored as such. One exception keeps the host's own files
// reachable where the C runtime is redirected: a path that begins with "/" is a host path already.
// Attributes: read-only is the file's write permission (enforced here, the tests run as root),
// hidden, system and archive are kept by the stand-in for the life of the process. Share modes are
// accepted and not enforced.
#pragma once

#include "win32/sync.h"
#include "win32/types.h"

#define GENERIC_READ 0x80000000L
#define GENERIC_WRITE 0x40000000L
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)

#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
#define INVALID_SET_FILE_POINTER ((DWORD)-1)
#define INVALID_FILE_SIZE ((DWORD)0xFFFFFFFF)

typedef struct _OVERLAPPED OVERLAPPED, *LPOVERLAPPED;  // asynchronous I/O is not supported

typedef struct _WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
} WIN32_FIND_DATAA, *PWIN32_FIND_DATAA, *LPWIN32_FIND_DATAA;
static_assert(sizeof(WIN32_FIND_DATAA) == 320);

extern "C" {
WIN32_API HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD shareMode,
                             LPSECURITY_ATTRIBUTES attributes, DWORD disposition,
                             DWORD flagsAndAttributes, HANDLE templateFile);
WIN32_API BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read,
                        LPOVERLAPPED overlapped);
WIN32_API BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written,
                         LPOVERLAPPED overlapped);
WIN32_API DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method);
WIN32_API DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
WIN32_API BOOL FlushFileBuffers(HANDLE file);
WIN32_API BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess,
                           LPFILETIME lastWrite);
// The creation time cannot be changed on the host and is left as it is.
WIN32_API BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess,
                           const FILETIME* lastWrite);

WIN32_API DWORD GetFileAttributesA(LPCSTR name);
WIN32_API BOOL SetFileAttributesA(LPCSTR name, DWORD attributes);
// Lists in the order of upper-cased names, "." and ".." first in any folder but a drive root.
WIN32_API HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
WIN32_API BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data);
WIN32_API BOOL FindClose(HANDLE search);
WIN32_API BOOL CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES attributes);
WIN32_API BOOL RemoveDirectoryA(LPCSTR name);
WIN32_API BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists);
WIN32_API BOOL MoveFileA(LPCSTR existing, LPCSTR target);
WIN32_API BOOL DeleteFileA(LPCSTR name);
WIN32_API DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
WIN32_API BOOL SetCurrentDirectoryA(LPCSTR name);
WIN32_API DWORD GetTempPathA(DWORD size, LPSTR buffer);

WIN32_API BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
WIN32_API BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
WIN32_API BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime);
WIN32_API BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime);
}

#define CreateFile CreateFileA
#define GetFileAttributes GetFileAttributesA
#define SetFileAttributes SetFileAttributesA
#define WIN32_FIND_DATA WIN32_FIND_DATAA
#define FindFirstFile FindFirstFileA
#define FindNextFile FindNextFileA
#define CreateDirectory CreateDirectoryA
#define RemoveDirectory RemoveDirectoryA
#define CopyFile CopyFileA
#define MoveFile MoveFileA
#define DeleteFile DeleteFileA
#define GetCurrentDirectory GetCurrentDirectoryA
#define SetCurrentDirectory SetCurrentDirectoryA
#define GetTempPath GetTempPathA
