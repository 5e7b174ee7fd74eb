#include <gtest/gtest.h>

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
