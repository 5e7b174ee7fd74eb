/*
 * Checks Base64Encode and Base64Decode on small buffers by their output, their returned length and
 * their failures. Both end the result with a terminator that the returned length leaves out, and
 * both give -1 when result and terminator do not fit. The encoder takes a source length, where -1
 * means a terminated string; the decoder reads up to the terminator.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/encodings/base64.h"

namespace {

struct Vector {
    const char* plain;
    const char* encoded;
};
// RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"f", "Zg=="},        {"fo", "Zm8="},        {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    // Source lengths 1 to 6 meet each remainder by three twice, so two pads, one pad and none all
    // occur.
    for (const Vector& v : kRfcVectors) {
        SCOPED_TRACE(v.plain);
        char out[16];
        EXPECT_EQ(Base64Encode(v.plain, -1, out, sizeof out), int(strlen(v.encoded)));
        EXPECT_STREQ(out, v.encoded);
        EXPECT_EQ(Base64Decode(v.encoded, out, sizeof out), int(strlen(v.plain)));
        EXPECT_STREQ(out, v.plain);
    }
}

TEST(Base64, EncodesBinaryBytesOfTheGivenLength) {
    const unsigned char bytes[] = {0x00, 0xFF, 0xFE, 0x80, 0x00};
    char out[16];
    // The length is given because the first byte is zero and would end a string at once. Five
    // bytes make a group of three and one of two, hence 8 characters with one pad.
    EXPECT_EQ(Base64Encode(bytes, sizeof bytes, out, sizeof out), 8);
    EXPECT_STREQ(out, "AP/+gAA=");
    char back[8];
    EXPECT_EQ(Base64Decode(out, back, sizeof back), 5);
    EXPECT_EQ(memcmp(back, bytes, sizeof bytes), 0);
}

TEST(Base64, DecodingSkipsEverythingOutsideTheAlphabet) {
    char out[16];
    // Even a pad in the middle is skipped. Seven alphabet characters remain, 42 bits, which give 5
    // bytes and 2 dropped bits.
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYm=E \xD6\xD0", out, sizeof out), 5);
    EXPECT_STREQ(out, "fooba");
    // Two characters without pads still give their byte; leftover bits are dropped.
    EXPECT_EQ(Base64Decode("Zg", out, sizeof out), 1);
    EXPECT_STREQ(out, "f");
    // A single character carries 6 bits, too few for a byte, and this is not an error.
    EXPECT_EQ(Base64Decode("Z", out, sizeof out), 0);
}

TEST(Base64, EveryByteAndTheTerminatorNeedRoom) {
    char out[8];
    EXPECT_EQ(Base64Encode("foo", 3, out, 5), 4);
    EXPECT_EQ(Base64Encode("foo", 3, out, 4), -1);
    EXPECT_EQ(Base64Encode("f", 1, out, 4), -1);  // no room for the second pad's terminator
    EXPECT_EQ(Base64Decode("Zm9v", out, 4), 3);
    EXPECT_EQ(Base64Decode("Zm9v", out, 3), -1);
    EXPECT_EQ(Base64Decode("Zm9v", out, 2), -1);
}

TEST(Base64, SizesAndEmptySources) {
    char out[4] = "xyz";
    // Size 0 returns 0 and leaves the buffer alone, whereas a negative size is an error.
    EXPECT_EQ(Base64Encode("foo", 3, out, 0), 0);
    EXPECT_STREQ(out, "xyz");
    EXPECT_EQ(Base64Encode("foo", 3, out, -1), -1);
    EXPECT_EQ(Base64Decode("Zm9v", out, -1), -1);
    EXPECT_EQ(Base64Encode(nullptr, 3, out, sizeof out), 0);
    EXPECT_EQ(Base64Encode("", -1, out, sizeof out), 0);
    EXPECT_EQ(Base64Decode("", out, sizeof out), 0);
    // The whole buffer is zero by now, not just its first byte.
    EXPECT_EQ(std::string(out, 4), std::string(4, '\0'));
}

}  // namespace
