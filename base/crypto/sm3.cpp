#include "base/crypto/sm3.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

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

// x ^ (x <<< 9) ^ (x <<< 17) with one rotation fewer (it runs in every round).
constexpr std::uint32_t P0(std::uint32_t x) {
    return x ^ std::rotl(x ^ std::rotl(x, 8), 9);
}
constexpr std::uint32_t P1(std::uint32_t x) {
    return x ^ std::rotl(x, 15) ^ std::rotl(x, 23);
}

// One round. The eight words are named in the order of the round; instead of shifting them
// along, the next round names them one place on: a round writes only the words it changes
// (B and F rotated, D and H the new A and E). Rounds, groups and expansions are inlined by
// force: at the size of 64 unrolled rounds the inliner would keep some of them as calls.
template <bool kLate>
[[gnu::always_inline]] inline void Round(std::uint32_t a, std::uint32_t& b, std::uint32_t c,
                                         std::uint32_t& d, std::uint32_t e, std::uint32_t& f,
                                         std::uint32_t g, std::uint32_t& h, std::uint32_t t,
                                         std::uint32_t wj, std::uint32_t wjPrime) {
    const std::uint32_t a12 = std::rotl(a, 12);
    const std::uint32_t ss1 = std::rotl(a12 + e + t, 7);
    const std::uint32_t ff = kLate ? (a & b) | ((a | b) & c) : a ^ b ^ c;
    const std::uint32_t gg = kLate ? ((f ^ g) & e) ^ g : e ^ f ^ g;
    const std::uint32_t tt1 = ff + d + (ss1 ^ a12) + wjPrime;
    const std::uint32_t tt2 = gg + h + ss1 + wj;
    b = std::rotl(b, 9);
    d = tt1;
    f = std::rotl(f, 19);
    h = P0(tt2);
}

// The message words live in a ring of sixteen: word j in place j mod 16. A word's places are
// fixed at compile time (a loop over four words is left rolled, its places computed).
template <int J>
[[gnu::always_inline]] inline void Expand(std::uint32_t (&w)[16]) {
    const auto at = [&](int k) { return w[k % 16]; };
    w[J % 16] = P1(at(J - 16) ^ at(J - 9) ^ std::rotl(at(J - 3), 15)) ^ std::rotl(at(J - 13), 7) ^
                at(J - 6);
}

// The words a group needs are expanded just before it, where they fill the gaps of the
// rounds' dependency chain. Four rounds bring the names back to where they started.
template <int J>
[[gnu::always_inline]] inline void FourRounds(std::uint32_t (&v)[8], std::uint32_t (&w)[16]) {
    constexpr bool kLate = J >= 16;
    if constexpr (J + 4 >= 16) {
        Expand<J + 4>(w);
        Expand<J + 5>(w);
        Expand<J + 6>(w);
        Expand<J + 7>(w);
    }
    const auto at = [&](int k) { return w[k % 16]; };
    const std::uint32_t* t = kRoundConstants.data();
    auto& [a, b, c, d, e, f, g, h] = v;
    Round<kLate>(a, b, c, d, e, f, g, h, t[J], at(J), at(J) ^ at(J + 4));
    Round<kLate>(d, a, b, c, h, e, f, g, t[J + 1], at(J + 1), at(J + 1) ^ at(J + 5));
    Round<kLate>(c, d, a, b, g, h, e, f, t[J + 2], at(J + 2), at(J + 2) ^ at(J + 6));
    Round<kLate>(b, c, d, a, f, g, h, e, t[J + 3], at(J + 3), at(J + 3) ^ at(J + 7));
}

// The 64 rounds unrolled, so that each round's constant and message words are fixed.
template <int... Group>
inline void AllRounds(std::uint32_t (&v)[8], std::uint32_t (&w)[16],
                      std::integer_sequence<int, Group...>) {
    (FourRounds<4 * Group>(v, w), ...);
}

void Compress(std::uint32_t (&state)[8], const unsigned char* block) {
    std::uint32_t w[16];
    for (int j = 0; j < 16; ++j) w[j] = crypto_detail::LoadBe32(block + 4 * j);
    std::uint32_t v[8];
    std::memcpy(v, state, sizeof v);
    AllRounds(v, w, std::make_integer_sequence<int, 16>());
    for (int i = 0; i < 8; ++i) state[i] ^= v[i];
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
