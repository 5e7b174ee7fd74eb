/*
 * Stores a code and a printf-style message in a result block, bounding the text by the size of the
 * block's own message array.
 */
#include "security/personal_data_result.h"

#include <cstdarg>

#include "base/formatting/bounded_printf.h"

void SetPersonalDataResult(PERSONAL_DATA_RESULT& result, int code, const char* format, ...) {
    result.nCode = code;
    va_list args;
    va_start(args, format);
    BoundedVPrintf(result.szMessage, sizeof result.szMessage, format, args);
    va_end(args);
}
