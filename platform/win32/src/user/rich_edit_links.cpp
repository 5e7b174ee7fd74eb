/*
 * Finds the link around a byte position by scanning the text from its start, because only the
 * bytes before a position tell whether it begins a word or is the second half of a double-byte
 * character. At each word start the scan tries the prefixes and extends a match to the first
 * ending byte. It then answers if the position lies in that run, or goes on behind it.
 */
#include "rich_edit_links.h"

#include <cctype>

namespace win32impl {
namespace {

constexpr std::string_view kPrefixes[] = {"http:", "https:", "ftp:", "mailto:", "file:", "www."};

bool isLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

bool endsAddress(unsigned char c) {
    return c <= ' ' || c >= 0x80 || c == '"' || c == '<' || c == '>';
}

bool startsWithPrefix(std::string_view text) {
    for (std::string_view prefix : kPrefixes) {
        // A bare prefix is no address; the strict size test also keeps the read of
        // text[prefix.size()] in range.
        if (text.size() <= prefix.size()) continue;
        bool match = true;
        for (size_t i = 0; i < prefix.size() && match; ++i)
            match = std::tolower(static_cast<unsigned char>(text[i])) == prefix[i];
        if (match && !endsAddress(static_cast<unsigned char>(text[prefix.size()]))) return true;
    }
    return false;
}

}  // namespace

CHARRANGE DetectedAddressAt(std::string_view text, LONG position) {
    if (position < 0 || static_cast<size_t>(position) >= text.size()) return CHARRANGE{-1, -1};
    bool wordStart = true;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (wordStart && startsWithPrefix(text.substr(i))) {
            size_t end = i;
            while (end < text.size() && !endsAddress(static_cast<unsigned char>(text[end]))) ++end;
            if (static_cast<size_t>(position) < i) return CHARRANGE{-1, -1};
            if (static_cast<size_t>(position) < end)
                return CHARRANGE{static_cast<LONG>(i), static_cast<LONG>(end)};
            i = end;
            wordStart = false;
            continue;
        }
        const size_t width = isLeadByte(c) && i + 1 < text.size() ? 2 : 1;
        wordStart = width == 2 || !std::isalnum(c);
        i += width;
    }
    return CHARRANGE{-1, -1};
}

}  // namespace win32impl
