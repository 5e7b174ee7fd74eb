/*
 * Checks the table-driven GBK converters against ICU over the double-byte range, then pins down
 * bad sequences, units without a GBK form, counting calls and destinations that are too small. Two
 * helpers give the converters ample room and cut the result to the returned count. A source length
 * of -1 means a terminated text, and a null destination of size 0 asks for the count alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/encodings/gbk_unicode.h"
#include "base/encodings/icu_reference.h"

namespace {

// One unit per byte is the most a GBK text can give, so the destination cannot cut the result.
std::u16string TableGbkToUtf16(const std::string& gbk) {
    std::u16string out(gbk.size() + 1, u'\0');
    const int n = GbkToUtf16(gbk.data(), static_cast<int>(gbk.size()), out.data(),
                             static_cast<int>(out.size()));
    out.resize(n);
    return out;
}

std::string TableUtf16ToGbk(const std::u16string& text) {
    std::string out(text.size() * 2 + 1, '\0');
    const int n = Utf16ToGbk(text.data(), static_cast<int>(text.size()), out.data(),
                             static_cast<int>(out.size()));
    out.resize(n);
    return out;
}

TEST(GbkTables, DecodeEveryDoubleByteCodeAsIcuDoes) {
    // The loops cover 126 leads by 191 trails, 24066 codes, including 0x7F, which is no valid
    // trail.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string expected = icu_reference::Decode(icu_reference::kGbk, code);
            // ICU substitutes U+FFFD or U+001A for an undefined code; the table says "?".
            const bool defined =
                expected.size() == 1 && expected[0] != 0xFFFD && expected[0] != 0x1A;
            ASSERT_EQ(TableGbkToUtf16(code), defined ? expected : u"?")
                << std::hex << lead << " " << trail;
        }
    }
}

TEST(GbkTables, MixedTextRoundTripsAsWithIcu) {
    const std::u16string text = icu_reference::MixedChineseText();
    const std::string gbk = icu_reference::Encode(icu_reference::kGbk, text);

    EXPECT_EQ(TableGbkToUtf16(gbk), text);
    EXPECT_EQ(TableUtf16ToGbk(text), gbk);
    const std::string utf8 = icu_reference::Encode(icu_reference::kUtf8, text);
    // The destination is exactly as long as the GBK form: the converter fills it to the last byte
    // and needs no room for a terminator.
    std::string out(gbk.size(), '\0');
    EXPECT_EQ(Utf8ToGbk(utf8.data(), static_cast<int>(utf8.size()), out.data(),
                        static_cast<int>(out.size())),
              static_cast<int>(gbk.size()));
    EXPECT_EQ(out, gbk);
}

TEST(GbkTables, SingleBytesAndBadSequences) {
    struct Case {
        const char* name;
        // A std::string carries its length, so the NUL in the first case is converted as part of
        // the text instead of ending it.
        std::string gbk;
        std::u16string units;
    };
    const Case cases[] = {
        {"ASCII and NUL", std::string("a\0~", 3), std::u16string(u"a\0~", 3)},
        {"the euro byte", "\x80", u"\u20AC"},
        {"byte 0xFF", "\xFF", u"\uF8F5"},
        {"undefined trail 0x7F", "\x81\x7F", u"?"},
        {"a trail that is no trail takes both bytes", "\x81\x30z", u"\u20ACz"},
        {"a lead byte at the end", "z\xD6", u"z\u20AC"},
        {"user-defined area", "\xAA\xA1", u"\uE000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TableGbkToUtf16(c.gbk), c.units);
    }
}

TEST(GbkTables, EncodesUnitsWithTheirGbkFormAndSkipsTheRest) {
    EXPECT_EQ(TableUtf16ToGbk(u"\u4E2D"), "\xD6\xD0");
    // Latin-1 signs that GBK holds take their double-byte form.
    EXPECT_EQ(TableUtf16ToGbk(u"\u00E9\u00B7"), "\xA8\xA6\xA1\xA4");
    // A unit without a GBK form is dropped with no substitute, unlike in decoding, where an
    // undefined code gives "?".
    EXPECT_EQ(TableUtf16ToGbk(u"a\u0E01\u0080b"), "ab");
    EXPECT_EQ(TableUtf16ToGbk(u"\u20AC"), "\x80");
}

TEST(GbkTables, TerminatedSourcesAndCounting) {
    const char* gbk = "中文ab";
    EXPECT_EQ(GbkToUtf16(gbk, -1, nullptr, 0), 4);
    const WCHAR units[] = u"中文ab";
    EXPECT_EQ(Utf16ToGbk(units, -1, nullptr, 0), 6);
    // The UTF-8 source holds 3 + 3 + 1 + 1 = 8 bytes, and its GBK form 2 + 2 + 1 + 1 = 6.
    EXPECT_EQ(Utf8ToGbk(reinterpret_cast<const char*>(u8"中文ab"), 8, nullptr, 0), 6);
    EXPECT_EQ(GbkToUtf16(nullptr, 3, nullptr, 0), 0);
}

TEST(GbkTables, StopsAtAFullDestination) {
    WCHAR units[2];
    EXPECT_EQ(GbkToUtf16("abc", 3, units, 2), 2);

    char bytes[5] = "....";
    // A single byte that no longer fits ends the conversion.
    EXPECT_EQ(Utf16ToGbk(u"abc", 3, bytes, 2), 2);
    EXPECT_EQ(std::string(bytes, 4), "ab..");
    // A double-byte code that no longer fits leaves blanks up to the size.
    EXPECT_EQ(Utf16ToGbk(u"a中", 2, bytes, 2), 2);
    EXPECT_EQ(std::string(bytes, 4), "a ..");
    // The first character takes two of the three bytes and the second needs two more, so a blank
    // fills the third. The dot after it shows that nothing is written past the size.
    EXPECT_EQ(Utf16ToGbk(u"中中", 2, bytes, 3), 3);
    EXPECT_EQ(std::string(bytes, 4), "\xD6\xD0 .");
}

TEST(GbkTables, AnEmptyCountedUtf8SourceIsReported) {
    win32sim::Reset();
    char out[4];
    EXPECT_EQ(Utf8ToGbk("a", 0, out, 4), 0);
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "FILE: LINE:0 EXCEPTION: nInCount > 0");
    // A null source with the same zero length gives no box, so the count stays at one.
    EXPECT_EQ(Utf8ToGbk(nullptr, 0, out, 4), 0);
    EXPECT_EQ(win32sim::Boxes().size(), 1u);
}

}  // namespace
