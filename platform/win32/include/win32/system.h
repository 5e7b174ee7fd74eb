// The machine and its user: environment variables, the user's name and security identifier,
// the shell, key names and the Windows version (GetSystemMetrics is declared with the windows,
// in win32/user.h). Fixed values stand in for the
// machine; the simulated host sets the user (win32sim/system.h).
#pragma once

#include "win32/types.h"

typedef void* PSID;
typedef struct _SID_IDENTIFIER_AUTHORITY {
    BYTE Value[6];
} SID_IDENTIFIER_AUTHORITY, *PSID_IDENTIFIER_AUTHORITY;
typedef enum _SID_NAME_USE { SidTypeUser = 1 } SID_NAME_USE, *PSID_NAME_USE;

typedef struct _OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
} OSVERSIONINFOA, *POSVERSIONINFOA, *LPOSVERSIONINFOA;
typedef struct _OSVERSIONINFOEXA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
} OSVERSIONINFOEXA, *POSVERSIONINFOEXA, *LPOSVERSIONINFOEXA;
static_assert(sizeof(OSVERSIONINFOA) == 148);
static_assert(sizeof(OSVERSIONINFOEXA) == 156);
#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2
#define VER_NT_WORKSTATION 1

#define MAPVK_VK_TO_VSC 0

extern "C" {
// Names ignore ASCII case. Too small a buffer: the size needed, NUL included, and nothing copied.
WIN32_API DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);
// A null value removes the variable.
WIN32_API BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value);
// "%NAME%" of a defined variable becomes its value, anything else stays; the result is the
// size needed, NUL included.
WIN32_API DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size);

WIN32_API BOOL GetUserNameA(LPSTR buffer, LPDWORD size);
// Knows the current user only ("name" or "QVHOST\name"), in the domain of this machine, QVHOST.
WIN32_API BOOL LookupAccountNameA(LPCSTR systemName, LPCSTR accountName, PSID sid, LPDWORD sidSize,
                                  LPSTR domain, LPDWORD domainSize, PSID_NAME_USE use);
WIN32_API PSID_IDENTIFIER_AUTHORITY GetSidIdentifierAuthority(PSID sid);
WIN32_API UCHAR* GetSidSubAuthorityCount(PSID sid);
WIN32_API PDWORD GetSidSubAuthority(PSID sid, DWORD index);

// Recorded (win32sim::ShellExecutions) and answered as a success; nothing is opened.
WIN32_API HINSTANCE ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                  LPCSTR directory, INT show);

// The US keyboard layout: the scan code of a virtual key, and the name of a key from its scan
// code in bits 16-23 and the extended-key flag in bit 24, as the layout names it ("F5", "Ctrl",
// "Num 7"; a character key is its character).
WIN32_API UINT MapVirtualKeyA(UINT code, UINT mapType);
WIN32_API int GetKeyNameTextA(LONG keyData, LPSTR buffer, int size);

// Windows 7 Service Pack 1 (6.1.7601) unless a test says otherwise (win32sim/system.h).
WIN32_API DWORD GetVersion(void);
WIN32_API BOOL GetVersionExA(LPOSVERSIONINFOA info);
}

#define GetEnvironmentVariable GetEnvironmentVariableA
#define SetEnvironmentVariable SetEnvironmentVariableA
#define ExpandEnvironmentStrings ExpandEnvironmentStringsA
#define GetUserName GetUserNameA
#define LookupAccountName LookupAccountNameA
#define ShellExecute ShellExecuteA
#define MapVirtualKey MapVirtualKeyA
#define GetKeyNameText GetKeyNameTextA
#define GetVersionEx GetVersionExA
#define OSVERSIONINFO OSVERSIONINFOA
#define OSVERSIONINFOEX OSVERSIONINFOEXA
