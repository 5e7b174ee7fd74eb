/*
 * Checks the UTF-8 encoder and decoder against ICU for well-formed text, and against fixed results
 * for malformed input and short destinations. Two helpers give ample room and cut the output to
 * the returned count. The encoder accepts -1 for a terminated source, but the decoder reports that
 * length in a message box.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/encodings/icu_reference.h"
#include "base/encodings/utf8.h"

namespace {

std::string ToUtf8(const std::u16string& text) {
    std::string out(text.size() * 4, '\0');
    out.resize(Utf16ToUtf8(text.data(), static_cast<int>(text.size()), out.data(),
                           static_cast<int>(out.size())));
    return out;
}

std::u16string FromUtf8(const std::string& bytes) {
    // No sequence gives more units than it has bytes (four bytes give a pair), so the source
    // length is enough.
    std::u16string out(bytes.size(), u'\0');
    out.resize(Utf8ToUtf16(bytes.data(), static_cast<int>(bytes.size()), out.data(),
                           static_cast<int>(out.size())));
    return out;
}

TEST(Utf8, MixedTextsMatchIcuBothWays) {
    // The last text holds the edges of the one-, two- and three-byte forms.
    const std::u16string texts[] = {
        icu_reference::MixedChineseText(),
        u"\U0001F600 and \U00020000 beyond the basic plane",
        u"\u007F\u0080\u07FF\u0800\uFFFF",
    };
    for (const std::u16string& text : texts) {
        const std::string utf8 = icu_reference::Encode(icu_reference::kUtf8, text);
        EXPECT_EQ(ToUtf8(text), utf8);
        EXPECT_EQ(FromUtf8(utf8), text);
    }
}

TEST(Utf8, LoneSurrogatesAreEncodedUnitByUnit) {
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800)) + u"a"),
              "\xED\xA0\x80"
              "a");
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xED\xB0\x80");
}

TEST(Utf8, EncodingCountsAndFillsACutWithBlanks) {
    const WCHAR text[] = u"a中b";
    EXPECT_EQ(Utf16ToUtf8(text, -1, nullptr, 0), 5);
    char out[6] = ".....";
    // After the first letter two bytes remain and the character needs three, so both are filled
    // with blanks and counted.
    EXPECT_EQ(Utf16ToUtf8(text, -1, out, 3), 3);
    EXPECT_EQ(std::string(out, 5), "a  ..");
}

TEST(Utf8, DecoderTakesWhatItCannotReadOneByteAtATime) {
    EXPECT_EQ(FromUtf8("\x80z"), u"\uFFFDz");
    EXPECT_EQ(FromUtf8("\xFE\xFFz"), u"\uFFFD\uFFFDz");
    // Continuation bytes are not checked: their low six bits count.
    EXPECT_EQ(FromUtf8("\xC3\x29"), u"\u00E9");
    // A sequence cut by the end of the source ends the conversion.
    EXPECT_EQ(FromUtf8("ab\xE4\xB8"), u"ab");
    // Five-byte forms decode beyond Unicode.
    EXPECT_EQ(FromUtf8("\xF8\x88\x80\x80\x80z"), u"\uFFFDz");
}

TEST(Utf8, DecoderStopsAtAFullDestination) {
    WCHAR out[3] = {};
    EXPECT_EQ(Utf8ToUtf16("abcd", 4, out, 2), 2);
    // A surrogate pair needs both units.
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x98\x80", 5, out, 2), 1);
    EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x98\x80", 5, nullptr, 0), 3);
}

TEST(Utf8, AnEmptyCountedSourceIsReported) {
    win32sim::Reset();
    WCHAR out[2];
    EXPECT_EQ(Utf8ToUtf16("a", -1, out, 2), 0);
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "FILE: LINE:-1 EXCEPTION: nInCount > 0");
}

}  // namespace
