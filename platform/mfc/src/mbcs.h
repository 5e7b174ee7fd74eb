// Character stepping in code page 936 byte strings, for the framework's own text operations.
#pragma once

#include <cstddef>
#include <string_view>

#include "windows.h"

namespace mfc::mbcs {

inline bool IsLeadByte(char c) {
    return ::IsDBCSLeadByte(static_cast<BYTE>(c));
}

// Length in bytes of the character at pos: 2 for a lead byte with its trail, else 1 (a lead byte
// cut off by the end of the text stands alone).
inline size_t CharLength(std::string_view text, size_t pos) {
    return IsLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
}

// Whether the character at pos is one of the characters of set.
inline bool InSet(std::string_view text, size_t pos, std::string_view set) {
    const std::string_view ch = text.substr(pos, CharLength(text, pos));
    for (size_t i = 0; i < set.size(); i += CharLength(set, i))
        if (set.substr(i, CharLength(set, i)) == ch) return true;
    return false;
}

}  // namespace mfc::mbcs
