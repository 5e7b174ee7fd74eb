// The DES block function (FIPS 46) over two big-endian words, with round keys prepared once
// per key so that each round is eight table look-ups.
#pragma once

#include <array>
#include <cstdint>

namespace crypto_detail {

enum class DesDirection : std::uint16_t { Encipher = 0, Decipher = 1 };

// Sixteen round keys in the order they are applied, each as two words of four 6-bit groups
// (groups 1, 3, 5, 7 and 2, 4, 6, 8). Deciphering is the same rounds with the keys reversed.
using DesSubkeys = std::array<std::uint32_t, 32>;

// The key's parity bits are ignored, as the standard allows.
DesSubkeys MakeDesSubkeys(const unsigned char key[8], DesDirection direction);

// Initial permutation, sixteen rounds, final permutation; left holds bytes 0-3 of the block.
void DesBlock(std::uint32_t& left, std::uint32_t& right, const DesSubkeys& subkeys);

}  // namespace crypto_detail
