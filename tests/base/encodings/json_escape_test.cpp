/*
 * Checks the JSON string escaper and its inverse on GBK text. The escaper returns a length and
 * fails with -1 when room runs out, while the unescaper returns its destination as a terminated
 * text and keeps the pieces that fit.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/encodings/json_escape.h"

namespace {

TEST(JsonEscape, EscapesQuotesSlashesAndControlLettersOnly) {
    char out[64];
    const int n = JsonEscape("a\"b\\c/d\b\f\r\n\te\x01中", out, sizeof out);
    EXPECT_EQ(std::string(out, n), "a\\\"b\\\\c\\/d\\b\\f\\r\\n\\te\x01中");
}

TEST(JsonEscape, WritesNoTerminatorAndMayFillTheSize) {
    char out[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(JsonEscape("abc", out, 3), 3);
    EXPECT_EQ(out[3], '#');
    // The tab becomes two bytes, so the escaped text needs 2 + 2 = 4: size 3 fails and size 4 is
    // filled to the end.
    EXPECT_EQ(JsonEscape("ab\t", out, 3), -1);
    EXPECT_EQ(JsonEscape("ab\t", out, 4), 4);
}

TEST(JsonUnescape, ResolvesEscapes) {
    struct Case {
        const char* escaped;
        const char* plain;
    };
    const Case cases[] = {
        {"a\\\"b\\/c\\\\d", "a\"b/c\\d"},
        {"\\b\\f\\r\\n\\t", "\b\f\r\n\t"},
        {"\\q", "?"},
        {"\\u4E2D\\u4e2d", "中中"},
        {"\\u0041", "A"},
        {"x\\u0E01y", "x?y"},  // a character GBK lacks
        {"cut\\", "cut"},
        {"cut\\u4E2", "cut"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        // The marks make the empty source a real check: its result must get a terminator of its
        // own.
        char out[32] = "####";
        EXPECT_EQ(JsonUnescape(c.escaped, out, sizeof out), out);
        EXPECT_STREQ(out, c.plain);
    }
}

TEST(JsonUnescape, StopsAtThePieceThatDoesNotFit) {
    char out[4];
    EXPECT_STREQ(JsonUnescape("abcd", out, sizeof out), "abc");
    // With the two GBK bytes and the terminator the text would need five bytes, so the character
    // is left out whole rather than split.
    EXPECT_STREQ(JsonUnescape("ab\\u4E2D", out, sizeof out), "ab");
    EXPECT_STREQ(JsonUnescape("a\\u4E2Db", out, sizeof out), "a中");
    EXPECT_STREQ(JsonUnescape("ab\\nc", out, sizeof out), "ab\n");
}

}  // namespace
