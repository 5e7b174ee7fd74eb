/*
 * Checks the Blowfish cipher at two levels: the block functions, which work on two 32-bit halves,
 * and the buffer functions, which work on bytes. Published vectors fix the block results, and the
 * same vectors, with the bytes of each half reversed, fix how buffers are read. The other tests
 * cover refused input, round trips, changing the key and the limit on key length. Encrypt and
 * Decrypt work in place and return 1 on success and 0 on refusal, so tests keep a copy of the
 * original bytes to compare.
 */
#include "base/crypto/blowfish.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/crypto/byte_order.h"
#include "hex_bytes.h"

using crypto_test::BigEndianWord;
using crypto_test::BlockVector;
using crypto_test::Bytes;
using crypto_test::FromHex;
using crypto_test::ToHex;

namespace {

// Schneier's published table: 8-byte keys, then the keys of 1 to 24 bytes over one block, then
// the two text-key examples of the original paper.
const BlockVector kPublishedVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
    {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
    {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
    {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
    {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
    {"F0E1", "FEDCBA9876543210", "E91D21C1D961A6D6"},
    {"F0E1D2", "FEDCBA9876543210", "E9C2B70A1BC65CF3"},
    {"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
    {"F0E1D2C3B4", "FEDCBA9876543210", "B39E44481BDB1E6E"},
    {"F0E1D2C3B4A5", "FEDCBA9876543210", "9457AA83B1928C0D"},
    {"F0E1D2C3B4A596", "FEDCBA9876543210", "8BB77032F960629D"},
    {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    {"F0E1D2C3B4A5968778", "FEDCBA9876543210", "15750E7A4F4EC577"},
    {"F0E1D2C3B4A596877869", "FEDCBA9876543210", "122BA70B3AB64AE0"},
    {"F0E1D2C3B4A5968778695A", "FEDCBA9876543210", "3A833C9AFFC537F6"},
    {"F0E1D2C3B4A5968778695A4B", "FEDCBA9876543210", "9409DA87A90F6BF2"},
    {"F0E1D2C3B4A5968778695A4B3C", "FEDCBA9876543210", "884F80625060B8B4"},
    {"F0E1D2C3B4A5968778695A4B3C2D", "FEDCBA9876543210", "1F85031C19E11968"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E", "FEDCBA9876543210", "79D9373A714CA34F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F00", "FEDCBA9876543210", "03429E838CE2D14B"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011", "FEDCBA9876543210", "A4299E27469FF67B"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F001122", "FEDCBA9876543210", "AFD5AED1C1BC96A8"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233", "FEDCBA9876543210", "10851C0E3858DA9F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344", "FEDCBA9876543210", "E6F51ED79B9DB21F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F001122334455", "FEDCBA9876543210", "64A6E14AFD36B46F"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233445566", "FEDCBA9876543210", "80C7D7D45A5479AD"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
    {"6162636465666768696A6B6C6D6E6F707172737475767778797A", "424C4F5746495348",
     "324ED0FEF413A203"},
    {"57686F206973204A6F686E2047616C743F", "FEDCBA9876543210", "CC91732B8022F684"},
};

// The length comes from the decoded bytes, two hex digits each, so keys of any length in the
// table, from 1 to 26 bytes, go through the same path.
CBlowfish CipherOfHexKey(const char* hexKey) {
    const Bytes key = FromHex(hexKey);
    return CBlowfish(key.data(), static_cast<unsigned int>(key.size()));
}

// A block laid out as the library reads it: each half stored as a little-endian word.
Bytes LittleEndianLayout(const Bytes& bigEndianBlock) {
    // For the block 0123456789ABCDEF the words are 0x01234567 and 0x89ABCDEF, and the bytes become
    // 67 45 23 01 EF CD AB 89.
    Bytes block(8);
    crypto_detail::StoreLe32(block.data(), BigEndianWord(bigEndianBlock, 0));
    crypto_detail::StoreLe32(block.data() + 4, BigEndianWord(bigEndianBlock, 4));
    return block;
}

}  // namespace

TEST(Blowfish, BlockFunctionsMatchPublishedVectors) {
    for (const BlockVector& vector : kPublishedVectors) {
        // Puts the key into the failure message, since all vectors share the same checks.
        SCOPED_TRACE(vector.key);
        const CBlowfish cipher = CipherOfHexKey(vector.key);
        const Bytes plain = FromHex(vector.plain);
        const Bytes expected = FromHex(vector.cipher);
        // The published blocks are written with the high byte first, so each half is read that
        // way.
        std::uint32_t left = BigEndianWord(plain, 0);
        std::uint32_t right = BigEndianWord(plain, 4);

        cipher.EncryptBlock(left, right);
        EXPECT_EQ(left, BigEndianWord(expected, 0));
        EXPECT_EQ(right, BigEndianWord(expected, 4));
        // Both calls replace the halves in place, so this one starts from the ciphertext just
        // checked and must lead back to the plain block.
        cipher.DecryptBlock(left, right);
        EXPECT_EQ(left, BigEndianWord(plain, 0));
        EXPECT_EQ(right, BigEndianWord(plain, 4));
    }
}

TEST(Blowfish, BuffersReadBlockHalvesAsLittleEndianWords) {
    for (const BlockVector& vector : kPublishedVectors) {
        SCOPED_TRACE(vector.key);
        CBlowfish cipher = CipherOfHexKey(vector.key);
        Bytes block = LittleEndianLayout(FromHex(vector.plain));
        ASSERT_EQ(cipher.Encrypt(block.data(), 8), 1u);
        EXPECT_EQ(block, LittleEndianLayout(FromHex(vector.cipher)));

        // Feeding in the published bytes as they stand does not give the published result. The
        // block of eight FF bytes reads the same either way, but its result 51866FD5 B85ECB8A is
        // written as D5 6F 86 51 8A CB 5E B8. Data exchanged with an implementation that reads the
        // high byte first needs its halves reversed.
        Bytes published = FromHex(vector.plain);
        cipher.Encrypt(published.data(), 8);
        EXPECT_NE(ToHex(published), vector.cipher);
    }
}

TEST(Blowfish, EncryptChecksKeyAndLengthBeforeTouchingTheBuffer) {
    CBlowfish keyed("key", 3);
    // Fifteen characters and the closing zero fill the 16 bytes exactly, which makes two whole
    // blocks.
    unsigned char buffer[16] = "fifteen bytes..";
    const Bytes original(buffer, buffer + sizeof buffer);

    // No bytes at all counts as success, since 0 is a multiple of the block size of 8. With 12
    // bytes the call is refused as a whole, and even the first full block stays as it was.
    EXPECT_EQ(keyed.Encrypt(buffer, 0), 1u);
    EXPECT_EQ(keyed.Encrypt(buffer, 12), 0u);
    EXPECT_EQ(keyed.Decrypt(buffer, 12), 0u);
    EXPECT_EQ(Bytes(buffer, buffer + sizeof buffer), original);

    CBlowfish neverKeyed;
    CBlowfish emptyKey("", 0);
    // An empty key leaves the cipher in the same state as no key. The length of 16 is valid, so
    // the refusal can only come from the key.
    for (CBlowfish* unkeyed : {&neverKeyed, &emptyKey}) {
        EXPECT_EQ(unkeyed->Encrypt(buffer, 16), 0u);
        EXPECT_EQ(unkeyed->Decrypt(buffer, 16), 0u);
        EXPECT_EQ(Bytes(buffer, buffer + sizeof buffer), original);
    }
}

TEST(Blowfish, DecryptRestoresEveryBlock) {
    CBlowfish cipher("round trip", 10);
    unsigned char buffer[64];
    // The products modulo 256 are all different for these 64 values, so no two blocks are alike
    // and a block skipped or put in the wrong place would show.
    for (int i = 0; i < 64; ++i) buffer[i] = static_cast<unsigned char>(i * 37);
    const Bytes original(buffer, buffer + sizeof buffer);

    ASSERT_EQ(cipher.Encrypt(buffer, sizeof buffer), 1u);
    EXPECT_NE(Bytes(buffer, buffer + sizeof buffer), original);
    ASSERT_EQ(cipher.Decrypt(buffer, sizeof buffer), 1u);
    EXPECT_EQ(Bytes(buffer, buffer + sizeof buffer), original);
}

TEST(Blowfish, SettingANewKeyStartsFromTheInitialTables) {
    CBlowfish rekeyed("first key", 9);
    // Setting up a key mixes it into the cipher's tables, so the tables must first go back to
    // their initial contents. Otherwise the first key would still affect the result, and it would
    // differ from that of the fresh cipher.
    rekeyed.SetKey("second key", 10);
    CBlowfish fresh("second key", 10);
    // Seven characters and the closing zero make one block.
    unsigned char a[8] = "block01";
    unsigned char b[8] = "block01";
    rekeyed.Encrypt(a, 8);
    fresh.Encrypt(b, 8);
    EXPECT_EQ(Bytes(a, a + 8), Bytes(b, b + 8));

    // An empty key also takes away the key set before, so the object refuses to encrypt until it
    // gets a new one.
    rekeyed.SetKey("", 0);
    EXPECT_EQ(rekeyed.Encrypt(a, 8), 0u);
}

TEST(Blowfish, OnlyTheFirst72KeyBytesTakeEffect) {
    unsigned char key[80];
    // The bytes run from 1 to 80 without repeating, so using a different byte at some place
    // changes the key.
    for (int i = 0; i < 80; ++i) key[i] = static_cast<unsigned char>(i + 1);
    CBlowfish full(key, 80);
    CBlowfish first72(key, 72);
    // Blowfish mixes the key into 18 words of 4 bytes, 72 in all, and starts the key over when it
    // is shorter. With 71 bytes the last place gets the first byte, 1, instead of 72, so the
    // result differs.
    CBlowfish first71(key, 71);
    // All three ciphers get the same block, so a difference in the results comes from the key
    // alone.
    std::uint32_t l1 = 1, r1 = 2, l2 = 1, r2 = 2, l3 = 1, r3 = 2;
    full.EncryptBlock(l1, r1);
    first72.EncryptBlock(l2, r2);
    first71.EncryptBlock(l3, r3);
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(r1, r2);
    EXPECT_NE(l1, l3);
}
