// The addresses a rich edit with automatic detection shows as links: runs that start with
// "http:", "https:", "ftp:", "mailto:", "file:" or "www." at the start of a word and end at
// a blank, a control character, a quote, an angle bracket or a double-byte character.
#pragma once

#include <string_view>

#include "win32/richedit.h"

namespace win32impl {

// The detected address holding position, or {-1, -1}.
CHARRANGE DetectedAddressAt(std::string_view text, LONG position);

}  // namespace win32impl
