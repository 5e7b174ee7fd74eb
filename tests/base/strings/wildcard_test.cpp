/*
 * Checks wildcard matching, where * stands for any run of characters, even none, and ? for exactly
 * one. The file name variant first adds a dot to names that have none.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/strings/wildcard.h"

namespace {

TEST(Wildcard, MatchesTheWholeTextLikeAShellPattern) {
    struct Case {
        const char* text;
        const char* pattern;
        int match;
    };
    // In aXbYb the star must reach past the first b, since the pattern has to use up the whole
    // text.
    const Case cases[] = {
        {"aXbYb", "a*b", 1},
        {"abc", "*b", 0},
        {"", "?*", 0},
        {"", "*", 1},
        {"", "", 1},
        {"a", "", 0},
        {"abc", "a?c", 1},
        {"ac", "a?c", 0},
        {"abc", "ABC", 0},
        {"abcabd", "*ab?", 1},
        {"mississippi", "m*iss*pi", 1},
        {"README", "*.*", 0},
        {"a.b.c", "*.c", 1},
        {"ab", "a**b*", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.match);
    }
    // A null pattern matches everything, whereas an empty one matches only empty text.
    EXPECT_EQ(WildcardMatch("anything", nullptr), 1);
}

TEST(Wildcard, FileNamesWithoutExtensionGetADot) {
    EXPECT_EQ(WildcardMatchFileName("README", "*.*"), 1);
    EXPECT_EQ(WildcardMatchFileName("README", "*."), 1);
    // The name compared is "README.", so the pattern without a dot no longer fits.
    EXPECT_EQ(WildcardMatchFileName("README", "README"), 0);
    EXPECT_EQ(WildcardMatchFileName("a.txt", "*."), 0);
    EXPECT_EQ(WildcardMatchFileName("a.txt", "*.txt"), 1);
    // The appended dot is cut off a name that fills the 259 bytes.
    const std::string longName(259, 'n');
    EXPECT_EQ(WildcardMatchFileName(longName.c_str(), "*."), 0);
    // With 258 characters the dot is the 259th byte and still fits.
    EXPECT_EQ(WildcardMatchFileName(longName.substr(1).c_str(), "*."), 1);
}

}  // namespace
