/*
 * Checks conversion between UTF-16 and the code pages 936, 950, UTF-8 and UTF-7, along with the
 * lead-byte queries. Most tests go through ToWide and ToBytes, which measure first and then
 * convert, and so also check that both calls agree on the length. Failures go through FailsWith,
 * which reads the last error straight after the call. Direct calls are used where the terminator,
 * the buffer size or the default character matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "windows.h"

namespace {

// Texts here are written as bytes: this program's literals are not GBK.
const char kGbkChinese[] = "\xD6\xD0\xCE\xC4";  // 中文
// The same two characters as above: two UTF-16 units here, four bytes in GBK.
const char16_t kChinese[] = u"中文";

// Measures with a size of zero, then converts into a string of exactly that length. The count is
// passed explicitly, so embedded nulls survive and no terminator is added. The source mustn't be
// empty, since a count of zero is refused, but an empty result is fine.
std::u16string ToWide(UINT codePage, const std::string& bytes, DWORD flags = 0) {
    const int count = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(codePage, flags, bytes.data(), count, nullptr, 0);
    std::u16string out(static_cast<size_t>(needed), u'\0');
    EXPECT_EQ(MultiByteToWideChar(codePage, flags, bytes.data(), count, out.data(), needed),
              needed);
    return out;
}

// The counterpart of ToWide. The default character and the used flag stay null, because UTF-8 and
// UTF-7 refuse both.
std::string ToBytes(UINT codePage, const std::u16string& wide, DWORD flags = 0) {
    const int count = static_cast<int>(wide.size());
    const int needed =
        WideCharToMultiByte(codePage, flags, wide.data(), count, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(needed), '\0');
    EXPECT_EQ(WideCharToMultiByte(codePage, flags, wide.data(), count, out.data(), needed, nullptr,
                                  nullptr),
              needed);
    return out;
}

// The last error of a call that must have failed.
int FailsWith(int result) {
    // Zero is how both conversion functions report failure. The argument is evaluated before this
    // body runs, so the last error is still the one from that call.
    EXPECT_EQ(result, 0);
    return static_cast<int>(GetLastError());
}

TEST(CodePage, EachCodePageConvertsBothWays) {
    struct Case {
        UINT codePage;
        std::u16string text;
        std::string bytes;
    };
    // Each pair has to hold in both directions. In the UTF-7 row with three characters, 48 bits
    // fill exactly eight base64 digits. The UTF-8 literal is split because a hex escape would
    // otherwise swallow the following letter a.
    const Case cases[] = {
        {936, kChinese, kGbkChinese},
        {CP_ACP, kChinese, kGbkChinese},
        {936, u"A\u20AC", "A\x80"},  // the euro sign of the 2000 table
        {950, kChinese, "\xA4\xA4\xA4\xE5"},
        {950, u"漢語", "\xBA\x7E\xBB\x79"},
        {CP_UTF8, u"中a\U0001F600",
         "\xE4\xB8\xAD"
         "a\xF0\x9F\x98\x80"},
        {CP_UTF7, u"日本語", "+ZeVnLIqe-"},
        {CP_UTF7, u"Hi Mom -\u263A-!", "Hi Mom -+Jjo--+ACE-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text);
        EXPECT_EQ(ToBytes(c.codePage, c.text), c.bytes);
    }
}

TEST(CodePage, ATerminatedSourceCountsItsTerminator) {
    // Two characters and the terminator make 3 units; in the other direction, four bytes and the
    // terminator make 5.
    EXPECT_EQ(MultiByteToWideChar(936, 0, kGbkChinese, -1, nullptr, 0), 3);
    WCHAR wide[8];
    // Filled with non-zero bytes, so that a missing terminator would show.
    std::memset(wide, 0xFF, sizeof wide);
    ASSERT_EQ(MultiByteToWideChar(936, 0, kGbkChinese, -1, wide, 8), 3);
    EXPECT_EQ(std::u16string(wide), kChinese);

    EXPECT_EQ(WideCharToMultiByte(936, 0, kChinese, -1, nullptr, 0, nullptr, nullptr), 5);
    char bytes[8];
    std::memset(bytes, 0x7F, sizeof bytes);
    ASSERT_EQ(WideCharToMultiByte(936, 0, kChinese, -1, bytes, 8, nullptr, nullptr), 5);
    EXPECT_STREQ(bytes, kGbkChinese);

    // A counted source converts without a terminator of its own.
    std::memset(bytes, 0x7F, sizeof bytes);
    // Only the first character is converted, to two bytes. The third byte keeps its filling, which
    // shows that nothing was written after them.
    ASSERT_EQ(WideCharToMultiByte(936, 0, kChinese, 1, bytes, 8, nullptr, nullptr), 2);
    EXPECT_EQ(bytes[2], 0x7F);
}

TEST(CodePage, ABufferTooSmallFailsAndAnExactOneSucceeds) {
    WCHAR wide[3];
    EXPECT_EQ(MultiByteToWideChar(936, 0, kGbkChinese, -1, wide, 3), 3);
    // One unit short: the text needs 3 with its terminator.
    EXPECT_EQ(FailsWith(MultiByteToWideChar(936, 0, kGbkChinese, -1, wide, 2)),
              ERROR_INSUFFICIENT_BUFFER);
    char bytes[5];
    EXPECT_EQ(WideCharToMultiByte(936, 0, kChinese, -1, bytes, 5, nullptr, nullptr), 5);
    EXPECT_EQ(FailsWith(WideCharToMultiByte(936, 0, kChinese, -1, bytes, 4, nullptr, nullptr)),
              ERROR_INSUFFICIENT_BUFFER);
}

// Windows writes only letters, digits, ' ( ) , - . / : ? and the blanks as themselves, closes
// every run with '-', and reads leniently: other bytes are their own characters, bits left
// over and a '+' that starts no run are dropped.
TEST(CodePage, Utf7IsWrittenAndReadAsWindowsDoes) {
    // Neighbouring characters that need encoding share one run: = and the quote are 32 bits, which
    // take six digits, AD0AIg. A plus sign is written as +-. The text with embedded nulls is given
    // with explicit lengths, or it would end at the first null.
    const struct {
        std::u16string text;
        std::string bytes;
    } written[] = {
        {u"<?xml v=\"1\"?>", "+ADw-?xml v+AD0AIg-1+ACI-?+AD4-"},
        {u"a!&;'\t+-~\\\u4E2D", "a+ACEAJgA7-'\t+--+AH4AXE4t-"},
        {u"\u4E2D.", "+Ti0-."},
        {u"++A", "+-+-A"},
        {std::u16string(u"\0a\u0080\xD800", 4), std::string("\0a+AIDYAA-", 10)},
        {u"\x7F\x01", "+AH8AAQ-"},
    };
    for (const auto& c : written) EXPECT_EQ(ToBytes(CP_UTF7, c.text), c.bytes);
    // Inside a run, + is an ordinary base64 digit. AGE+AGI is 42 bits: 0x0061, then 0x3E00, and
    // ten bits left over that are dropped. +AG has only 12 bits, too few for a unit, so nothing
    // comes out. A lone surrogate is passed through as it is.
    const struct {
        std::string bytes;
        std::u16string text;
    } read[] = {
        {"+!", u"!"},
        {"a+", u"a"},
        {"+AG", u""},
        {"+ZeVn", u"\u65E5"},
        {"+AGE+AGI-", u"a\u3E00"},
        {"~\\\x80\xFF", u"~\\\u0080\u00FF"},
        {"+2D0-x", u"\xD83Dx"},
    };
    for (const auto& c : read) EXPECT_EQ(ToWide(CP_UTF7, c.bytes), c.text) << c.bytes;
}

TEST(CodePage, InvalidInputIsReplacedUnlessTheCallerAsksToFail) {
    struct Case {
        UINT codePage;
        std::string bytes;
        std::u16string lenient;
    };
    // A UTF-8 sequence that is cut short gives a single U+FFFD, while an encoded surrogate gives
    // one for each of its three bytes. Code pages 936 and 950 give a question mark instead.
    const Case cases[] = {
        {CP_UTF8, "a\xFF", u"a\uFFFD"},
        {CP_UTF8, "a\xE4\xB8", u"a\uFFFD"},                // cut short
        {CP_UTF8, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {936, "a\x81", u"a?"},                             // a lead byte at the end
        {950, "a\xA4", u"a?"},
    };
    WCHAR wide[8];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ToWide(c.codePage, c.bytes), c.lenient);
        // Eight units are more than enough for these inputs, so the failure can't come from the
        // buffer size.
        EXPECT_EQ(FailsWith(MultiByteToWideChar(c.codePage, MB_ERR_INVALID_CHARS, c.bytes.data(),
                                                static_cast<int>(c.bytes.size()), wide, 8)),
                  ERROR_NO_UNICODE_TRANSLATION);
    }
}

TEST(CodePage, ALeadByteTakesTheNextByteWithItEvenWhenItIsNoTrail) {
    struct Case {
        UINT codePage;
        std::string bytes;
        std::u16string text;
    };
    // Two bytes are consumed for each question mark. The four bytes 81 30 81 30, a single
    // character in GB 18030, are therefore two failed pairs here. In the split literal, 0xFF goes
    // with 0xA1, and the letter b after it survives.
    const Case cases[] = {
        {936, "\x81\x20", u"?"},
        {936, "\x81\x7F", u"?"},
        {936, "\x81\x30\x81\x30", u"??"},
        {936,
         "a\xA1\xFF"
         "b",
         u"a?b"},
        {950, "\xA4\x20", u"?"},
        {950, "\xA4\x80", u"?"},  // 950's trail bytes leave out 0x80 to 0xA0
    };
    WCHAR wide[8];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text);
        EXPECT_EQ(FailsWith(MultiByteToWideChar(c.codePage, MB_ERR_INVALID_CHARS, c.bytes.data(),
                                                static_cast<int>(c.bytes.size()), wide, 8)),
                  ERROR_NO_UNICODE_TRANSLATION);
    }
    // 0x40 is a proper trail byte, so the same lead byte gives a real character here.
    EXPECT_EQ(ToWide(936, "\x81\x40"), u"\u4E02");  // a valid pair is untouched
}

TEST(CodePage, TheSingleBytesAtTheEdgesHaveTheirOwnCharacters) {
    // Windows' tables give 0xFF a private-use character, so it is no invalid input.
    EXPECT_EQ(ToWide(936, "\xFF", MB_ERR_INVALID_CHARS), u"\uF8F5");
    // The strict flag matters in these checks: an unmapped byte would make the conversion fail, so
    // success shows that the byte has a character of its own.
    EXPECT_EQ(ToWide(950, "\xFF", MB_ERR_INVALID_CHARS), u"\uF8F8");
    EXPECT_EQ(ToWide(936, "\x80", MB_ERR_INVALID_CHARS), u"\u20AC");
    EXPECT_EQ(ToWide(950, "\x80", MB_ERR_INVALID_CHARS), u"\u0080");
}

TEST(CodePage, ACharacterBeyondTheBmpTakesADefaultCharacterPerUnit) {
    // Three units: the letter and a surrogate pair. Each half of the pair is replaced on its own,
    // which gives two question marks instead of one.
    const std::u16string emoji = u"a\U0001F600";
    for (UINT codePage : {936u, 950u}) {
        SCOPED_TRACE(codePage);
        char bytes[8] = {};
        BOOL used = FALSE;
        EXPECT_EQ(WideCharToMultiByte(codePage, 0, emoji.data(), 3, nullptr, 0, nullptr, nullptr),
                  3);
        // With -1 the terminator is counted as well, hence 4 where the counted call above gave 3.
        ASSERT_EQ(WideCharToMultiByte(codePage, 0, emoji.data(), -1, bytes, 8, nullptr, &used), 4);
        EXPECT_STREQ(bytes, "a??");
        EXPECT_TRUE(used);
        ASSERT_EQ(WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, emoji.data(), -1, bytes, 8,
                                      "*", nullptr),
                  4);
        EXPECT_STREQ(bytes, "a**");
    }
}

TEST(CodePage, UnrepresentableCharactersTakeTheDefaultCharacter) {
    // The middle character is Thai, which code page 936 can't represent.
    const std::u16string thai = u"a\u0E01b";
    char bytes[8] = {};
    BOOL used = FALSE;
    ASSERT_EQ(WideCharToMultiByte(936, 0, thai.data(), -1, bytes, 8, nullptr, &used), 4);
    EXPECT_STREQ(bytes, "a?b");
    EXPECT_TRUE(used);

    ASSERT_EQ(WideCharToMultiByte(936, 0, thai.data(), -1, bytes, 8, "*", &used), 4);
    EXPECT_STREQ(bytes, "a*b");

    // The string passed holds two characters, but only the first, D6 D0, is used. The length is 1
    // + 2 + 1 bytes and the terminator, so 5.
    ASSERT_EQ(WideCharToMultiByte(936, 0, thai.data(), -1, bytes, 8, kGbkChinese, &used), 5);
    EXPECT_STREQ(bytes,
                 "a\xD6\xD0"
                 "b");  // a double-byte default character

    // The flag is still TRUE from the calls above, so this also shows that the call clears it when
    // nothing was replaced.
    ASSERT_EQ(WideCharToMultiByte(936, 0, kChinese, -1, bytes, 8, nullptr, &used), 5);
    EXPECT_FALSE(used);

    // Without best fit an unpaired surrogate is the default character too.
    const char16_t lone[] = {u'x', 0xD800, 0};
    ASSERT_EQ(WideCharToMultiByte(950, WC_NO_BEST_FIT_CHARS, lone, -1, bytes, 8, nullptr, &used),
              3);
    EXPECT_STREQ(bytes, "x?");
    EXPECT_TRUE(used);
}

TEST(CodePage, UnpairedSurrogatesInUtf8AreReplacedOrRefused) {
    // 0xDC00 is the second half of a pair, with no first half before it. Its replacement, EF BF
    // BD, is U+FFFD in UTF-8.
    const char16_t lone[] = {u'x', 0xDC00, 0};
    EXPECT_EQ(ToBytes(CP_UTF8, lone), "x\xEF\xBF\xBD");
    char bytes[8];
    EXPECT_EQ(FailsWith(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, -1, bytes, 8,
                                            nullptr, nullptr)),
              ERROR_NO_UNICODE_TRANSLATION);
}

TEST(CodePage, ArgumentsAndFlagsAreCheckedAsWindowsDoes) {
    WCHAR wide[8];
    char bytes[8];
    // Left unset, because only its address counts: passing one at all is the error for UTF-8.
    BOOL used;
    auto toWide = [&](UINT codePage, DWORD flags, LPCSTR source, int count, LPWSTR out, int size) {
        // Returns the call instead of making it, so that the loop below can clear the last error
        // first.
        return [=] { return MultiByteToWideChar(codePage, flags, source, count, out, size); };
    };
    auto toBytes = [&](UINT codePage, DWORD flags, int count, LPCSTR defaultChar,
                       LPBOOL usedDefault) {
        // The buffer is captured by reference, since a copied array would be const inside the
        // lambda and couldn't be passed as output.
        return [=, &bytes] {
            return WideCharToMultiByte(codePage, flags, u"a", count, bytes, 8, defaultChar,
                                       usedDefault);
        };
    };
    struct Case {
        const char* what;
        std::function<int()> call;
        DWORD error;
    };
    const Case cases[] = {
        {"no source", toWide(936, 0, nullptr, 1, wide, 8), ERROR_INVALID_PARAMETER},
        {"empty count", toWide(936, 0, "a", 0, wide, 8), ERROR_INVALID_PARAMETER},
        {"negative size", toWide(936, 0, "a", 1, wide, -1), ERROR_INVALID_PARAMETER},
        {"size without buffer", toWide(936, 0, "a", 1, nullptr, 8), ERROR_INVALID_PARAMETER},
        {"UTF-16 is no code page", toWide(1200, 0, "a", 1, wide, 8), ERROR_INVALID_PARAMETER},
        {"unserved code page", toWide(1252, 0, "a", 1, wide, 8), ERROR_INVALID_PARAMETER},
        {"UTF-8 composition", toWide(CP_UTF8, MB_PRECOMPOSED, "a", 1, wide, 8),
         ERROR_INVALID_FLAGS},
        {"UTF-7 strictness", toWide(CP_UTF7, MB_ERR_INVALID_CHARS, "a", 1, wide, 8),
         ERROR_INVALID_FLAGS},
        {"both compositions", toWide(936, MB_PRECOMPOSED | MB_COMPOSITE, "a", 1, wide, 8),
         ERROR_INVALID_FLAGS},
        {"wide: empty count", toBytes(936, 0, 0, nullptr, nullptr), ERROR_INVALID_PARAMETER},
        {"wide: UTF-8 default char", toBytes(CP_UTF8, 0, 1, "?", nullptr), ERROR_INVALID_PARAMETER},
        {"wide: UTF-8 used flag", toBytes(CP_UTF8, 0, 1, nullptr, &used), ERROR_INVALID_PARAMETER},
        {"wide: UTF-7 default char", toBytes(CP_UTF7, 0, 1, "?", nullptr), ERROR_INVALID_PARAMETER},
        {"wide: UTF-8 best fit", toBytes(CP_UTF8, WC_NO_BEST_FIT_CHARS, 1, nullptr, nullptr),
         ERROR_INVALID_FLAGS},
        {"wide: strictness outside UTF-8", toBytes(936, WC_ERR_INVALID_CHARS, 1, nullptr, nullptr),
         ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that an error left by the one before can't satisfy the check.
        SetLastError(0);
        EXPECT_EQ(FailsWith(c.call()), static_cast<int>(c.error));
    }
}

TEST(CodePage, LeadBytesOfTheAnsiCodePage) {
    EXPECT_EQ(GetACP(), 936u);
    for (int b = 0; b < 256; ++b) {
        // 0x80 and 0xFF lie outside the range, which fits the test above where both convert as
        // single bytes.
        const BOOL expected = b >= 0x81 && b <= 0xFE;
        ASSERT_EQ(IsDBCSLeadByte(static_cast<BYTE>(b)), expected) << b;
        ASSERT_EQ(IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(b)), expected) << b;
        ASSERT_EQ(IsDBCSLeadByteEx(950, static_cast<BYTE>(b)), expected) << b;
    }
    // 0xC3 starts a two-byte sequence in UTF-8, but that doesn't make it a DBCS lead byte.
    EXPECT_FALSE(IsDBCSLeadByteEx(CP_UTF8, 0xC3));
    // A single-byte code page has no lead bytes, and asking is no error.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(IsDBCSLeadByteEx(1252, 0x81));
    EXPECT_FALSE(IsDBCSLeadByteEx(28591, 0xE9));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    // The result is FALSE here as well; only the last error tells an unknown code page from one
    // without lead bytes.
    EXPECT_FALSE(IsDBCSLeadByteEx(1234, 0x81));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
