/*
 * Checks percent-encoding and decoding of byte strings, into a separate destination and in place.
 * Sizes count the terminator, returned lengths do not, and -1 reports a text that does not fit or
 * an unusable argument.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/encodings/url_escape.h"

namespace {

TEST(UrlEscape, EscapesAllButLettersDigitsUnderscoreAndHyphen) {
    char out[64];
    // Six bytes stay as they are and six become three-byte escapes: 6 + 18 = 24.
    EXPECT_EQ(UrlEncode("aZ09_- .~/中", out, sizeof out), 24);
    EXPECT_STREQ(out, "aZ09_-%20%2E%7E%2F%D6%D0");
}

TEST(UrlEscape, EncodingNeedsRoomForTheTerminator) {
    char out[8];
    EXPECT_EQ(UrlEncode("abc", out, 4), 3);
    EXPECT_EQ(UrlEncode("abcd", out, 4), -1);
    EXPECT_EQ(out[3], '\0');
    EXPECT_EQ(UrlEncode("a b", out, 5), -1);
    EXPECT_EQ(UrlEncode("a b", out, 6), 5);
    EXPECT_EQ(UrlEncode(nullptr, out, 4), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(UrlEncode("a", nullptr, 4), -1);
    EXPECT_EQ(UrlEncode("a", out, 0), -1);
}

TEST(UrlEscape, EncodesInPlace) {
    char buffer[16] = "a b";
    EXPECT_EQ(UrlEncodeInPlace(buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "a%20b");

    char small[6] = "a b c";
    EXPECT_EQ(UrlEncodeInPlace(small, sizeof small), -1);
    EXPECT_STREQ(small, "a%20b");

    // The scratch bounds the encoded form: the buffer is then left as it was.
    std::string large(400, ' ');
    // Encoded, 400 blanks need 1200 bytes, which 2000 would hold, so the failure comes from the
    // scratch and not from the buffer.
    large.resize(2000, '\0');
    EXPECT_EQ(UrlEncodeInPlace(large.data(), int(large.size())), -1);
    EXPECT_EQ(std::string(large.c_str()), std::string(400, ' '));
}

TEST(UrlEscape, DecodesEscapesAndPlus) {
    char out[32];
    EXPECT_EQ(UrlDecode("a+b%20c%d6%D0%zz%4", out, sizeof out), 12);
    EXPECT_STREQ(out, "a b c中%zz%4");
    EXPECT_EQ(UrlDecode("", out, 1), 0);
    EXPECT_EQ(UrlDecode("", out, 0), -1);
    EXPECT_EQ(UrlDecode("abc", out, 3), -1);
    EXPECT_EQ(UrlDecode("abc", out, 4), 3);

    char buffer[] = "a+b%20c%";
    // Unlike UrlDecode, the in-place form leaves a plus sign alone. It takes no size because
    // decoding does not lengthen a text.
    EXPECT_EQ(UrlDecodeInPlace(buffer), buffer);
    EXPECT_STREQ(buffer, "a+b c%");
}

TEST(UrlEscape, RoundTripsEveryByte) {
    std::string text;
    for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
    std::string encoded(text.size() * 3 + 1, '\0');
    // Of the 255 bytes, 64 stay single and save two bytes each: 766 - 1 - 128 = 637. Zero is left
    // out since it ends a text.
    ASSERT_EQ(UrlEncode(text.c_str(), encoded.data(), int(encoded.size())),
              int(encoded.size()) - 1 - 64 * 2);
    std::string decoded(text.size() + 1, '\0');
    ASSERT_EQ(UrlDecode(encoded.c_str(), decoded.data(), int(decoded.size())), 255);
    EXPECT_EQ(decoded.c_str(), text);
}

}  // namespace
