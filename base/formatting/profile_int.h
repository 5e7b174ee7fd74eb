// A number written to a profile (INI) file.
#pragma once

#include "windows.h"

// Writes nValue as "%d" to the key of the section; the system's result (non-zero on success).
BOOL WriteProfileInt(const char* lpszSection, const char* lpszKey, int nValue,
                     const char* lpszFileName);
