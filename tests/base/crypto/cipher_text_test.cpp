/*
 * Turns text into enciphered hexadecimal and back with Blowfish and DES, through cipher objects
 * and through key texts. The cases fix what callers rely on: the terminator is enciphered with the
 * text, the result is 1 or 0, and a refused call leaves an empty string in the destination it was
 * given. Round trips show that the two directions agree, while fixed cipher texts catch a change
 * that alters both directions alike.
 */
#include "base/crypto/cipher_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/crypto/blowfish.h"
#include "base/crypto/des_cipher.h"
#include "hex_bytes.h"

namespace {

constexpr int kLargeEnough = 512;

std::string BlowfishHex(const char* text, const char* key) {
    char hex[kLargeEnough];
    EXPECT_EQ(BlowfishTextToHexByKey(text, hex, sizeof hex, key), 1);
    return hex;
}

}  // namespace

// The terminator counts before rounding up to 8-byte blocks: "seven c" is 7 + 1 = 8 bytes, one
// block and 16 digits, while "eight ch" is 9 bytes, so two blocks and 32 digits.
TEST(CipherText, DigitsCoverTheTerminatorPaddedToWholeBlocks) {
    const struct {
        const char* text;
        std::size_t digits;
    } kCases[] = {{"", 16}, {"seven c", 16}, {"eight ch", 32}, {"fifteen charact", 32}};
    for (const auto& c : kCases) {
        const std::string hex = BlowfishHex(c.text, "key");
        EXPECT_EQ(hex.size(), c.digits) << c.text;
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
    }
    // The same nine bytes round up to DES's larger units: 16 bytes in mode 2, giving 32 digits,
    // and 24 bytes in mode 3, giving 48.
    char des[kLargeEnough];
    ASSERT_EQ(DesTextToHexByKey("eight ch", des, sizeof des, "key", 2), 1);
    EXPECT_EQ(std::strlen(des), 32u);
    ASSERT_EQ(DesTextToHexByKey("eight ch", des, sizeof des, "key", 3), 1);
    EXPECT_EQ(std::strlen(des), 48u);
}

TEST(CipherText, DestinationMustHoldDigitsAndTerminator) {
    char hex[33];
    // Filled without any terminator, so the empty string expected after the refused call must have
    // been written by that call.
    std::memset(hex, 'x', sizeof hex);
    // One short: "eight ch" needs 32 digits plus a terminator, so 33 is the smallest capacity that
    // works.
    EXPECT_EQ(BlowfishTextToHexByKey("eight ch", hex, 32, "key"), 0);
    EXPECT_STREQ(hex, "");
    EXPECT_EQ(BlowfishTextToHexByKey("eight ch", hex, 33, "key"), 1);
    EXPECT_EQ(std::strlen(hex), 32u);
    EXPECT_EQ(BlowfishTextToHexByKey("eight ch", nullptr, 33, "key"), 0);
}

TEST(CipherText, EveryCipherRoundTrips) {
    // The lengths fall on both sides of a block boundary once the terminator is added, and the
    // last text brings in bytes above 0x7F.
    const char* const kTexts[] = {"", "a", "seven c", "eight ch", "认证口令管理 with GBK"};
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        char hex[kLargeEnough];
        char back[kLargeEnough];
        ASSERT_EQ(BlowfishTextToHexByKey(text, hex, sizeof hex, "bf key"), 1);
        ASSERT_EQ(BlowfishHexToTextByKey(hex, back, sizeof back, "bf key"), 1);
        EXPECT_STREQ(back, text);
        for (int mode : {0, 1, 2, 3}) {
            ASSERT_EQ(DesTextToHexByKey(text, hex, sizeof hex, "des key", mode), 1);
            ASSERT_EQ(DesHexToTextByKey(hex, back, sizeof back, "des key", mode), 1);
            EXPECT_STREQ(back, text) << "mode " << mode;
        }
    }
}

TEST(CipherText, ObjectAndKeyTextFormsAgree) {
    // The second argument here is the key's length without its terminator; in the DES constructor
    // below it is the mode.
    CBlowfish blowfish("shared", 6);
    CDesCipher des("shared", 3);
    char byObject[kLargeEnough];
    char byKey[kLargeEnough];
    ASSERT_EQ(BlowfishTextToHex("some text", byObject, sizeof byObject, blowfish), 1);
    ASSERT_EQ(BlowfishTextToHexByKey("some text", byKey, sizeof byKey, "shared"), 1);
    EXPECT_STREQ(byObject, byKey);
    ASSERT_EQ(DesTextToHex("some text", byObject, sizeof byObject, des), 1);
    ASSERT_EQ(DesTextToHexByKey("some text", byKey, sizeof byKey, "shared", 3), 1);
    EXPECT_STREQ(byObject, byKey);
}

TEST(CipherText, HexReadsEitherLetterCase) {
    std::string hex = BlowfishHex("mixed case", "key");
    // Stepping by two lowers just the first digit of each pair, so letters of both cases can meet
    // within one byte.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        hex[i] = static_cast<char>(std::tolower(hex[i]));
    char back[kLargeEnough];
    ASSERT_EQ(BlowfishHexToTextByKey(hex.c_str(), back, sizeof back, "key"), 1);
    EXPECT_STREQ(back, "mixed case");
}

TEST(CipherText, MalformedHexFailsWithEmptyDestination) {
    const std::string good = BlowfishHex("payload", "key");
    const std::string kMalformed[] = {
        good.substr(0, 14),    // not whole blocks
        good + "00",           // one byte too many
        "G" + good.substr(1),  // not a digit
    };
    // "payload" and its terminator fill one block of 16 digits. The cut string is 7 bytes, the
    // extended one 9, and the one with "G" keeps its 16 digits, so there the bad digit alone must
    // cause the refusal.
    for (const std::string& hex : kMalformed) {
        char back[kLargeEnough] = "untouched";
        EXPECT_EQ(BlowfishHexToTextByKey(hex.c_str(), back, sizeof back, "key"), 0) << hex;
        EXPECT_STREQ(back, "");
    }
    char des[kLargeEnough];
    ASSERT_EQ(DesTextToHexByKey("payload", des, sizeof des, "key", 3), 1);
    char back[kLargeEnough] = "untouched";
    // 16 digits make a whole Blowfish block but only a third of the 24-byte unit of mode 3.
    EXPECT_EQ(DesHexToTextByKey(good.c_str(), back, sizeof back, "key", 3), 0);
    EXPECT_STREQ(back, "");
}

TEST(CipherText, DecipheredTextMustBeShorterThanTheDestination) {
    const std::string hex = BlowfishHex("1234567", "key");
    char back[8];
    EXPECT_EQ(BlowfishHexToTextByKey(hex.c_str(), back, 7, "key"), 0);
    EXPECT_STREQ(back, "");
    EXPECT_EQ(BlowfishHexToTextByKey(hex.c_str(), back, 8, "key"), 1);
    EXPECT_STREQ(back, "1234567");
    // Deciphering accepts a null destination with size 0 and still reports 1, whereas the
    // enciphering call above returns 0 for a null destination.
    EXPECT_EQ(BlowfishHexToTextByKey(hex.c_str(), nullptr, 0, "key"), 1);
}

TEST(CipherText, TextWithoutTerminatorIsTheWholeBlock) {
    CBlowfish cipher("key", 3);
    unsigned char block[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    // Enciphers eight letters directly, with no zero among them, so the reading side has to end
    // the string itself after the full block.
    cipher.Encrypt(block, 8);
    const std::string hex = crypto_test::ToHex(block, 8);
    char back[kLargeEnough];
    ASSERT_EQ(BlowfishHexToText(hex.c_str(), back, sizeof back, cipher), 1);
    EXPECT_STREQ(back, "ABCDEFGH");
}

TEST(CipherText, UnkeyedBlowfishFails) {
    char hex[kLargeEnough] = "untouched";
    EXPECT_EQ(BlowfishTextToHexByKey("text", hex, sizeof hex, ""), 0);
    EXPECT_STREQ(hex, "");
    CBlowfish unkeyed;
    std::strcpy(hex, "untouched");
    // The digits are valid and form one whole block, which leaves the missing key as the reason
    // for the 0.
    EXPECT_EQ(BlowfishHexToText("0011223344556677", hex, sizeof hex, unkeyed), 0);
    EXPECT_STREQ(hex, "");
}

// Texts stored by the module must keep reading back, so they stay as worked outside it: mode 1
// from OpenSSL's own modes (the default key text folded by `openssl enc -des-ede-ecb` under the
// initial key, "abc" then by `openssl enc -des-ecb`), modes 2 and 3 from single DES by
// des_worked_values.py; Blowfish by OpenSSL's BF-ECB under the 3-byte key, each word's bytes
// reversed.
TEST(CipherText, KnownCipherTextsStayTheSame) {
    // "abc" with its terminator is 4 bytes, padded to 8, 16 and 24 bytes in modes 1 to 3. The
    // padding is enciphered too, so changing it would break these values even if round trips still
    // passed.
    const struct {
        int mode;
        const char* hex;
    } kDesPins[] = {
        {1, "627DBDFCF43CE7A3"},
        {2, "73A465CD96C64D2B27D8E027515FAB0C"},
        {3, "7E194A9827B5745BA08A34FB8F7B102957599E57B5191719"},
    };
    char hex[kLargeEnough];
    for (const auto& pin : kDesPins) {
        CDesCipher byDefault(pin.mode);
        ASSERT_EQ(DesTextToHex("abc", hex, sizeof hex, byDefault), 1);
        EXPECT_STREQ(hex, pin.hex) << "mode " << pin.mode;
    }
    EXPECT_EQ(BlowfishHex("abc", "key"), "9CC6137A4C277D41");
}
