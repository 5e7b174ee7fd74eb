#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "win32/crt_format.h"

namespace {

std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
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
    const struct {
        std::string got;
        const char* expected;
    } cases[] = {
        {format("%s=%I64d;%*d|%-*.*s|%I64u", "k", -7LL, 4, 5, 6, 2, "abc", 9ULL),
         "k=-7;   5|ab    |9"},
        {format("%.*f,%I32d,%c%c,%Lf", 2, 1.005, 3, 'x', 'y', 1.5L), "1.00,3,xy,1.500000"},
        {format("[%5s][%-3d][%+.1e][%#x][%o]%%", "ab", 7, 12345.0, 255u, 8u),
         "[   ab][7  ][+1.2e+04][0xff][10]%"},
        {format("%Id|%zu|%hhd|%lu|%I64X", static_cast<ptrdiff_t>(-3), size_t{4}, 300,
                5UL, 0xABCULL),
         "-3|4|44|5|ABC"},
        {format("no conversion at all"), "no conversion at all"},
        {format("%s:%p:%I64d|%*d%p", "a", nullptr, 5LL, 3, 1, nullptr),
         "a:00000000:5|  100000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);

    char cut[8];
    EXPECT_EQ(QvSnprintf(cut, sizeof cut, "%I64d%s%d", 12345LL, "abcdef", 42), 13);
    EXPECT_STREQ(cut, "12345ab");
    char withNul[8] = "#######";
    EXPECT_EQ(QvSnprintf(withNul, sizeof withNul, "a%cb", 0), 3);
    EXPECT_EQ(std::string(withNul, 4), std::string("a\0b\0", 4));
}

TEST(MsvcPrintf, WritesPointersAsEightDigitTokensThatMapBack) {
    int a = 0, b = 0;
    const std::string ta = format("%p", &a), tb = format("%p", &b);
    EXPECT_EQ(ta.size(), 8u);
    EXPECT_NE(ta, tb);
    EXPECT_EQ(format("%p", &a), ta);
    EXPECT_EQ(QvPointerFromToken(static_cast<uint32_t>(std::stoul(ta, nullptr, 16))), &a);
    EXPECT_EQ(format("%p", nullptr), "00000000");
    EXPECT_EQ(QvPointerFromToken(0), nullptr);
    EXPECT_EQ(QvPointerFromToken(0xFFFFFFF0u), nullptr);
}

TEST(MsvcPrintf, TruncatesButCountsAndRefusesWhatItCannotRead) {
    char small[4];
    EXPECT_EQ(QvSnprintf(small, sizeof small, "%d", 123456), 6);
    EXPECT_STREQ(small, "123");
    EXPECT_EQ(QvSnprintf(nullptr, 0, "%s", "abc"), 3);
    int written = 0;
    EXPECT_EQ(QvSnprintf(small, sizeof small, "a%n", &written), -1);
    EXPECT_STREQ(small, "");
    const char* cutOff = "%";  // not a literal, so the compiler's own check stays quiet
    EXPECT_EQ(QvSnprintf(small, sizeof small, cutOff), -1);
}

}  // namespace
