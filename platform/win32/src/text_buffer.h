// The counting conventions that the Win32 text calls share: how a source is measured and how
// a result reaches the caller's buffer.
#pragma once

#include <algorithm>
#include <string_view>

#include "windows.h"

namespace win32text {

inline int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

// A source with a negative count is measured up to its terminator, which then belongs to the
// result as its last character.
template <typename Char>
struct CountedText {
    std::basic_string_view<Char> body;  // without the terminator
    bool terminated;

    static CountedText Of(const Char* text, int count) {
        if (count < 0) return {std::basic_string_view<Char>(text), true};
        return {std::basic_string_view<Char>(text, static_cast<size_t>(count)), false};
    }
};

// A capacity of 0 asks for the count only; a result that does not fit fills the buffer and
// fails with ERROR_INSUFFICIENT_BUFFER.
template <typename Char>
int Deliver(std::basic_string_view<Char> result, Char* buffer, int capacity) {
    const int count = static_cast<int>(result.size());
    if (capacity == 0) return count;
    std::copy_n(result.begin(), std::min(count, capacity), buffer);
    if (count > capacity) return Fail(ERROR_INSUFFICIENT_BUFFER);
    return count;
}

}  // namespace win32text
