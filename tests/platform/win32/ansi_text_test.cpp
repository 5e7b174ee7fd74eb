#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "windows.h"

namespace {

// GBK and Big5 bytes; this program's literals are not GBK.
const char kGbkSimplified[] = "\xBA\xBA\xD3\xEF";    // 汉语
const char kGbkTraditional[] = "\x9D\x68\xD5\x5A";   // 漢語
const char kBig5Traditional[] = "\xBA\x7E\xBB\x79";  // 漢語

constexpr LCID kChinesePrc = 0x0804;
constexpr LCID kChinesePrcStrokeOrder = 0x20804;
constexpr LCID kChineseTaiwan = 0x0404;

std::string Map(LCID locale, DWORD flags, const char* text) {
    char out[64] = {};
    const int written = LCMapStringA(locale, flags, text, -1, out, sizeof out);
    EXPECT_GT(written, 0);
    return out;
}

TEST(LCMapString, MapsBetweenSimplifiedAndTraditionalWithinTheLocaleCodePage) {
    EXPECT_EQ(Map(kChinesePrcStrokeOrder, LCMAP_TRADITIONAL_CHINESE, kGbkSimplified),
              kGbkTraditional);
    EXPECT_EQ(Map(kChinesePrc, LCMAP_SIMPLIFIED_CHINESE, kGbkTraditional), kGbkSimplified);
    EXPECT_EQ(Map(kChinesePrc, LCMAP_TRADITIONAL_CHINESE, "ab 12"), "ab 12");
    // Taiwan reads and writes Big5, which has no form for 汉 and 语.
    EXPECT_EQ(Map(kChineseTaiwan, LCMAP_TRADITIONAL_CHINESE, kBig5Traditional), kBig5Traditional);
    EXPECT_EQ(Map(kChineseTaiwan, LCMAP_SIMPLIFIED_CHINESE, kBig5Traditional), "??");
}

TEST(LCMapString, CountsFirstThenFillsTheBuffer) {
    EXPECT_EQ(LCMapStringA(kChinesePrc, LCMAP_TRADITIONAL_CHINESE, kGbkSimplified, -1, nullptr, 0),
              5);
    EXPECT_EQ(LCMapStringA(kChinesePrc, LCMAP_TRADITIONAL_CHINESE, kGbkSimplified, 2, nullptr, 0),
              2);
    char out[5];
    EXPECT_EQ(LCMapStringA(kChinesePrc, LCMAP_TRADITIONAL_CHINESE, kGbkSimplified, -1, out, 5), 5);
    EXPECT_STREQ(out, kGbkTraditional);
    EXPECT_EQ(LCMapStringA(kChinesePrc, LCMAP_TRADITIONAL_CHINESE, kGbkSimplified, -1, out, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(LCMapString, RefusesWhatItDoesNotServe) {
    char out[8];
    struct Case {
        DWORD flags;
        LCID locale;
        int sourceCount;
        DWORD error;
    };
    const Case cases[] = {
        {LCMAP_SIMPLIFIED_CHINESE | LCMAP_TRADITIONAL_CHINESE, kChinesePrc, -1,
         ERROR_INVALID_FLAGS},
        {0x00000200 /* upper case */, kChinesePrc, -1, ERROR_INVALID_FLAGS},
        {LCMAP_SIMPLIFIED_CHINESE, kChinesePrc, 0, ERROR_INVALID_PARAMETER},
        {LCMAP_SIMPLIFIED_CHINESE, 0x0409 /* English */, -1, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(LCMapStringA(c.locale, c.flags, "a", c.sourceCount, out, 8), 0);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST(AnsiText, CharNextAndCharPrevStepOverDoubleByteCharacters) {
    const char text[] =
        "a\xD6\xD0"
        "b";  // a中b
    EXPECT_EQ(CharNextA(text), text + 1);
    EXPECT_EQ(CharNextA(text + 1), text + 3);
    EXPECT_EQ(CharNextA(text + 4), text + 4);  // stays on the terminator
    EXPECT_EQ(CharPrevA(text, text + 4), text + 3);
    EXPECT_EQ(CharPrevA(text, text + 3), text + 1);
    EXPECT_EQ(CharPrevA(text, text), text);
    // A trail byte in the ASCII range is still part of its character.
    const char trailA[] = "\x81\x41\x41";
    EXPECT_EQ(CharPrevA(trailA, trailA + 2), trailA);
    const char cutShort[] = "\xD6";
    EXPECT_EQ(CharNextA(cutShort), cutShort + 1);
}

TEST(AnsiText, CopyAndLengthRoutines) {
    EXPECT_EQ(lstrlenA(nullptr), 0);
    EXPECT_EQ(lstrlenA("\xD6\xD0"
                       "a"),
              3);
    char buffer[8];
    EXPECT_STREQ(lstrcpynA(buffer, "abcdef", 4), "abc");
    EXPECT_STREQ(lstrcpynA(buffer, "ab", 8), "ab");
    EXPECT_STREQ(lstrcpynA(buffer, "ab", 1), "");
    EXPECT_STREQ(lstrcatA(lstrcpyA(buffer, "ab"), "cd"), "abcd");
    EXPECT_EQ(lstrcpyA(buffer, nullptr), nullptr);
}

TEST(AnsiText, ComparisonFollowsTheUserLocaleNotTheBytes) {
    ASSERT_GT(std::strcmp("a", "B"), 0);
    EXPECT_EQ(lstrcmpA("a", "B"), -1);
    EXPECT_EQ(lstrcmpA("B", "a"), 1);
    EXPECT_NE(lstrcmpA("abc", "ABC"), 0);
    EXPECT_EQ(lstrcmpiA("abc", "ABC"), 0);
    EXPECT_EQ(lstrcmpA("abc", "abc"), 0);
    // Pinyin: 锕 (a) before 北 (bei), although its GBK code is higher.
    EXPECT_EQ(lstrcmpA("\xEF\xB9", "\xB1\xB1"), -1);
    EXPECT_EQ(lstrcmpA(nullptr, ""), -1);
    EXPECT_EQ(lstrcmpiA(nullptr, nullptr), 0);
}

TEST(AnsiText, ComparisonIsWindowsWordSort) {
    struct Case {
        const char* first;
        const char* second;
        int exact;
        int ignoringCase;
    };
    const Case cases[] = {
        {"a", "\xD6\xD0", -1, -1},        // Latin letters before Han (中)
        {"1", "\xD6\xD0", -1, -1},        // and digits too
        {"ab", "a-b", -1, -1},            // the hyphen weighs last
        {"a-b", "ac", -1, -1},            // and nothing before the letters
        {"it's", "its", 1, 1},            // the apostrophe likewise
        {"a", "\xA3\xC1", -1, -1},        // width is no case: "a" and a full-width "A"
        {"\xA3\xE1", "\xA3\xC1", -1, 0},  // full-width "a" and "A" differ in case only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(lstrcmpA(c.first, c.second), c.exact);
        EXPECT_EQ(lstrcmpiA(c.first, c.second), c.ignoringCase);
    }
}

}  // namespace
