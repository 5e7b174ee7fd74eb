// The library's bounded formatter is not part of this build yet; the one formatted print of
// this folder goes through here, so switching to BoundedPrintf touches this header alone.
#pragma once

#include <cstdio>

namespace crypto_detail {

// Callers size the buffer for the whole text; nothing is ever cut here.
template <typename... Args>
int FormatInto(char* dest, int size, const char* format, Args... args) {
    return std::snprintf(dest, static_cast<std::size_t>(size), format, args...);
}

}  // namespace crypto_detail
