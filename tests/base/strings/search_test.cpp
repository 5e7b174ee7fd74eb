/*
 * Checks two families of search helpers. The buffer functions take a byte count and return
 * pointers, so they work on data with zero bytes inside and no terminator. The text functions take
 * terminated strings and return an index, with -1 for no match, or a count or a 0/1 answer. Most
 * expectations sit at the edges: empty needles, starts at or past the end, and null input.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/strings/buffer_search.h"
#include "base/strings/text_search.h"

namespace {

TEST(BufferSearch, FindsBytesPastEmbeddedNuls) {
    // The array has no terminator, so a search that ran past n would read outside it.
    const char buffer[] = {'a', '\0', 'K', 'e', 'y', 'x'};
    const int n = sizeof buffer;
    EXPECT_EQ(FindInBuffer(buffer, n, "Key"), buffer + 2);
    EXPECT_EQ(FindInBuffer(buffer, n, "key"), nullptr);
    EXPECT_EQ(FindInBufferNoCase(buffer, n, "kEY"), buffer + 2);
    // An empty needle matches at the start of the buffer, which for a null buffer is again null.
    EXPECT_EQ(FindInBuffer(buffer, n, ""), buffer);
    EXPECT_EQ(FindInBuffer(buffer, 4, "Key"), nullptr);  // the match would run past the count
    EXPECT_EQ(FindInBuffer(buffer, 2, "abc"), nullptr);
    EXPECT_EQ(FindInBuffer(nullptr, 0, ""), nullptr);
    EXPECT_EQ(FindByteInBuffer(buffer, n, 'x'), buffer + 5);
    EXPECT_EQ(FindByteInBuffer(buffer, n, '\0'), buffer + 1);
    EXPECT_EQ(FindByteInBuffer(buffer, 0, 'a'), nullptr);
}

TEST(BufferSearch, ReplacesEveryEqualByte) {
    char buffer[] = {'a', '\x01', '\0', '\x01', 'b'};
    ReplaceByteInBuffer(buffer, sizeof buffer, '\x01', ',');
    // The explicit length 5 keeps the bytes after the embedded zero in the expected string.
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("a,\0,b", 5));
}

TEST(TextSearch, FindsFromAStartPosition) {
    struct Case {
        int start;
        int text;
        int ch;
        int oneOf;
    };
    // "abcabc": positions of "bc", 'c' and one of "xc" from each start.
    const Case cases[] = {
        {0, 1, 2, 2},    {2, 4, 2, 2},    {5, -1, 5, 5},
        {6, -1, -1, -1}, {7, -1, -1, -1}, {-1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start));
        EXPECT_EQ(FindTextFrom("abcabc", "bc", c.start), c.text);
        EXPECT_EQ(FindCharFrom("abcabc", 'c', c.start), c.ch);
        EXPECT_EQ(FindOneOfFrom("abcabc", "xc", c.start), c.oneOf);
    }
    // A start equal to the length is still valid for an empty needle, which matches right there.
    EXPECT_EQ(FindTextFrom("abc", "", 3), 3);
}

TEST(TextSearch, FindsTheLastOccurrence) {
    // The last match may overlap an earlier one: aa is found at 1, not at 0.
    EXPECT_EQ(FindLastText("aaa", "aa"), 1);
    EXPECT_EQ(FindLastText("abcabc", "bc"), 4);
    EXPECT_EQ(FindLastText("abc", "x"), -1);
    EXPECT_EQ(FindLastChar("a,b,c", ','), 3);
    EXPECT_EQ(FindLastChar("abc", ','), -1);
}

TEST(TextSearch, CountsWithoutOverlap) {
    EXPECT_EQ(CountSubstring("one\r\ntwo\r\n", "\r\n"), 2);
    // Counting resumes after the whole match, so aaaa holds two aa, not three.
    EXPECT_EQ(CountSubstring("aaaa", "aa"), 2);
    EXPECT_EQ(CountSubstring("abc", nullptr), 0);
    EXPECT_EQ(CountSubstring("abc", ""), 0);
    EXPECT_EQ(CountChar("a,b,,c", ','), 3);
    EXPECT_EQ(CountChar("abc", ','), 0);
}

TEST(TextSearch, FindsNamesIgnoringAsciiCase) {
    const char* names[] = {"Mon", "Tue", "Wed"};
    EXPECT_EQ(FindNameIndex("tUE", names, 3), 1);
    EXPECT_EQ(FindNameIndex("Wed", names, 2), -1);
    EXPECT_EQ(FindNameIndex("Mon", names, 0), -1);
    // The whole name must match; a prefix is not enough.
    EXPECT_EQ(FindNameIndex("Mo", names, 3), -1);
}

TEST(TextSearch, Predicates) {
    EXPECT_EQ(IsEmptyText(nullptr), 1);
    EXPECT_EQ(IsEmptyText(""), 1);
    EXPECT_EQ(IsEmptyText(" "), 0);
    EXPECT_EQ(EndsWithChar("path\\", '\\'), 1);
    EXPECT_EQ(EndsWithChar("path", '\\'), 0);
    EXPECT_EQ(EndsWithChar("", '\0'), 0);
    EXPECT_EQ(IsDigitsOnly(nullptr), 1);
    // Null and empty text pass because they hold no other character, so a caller that needs a
    // number must test for emptiness separately.
    EXPECT_EQ(IsDigitsOnly(""), 1);
    EXPECT_EQ(IsDigitsOnly("0123456789"), 1);
    EXPECT_EQ(IsDigitsOnly("12a"), 0);
    EXPECT_EQ(IsDigitsOnly("-1"), 0);
}

}  // namespace
