#include "base/crypto/sm3.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "base/crypto/byte_order.h"

namespace {

// T of round j rotated left by j mod 32, as every round uses it.
constexpr std::array<std::uint32_t, 64> MakeRoundConstants() {
    std::array<std::uint32_t, 64> constants{};
    for (int j = 0; j < 64; ++j) {
        constants[j] = std::rotl(j < 16 ? 0x79CC4519u : 0x7A879D8Au, j % 32);
    }
    return constants;
}

constexpr std::array<std::uint32_t, 64> kRoundConstants = MakeRoundConstants();

constexpr std::uint32_t P0(std::uint32_t x) {
    return x ^ std::rotl(x, 9) ^ std::rotl(x, 17);
}
constexpr std::uint32_t P1(std::uint32_t x) {
    return x ^ std::rotl(x, 15) ^ std::rotl(x, 23);
}

void Compress(std::uint32_t (&state)[8], const unsigned char* block) {
    std::uint32_t w[68];
    for (int j = 0; j < 16; ++j) w[j] = crypto_detail::LoadBe32(block + 4 * j);
    for (int j = 16; j < 68; ++j) {
        w[j] =
            P1(w[j - 16] ^ w[j - 9] ^ std::rotl(w[j - 3], 15)) ^ std::rotl(w[j - 13], 7) ^ w[j - 6];
    }

    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    auto round = [&](int j, std::uint32_t ff, std::uint32_t gg) {
        const std::uint32_t a12 = std::rotl(a, 12);
        const std::uint32_t ss1 = std::rotl(a12 + e + kRoundConstants[j], 7);
        const std::uint32_t tt1 = ff + d + (ss1 ^ a12) + (w[j] ^ w[j + 4]);
        const std::uint32_t tt2 = gg + h + ss1 + w[j];
        d = c;
        c = std::rotl(b, 9);
        b = a;
        a = tt1;
        h = g;
        g = std::rotl(f, 19);
        f = e;
        e = P0(tt2);
    };
    for (int j = 0; j < 16; ++j) round(j, a ^ b ^ c, e ^ f ^ g);
    for (int j = 16; j < 64; ++j) round(j, (a & b) | (a & c) | (b & c), (e & f) | (~e & g));

    state[0] ^= a, state[1] ^= b, state[2] ^= c, state[3] ^= d;
    state[4] ^= e, state[5] ^= f, state[6] ^= g, state[7] ^= h;
}

}  // namespace

void Sm3Init(Sm3Context& context) {
    static constexpr std::uint32_t kInitialValue[8] = {
        0x7380166F, 0x4914B2B9, 0x172442D7, 0xDA8A0600,
        0xA96F30BC, 0x163138AA, 0xE38DEE4D, 0xB0FB0E4E,
    };
    std::memcpy(context.state, kInitialValue, sizeof context.state);
    context.byteCount = 0;
    context.blockFill = 0;
}

void Sm3Update(Sm3Context& context, const void* data, std::size_t length) {
    if (length == 0) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    context.byteCount += length;
    if (context.blockFill != 0) {
        const std::size_t take = std::min(length, 64 - context.blockFill);
        std::memcpy(context.block + context.blockFill, bytes, take);
        bytes += take;
        length -= take;
        context.blockFill += take;
        if (context.blockFill < 64) return;
        Compress(context.state, context.block);
        context.blockFill = 0;
    }
    for (; length >= 64; bytes += 64, length -= 64) Compress(context.state, bytes);
    std::memcpy(context.block, bytes, length);
    context.blockFill = length;
}

void Sm3FinalWords(Sm3Context& context, std::uint32_t words[8]) {
    const std::uint64_t bitCount = context.byteCount * 8;
    unsigned char tail[8];
    crypto_detail::StoreBe32(tail, static_cast<std::uint32_t>(bitCount >> 32));
    crypto_detail::StoreBe32(tail + 4, static_cast<std::uint32_t>(bitCount));
    static const unsigned char kPadding[64] = {0x80};
    const std::size_t fill = context.blockFill;
    Sm3Update(context, kPadding, fill < 56 ? 56 - fill : 120 - fill);
    Sm3Update(context, tail, 8);
    std::memcpy(words, context.state, sizeof context.state);
}

void Sm3FinalBytes(Sm3Context& context, unsigned char bytes[32]) {
    std::uint32_t words[8];
    Sm3FinalWords(context, words);
    for (int i = 0; i < 8; ++i) crypto_detail::StoreBe32(bytes + 4 * i, words[i]);
}

int Sm3Hash(const void* data, std::size_t length, std::uint32_t words[8]) {
    Sm3Context context;
    Sm3Init(context);
    Sm3Update(context, data, length);
    Sm3FinalWords(context, words);
    return 1;
}
