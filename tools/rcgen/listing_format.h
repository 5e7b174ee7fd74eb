// The pieces of a resource listing's lines (listing.h) that the Windows build writes too, from
// what the system reads back: texts as hex, data as FNV-1a, class names in upper case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace rcgen::listing {

// One line of the listing, at most 511 bytes.
inline std::string Format(const char* format, auto... values) {
    char line[512];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

inline std::string HexText(const std::string& bytes) {
    std::string out;
    char pair[3];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", c);
        out += pair;
    }
    return out.empty() ? "-" : out;
}

inline uint32_t Fnv1a(const unsigned char* bytes, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

// Window classes are matched ignoring case; resource compilers keep a class name in upper case
// or as written.
inline std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace rcgen::listing
