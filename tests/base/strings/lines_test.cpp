/*
 * Checks two in-place edits of char buffers: dropping the lines that begin with a prefix, and
 * turning lone line feeds into CR LF pairs. Each test copies a row's literal into a local array,
 * since the functions write into their argument, and then compares the whole text left behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/strings/lines.h"

namespace {

TEST(RemoveLinesStartingWith, RemovesOnlyLinesThatBeginWithThePrefix) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {";c1\r\na=1\r\n;c2\r\nb=2;x\r\n", "a=1\r\nb=2;x\r\n"},
        {"a=1\r\n;last", "a=1\r\n"},
        {";1\r\n;2\r\n;3", ""},
        {"a\n;b\r\n", "a\n;b\r\n"},  // a lone LF starts no line
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[64];
        strcpy(buffer, c.text);
        // Compares addresses: the function hands back the buffer it was given.
        EXPECT_EQ(RemoveLinesStartingWith(buffer, ";"), buffer);
        EXPECT_STREQ(buffer, c.result);
    }
    char unchanged[] = "a\r\nb";
    EXPECT_STREQ(RemoveLinesStartingWith(unchanged, ""), "a\r\nb");
}

TEST(LfToCrLf, ConvertsLoneLineFeedsWhenTheResultFits) {
    struct Case {
        const char* text;
        int size;
        int result;
        const char* after;
    };
    const Case cases[] = {
        {"\na\r\nb\n", 16, 1, "\r\na\r\nb\r\n"},
        {"a\nb", 5, 1, "a\r\nb"},  // exactly size - 1 bytes
        {"a\nb", 4, 0, "a\nb"},    // one byte short: refused, unchanged
        {"no breaks", 10, 1, "no breaks"},
        {"\n\n", 5, 1, "\r\n\r\n"},
        {"\n\n", 4, 0, "\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.size));
        char buffer[24];
        // The fill makes stray writes visible. For "\n\n" with size 5 the result takes 4
        // characters and a terminator, so the sixth byte must still be '#'.
        memset(buffer, '#', sizeof buffer);
        strcpy(buffer, c.text);
        const std::string before(buffer, sizeof buffer);
        EXPECT_EQ(LfToCrLf(buffer, c.size), c.result);
        EXPECT_STREQ(buffer, c.after);
        EXPECT_EQ(std::string(buffer + c.size, sizeof buffer - c.size), before.substr(c.size))
            << "wrote past the buffer";
    }
}

}  // namespace
