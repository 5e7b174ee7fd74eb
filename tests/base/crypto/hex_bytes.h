// Byte strings written as hexadecimal, for test tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace crypto_test {

using Bytes = std::vector<unsigned char>;

// One row of a published block-cipher table, in hexadecimal.
struct BlockVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

inline Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

inline std::string ToHex(const unsigned char* bytes, std::size_t count) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::size_t i = 0; i < count; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    return hex;
}

inline std::string ToHex(const Bytes& bytes) {
    return ToHex(bytes.data(), bytes.size());
}

// The first (or second) four bytes of a block as a big-endian word, as published vectors read.
inline std::uint32_t BigEndianWord(const Bytes& bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
           std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

}  // namespace crypto_test
