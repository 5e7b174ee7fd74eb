/*
 * Checks two tokenizers that keep their position in variables of the caller, so repeated calls
 * walk through the input. NextBufferToken works on counted bytes and hands back a pointer and a
 * length. NextTokenValue works on terminated text and turns each token into a number, or into an
 * index when a name table is given. Both return 0 when no further token can be delivered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strings/tokens.h"

namespace {

// Every token NextBufferToken yields, "<null>" for an empty one.
std::vector<std::string> AllBufferTokens(const char* buffer, int count, char sep) {
    std::vector<std::string> tokens;
    const char* token;
    int length;
    // The parameters are local copies, so the call can advance buffer and count without affecting
    // the test.
    while (NextBufferToken(&buffer, &count, sep, &token, &length)) {
        // The token is not terminated, so its length must be used; an empty token comes back as a
        // null pointer.
        tokens.push_back(token ? std::string(token, length) : "<null>");
    }
    EXPECT_EQ(token, nullptr);
    EXPECT_EQ(length, 0);
    return tokens;
}

TEST(NextBufferToken, YieldsEmptyTokensButNoTrailingOne) {
    using Tokens = std::vector<std::string>;
    EXPECT_EQ(AllBufferTokens("a,,b", 4, ','), (Tokens{"a", "<null>", "b"}));
    EXPECT_EQ(AllBufferTokens("a,b,", 4, ','), (Tokens{"a", "b"}));
    EXPECT_EQ(AllBufferTokens(",", 1, ','), (Tokens{"<null>"}));
    EXPECT_EQ(AllBufferTokens("a\0b,c", 5, ','), (Tokens{std::string("a\0b", 3), "c"}));
    EXPECT_EQ(AllBufferTokens("abc", 0, ','), Tokens{});
    EXPECT_EQ(AllBufferTokens(nullptr, 3, ','), Tokens{});
}

TEST(NextTokenValue, ReadsNumbersThatEndInTheirSeparator) {
    const char* cursor = "  12:-7 :x:";
    int value = 0;
    EXPECT_EQ(NextTokenValue(&cursor, ':', &value, nullptr, 0), 1);
    EXPECT_EQ(value, 12);
    EXPECT_STREQ(cursor, "-7 :x:");
    EXPECT_EQ(NextTokenValue(&cursor, ':', &value, nullptr, 0), 1);
    EXPECT_EQ(value, -7);
    EXPECT_EQ(NextTokenValue(&cursor, ':', &value, nullptr, 0), 1);
    EXPECT_EQ(value, 0);  // atol of a text without digits
    EXPECT_EQ(NextTokenValue(&cursor, ':', &value, nullptr, 0), 0);
    EXPECT_STREQ(cursor, "");

    const char* unterminated = "12";
    // A token without its separator is not accepted, yet the cursor still moves to the end.
    EXPECT_EQ(NextTokenValue(&unterminated, ':', &value, nullptr, 0), 0);
    EXPECT_STREQ(unterminated, "");
    const char* huge = "99999999999,";
    EXPECT_EQ(NextTokenValue(&huge, ',', &value, nullptr, 0), 1);
    // Values too large for an int are held at the limit instead of wrapping.
    EXPECT_EQ(value, 2147483647);
    const char* lowest = " -2147483648,";
    EXPECT_EQ(NextTokenValue(&lowest, ',', &value, nullptr, 0), 1);
    // Written as a subtraction because 2147483648 does not fit in an int, so the plain literal
    // would have a wider type.
    EXPECT_EQ(value, -2147483647 - 1);
}

TEST(NextTokenValue, MapsNamesToTheirIndex) {
    const char* months[] = {"Jan", "Feb", "Mar"};
    const char* cursor = "Sun, 06 feb 1994 ";
    int value = -1;
    const char* days[] = {"Sun", "Mon"};
    // The calls depend on their order: each continues where the last one stopped, with the
    // separator and table that suit the next field of the date.
    EXPECT_EQ(NextTokenValue(&cursor, ',', &value, days, 2), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(NextTokenValue(&cursor, ' ', &value, nullptr, 0), 1);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(NextTokenValue(&cursor, ' ', &value, months, 3), 1);
    EXPECT_EQ(value, 1);
    value = -1;
    EXPECT_EQ(NextTokenValue(&cursor, ' ', &value, months, 3), 0);  // 1994 is no month name
    // On an unknown name the value stays untouched, although the cursor has moved past the token.
    EXPECT_EQ(value, -1);
    EXPECT_STREQ(cursor, "");
}

}  // namespace
