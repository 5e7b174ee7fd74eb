#include "win32/crt_format.h"

#include <cstdio>

extern "C" {

// The runtime's _vsnprintf leaves a cut result unterminated and returns -1 for it; its
// _vscprintf tells the whole length.
int QvVsnprintf(char* buffer, size_t size, const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = _vscprintf(format, measure);
    va_end(measure);
    if (length < 0) {
        if (buffer && size) buffer[0] = '\0';
        return -1;
    }
    if (buffer && size) {
        _vsnprintf(buffer, size - 1, format, args);
        buffer[static_cast<size_t>(length) < size ? length : size - 1] = '\0';
    }
    return length;
}

int QvSnprintf(char* buffer, size_t size, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = QvVsnprintf(buffer, size, format, ap);
    va_end(ap);
    return n;
}
}
