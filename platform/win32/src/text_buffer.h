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

// The other convention (current directory, environment): the length when the text and its
// terminator fit, else the size needed with the terminator, leaving the buffer untouched.
inline DWORD CopyOrSizeNeeded(std::string_view text, LPSTR buffer, DWORD size) {
    if (!buffer || size <= text.size()) return static_cast<DWORD>(text.size() + 1);
    std::copy_n(text.begin(), text.size(), buffer);
    buffer[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
}

}  // namespace win32text
