/*
 * Splits each byte into its high and low four bits and looks both up, so 0x3F gives "3F" or "3f".
 */
#include "base/crypto/hex_digits.h"

namespace crypto_detail {

void WriteHexDigits(const unsigned char* bytes, std::size_t count, HexCase letterCase, char* out) {
    const char* digits = letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (std::size_t i = 0; i < count; ++i) {
        *out++ = digits[bytes[i] >> 4];
        *out++ = digits[bytes[i] & 0xF];
    }
    *out = '\0';
}

}  // namespace crypto_detail
