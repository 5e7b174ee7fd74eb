/*
 * Tests the functions that write one number into a caller's buffer and return that buffer. A table
 * covers the form of each type, and a second test covers buffers that are too small.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/formatting/number_text.h"

namespace {

using Formatter = char* (*)(char*, int);

// The format is a plain function pointer, so the lambdas must capture nothing; each one fixes its
// value and flags and leaves only the buffer and size open.
struct Case {
    Formatter format;
    const char* text;
};

TEST(NumberText, FormatsEachTypeWithItsForm) {
    // The sign flag puts a plus before values that are not negative, zero included. DoubleText
    // takes the digits first and then the flag: 2.5 without decimals becomes +3, where rounding
    // halves to even would give +2.
    const Case cases[] = {
        {[](char* d, int n) { return IntText(-42, d, n); }, "-42"},
        {[](char* d, int n) { return ByteText(255, d, n); }, "255"},
        {[](char* d, int n) { return WordText(65535, d, n); }, "65535"},
        {[](char* d, int n) { return ULongText(4294967295u, d, n); }, "4294967295"},
        {[](char* d, int n) { return CharText(-128, 0, d, n); }, "-128"},
        {[](char* d, int n) { return CharText(0, 1, d, n); }, "+0"},
        {[](char* d, int n) { return ShortText(-7, 1, d, n); }, "-7"},
        {[](char* d, int n) { return LongText(7, 1, d, n); }, "+7"},
        {[](char* d, int n) { return Int64Text(-5000000000LL, 0, d, n); }, "-5000000000"},
        {[](char* d, int n) { return Int64Text(5000000000LL, 1, d, n); }, "+5000000000"},
        {[](char* d, int n) { return UInt64Text(18446744073709551615ULL, 0, d, n); },
         "18446744073709551615"},
        {[](char* d, int n) { return UInt64Text(1, 1, d, n); }, "+1"},
        {[](char* d, int n) { return HexText(0xBEEF, d, n); }, "0XBEEF"},
        {[](char* d, int n) { return DoubleText(3.14159, 2, 0, d, n); }, "3.14"},
        {[](char* d, int n) { return DoubleText(2.5, 0, 1, d, n); }, "+3"},
        {[](char* d, int n) { return DoubleText(-0.125, 3, 1, d, n); }, "-0.125"},
        {[](char* d, int n) { return BoolText(5, d, n); }, "YES"},
        {[](char* d, int n) { return BoolText(0, d, n); }, "NO"},
    };
    for (const Case& c : cases) {
        char out[32];
        // Returning the buffer itself lets a call stand directly as an argument of another.
        EXPECT_EQ(c.format(out, sizeof out), out);
        EXPECT_STREQ(out, c.text);
    }
}

TEST(NumberText, CutsAtTheSize) {
    char out[4];
    EXPECT_STREQ(IntText(123456, out, sizeof out), "123");
    // "1.5000" is cut to three characters and the terminator.
    EXPECT_STREQ(DoubleText(1.5, 4, 0, out, sizeof out), "1.5");
}

}  // namespace
