// Byte-text helpers for names in the ANSI code page (936): case folding touches single-byte
// ASCII letters only, never the trail byte of a double-byte character.
#pragma once

#include <string>
#include <string_view>

namespace win32internal {

inline bool IsLeadByte936(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// The length in bytes of the character that starts at text[i].
inline size_t CharLengthAt(std::string_view text, size_t i) {
    return IsLeadByte936(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

std::string UpperAscii(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace win32internal
