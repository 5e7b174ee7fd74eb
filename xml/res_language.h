// The languages the module's resources come in, by Windows language id (the primary language
// is the id's low 10 bits): English, simplified and traditional Chinese.
#pragma once

#include "windows.h"

// "enu", "chs" or "cht" for 1033, 2052 and 1028, any other id in decimal; cut to size - 1
// characters, nothing written when buffer is null or size below 1. Returns buffer.
char* GetLanguageCode(UINT nLanguage, char* buffer, int size);
// 1252 for English, 936 for 2052, 950 for any other Chinese, else 936.
UINT CodePageOfLanguage(UINT nLanguage);
// 1033 for English, 2052 for 2052, 1028 for any other Chinese, else 2052.
UINT NormalizeLanguage(UINT nLanguage);
