// Profile (INI) files, read and written on the host through the path mapping. A file name
// without a folder lies in the Windows folder, as on Windows.
#pragma once

#include "win32/types.h"

extern "C" {
// A null section lists the section names, a null key the keys of the section: each name ends in
// a NUL and the list in a second one. What does not fit is cut: a value to size - 1 characters
// (the result), a list to size - 2 with the two NULs.
WIN32_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                                         LPSTR buffer, DWORD size, LPCSTR fileName);
// The leading decimal number of the value (signed); the default when the key is missing or empty.
WIN32_API UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// A null value removes the key, a null key the whole section; the file is created when missing.
WIN32_API BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value,
                                          LPCSTR fileName);
}

#define GetPrivateProfileString GetPrivateProfileStringA
#define GetPrivateProfileInt GetPrivateProfileIntA
#define WritePrivateProfileString WritePrivateProfileStringA
