// Editing a GBK text as a user types into it: the shared core of the edit control and the edit
// field of a combo box. Positions are byte offsets; a double-byte character is never split.
#pragma once

#include <optional>
#include <string>

#include "windows.h"

namespace win32impl {

constexpr size_t kDefaultTextLimit = 32767;
constexpr size_t kLargestTextLimit = 0x7FFFFFFE;

struct TextField {
    std::string* text;
    size_t selectionStart = 0;
    size_t selectionEnd = 0;
    size_t limit = kDefaultTextLimit;
    unsigned char pendingLeadByte = 0;

    // EM_SETSEL's reading: a start of -1 removes the selection, an end of -1 means the end.
    void Select(long long start, long long end);
    // A typed byte completes a character, or starts a double-byte one.
    std::optional<std::string> Assemble(unsigned char byte);
    // Replaces the selection; false, changing nothing, when the result would pass the limit.
    bool ReplaceSelection(const std::string& with, bool enforceLimit);
    bool Backspace();
    bool DeleteForward();
    void MoveCaret(int direction);  // -1 one character left, +1 right; collapses the selection
    void CaretTo(size_t position);
};

}  // namespace win32impl
