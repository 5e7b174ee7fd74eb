// The one road of the system-based conversions: source code page to UTF-16 scratch to target
// code page. Shared by the code-page and the Chinese-script conversions.
#pragma once

#include "windows.h"

// Converts nLength source bytes into at most nLimit target bytes. lpszDefault is the default
// character handed to the system (null: the system's own). lpszScratchCondition names the
// scratch in the report of a failed allocation. Returns the bytes written, or 0 when nothing
// converted or the text does not fit.
int ConvertThroughUtf16(const char* lpszSource, int nLength, UINT nSourceCodePage, char* lpszDest,
                        int nLimit, UINT nTargetCodePage, const char* lpszDefault,
                        const char* lpszScratchCondition);
