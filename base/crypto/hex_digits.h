// Hexadecimal digits of byte strings in either case, shared by the cipher texts and the digest
// texts (the library's BytesToHexText writes upper case only, into a sized buffer).
#pragma once

#include <cstddef>

namespace crypto_detail {

enum class HexCase { Upper, Lower };

// Writes two digits per byte and then a terminator: 2 * count + 1 characters.
void WriteHexDigits(const unsigned char* bytes, std::size_t count, HexCase letterCase, char* out);

}  // namespace crypto_detail
