/*
 * Checks a printf that follows the Microsoft runtime: its size prefixes, a 32-bit long, three
 * exponent digits, exact halves rounded away from zero, and pointers as eight hex digits. Most
 * cases go through the format helper, which hands its variable arguments to QvVsnprintf and
 * returns a string. QvSnprintf is called directly where the returned count, a short buffer or a
 * very long result matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "win32/crt_format.h"
#include "win32/types.h"

namespace {

std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // Holds 255 characters and the terminator; a longer result needs its own buffer, as the
    // smallest double does below.
    char buffer[256];
    QvVsnprintf(buffer, sizeof buffer, fmt, ap);
    va_end(ap);
    return buffer;
}

TEST(MsvcPrintf, TranslatesTheSizePrefixes) {
    EXPECT_EQ(format("%I64d|%I64u|%I32d|%Iu", -1LL, 2ULL, 3, size_t{4}), "-1|2|3|4");
    EXPECT_EQ(format("%+I64d|%08I64X", 5LL, 0xABCDEFULL), "+5|00ABCDEF");
    EXPECT_EQ(format("%hd|%ld|%lld|%%|%5.2s|", 7, 8L, 9LL, "abc"), "7|8|9|%|   ab|");
}

// Plain runs between dialect conversions take their arguments in order, stars included.
TEST(MsvcPrintf, MixesDialectAndPlainConversionsInOneFormat) {
    // The strings are formatted while the table is being built, so the loop only compares.
    const struct {
        std::string got;
        const char* expected;
    } cases[] = {
        {format("%s=%I64d;%*d|%-*.*s|%I64u", "k", -7LL, 4, 5, 6, 2, "abc", 9ULL),
         "k=-7;   5|ab    |9"},
        {format("%.*f,%I32d,%c%c,%Lf", 2, 1.005, 3, 'x', 'y', 1.5L), "1.00,3,xy,1.500000"},
        {format("[%5s][%-3d][%+.1e][%#x][%o]%%", "ab", 7, 12345.0, 255u, 8u),
         "[   ab][7  ][+1.2e+004][0xff][10]%"},
        {format("%Id|%zu|%hhd|%lu|%I64X", static_cast<ptrdiff_t>(-3), size_t{4}, 300, 5UL,
                0xABCULL),
         "-3|4|44|5|ABC"},
        {format("no conversion at all"), "no conversion at all"},
        {format("%s:%p:%I64d|%*d%p", "a", nullptr, 5LL, 3, 1, nullptr), "a:00000000:5|  100000000"},
        {format("%.1f|%s|%*.*f|%d", 0.25, "x", 6, 1, -0.75, 9), "0.3|x|  -0.8|9"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);

    char cut[8];
    // The return value counts the whole text, 5 + 6 + 2 = 13, although only seven characters and
    // the terminator fit.
    EXPECT_EQ(QvSnprintf(cut, sizeof cut, "%I64d%s%d", 12345LL, "abcdef", 42), 13);
    EXPECT_STREQ(cut, "12345ab");
    char withNul[8] = "#######";
    // A zero given to %c is written as a real NUL and counted, so the check needs an explicit
    // length to see the b behind it.
    EXPECT_EQ(QvSnprintf(withNul, sizeof withNul, "a%cb", 0), 3);
    EXPECT_EQ(std::string(withNul, 4), std::string("a\0b\0", 4));
}

// The runtime's long is 32 bits: a LONG passed for "%ld" is read as one, whatever it is here.
TEST(MsvcPrintf, ReadsLongAsThirtyTwoBits) {
    // The smallest LONG is written as a subtraction because 2147483648 does not fit in a 32-bit
    // int.
    EXPECT_EQ(format("%ld|%li|%lu|%lx|%08lX|%ld", LONG{-5}, LONG{-2147483647 - 1},
                     ULONG{4000000000u}, ULONG{0xDEADBEEFu}, ULONG{0xABCu}, LONG{7}),
              "-5|-2147483648|4000000000|deadbeef|00000ABC|7");
}

// An exact half rounds away from zero, as amounts in confirmations are printed; what is not
// exactly half, like 1.005 stored a little below it, rounds to nearest.
TEST(MsvcPrintf, RoundsExactHalvesAwayFromZero) {
    // Rounding halves to even would give 0.12 for 0.125, 2 for 2.5 and -0.062 for -0.0625, so
    // these rows tell the two rules apart. The value 0.35 is stored slightly below the half and
    // stays at 0.3.
    const struct {
        std::string got;
        const char* expected;
    } cases[] = {
        {format("%.2f", 0.125), "0.13"},
        {format("%.0f|%.0f|%.0f", 2.5, -2.5, 0.5), "3|-3|1"},
        {format("%.1f|%.3f", 2.25, -0.0625), "2.3|-0.063"},
        {format("%f", 1.0 / 128), "0.007813"},
        {format("%+.0f|%8.1f|%-6.1f|%08.1f", 0.5, 0.25, 0.25, -0.25),
         "+1|     0.3|0.3   |-00000.3"},
        {format("%.*f|%.0Lf", 1, 0.75, 4.5L), "0.8|5"},
        {format("%.2f|%.0f|%.1f", 1.005, 3.5, 0.35), "1.00|4|0.3"},
        {format("%.2f|%f", 3.14159, 2.0), "3.14|2.000000"},
        {format("%f|%.1f", 0x1p45 + 0x1p-7, 0x1p50 + 0.25),
         "35184372088832.007813|1125899906842624.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // The smallest double ends in "625": one place short of it, it is a half.
    char smallest[1100];
    // This value has 1074 decimals, so asking for 1073 drops just the final 5 and turns the 62
    // before it into 63. The text is "0." and 1073 digits, which puts its last two digits at
    // offset 1073.
    QvSnprintf(smallest, sizeof smallest, "%.1073f", 0x1p-1074);
    EXPECT_STREQ(smallest + 1073, "63");
}

// At least three exponent digits; the width's padding gives up the place.
TEST(MsvcPrintf, WritesThreeExponentDigits) {
    // The extra digit counts towards the width: 1.0 under %14e takes 13 characters and leaves one
    // space. Infinity has no exponent and is padded with spaces even under the 0 flag. A negative
    // star width means left alignment.
    const struct {
        std::string got;
        const char* expected;
    } cases[] = {
        {format("%e|%E|%.2e", 1.0, 12345.0, 1e-5), "1.000000e+000|1.234500E+004|1.00e-005"},
        {format("%e|%g|%G|%g", 1e100, 1e20, 1e-10, 0.5), "1.000000e+100|1e+020|1E-010|0.5"},
        {format("%14e|%013.2e|%-12.1e|", 1.0, -1.0, 1.0),
         " 1.000000e+000|-0001.00e+000|1.0e+000    |"},
        {format("%*e|% 010.1e|%+g", -10, 2.0, 3.0, 1e6), "2.000000e+000| 03.0e+000|+1e+006"},
        {format("%10e|%010g|%5.1e", HUGE_VAL, -HUGE_VAL, 5.0), "       inf|      -inf|5.0e+000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// A format printed again is known by its text: the same text in a changed buffer, other values
// for the same text, and formats too long or with too many arguments to be kept.
TEST(MsvcPrintf, AFormatPrintedAgainFollowsItsTextAndItsValues) {
    char changing[] = "%.2f|%d";
    EXPECT_EQ(format(changing, 0.125, 1), "0.13|1");
    EXPECT_EQ(format(changing, 0.124, 2), "0.12|2");
    EXPECT_EQ(format(changing, 0.125, 3), "0.13|3");
    // The address stays the same while the text changes. A format remembered by its pointer would
    // still print two decimals here, 0.25 instead of 0.3.
    changing[2] = '1';
    EXPECT_EQ(format(changing, 0.25, 4), "0.3|4");
    changing[3] = 'e';
    EXPECT_EQ(format(changing, 0.25, 5), "2.5e-001|5");
    EXPECT_EQ(format("%*.*f|%s", 6, 1, 0.25, "x"), "   0.3|x");
    EXPECT_EQ(format("%*.*f|%s", 6, 2, 0.25, "x"), "  0.25|x");
    char sized[] = "%I64d|%s|%qd";
    EXPECT_EQ(format(sized, 1LL << 40, "a", 2LL), "1099511627776|a|2");
    EXPECT_EQ(format(sized, -3LL, "b", 4LL), "-3|b|4");
    // The prefix becomes I32, so the first argument is now a plain int; reading it as 64 bits
    // would follow the old text.
    sized[2] = '3', sized[3] = '2';
    EXPECT_EQ(format(sized, 5, "c", 6LL), "5|c|6");
    // The text is now "%Id|X|%s|%qd": the prefix stands without digits and the X is plain text,
    // while the total length is unchanged.
    sized[1] = 'I', sized[2] = 'd', sized[3] = '|', sized[4] = 'X';
    EXPECT_EQ(format(sized, size_t{7}, "d", 9LL), "7|X|d|9");

    const std::string longFormat = std::string(70, '-') + "%.2f|%s";
    // The second round repeats the same formats, so it would show anything wrongly carried over
    // from the first.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(format(longFormat.c_str(), 0.375, "y"), std::string(70, '-') + "0.38|y");
        EXPECT_EQ(format(longFormat.c_str(), 0.376, "y"), std::string(70, '-') + "0.38|y");
        EXPECT_EQ(format(longFormat.c_str(), 0.625, "y"), std::string(70, '-') + "0.63|y");
    }
    const char* manyArguments = "%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d|%.1f";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(format(manyArguments, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 0.25),
                  "12345678901234567|0.3");
        // 0.35 is stored below the half and rounds down, while 0.25 above is an exact half and
        // rounds up; both end as 0.3.
        EXPECT_EQ(format(manyArguments, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 0.35),
                  "12345678901234567|0.3");
    }
}

TEST(MsvcPrintf, WritesPointersAsEightDigitTokensThatMapBack) {
    int a = 0, b = 0;
    // A pointer may be wider than eight hex digits, so the text is a token rather than the
    // address. The same pointer gives the same token again, and QvPointerFromToken leads back from
    // it.
    const std::string ta = format("%p", &a), tb = format("%p", &b);
    EXPECT_EQ(ta.size(), 8u);
    EXPECT_NE(ta, tb);
    EXPECT_EQ(format("%p", &a), ta);
    EXPECT_EQ(QvPointerFromToken(static_cast<uint32_t>(std::stoul(ta, nullptr, 16))), &a);
    EXPECT_EQ(format("%p", nullptr), "00000000");
    EXPECT_EQ(format("[%10p][%-9p]", nullptr, nullptr), "[  00000000][00000000 ]");
    // The star still uses up the 3 although precision does not change a pointer; otherwise the 7
    // would not reach %d.
    EXPECT_EQ(format("%.*p|%d", 3, nullptr, 7), "00000000|7");
    EXPECT_EQ(QvPointerFromToken(0), nullptr);
    EXPECT_EQ(QvPointerFromToken(0xFFFFFFF0u), nullptr);
}

TEST(MsvcPrintf, TruncatesButCountsAndRefusesWhatItCannotRead) {
    char small[4];
    EXPECT_EQ(QvSnprintf(small, sizeof small, "%d", 123456), 6);
    EXPECT_STREQ(small, "123");
    // With no buffer and size 0 the call only counts, which lets a caller measure first.
    EXPECT_EQ(QvSnprintf(nullptr, 0, "%s", "abc"), 3);
    int written = 0;
    // The refused %n fails the whole call: the result is -1 and the buffer ends up empty, without
    // the a that precedes it.
    EXPECT_EQ(QvSnprintf(small, sizeof small, "a%n", &written), -1);
    EXPECT_STREQ(small, "");
    const char* cutOff = "%";  // not a literal, so the compiler's own check stays quiet
    EXPECT_EQ(QvSnprintf(small, sizeof small, cutOff), -1);
}

}  // namespace
