/*
 * Provides the basic calls on null-terminated strings in a double-byte code page. Comparison
 * decodes both texts from GBK and lets the collation helper order them, so the result does not
 * follow raw byte values. CharPrevA finds its answer by repeated CharNextA steps.
 */
#include <cstring>
#include <string_view>

#include "icu_text.h"
#include "windows.h"

namespace {

int CompareInUserLocale(LPCSTR first, LPCSTR second, bool ignoreCase) {
    // Null sorts before any text, and two nulls are equal.
    if (!first || !second) return first ? 1 : (second ? -1 : 0);
    using win32text::CodePage;
    const int order = win32text::Collate(win32text::Decode(CodePage::Gbk, first).text,
                                         win32text::Decode(CodePage::Gbk, second).text, ignoreCase);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

extern "C" {

LPSTR CharNextA(LPCSTR current) {
    if (!*current) return const_cast<LPSTR>(current);
    // A lead byte right before the terminator counts as one byte, so a step cannot jump over the
    // null.
    const bool pair = IsDBCSLeadByte(static_cast<BYTE>(current[0])) && current[1] != 0;
    return const_cast<LPSTR>(current + (pair ? 2 : 1));
}

LPSTR CharPrevA(LPCSTR start, LPCSTR current) {
    // Only a walk from the start tells a trail byte from a single-byte character.
    LPCSTR previous = start;
    while (previous < current) {
        LPCSTR next = CharNextA(previous);
        // Stops at the character that reaches current: for "a" plus a double-byte character and
        // current at start + 3, the result is start + 1.
        if (next >= current || next == previous) break;
        previous = next;
    }
    return const_cast<LPSTR>(previous);
}

int lstrlenA(LPCSTR text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

LPSTR lstrcpyA(LPSTR destination, LPCSTR source) {
    if (!destination || !source) return nullptr;
    return std::strcpy(destination, source);
}

LPSTR lstrcpynA(LPSTR destination, LPCSTR source, int maxLength) {
    if (!destination || !source) return nullptr;
    if (maxLength <= 0) return destination;
    // One byte is kept for the null: a maxLength of 4 copies at most 3 bytes.
    const size_t length = strnlen(source, static_cast<size_t>(maxLength - 1));
    std::memcpy(destination, source, length);
    destination[length] = '\0';
    return destination;
}

LPSTR lstrcatA(LPSTR destination, LPCSTR source) {
    if (!destination || !source) return nullptr;
    return std::strcat(destination, source);
}

int lstrcmpA(LPCSTR first, LPCSTR second) {
    return CompareInUserLocale(first, second, false);
}

int lstrcmpiA(LPCSTR first, LPCSTR second) {
    return CompareInUserLocale(first, second, true);
}
}
