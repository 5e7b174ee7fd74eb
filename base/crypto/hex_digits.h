// Hexadecimal digits of byte strings, shared by the cipher texts and the digest texts.
#pragma once

#include <cstddef>

namespace crypto_detail {

enum class HexCase { Upper, Lower };

// Writes two digits per byte and then a terminator: 2 * count + 1 characters.
void WriteHexDigits(const unsigned char* bytes, std::size_t count, HexCase letterCase, char* out);

// The value of a digit of either case, or -1 for any other character.
int HexDigitValue(char digit);

}  // namespace crypto_detail
