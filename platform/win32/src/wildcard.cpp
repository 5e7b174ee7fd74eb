/*
 * Matches a file name against a wildcard pattern by recursion on the rest of both texts. The
 * public function first tries the pattern as written and then, for an ending of ".*" or ".", once
 * more with that ending cut off.
 */
#include "wildcard.h"

#include "ansi_text.h"

namespace win32internal {

namespace {

bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        // Steps by whole characters; the try at the end of the name lets "*" stand for nothing, so
        // "a*" matches "a".
        for (size_t i = 0;; i += CharLengthAt(name, i)) {
            if (matches(pattern.substr(1), name.substr(i))) return true;
            if (i >= name.size()) return false;
        }
    }
    if (name.empty()) return false;
    const size_t nameChar = CharLengthAt(name, 0);
    if (pattern[0] == '?') return matches(pattern.substr(1), name.substr(nameChar));
    const size_t patternChar = CharLengthAt(pattern, 0);
    return patternChar == nameChar &&
           EqualsIgnoreAsciiCase(pattern.substr(0, patternChar), name.substr(0, nameChar)) &&
           matches(pattern.substr(patternChar), name.substr(nameChar));
}

}  // namespace

bool MatchesFilePattern(std::string_view pattern, std::string_view name) {
    const bool hasExtension = name.find('.') != std::string_view::npos;
    // "readme" fails "*.*" for want of a dot, then matches "*".
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        return matches(pattern, name) || matches(pattern.substr(0, pattern.size() - 2), name);
    if (!pattern.empty() && pattern.back() == '.')
        return matches(pattern, name) ||
               (!hasExtension && matches(pattern.substr(0, pattern.size() - 1), name));
    return matches(pattern, name);
}

}  // namespace win32internal
