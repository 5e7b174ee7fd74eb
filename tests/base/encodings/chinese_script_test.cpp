/*
 * Checks conversion between Simplified Chinese in GBK and Traditional Chinese in Big5. The
 * expected bytes come from icu_reference, which encodes the same phrase in each script. GbkToBig5
 * and Big5ToGbk write to a separate buffer and return the byte count, while ConvertChineseInPlace
 * rewrites its own buffer in a direction set by two code pages and a switch.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "windows.h"
#include "base/encodings/chinese_script.h"
#include "base/encodings/icu_reference.h"

namespace {

const std::string& SimplifiedGbk() {
    // Encoded on first use and kept for the whole process, so the returned reference and its
    // c_str() stay valid.
    static const std::string text = icu_reference::Encode(icu_reference::kGbk, u"委托确认 中国");
    return text;
}
const std::string& TraditionalBig5() {
    static const std::string text = icu_reference::Encode(icu_reference::kBig5, u"委託確認 中國");
    return text;
}

TEST(ChineseScript, ConvertsBetweenSimplifiedGbkAndTraditionalBig5) {
    char out[64];
    ASSERT_EQ(GbkToBig5(SimplifiedGbk().c_str(), -1, out, sizeof out),
              int(TraditionalBig5().size()));
    EXPECT_EQ(out, TraditionalBig5());
    ASSERT_EQ(Big5ToGbk(TraditionalBig5().c_str(), -1, out, sizeof out),
              int(SimplifiedGbk().size()));
    EXPECT_EQ(out, SimplifiedGbk());
}

TEST(ChineseScript, CharactersBig5LacksBecomeQuestionMarks) {
    char out[16];
    // Pinyin with tone marks is in GBK, not in Big5.
    ASSERT_EQ(GbkToBig5("aǎz", -1, out, sizeof out), 3);
    EXPECT_STREQ(out, "a?z");
}

TEST(ChineseScript, TheSizeRulesOfTerminatedAndCountedSources) {
    const std::string& gbk = SimplifiedGbk();
    const int n = int(TraditionalBig5().size());
    // The spare byte holds '#' to reveal a write past the given size.
    std::string out(n + 1, '#');

    // Terminated: a result that fills the size loses its last byte to the terminator.
    EXPECT_EQ(GbkToBig5(gbk.c_str(), -1, out.data(), n), n - 1);
    EXPECT_EQ(out.substr(0, n - 1), TraditionalBig5().substr(0, n - 1));
    EXPECT_EQ(out[n - 1], '\0');

    // Counted: it keeps every byte and has no terminator.
    out.assign(n + 1, '#');
    EXPECT_EQ(GbkToBig5(gbk.data(), int(gbk.size()), out.data(), n), n);
    EXPECT_EQ(out.substr(0, n), TraditionalBig5());
    EXPECT_EQ(out[n], '#');

    // Longer than the size: nothing.
    EXPECT_EQ(GbkToBig5(gbk.data(), int(gbk.size()), out.data(), n - 1), 0);
    EXPECT_EQ(out[0], '\0');

    // A negative size stands for the length (+ 1 when terminated).
    out.assign(n + 1, '#');
    EXPECT_EQ(Big5ToGbk(TraditionalBig5().c_str(), -1, out.data(), -1), int(gbk.size()));
    EXPECT_EQ(out.c_str(), gbk);
}

TEST(ChineseScript, BadArgumentsGiveZero) {
    char out[8] = "xyz";
    EXPECT_EQ(GbkToBig5("ab", 2, nullptr, 8), 0);
    // With no usable destination nothing is written; a null source, below, does clear it.
    EXPECT_EQ(GbkToBig5("ab", 2, out, 0), 0);
    EXPECT_STREQ(out, "xyz");
    EXPECT_EQ(GbkToBig5(nullptr, 2, out, 8), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Big5ToGbk("ab", 0, out, 8), 0);
    // Only -1 marks a terminated source; other negative lengths give 0.
    EXPECT_EQ(Big5ToGbk("ab", -2, out, 8), 0);
}

TEST(ChineseScript, ConvertsABufferInPlace) {
    char buffer[64];
    strcpy(buffer, SimplifiedGbk().c_str());
    ConvertChineseInPlace(buffer, sizeof buffer, 936, 936, 1);
    EXPECT_EQ(buffer, SimplifiedGbk());
    // 65001 is UTF-8, which is not one of the pair, so the text stays as it was, as it does for
    // equal pages.
    ConvertChineseInPlace(buffer, sizeof buffer, 936, 65001, 1);
    EXPECT_EQ(buffer, SimplifiedGbk());

    ConvertChineseInPlace(buffer, sizeof buffer, 936, 950, 1);
    EXPECT_EQ(buffer, TraditionalBig5());
    ConvertChineseInPlace(buffer, sizeof buffer, 950, 936, 1);
    EXPECT_EQ(buffer, SimplifiedGbk());

    // The switch at 0 turns the direction round.
    ConvertChineseInPlace(buffer, sizeof buffer, 950, 936, 0);
    EXPECT_EQ(buffer, TraditionalBig5());

    char empty[4] = "";
    ConvertChineseInPlace(empty, sizeof empty, 936, 950, 1);
    EXPECT_STREQ(empty, "");
}

TEST(ChineseScript, ABufferLargerThanTheStackScratchConverts) {
    std::string text;
    while (text.size() < 6000) text += SimplifiedGbk();
    // The phrase has 13 bytes in both encodings, so each loop appends it 462 times and the two
    // strings match phrase for phrase at 6006 bytes.
    std::string expected;
    while (expected.size() < text.size()) expected += TraditionalBig5();
    std::string buffer = text;
    // The added zero byte is the terminator and is counted in the size passed below.
    buffer.resize(text.size() + 1);
    ConvertChineseInPlace(buffer.data(), int(buffer.size()), 936, 950, 1);
    EXPECT_EQ(buffer.c_str(), expected);
}

}  // namespace
