/*
 * Checks text conversion between scripts and code pages, first as a whole through ConvertText and
 * then by single steps. ConvertText has three outcomes: 1 with converted set and the output
 * replaced, 1 with both left alone when source and target are the same form, and 0 when no chain
 * of steps joins them. The helpers build and read raw bytes, so that texts in different encodings
 * can be compared exactly.
 */
#include "xml/text_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "xml/text_steps.h"

namespace {

// Takes the size from the array, because UTF-16 text can contain zero bytes: A is 41 00.
std::string Bytes(const CClibArray<BYTE>& array) {
    return std::string(reinterpret_cast<const char*>(array.GetData()), array.GetSize());
}

// A char8_t literal does not convert to std::string, so the bytes are read as char, up to the
// first zero.
std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// Splits each unit by value, so the result does not depend on the machine's byte order: U+4E2D
// gives 2D 4E, or 4E 2D when big-endian.
std::string Utf16(const std::u16string& text, bool bBigEndian = false) {
    std::string bytes;
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += bBigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

CClibArray<BYTE>& Fill(CClibArray<BYTE>& array, const std::string& bytes) {
    array.SetData(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<int>(bytes.size()));
    return array;
}

// Spelled out in BIG5 bytes, two per character, because the narrow literals here are GBK: the 936
// cases compare against them directly.
const std::string kBig5Traditional = "\xC2\xB2\xC5\xE9\xA4\xA4\xA4\xE5";  // 簡體中文

TEST(ConvertTextTest, ConvertsAlongTheChainsOfScriptsAndCodePages) {
    // Scripts are 0 for simplified, 1 for traditional and 3 for neutral, with 2 treated like 0.
    // The 65000 row expects UTF-7, where the part between + and - is base64 of the big-endian
    // UTF-16 units: 7B 80 4F gives e4BP.
    struct Case {
        const char* name;
        int scriptFrom;
        UINT codePageFrom;
        int scriptTo;
        UINT codePageTo;
        std::string text;
        std::string expected;
    } cases[] = {
        {"simplified UTF-8 to traditional BIG5", 0, 65001, 1, 950, Utf8(u8"简体中文"),
         kBig5Traditional},
        {"traditional BIG5 to simplified UTF-8", 1, 950, 0, 65001, kBig5Traditional,
         Utf8(u8"简体中文")},
        {"traditional UTF-16 to simplified GBK", 1, 1200, 0, 936, Utf16(u"簡體中文"), "简体中文"},
        {"big-endian to little-endian UTF-16", 0, 1201, 0, 1200, Utf16(u"中文A", true),
         Utf16(u"中文A")},
        {"within one state through UTF-16", 0, 65001, 0, 65000, Utf8(u8"简体中文"),
         "+e4BPU04tZYc-"},
        {"traditional UTF-8 to BIG5 in one state", 1, 65001, 1, 950, Utf8(u8"簡體中文"),
         kBig5Traditional},
        {"neutral UTF-8 to neutral UTF-16", 3, 65001, 3, 1200, Utf8(u8"中A"), Utf16(u"中A")},
        {"neutral source takes the target's script", 3, 65001, 0, 936, Utf8(u8"中文"), "中文"},
        {"BIG5 is traditional whatever the script", 0, 950, 0, 936, kBig5Traditional, "简体中文"},
        {"script 2 and code page 0 are simplified GBK", 2, 0, 3, 1201, "中文",
         Utf16(u"中文", true)},
        {"1252 and 54936 are GBK", 0, 1252, 0, 65001, "中文", Utf8(u8"中文")},
        {"an empty text stays empty", 0, 65001, 1, 950, "", ""},
    };
    for (const Case& c : cases) {
        CClibArray<BYTE> out;
        // Old content shows that the output is replaced, not appended to, even by the empty text.
        Fill(out, "stale");
        int converted = 0;
        EXPECT_EQ(ConvertText(c.scriptFrom, c.codePageFrom, c.scriptTo, c.codePageTo,
                              reinterpret_cast<const BYTE*>(c.text.data()),
                              static_cast<int>(c.text.size()), &converted, out),
                  1)
            << c.name;
        EXPECT_EQ(converted, 1) << c.name;
        EXPECT_EQ(Bytes(out), c.expected) << c.name;
    }
}

// GBK counts as simplified even when traditional is asked for, so it maps to itself.
TEST(ConvertTextTest, EqualFormsSucceedWithoutWritingAnything) {
    // Two GBK characters, the 4 bytes passed below. They serve the 65001 and 950 rows too, since
    // nothing gets converted.
    const std::string text = "中文";
    struct Case {
        int scriptFrom;
        UINT codePageFrom;
        int scriptTo;
        UINT codePageTo;
    } cases[] = {
        {0, 936, 0, 936}, {0, 936, 1, 936}, {3, 936, 0, 0}, {2, 65001, 0, 65001}, {1, 950, 3, 950}};
    for (const Case& c : cases) {
        CClibArray<BYTE> out;
        Fill(out, "stale");
        // 7 is neither 0 nor 1, so a write of either would show. A caller has to preset converted
        // and test it: the return value 1 alone does not tell whether the output holds the text.
        int converted = 7;
        EXPECT_EQ(ConvertText(c.scriptFrom, c.codePageFrom, c.scriptTo, c.codePageTo,
                              reinterpret_cast<const BYTE*>(text.data()), 4, &converted, out),
                  1);
        EXPECT_EQ(converted, 7);
        EXPECT_EQ(Bytes(out), "stale");
    }
}

TEST(ConvertTextTest, FormsOnNoChainFail) {
    const std::string text = "abc";
    // Code page 437 fails as source and as target, and so do scripts 5 and 4, even with known code
    // pages.
    struct Case {
        int scriptFrom;
        UINT codePageFrom;
        int scriptTo;
        UINT codePageTo;
    } cases[] = {{0, 437, 0, 65001}, {0, 65001, 1, 437}, {5, 65001, 0, 936}, {3, 1200, 4, 65001}};
    for (const Case& c : cases) {
        CClibArray<BYTE> out;
        int converted = 0;
        EXPECT_EQ(ConvertText(c.scriptFrom, c.codePageFrom, c.scriptTo, c.codePageTo,
                              reinterpret_cast<const BYTE*>(text.data()), 3, &converted, out),
                  0)
            << c.codePageFrom << " " << c.codePageTo;
    }
}

TEST(TextStepsTest, StepsConvertInPlaceAndLeaveAnOddByteOutOfUnits) {
    CClibArray<BYTE> text;
    // Three bytes are one unit and a half: the pair is swapped and 87 stays in place. Source and
    // output are the same array, as in the two steps after it.
    Fill(text, "\x2D\x4E\x87");
    EXPECT_TRUE(SwapUtf16ByteOrder(text, text));
    EXPECT_EQ(Bytes(text), "\x4E\x2D\x87");

    // The odd 41 is dropped here, where the swap above kept its odd byte.
    Fill(text, Utf16(u"中文") + "\x41");
    EXPECT_TRUE(Utf16ToMultiByte(936, text, text));
    EXPECT_EQ(Bytes(text), "中文");

    // Goes on from the GBK text that the step before left in the array.
    EXPECT_TRUE(MultiByteToUtf16(936, text, text));
    EXPECT_EQ(Bytes(text), Utf16(u"中文"));

    // An empty source must still clear the output.
    CClibArray<BYTE> empty, out;
    Fill(out, "stale");
    EXPECT_TRUE(SimplifiedToTraditional(empty, out));
    EXPECT_EQ(out.GetSize(), 0);
}

}  // namespace
