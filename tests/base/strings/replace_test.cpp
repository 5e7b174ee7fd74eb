/*
 * Checks three replace helpers that differ in who owns the memory: one edits a buffer of fixed
 * size, one returns a new allocation, and one swaps single characters without changing the length.
 * The in-place cases run from a table that gives both the return value and the text left behind,
 * since a failed call may already have made some replacements.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/strings/replace.h"

namespace {

struct ReplaceCase {
    const char* text;
    const char* oldText;
    const char* newText;
    int size;
    int result;
    const char* after;
};

TEST(ReplaceAllInPlace, StopsAtTheFirstReplacementThatDoesNotFit) {
    // The size counts the terminator. For aXa with a to bb, the first replacement needs 5 bytes
    // and the second 6, so size 5 stops at bbXa and size 4 leaves the text as it was.
    const ReplaceCase cases[] = {
        {"aXa", "a", "bb", 6, 1, "bbXbb"},
        {"aXa", "a", "bb", 5, 0, "bbXa"},
        {"aXa", "a", "bb", 4, 0, "aXa"},
        {"aaa", "a", "aa", 16, 1, "aaaaaa"},  // inserted text is not searched again
        {"a--b--c", "--", "", 16, 1, "abc"},
        {"a--b--c", "--", nullptr, 16, 1, "abc"},
        {"abc", "x", "yy", 4, 1, "abc"},  // nothing found
        {"ab", "abc", "x", 16, 1, "ab"},  // old longer than the text
        {"ab", "a", "a", 2, 1, "ab"},     // old equal to new
        {"", "a", "b", 16, 1, ""},
        {"ab", "", "x", 16, 1, "ab"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.oldText + " in " + std::to_string(c.size));
        char buffer[16] = {};
        strcpy(buffer, c.text);
        EXPECT_EQ(ReplaceAllInPlace(buffer, c.size, c.oldText, c.newText), c.result);
        EXPECT_STREQ(buffer, c.after);
    }
}

std::string Dup(const char* text, const char* oldText, const char* newText) {
    // The caller owns the returned block and must release it with free, which the deleter does
    // even when an expectation fails.
    std::unique_ptr<char, decltype(&free)> result(ReplaceAllDup(text, oldText, newText), free);
    return result ? std::string(result.get()) : std::string("<null>");
}

TEST(ReplaceAllDup, GrowsItsBufferAsNeeded) {
    EXPECT_EQ(Dup("aXa", "a", "bb"), "bbXbb");
    EXPECT_EQ(Dup("a-b-c", "-", nullptr), "abc");
    EXPECT_EQ(Dup("abc", "abcd", "x"), "abc");
    EXPECT_EQ(Dup("same", "a", "a"), "same");
    EXPECT_EQ(Dup("", "a", "b"), "");
    // 100 occurrences of 1 byte each growing to 3 bytes need several growths.
    const std::string many(100, 'x');
    EXPECT_EQ(Dup(many.c_str(), "x", "abc"), [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "abc";
        return s;
    }());
}

TEST(ReplaceCharInText, ReturnsTheTerminator) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \x01 escape.
    char text[] =
        "a\x01"
        "b\x01";
    EXPECT_EQ(ReplaceCharInText(text, '\x01', ','), text + 4);
    EXPECT_STREQ(text, "a,b,");
}

}  // namespace
