/*
 * Edits the string behind `text` through a selection of two byte offsets, where an empty selection
 * is the caret. Assemble turns typed bytes into whole characters, which the caller can then
 * insert. Insertion and deletion meet in ReplaceSelection, and the two delete methods first widen
 * an empty selection to one character. The subtraction there needs selectionStart <= selectionEnd
 * <= text size, which Select and CaretTo establish by clamping.
 */
#include "text_field.h"

#include <algorithm>

#include "../ansi_text.h"

namespace win32impl {
namespace {

using win32internal::CharLengthAt;

// The start of the character that ends at `position`.
size_t previousCharStart(const std::string& text, size_t position) {
    // Walks from the start because a trail byte can look like a lead byte. For "A" and a
    // double-byte character, position 3 gives 1.
    size_t last = 0;
    for (size_t i = 0; i < position; i += CharLengthAt(text, i)) last = i;
    return last;
}

size_t nextCharEnd(const std::string& text, size_t position) {
    if (position >= text.size()) return text.size();
    return position + CharLengthAt(text, position);
}

}  // namespace

void TextField::Select(long long start, long long end) {
    const auto length = static_cast<long long>(text->size());
    if (start < 0) {
        selectionStart = selectionEnd;
        return;
    }
    if (end < 0 || end > length) end = length;
    start = std::min(start, length);
    // Select(5, 2) selects bytes 2 to 5.
    if (start > end) std::swap(start, end);
    selectionStart = static_cast<size_t>(start);
    selectionEnd = static_cast<size_t>(end);
}

std::optional<std::string> TextField::Assemble(unsigned char byte) {
    // After a lead byte the next byte completes the pair whatever its value, even one that is
    // itself an ASCII letter.
    if (pendingLeadByte) {
        std::string pair{static_cast<char>(pendingLeadByte), static_cast<char>(byte)};
        pendingLeadByte = 0;
        return pair;
    }
    if (win32internal::IsLeadByte936(byte)) {
        pendingLeadByte = byte;
        return std::nullopt;
    }
    return std::string(1, static_cast<char>(byte));
}

bool TextField::ReplaceSelection(const std::string& with, bool enforceLimit) {
    const size_t removed = selectionEnd - selectionStart;
    // Replaced bytes are credited: with limit 10 and a full text, 2 bytes may replace 3.
    if (enforceLimit && text->size() - removed + with.size() > limit) return false;
    text->replace(selectionStart, removed, with);
    selectionStart += with.size();
    selectionEnd = selectionStart;
    return true;
}

bool TextField::Backspace() {
    if (selectionStart == selectionEnd) {
        if (selectionStart == 0) return false;
        selectionStart = previousCharStart(*text, selectionStart);
    }
    // Unlimited, so that a text already over the limit can still be shortened.
    return ReplaceSelection({}, false);
}

bool TextField::DeleteForward() {
    if (selectionStart == selectionEnd) {
        if (selectionEnd >= text->size()) return false;
        selectionEnd = nextCharEnd(*text, selectionEnd);
    }
    return ReplaceSelection({}, false);
}

void TextField::MoveCaret(int direction) {
    // A selection collapses to its edge on that side without moving a character further.
    const size_t from = direction < 0 ? selectionStart : selectionEnd;
    if (selectionStart != selectionEnd)
        CaretTo(from);
    else
        CaretTo(direction < 0 ? (from ? previousCharStart(*text, from) : 0)
                              : nextCharEnd(*text, from));
}

void TextField::CaretTo(size_t position) {
    selectionStart = selectionEnd = std::min(position, text->size());
}

}  // namespace win32impl
