/*
 * Checks the code page converters against ICU, which supplies the expected bytes for the longer
 * texts, and against fixed results for small or negative sizes, empty sources and an unserved code
 * page. Returned counts leave out the terminator, while most results are compared as C strings, so
 * a missing terminator would show as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "base/encodings/code_page_text.h"
#include "base/encodings/icu_reference.h"

namespace {

using icu_reference::Encode;

TEST(CodePageText, ConvertsMixedTextsAsIcuDoes) {
    const std::u16string text = icu_reference::MixedChineseText();
    const std::string gbk = Encode(icu_reference::kGbk, text);
    const std::string utf8 = Encode(icu_reference::kUtf8, text);
    char out[512];

    ASSERT_EQ(CodePageTextToUtf8(gbk.c_str(), 936, out, sizeof out), int(utf8.size()));
    EXPECT_EQ(out, utf8);
    ASSERT_EQ(Utf8TextToCodePage(utf8.c_str(), 936, out, sizeof out), int(gbk.size()));
    EXPECT_EQ(out, gbk);

    const std::u16string traditional = u"委託確認 ABC 中華民國";
    const std::string big5 = Encode(icu_reference::kBig5, traditional);
    const std::string traditionalGbk = Encode(icu_reference::kGbk, traditional);
    // Both forms take 21 bytes here, eight double-byte characters and five single bytes, so the
    // count alone cannot tell them apart; the comparison of the bytes does.
    ASSERT_EQ(CodePageTextToCodePage(traditionalGbk.c_str(), 936, out, sizeof out, 950),
              int(big5.size()));
    EXPECT_EQ(out, big5);
}

TEST(CodePageText, ATextThatFillsTheDestinationLosesItsLastByte) {
    char out[4] = "...";
    // Three bytes fill the size of 3 exactly, so the last one gives way to the terminator. At size
    // 2 the converted text does not fit at all and the result is empty.
    EXPECT_EQ(Utf8ToCodePage("abc", 3, 936, out, 3), 2);
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(Utf8ToCodePage("abc", 3, 936, out, 2), 0);
    EXPECT_STREQ(out, "");
    // Cutting goes by bytes, even through a double-byte character.
    EXPECT_EQ(CodePageToCodePage("中a", 3, 936, out, 3, 936), 2);
    EXPECT_STREQ(out, "中");
}

TEST(CodePageText, ANegativeSizeStandsForTheSourceLengthPlusOne) {
    char out[8] = "xxxxxxx";
    EXPECT_EQ(Utf8ToCodePage("abc", 3, 936, out, -1), 3);
    EXPECT_STREQ(out, "abc");
    EXPECT_EQ(CodePageToCodePage("中文", 4, 936, out, -1, 950), 4);
    // A UTF-8 form longer than the source does not fit.
    EXPECT_EQ(CodePageToCodePage("中文", 4, 936, out, -1, 65001), 0);
    // The UTF-8 target takes no negative size.
    EXPECT_EQ(CodePageToUtf8("abc", 3, 936, out, -1), 0);
}

TEST(CodePageText, NothingToConvertGivesAnEmptyText) {
    char out[4] = "...";
    EXPECT_EQ(Utf8ToCodePage(nullptr, 3, 936, out, 4), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(CodePageTextToUtf8("", 936, out, 4), 0);
    EXPECT_EQ(Utf8TextToCodePage(nullptr, 936, out, 4), 0);
    EXPECT_EQ(Utf8ToCodePage("abc", 3, 936, nullptr, 4), 0);
    // The marker shows that a size of zero writes nothing, not even a terminator.
    out[0] = 'x';
    EXPECT_EQ(Utf8ToCodePage("abc", 3, 936, out, 0), 0);
    EXPECT_EQ(out[0], 'x');
    // A code page the system does not serve converts nothing.
    EXPECT_EQ(CodePageToCodePage("abc", 3, 12345, out, 4, 936), 0);
}

TEST(CodePageText, LongTextsTakeHeapScratch) {
    // A piece adds nine units, so the loop ends at 9000 units: 15000 bytes in GBK and 21000 in
    // UTF-8.
    std::u16string text;
    while (text.size() < 9000) text += u"认证口令管理abc";
    const std::string gbk = Encode(icu_reference::kGbk, text);
    const std::string utf8 = Encode(icu_reference::kUtf8, text);
    std::string out(utf8.size() + 1, '\0');
    ASSERT_EQ(CodePageTextToUtf8(gbk.c_str(), 936, out.data(), int(out.size())), int(utf8.size()));
    EXPECT_EQ(out.c_str(), utf8);
}

}  // namespace
