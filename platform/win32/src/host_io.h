// Writes to host descriptors that carry on when a signal interrupts them.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace win32internal {

// Writes all size bytes; false with errno set when the host fails, written counting what went
// out either way.
inline bool WriteAll(int fd, const char* data, size_t size, size_t& written) {
    written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace win32internal
