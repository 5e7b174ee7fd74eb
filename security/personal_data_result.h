// Filling the personal-data result block: a code and a message that always fits its 256 bytes.
#pragma once

#include "host/personal_data.h"

// The message is formatted, cut to 255 bytes and terminated.
void SetPersonalDataResult(PERSONAL_DATA_RESULT& result, int code, const char* format, ...);
