/*
 * Checks DES at two levels: the bare block function with its subkeys, against published vectors,
 * and the cipher object, which derives its key from a text and works on units of one, two or three
 * blocks. Small helpers run a cipher on a copy of a buffer, so tests can compare results across
 * modes, key texts and reused or fresh objects. The default and fallback key texts are state
 * shared by the whole process, which is why the object's tests run in a fixture that resets them.
 */
#include "base/crypto/des_cipher.h"

#include <gtest/gtest.h>

#include <string>

#include "base/crypto/des_block.h"
#include "base/crypto/des_key_texts.h"
#include "hex_bytes.h"

using crypto_detail::DesBlock;
using crypto_detail::DesDirection;
using crypto_detail::MakeDesSubkeys;
using crypto_test::BigEndianWord;
using crypto_test::BlockVector;
using crypto_test::Bytes;
using crypto_test::FromHex;

namespace {

// FIPS 81's ECB example, the textbook worked example and known-answer rows of the
// variable-plaintext, variable-key and S-box tests.
const BlockVector kPublishedVectors[] = {
    {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
    {"0123456789ABCDEF", "68652074696D6520", "6A271787AB8883F9"},
    {"0123456789ABCDEF", "666F7220616C6C20", "893D51EC4B563B53"},
    {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
    {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
    {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
    {"0101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
    {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
    {"10316E028C8F3B4A", "0000000000000000", "82DCBAFBDEAB6602"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "7A389D10354BD271"},
};

// DesBlock works in place on two 32-bit halves, so the block is loaded as two big-endian words and
// written back in the same order. The direction lies wholly in the subkeys; the block call is the
// same for both.
Bytes RunBlock(const Bytes& key, const Bytes& block, DesDirection direction) {
    std::uint32_t left = BigEndianWord(block, 0);
    std::uint32_t right = BigEndianWord(block, 4);
    DesBlock(left, right, MakeDesSubkeys(key.data(), direction));
    Bytes out(8);
    for (int i = 0; i < 4; ++i) {
        // Most significant byte first: i = 0 shifts by 24 and i = 3 by 0.
        out[i] = static_cast<unsigned char>(left >> (24 - 8 * i));
        out[4 + i] = static_cast<unsigned char>(right >> (24 - 8 * i));
    }
    return out;
}

// The buffer is taken by value, so the caller's plain bytes survive for later comparison. The
// cipher is taken by reference, so a test can see how one object behaves over several calls.
Bytes Encrypted(CDesCipher& cipher, Bytes buffer) {
    EXPECT_EQ(cipher.Encrypt(buffer.data(), static_cast<unsigned int>(buffer.size())), 1);
    return buffer;
}

// Builds a new cipher for each call, so equal results mean that the key derivation repeats and not
// just that one object's state does. The key text may be null, which selects the fallback text.
Bytes Encrypted(const char* keyText, int mode, const Bytes& buffer) {
    CDesCipher cipher(keyText, mode);
    return Encrypted(cipher, buffer);
}

Bytes Pattern(std::size_t length) {
    Bytes bytes(length);
    // Because 29 is odd, the values repeat only after 256 bytes: 7, 36, 65 and so on, wrapping at
    // i = 9, where 268 becomes 12. No two blocks of a test buffer are equal, so swapped or
    // repeated blocks would show.
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(i * 29 + 7);
    return bytes;
}

// Key texts are settings; every test leaves the built-in defaults in force.
class DesCipherTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a changed setting cannot leak into the
    // tests that follow.
    void TearDown() override {
        SetDesDefaultKeyText(nullptr);
        SetDesFallbackKeyText(nullptr);
    }
};

}  // namespace

TEST(DesBlock, MatchesPublishedVectorsBothWays) {
    for (const BlockVector& vector : kPublishedVectors) {
        SCOPED_TRACE(vector.key);
        const Bytes key = FromHex(vector.key);
        EXPECT_EQ(RunBlock(key, FromHex(vector.plain), DesDirection::Encipher),
                  FromHex(vector.cipher));
        EXPECT_EQ(RunBlock(key, FromHex(vector.cipher), DesDirection::Decipher),
                  FromHex(vector.plain));
    }
}

TEST(DesBlock, IgnoresKeyParityBits) {
    const Bytes block = FromHex("4E6F772069732074");
    Bytes key = FromHex("0123456789ABCDEF");
    const Bytes expected = RunBlock(key, block, DesDirection::Encipher);
    // DES leaves the lowest bit of each key byte out of its key schedule. Flipping it turns 01 23
    // 45 into 00 22 44, a different key on paper with the same subkeys.
    for (unsigned char& byte : key) byte ^= 1;
    EXPECT_EQ(RunBlock(key, block, DesDirection::Encipher), expected);
}

// Any mode other than 0, 1 and 2 tried here, negative included, gets the three-block unit.
TEST_F(DesCipherTest, UnitSizeFollowsTheMode) {
    const struct {
        int mode;
        int blockSize;
    } kCases[] = {{0, 8}, {1, 8}, {2, 16}, {3, 24}, {7, 24}, {-1, 24}};
    for (const auto& c : kCases) {
        EXPECT_EQ(CDesCipher(c.mode).GetBlockSize(), c.blockSize) << "mode " << c.mode;
    }
}

TEST_F(DesCipherTest, MisalignedLengthsLeaveTheBufferUntouched) {
    CDesCipher cipher("key", 3);
    Bytes buffer = Pattern(24);
    const Bytes original = buffer;
    // 16 bytes are two whole DES blocks but not a whole 24-byte unit, so the length must be
    // checked against the mode's unit. Zero length, below, counts as aligned and succeeds.
    EXPECT_EQ(cipher.Encrypt(buffer.data(), 16), 0);
    EXPECT_EQ(cipher.Decrypt(buffer.data(), 8), 0);
    EXPECT_EQ(buffer, original);
    EXPECT_EQ(cipher.Encrypt(buffer.data(), 0), 1);
    EXPECT_EQ(cipher.Encrypt(buffer.data(), 24), 1);
    EXPECT_NE(buffer, original);
}

TEST_F(DesCipherTest, EveryModeRoundTripsAcrossDirectionChanges) {
    for (int mode : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(mode);
        CDesCipher cipher("round trip", mode);
        // 48 is a multiple of 8, 16 and 24, so the same buffer suits every mode.
        const Bytes original = Pattern(48);
        Bytes buffer = original;
        ASSERT_EQ(cipher.Encrypt(buffer.data(), 48), 1);
        const Bytes enciphered = buffer;
        EXPECT_NE(enciphered, original);
        ASSERT_EQ(cipher.Decrypt(buffer.data(), 48), 1);
        EXPECT_EQ(buffer, original);
        // The object has just deciphered, so enciphering again shows that it returns to the right
        // subkeys. The line after compares with a fresh object that never changed direction.
        EXPECT_EQ(Encrypted(cipher, original), enciphered);
        EXPECT_EQ(Encrypted("round trip", mode, original), enciphered);
    }
}

TEST_F(DesCipherTest, ModesZeroAndOneAreTheSameSingleDes) {
    const Bytes buffer = Pattern(32);
    EXPECT_EQ(Encrypted("same key", 0, buffer), Encrypted("same key", 1, buffer));
    // Guards the equality above: two results that ignored the key would also be equal.
    EXPECT_NE(Encrypted("same key", 0, buffer), Encrypted("other key", 0, buffer));
}

TEST_F(DesCipherTest, ModesDifferFromEachOther) {
    const Bytes buffer = Pattern(48);
    EXPECT_NE(Encrypted("key", 1, buffer), Encrypted("key", 2, buffer));
    EXPECT_NE(Encrypted("key", 2, buffer), Encrypted("key", 3, buffer));
    EXPECT_EQ(Encrypted("key", 3, buffer), Encrypted("key", 9, buffer));
}

// Blocks of a triple-DES unit are tied: changing one block changes the whole unit.
TEST_F(DesCipherTest, TripleModesMixTheBlocksOfAUnit) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        const Bytes buffer = Pattern(mode == 2 ? 16 : 24);
        Bytes changed = buffer;
        // Flips one bit in the unit's last block, then compares the first blocks. If blocks were
        // enciphered independently, those first blocks would be equal.
        changed.back() ^= 1;
        const Bytes a = Encrypted("key", mode, buffer);
        const Bytes b = Encrypted("key", mode, changed);
        EXPECT_NE(Bytes(a.begin(), a.begin() + 8), Bytes(b.begin(), b.begin() + 8));
    }
}

TEST_F(DesCipherTest, KeyTextsAreReadAsSevenBitCharacters) {
    const Bytes buffer = Pattern(48);
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        // Masking with 0x7F turns 0xC1 into 0x41 and 0xCB into 0x4B, so both spell "KeyA". The
        // second literal is split because a hex escape takes every hex digit after it, and the "e"
        // of "ey" is one.
        EXPECT_EQ(Encrypted("Key\xC1", mode, buffer), Encrypted("\xCB"
                                                                "ey\x41",
                                                                mode, buffer));
    }
}

TEST_F(DesCipherTest, OnlyTheFirst259KeyCharactersCount) {
    // 250 + 16 makes 266 characters, of which the last seven, "9ABCDEF", lie beyond the limit.
    const std::string longKey = std::string(250, 'a') + "0123456789ABCDEF";
    const Bytes buffer = Pattern(48);
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Encrypted(longKey.c_str(), mode, buffer),
                  Encrypted(longKey.substr(0, 259).c_str(), mode, buffer));
        // Dropping the 259th character, the "8", must change the result; without this check a
        // lower limit would pass as well.
        EXPECT_NE(Encrypted(longKey.substr(0, 259).c_str(), mode, buffer),
                  Encrypted(longKey.substr(0, 258).c_str(), mode, buffer));
    }
}

TEST_F(DesCipherTest, KeyBytesCountUpToTheirFirstZero) {
    const unsigned char material[] = {'a', 'b', 'c', 0, 'x', 'y'};
    CDesCipher fromBytes(material, sizeof material, 1);
    // Six bytes are given, but the zero at index 3 ends the key, leaving "abc". With a length of 2
    // the count ends it first, leaving "ab".
    EXPECT_EQ(Encrypted(fromBytes, Pattern(8)), Encrypted("abc", 1, Pattern(8)));
    CDesCipher twoBytes(material, 2, 1);
    EXPECT_EQ(Encrypted(twoBytes, Pattern(8)), Encrypted("ab", 1, Pattern(8)));
}

TEST_F(DesCipherTest, EmptyKeyTextDerivesFromTheInitialKeyAlone) {
    // With nothing to fold in, the one-block key is the initial key's first block under two-key
    // triple DES keyed with the initial key: `openssl enc -des-ede-ecb -nopad -K
    // 0123456789ABCDEFFEDCBA9876543210` turns 0123456789ABCDEF into 1A4D672DCA6CB335, and
    // `openssl enc -des-ecb -nopad -K 1A4D672DCA6CB335` the zero block into 26B40389F8AD3CF1.
    EXPECT_EQ(Encrypted("", 1, Bytes(8)), FromHex("26B40389F8AD3CF1"));
    const Bytes buffer = Pattern(48);
    // A single character of value 1 must already change the key, so an empty text is not confused
    // with a very short one.
    EXPECT_NE(Encrypted("", 3, buffer), Encrypted("\x01", 3, buffer));
}

// The multi-block modes are no mode of OpenSSL's: their values are worked from single DES by
// des_worked_values.py, for a key text of one fold, one of several folds and one of 8-bit
// characters (each masked to 7 bits).
TEST_F(DesCipherTest, MultiBlockModesMatchValuesWorkedFromSingleDes) {
    const char* const kFolds = "the quick brown fox jumps over the lazy dog 0123456789";
    // Round trips would still pass if both directions changed together; these values would not.
    // Each holds 96 digits, the 48 bytes of the pattern: three units in mode 2, two in mode 3.
    const struct {
        const char* keyText;
        int mode;
        const char* enciphered;  // Pattern(48)
    } pins[] = {
        {"7*3-4=9.0qkwvm!", 2,
         "0FCA8B9AF9C1FDB91797B9C950CD7322EA26FB4FA181D2FB9BABD497DFD6DEB8046ADD51EECDEFC92BBF85B28"
         "BB87640"},
        {"7*3-4=9.0qkwvm!", 3,
         "520B33CBCA0E5D285BB5980DDC9211307253277C434043BF62F0111EA41950264BEAB1ED41DC387E5CE1A4E6A"
         "81AAF3B"},
        {kFolds, 2,
         "0C7EA855E2E3F3C18E5AD036078C6DDFCD438634528CD16AD59639A9C6115B88B55B968192B7A2D8103D996F8"
         "976788F"},
        {kFolds, 3,
         "79DC194E960E394346B5FB931902686B647EA74DB4D6F004BF7989CC7981224B0F3A7F5539AEFDF16E5CAAF97"
         "E010CFC"},
        {"\xb2\xe2\xca\xd4", 2,
         "554A9EC16E73AE198E4B7418E092A285AF0804C149268DC46499CA35EB2AE89038D007950BFDED52BB0BA9280"
         "C60E764"},
        {"\xb2\xe2\xca\xd4", 3,
         "3BADEFABA420D060FEC8940CC25EDB8B845BCDC8DD48F36E82E105B27C6A37743015B8152B3DEC9D8C27CA0CD"
         "2E980BE"},
    };
    for (const auto& pin : pins) {
        SCOPED_TRACE(testing::Message() << pin.keyText << " mode " << pin.mode);
        CDesCipher cipher(pin.keyText, pin.mode);
        Bytes buffer = Encrypted(cipher, Pattern(48));
        EXPECT_EQ(buffer, FromHex(pin.enciphered));
        EXPECT_EQ(cipher.Decrypt(buffer.data(), 48), 1);
        EXPECT_EQ(buffer, Pattern(48));
    }
}

TEST_F(DesCipherTest, MissingKeysComeFromTheKeyTextSettings) {
    EXPECT_EQ(GetDesDefaultKeyText(), "7*3-4=9.0qkwvm!");
    EXPECT_EQ(GetDesFallbackKeyText(), "nil-pwd-arg");
    const Bytes buffer = Pattern(48);
    // Two different gaps have two different sources: a cipher built from a mode alone takes the
    // default text, while one given a null key text takes the fallback.
    CDesCipher byDefault(3);
    EXPECT_EQ(Encrypted(byDefault, buffer), Encrypted("7*3-4=9.0qkwvm!", 3, buffer));
    EXPECT_EQ(Encrypted(nullptr, 3, buffer), Encrypted("nil-pwd-arg", 3, buffer));

    SetDesDefaultKeyText("site default");
    SetDesFallbackKeyText("site fallback");
    // Built after the settings change, since the texts in force at that point are what it is
    // expected to use.
    CDesCipher bySetting(3);
    EXPECT_EQ(Encrypted(bySetting, buffer), Encrypted("site default", 3, buffer));
    EXPECT_EQ(Encrypted(nullptr, 3, buffer), Encrypted("site fallback", 3, buffer));

    // Null brings back the built-in text; it does not leave the setting empty.
    SetDesDefaultKeyText(nullptr);
    EXPECT_EQ(GetDesDefaultKeyText(), "7*3-4=9.0qkwvm!");
}
