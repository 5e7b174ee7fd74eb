#include "base/crypto/des_block.h"

#include <bit>
#include <cstddef>

// Tables are the published ones with bits numbered from 1 at the most significant end; the
// look-up tables that the rounds use are computed from them at compile time.
namespace crypto_detail {
namespace {

constexpr unsigned char kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7,
};

constexpr unsigned char kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25,
};

constexpr unsigned char kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11},
};

constexpr unsigned char kPermutedChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4,
};

constexpr unsigned char kPermutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
};

constexpr unsigned char kKeyRotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Output bit i (from 1) of a permutation is input bit table[i - 1] of an inWidth-bit value.
template <std::size_t N>
constexpr std::uint64_t Permute(std::uint64_t value, const unsigned char (&table)[N], int inWidth) {
    std::uint64_t result = 0;
    for (unsigned char source : table) result = result << 1 | ((value >> (inWidth - source)) & 1);
    return result;
}

// Round values are kept rotated left by one bit, so that every 6-bit group of the expansion is
// a plain byte-aligned field of either the value or the value rotated right by four.
using SpTables = std::array<std::array<std::uint32_t, 64>, 8>;

constexpr SpTables MakeSpTables() {
    SpTables tables{};
    for (int box = 0; box < 8; ++box) {
        for (int group = 0; group < 64; ++group) {
            int row = ((group >> 4) & 2) | (group & 1);
            int column = (group >> 1) & 0xF;
            std::uint64_t sOutput = std::uint64_t{kSBoxes[box][row * 16 + column]}
                                    << (28 - 4 * box);
            auto permuted = static_cast<std::uint32_t>(Permute(sOutput, kRoundPermutation, 32));
            tables[box][group] = std::rotl(permuted, 1);
        }
    }
    return tables;
}

constexpr SpTables kSp = MakeSpTables();

constexpr std::uint32_t Feistel(std::uint32_t rotatedHalf, std::uint32_t oddGroupsKey,
                                std::uint32_t evenGroupsKey) {
    std::uint32_t odd = std::rotr(rotatedHalf, 4) ^ oddGroupsKey;
    std::uint32_t even = rotatedHalf ^ evenGroupsKey;
    return kSp[0][(odd >> 24) & 0x3F] | kSp[2][(odd >> 16) & 0x3F] | kSp[4][(odd >> 8) & 0x3F] |
           kSp[6][odd & 0x3F] | kSp[1][(even >> 24) & 0x3F] | kSp[3][(even >> 16) & 0x3F] |
           kSp[5][(even >> 8) & 0x3F] | kSp[7][even & 0x3F];
}

// Exchanges the bits of b selected by mask with those of a shifted right by shift.
constexpr void SwapBits(std::uint32_t& a, std::uint32_t& b, int shift, std::uint32_t mask) {
    std::uint32_t t = ((a >> shift) ^ b) & mask;
    b ^= t;
    a ^= t << shift;
}

// The initial permutation as five bit-group exchanges; each is its own inverse, so the final
// permutation is the same exchanges in reverse order.
constexpr void InitialPermutation(std::uint32_t& left, std::uint32_t& right) {
    SwapBits(left, right, 4, 0x0F0F0F0F);
    SwapBits(left, right, 16, 0x0000FFFF);
    SwapBits(right, left, 2, 0x33333333);
    SwapBits(right, left, 8, 0x00FF00FF);
    SwapBits(left, right, 1, 0x55555555);
}

constexpr void FinalPermutation(std::uint32_t& left, std::uint32_t& right) {
    SwapBits(left, right, 1, 0x55555555);
    SwapBits(right, left, 8, 0x00FF00FF);
    SwapBits(right, left, 2, 0x33333333);
    SwapBits(left, right, 16, 0x0000FFFF);
    SwapBits(left, right, 4, 0x0F0F0F0F);
}

// A bit permutation is fixed by where it sends each single bit.
constexpr bool ExchangesMatchInitialPermutation() {
    for (int bit = 0; bit < 64; ++bit) {
        std::uint64_t value = std::uint64_t{1} << bit;
        auto left = static_cast<std::uint32_t>(value >> 32);
        auto right = static_cast<std::uint32_t>(value);
        InitialPermutation(left, right);
        if ((std::uint64_t{left} << 32 | right) != Permute(value, kInitialPermutation, 64)) {
            return false;
        }
    }
    return true;
}
static_assert(ExchangesMatchInitialPermutation());

std::uint32_t SixBitGroup(std::uint64_t roundKey, int group) {
    return static_cast<std::uint32_t>(roundKey >> (42 - 6 * group)) & 0x3F;
}

}  // namespace

DesSubkeys MakeDesSubkeys(const unsigned char key[8], DesDirection direction) {
    std::uint64_t keyBits = 0;
    for (int i = 0; i < 8; ++i) keyBits = keyBits << 8 | key[i];
    std::uint64_t halves = Permute(keyBits, kPermutedChoice1, 64);
    auto c = static_cast<std::uint32_t>(halves >> 28);
    auto d = static_cast<std::uint32_t>(halves & 0x0FFFFFFF);

    DesSubkeys subkeys{};
    for (int round = 0; round < 16; ++round) {
        for (int step = 0; step < kKeyRotations[round]; ++step) {
            c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
            d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
        }
        std::uint64_t roundKey = Permute(std::uint64_t{c} << 28 | d, kPermutedChoice2, 56);
        int slot = direction == DesDirection::Encipher ? round : 15 - round;
        subkeys[2 * slot] = SixBitGroup(roundKey, 0) << 24 | SixBitGroup(roundKey, 2) << 16 |
                            SixBitGroup(roundKey, 4) << 8 | SixBitGroup(roundKey, 6);
        subkeys[2 * slot + 1] = SixBitGroup(roundKey, 1) << 24 | SixBitGroup(roundKey, 3) << 16 |
                                SixBitGroup(roundKey, 5) << 8 | SixBitGroup(roundKey, 7);
    }
    return subkeys;
}

void DesBlock(std::uint32_t& left, std::uint32_t& right, const DesSubkeys& subkeys) {
    std::uint32_t l = left;
    std::uint32_t r = right;
    InitialPermutation(l, r);
    l = std::rotl(l, 1);
    r = std::rotl(r, 1);
    // Two rounds per step: the halves trade roles by name instead of by a swap.
    for (std::size_t i = 0; i < subkeys.size(); i += 4) {
        l ^= Feistel(r, subkeys[i], subkeys[i + 1]);
        r ^= Feistel(l, subkeys[i + 2], subkeys[i + 3]);
    }
    // The last round does not swap, so the halves leave in exchanged order.
    left = std::rotr(r, 1);
    right = std::rotr(l, 1);
    FinalPermutation(left, right);
}

}  // namespace crypto_detail
