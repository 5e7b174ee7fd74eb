/*
 * Checks MD5 and SM3 against published digests, in one call and fed piecewise through a context
 * that is initialised, updated any number of times and then finished. The helpers bring results to
 * lower-case hexadecimal so that they compare directly with the tables. The remaining cases settle
 * how the MD5 forms treat empty and null input and how SM3's words map to bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/crypto/md5.h"
#include "base/crypto/sm3.h"
#include "hex_bytes.h"

namespace {

const char kEmptyMessageMd5[] = "d41d8cd98f00b204e9800998ecf8427e";

std::string Md5HexInChunks(const std::string& message, std::size_t chunk) {
    Md5Context context;
    Md5Init(context);
    // An empty message makes no update call at all, so finishing straight after initialising is
    // covered too. The chunk must not be zero, or the loop would never advance.
    for (std::size_t i = 0; i < message.size(); i += chunk) {
        Md5Update(context, message.data() + i, std::min(chunk, message.size() - i));
    }
    unsigned char digest[16];
    Md5Final(digest, context);
    std::string hex = crypto_test::ToHex(digest, 16);
    // ToHex writes upper-case digits, while the expected digests are in lower case.
    for (char& c : hex) c = static_cast<char>(std::tolower(c));
    return hex;
}

std::string Sm3Hex(const std::string& message) {
    std::uint32_t words[8];
    EXPECT_EQ(Sm3Hash(message.data(), message.size(), words), 1);
    std::string hex;
    char word[9];
    for (std::uint32_t w : words) {
        // The width of 8 keeps leading zeros; without it a word such as 0x0000002a would shorten
        // the digest.
        std::snprintf(word, sizeof word, "%08x", w);
        hex += word;
    }
    return hex;
}

}  // namespace

TEST(Md5, MatchesTheRfc1321TestSuite) {
    const struct {
        const char* message;
        const char* digest;
    } kSuite[] = {
        {"", kEmptyMessageMd5},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : kSuite) {
        char hex[33];
        Md5HexOfText(c.message, hex);
        EXPECT_STREQ(hex, c.digest) << c.message;
        const std::string message = c.message;
        Md5HexOfBuffer(message.data(), message.size(), hex);
        EXPECT_STREQ(hex, c.digest) << c.message;
        // MD5 works on 64-byte blocks. For the 80-byte message, chunks of 63 leave one byte free
        // in the block, which the next piece fills before spilling over; chunks of 64 fill it
        // exactly.
        for (std::size_t chunk : {1, 7, 55, 56, 63, 64}) {
            EXPECT_EQ(Md5HexInChunks(message, chunk), c.digest) << c.message << " / " << chunk;
        }
    }
}

TEST(Md5, EmptyInputDiffersBetweenTheBufferForms) {
    unsigned char digest[16];
    const unsigned char zeros[16] = {};
    char hex[33];

    // The binary buffer form answers zero length or a null pointer with 16 zero bytes, while the
    // hexadecimal form hashes the empty message. The text form tells the two apart: "" is hashed,
    // null gives zeros.
    Md5OfBuffer("ignored", 0, digest);
    EXPECT_EQ(std::memcmp(digest, zeros, 16), 0);
    Md5OfBuffer(nullptr, 5, digest);
    EXPECT_EQ(std::memcmp(digest, zeros, 16), 0);
    Md5HexOfBuffer("ignored", 0, hex);
    EXPECT_STREQ(hex, kEmptyMessageMd5);

    Md5OfText("", digest);
    EXPECT_EQ(crypto_test::ToHex(digest, 16), "D41D8CD98F00B204E9800998ECF8427E");
    Md5OfText(nullptr, digest);
    EXPECT_EQ(std::memcmp(digest, zeros, 16), 0);
}

TEST(Md5, EqualNeedsTwoGivenEqualDigests) {
    unsigned char a[16];
    unsigned char b[16];
    unsigned char c[16];
    Md5OfText("same", a);
    Md5OfText("same", b);
    Md5OfText("other", c);
    EXPECT_EQ(Md5Equal(a, b), 1);
    EXPECT_EQ(Md5Equal(a, c), 0);
    EXPECT_EQ(Md5Equal(a, nullptr), 0);
    EXPECT_EQ(Md5Equal(nullptr, b), 0);
    // Two missing digests are not equal either, so a null never passes for a match.
    EXPECT_EQ(Md5Equal(nullptr, nullptr), 0);
}

TEST(Sm3, MatchesTheStandardsExamples) {
    EXPECT_EQ(Sm3Hex("abc"), "66c7f0f462eeedd9d1f2d46bdc10e4e24167c4875cf2f7a2297da02b8f4ba8e0");
    std::string sixtyFour;
    // 64 bytes fill one block exactly, so the padding needs a second block of its own.
    for (int i = 0; i < 16; ++i) sixtyFour += "abcd";
    EXPECT_EQ(Sm3Hex(sixtyFour),
              "debe9ff92275b8a138604889c18e5a4d6fdb70e5387e5765293dcba39c0c5732");
    EXPECT_EQ(Sm3Hex(""), "1ab21d8355cfa17f8e61194831e81a8f22bec8c728fefb747ed035eb5082aa2b");
}

TEST(Sm3, BytesFormWritesEachWordBigEndianWhateverTheChunking) {
    std::string message;
    // Values 0 to 199 include a zero byte and bytes above 0x7F. The length is three 64-byte blocks
    // and 8 bytes over.
    for (int i = 0; i < 200; ++i) message += static_cast<char>(i);
    std::uint32_t words[8];
    Sm3Hash(message.data(), message.size(), words);

    for (std::size_t chunk : {1, 13, 55, 56, 64, 200}) {
        Sm3Context context;
        Sm3Init(context);
        for (std::size_t i = 0; i < message.size(); i += chunk) {
            Sm3Update(context, message.data() + i, std::min(chunk, message.size() - i));
        }
        unsigned char bytes[32];
        Sm3FinalBytes(context, bytes);
        for (int w = 0; w < 8; ++w) {
            // Word w starts at byte 4 * w, so word 1 is read from bytes 4 to 7. The expected words
            // come from the one-call hash above.
            EXPECT_EQ(crypto_test::BigEndianWord(crypto_test::Bytes(bytes, bytes + 32), 4 * w),
                      words[w])
                << "chunk " << chunk << " word " << w;
        }
    }
}
