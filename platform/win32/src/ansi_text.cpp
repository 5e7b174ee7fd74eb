/*
 * Folds case by stepping over whole characters, so a trail byte that equals a lower-case letter
 * stays as it is.
 */
#include "ansi_text.h"

namespace win32internal {

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (size_t i = 0; i < upper.size(); i += CharLengthAt(upper, i)) {
        if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
    }
    return upper;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && UpperAscii(a) == UpperAscii(b);
}

}  // namespace win32internal
