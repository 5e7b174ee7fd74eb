// File-name patterns as FindFirstFile reads them.
#pragma once

#include <string_view>

namespace win32internal {

// "*" matches any run of characters and "?" one character (a double-byte character counts as
// one), ignoring ASCII case. As on Windows, a pattern ending in ".*" also matches a name without
// an extension ("*.*" matches every name), and one ending in "." matches only such names (and
// "." and "..").
bool MatchesFilePattern(std::string_view pattern, std::string_view name);

}  // namespace win32internal
