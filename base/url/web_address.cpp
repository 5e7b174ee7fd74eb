#include "base/url/web_address.h"

#include <cctype>

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i]) return false;
    return true;
}

}  // namespace

bool HoldsOnlyAddressBytes(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7F || c == '"') return false;
    }
    return true;
}

bool IsWebAddress(std::string_view text) {
    return (startsWithIgnoringCase(text, "http://") || startsWithIgnoringCase(text, "https://")) &&
           HoldsOnlyAddressBytes(text);
}
