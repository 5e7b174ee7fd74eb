/*
 * Computes MD5 digests, either piecewise through a context or in one call for a buffer or text.
 * Md5Init must come first; Md5Update then compresses each full 64-byte block and keeps the
 * remainder in the context, and Md5Final pads, writes the digest and clears the context. The bit
 * count does double duty: it gives the message length for the padding and the number of bytes
 * waiting in the buffer. The one-call forms differ in what they return for null or empty input.
 */
#include "base/crypto/md5.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "base/crypto/byte_order.h"
#include "base/formatting/hex_bytes.h"

namespace {

// floor(|sin(i + 1)| * 2^32)
constexpr std::uint32_t kSineTable[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

// The row is the round and the column is the step modulo 4; step 17 rotates by 9.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Each round reads all sixteen message words once, in its own order: round 1 starts with words 1
// and 6, round 2 with word 5, round 3 with word 0.
constexpr int MessageWordOfStep(int step) {
    switch (step / 16) {
        case 0:
            return step;
        case 1:
            return (5 * step + 1) % 16;
        case 2:
            return (3 * step + 5) % 16;
        default:
            return (7 * step) % 16;
    }
}

constexpr std::uint32_t RoundFunction(int round, std::uint32_t x, std::uint32_t y,
                                      std::uint32_t z) {
    switch (round) {
        case 0:
            return (x & y) | (~x & z);
        case 1:
            return (x & z) | (y & ~z);
        case 2:
            return x ^ y ^ z;
        default:
            return y ^ (x | ~z);
    }
}

// Step i updates the word that the RFC calls a in that step; the four names rotate by one word
// each step, so the indexes below are compile-time constants and the words stay in registers.
template <int kStep>
inline void Step(std::uint32_t (&v)[4], const std::uint32_t (&x)[16]) {
    // Step 0 updates v[0], step 1 updates v[3], step 2 updates v[2]. For step 1, a is 63 % 4 = 3,
    // and b, c and d are then 0, 1 and 2.
    constexpr int a = (64 - kStep) % 4;
    constexpr int b = (a + 1) % 4;
    constexpr int c = (a + 2) % 4;
    constexpr int d = (a + 3) % 4;
    constexpr int round = kStep / 16;
    std::uint32_t sum = v[a] + RoundFunction(round, v[b], v[c], v[d]) +
                        x[MessageWordOfStep(kStep)] + kSineTable[kStep];
    v[a] = v[b] + std::rotl(sum, kShifts[round][kStep % 4]);
}

// The comma fold runs the steps strictly from left to right, which matters because each step reads
// words that earlier ones changed.
template <int... kSteps>
inline void AllSteps(std::uint32_t (&v)[4], const std::uint32_t (&x)[16],
                     std::integer_sequence<int, kSteps...>) {
    (Step<kSteps>(v, x), ...);
}

void Compress(std::uint32_t (&state)[4], const unsigned char* block) {
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = crypto_detail::LoadLe32(block + 4 * i);
    std::uint32_t v[4] = {state[0], state[1], state[2], state[3]};
    AllSteps(v, x, std::make_integer_sequence<int, 64>());
    // Adds the old state back in, modulo 2^32, so each block's result depends on the blocks before
    // it.
    for (int i = 0; i < 4; ++i) state[i] += v[i];
}

}  // namespace

void Md5Init(Md5Context& context) {
    context.state[0] = 0x67452301;
    context.state[1] = 0xEFCDAB89;
    context.state[2] = 0x98BADCFE;
    context.state[3] = 0x10325476;
    context.bitCount[0] = 0;
    context.bitCount[1] = 0;
}

void Md5Update(Md5Context& context, const void* data, std::size_t length) {
    if (length == 0) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Bytes waiting in the buffer, read before the count is advanced. After 70 bytes the count is
    // 560 bits, and 70 & 0x3F gives 6.
    std::size_t filled = (context.bitCount[0] >> 3) & 0x3F;
    const std::uint64_t bits = (std::uint64_t{context.bitCount[1]} << 32 | context.bitCount[0]) +
                               (std::uint64_t{length} << 3);
    context.bitCount[0] = static_cast<std::uint32_t>(bits);
    context.bitCount[1] = static_cast<std::uint32_t>(bits >> 32);

    if (filled != 0) {
        std::size_t take = std::min(length, 64 - filled);
        std::memcpy(context.buffer + filled, bytes, take);
        bytes += take;
        length -= take;
        filled += take;
        // Still no full block; the bytes wait for the next call. Past this point the buffer has
        // been used up and whole blocks are read straight from the input.
        if (filled < 64) return;
        Compress(context.state, context.buffer);
    }
    for (; length >= 64; bytes += 64, length -= 64) Compress(context.state, bytes);
    if (length != 0) std::memcpy(context.buffer, bytes, length);
}

void Md5Final(unsigned char digest[16], Md5Context& context) {
    unsigned char lengthBytes[8];
    // The length must be saved before padding, because Md5Update counts the padding bytes too.
    crypto_detail::StoreLe32(lengthBytes, context.bitCount[0]);
    crypto_detail::StoreLe32(lengthBytes + 4, context.bitCount[1]);
    static const unsigned char kPadding[64] = {0x80};
    const std::size_t filled = (context.bitCount[0] >> 3) & 0x3F;
    // Pads to 56 bytes modulo 64, leaving room for the 8 length bytes. With 3 bytes waiting it
    // adds 53; with 60 waiting it adds 60 and spills into a second block. The most it adds is 64,
    // the size of kPadding.
    Md5Update(context, kPadding, filled < 56 ? 56 - filled : 120 - filled);
    Md5Update(context, lengthBytes, 8);
    for (int i = 0; i < 4; ++i) crypto_detail::StoreLe32(digest + 4 * i, context.state[i]);
    // The context needs a new Md5Init before it is used again.
    std::memset(&context, 0, sizeof context);
}

void Md5OfBuffer(const void* data, std::size_t length, unsigned char digest[16]) {
    std::memset(digest, 0, 16);
    // Null or empty data gives sixteen zero bytes, not the MD5 of an empty message.
    if (data == nullptr || length == 0) return;
    Md5Context context;
    Md5Init(context);
    Md5Update(context, data, length);
    Md5Final(digest, context);
}

void Md5OfText(const char* text, unsigned char digest[16]) {
    std::memset(digest, 0, 16);
    // Only a null text leaves the digest zero; an empty text gets the real MD5 of an empty
    // message.
    if (text == nullptr) return;
    Md5Context context;
    Md5Init(context);
    Md5Update(context, text, std::strlen(text));
    Md5Final(digest, context);
}

void Md5HexOfBuffer(const void* data, std::size_t length, char* hex) {
    unsigned char digest[16];
    Md5Context context;
    Md5Init(context);
    // Null data is hashed as an empty message here, unlike in Md5OfBuffer. The output takes 33
    // characters with its terminator.
    if (data != nullptr) Md5Update(context, data, length);
    Md5Final(digest, context);
    WriteHexDigits(digest, sizeof digest, HexCase::Lower, hex);
}

void Md5HexOfText(const char* text, char* hex) {
    unsigned char digest[16];
    Md5OfText(text, digest);
    WriteHexDigits(digest, sizeof digest, HexCase::Lower, hex);
}

// A null digest equals nothing, not even another null.
int Md5Equal(const unsigned char* a, const unsigned char* b) {
    return a != nullptr && b != nullptr && std::memcmp(a, b, 16) == 0 ? 1 : 0;
}
