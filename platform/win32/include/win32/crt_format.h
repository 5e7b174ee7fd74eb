// printf in the dialect of the original platform's C runtime: "%I64d", "%I64u", "%I32d", "%Id",
// "%ld" of a 32-bit LONG, "%p" as eight upper-case hex digits, exact halves of "%.Nf" rounded
// away from zero ("%.2f" of 0.125 is "0.13") and exponents of three digits ("1.0e+005"). Pointers travel in texts as 32-bit tokens that map back
// to the pointer, since a 64-bit address does not fit the eight digits the texts are built for.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "win32/types.h"

extern "C" {
// As vsnprintf: writes at most size bytes (terminated when size > 0) and returns the length the
// whole output needs, or -1 for a format it cannot read.
WIN32_API int QvVsnprintf(char* buffer, size_t size, const char* format, va_list args);
WIN32_API int QvSnprintf(char* buffer, size_t size, const char* format, ...);

// The token a pointer is written as (0 for null; the same pointer always gives the same token),
// and the pointer a token stands for (null when unknown).
WIN32_API uint32_t QvPointerToken(const void* pointer);
WIN32_API void* QvPointerFromToken(uint32_t token);
}
