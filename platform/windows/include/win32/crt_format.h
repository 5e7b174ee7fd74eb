// printf in the runtime's own dialect. On Windows that is the runtime itself; the functions
// keep the C99 contract the libraries rely on.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

extern "C" {
// As vsnprintf: writes at most size bytes (terminated when size > 0) and returns the length the
// whole output needs, or -1 for a format it cannot read.
int QvVsnprintf(char* buffer, size_t size, const char* format, va_list args);
int QvSnprintf(char* buffer, size_t size, const char* format, ...);
}

// A pointer written as text travels as itself: pointers have 32 bits here.
inline uint32_t QvPointerToken(const void* pointer) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}
inline void* QvPointerFromToken(uint32_t token) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(token));
}
