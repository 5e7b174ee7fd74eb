/*
 * Exercises ProtectArrayText and UnprotectArrayText as a pair: the first turns a string into the
 * text of a C array, the second takes the array's bytes back to the string. ParseArrayText bridges
 * them by reading the text into raw bytes, which ProtectedRecord returns and Unprotected decodes.
 * A record is a four-byte header, an enciphered payload and 32 bytes of key material, all XORed
 * word by word with the mask. ForgedRecord builds that layout by hand, so that the decoder also
 * meets payloads the encoder does not produce.
 */
#include "base/crypto/protected_array_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/crypto/byte_order.h"
#include "base/crypto/des_cipher.h"
#include "hex_bytes.h"

using crypto_test::Bytes;

namespace {

constexpr std::uint32_t kMask = 0x5A3C96E1;
constexpr int kLargeEnough = 4096;

struct ArrayText {
    // Stays -1 when the text lacks the expected frame, which no real count can equal.
    int declaredCount = -1;
    std::vector<std::string> lines;  // the item lines, without "\r\n"
    Bytes bytes;
};

// Reads "[N]={0X..,...};" back, keeping the line structure for the format checks.
ArrayText ParseArrayText(const std::string& text) {
    ArrayText parsed;
    const std::size_t open = text.find("]={");
    // The 5 is "]={" plus "};", so the two marks cannot overlap: "[0]={};" has open = 2 and
    // exactly 7 characters, which passes with an empty body.
    if (text.rfind("[", 0) != 0 || open == std::string::npos || text.size() < open + 5 ||
        text.compare(text.size() - 2, 2, "};") != 0) {
        return parsed;
    }
    parsed.declaredCount = std::stoi(text.substr(1, open - 1));
    const std::string body = text.substr(open + 3, text.size() - open - 5);
    for (std::size_t start = 0; start <= body.size();) {
        // On the last line find gives npos, which min turns into the body's end; start then lands
        // past the end and the loop stops.
        const std::size_t end = std::min(body.find("\r\n", start), body.size());
        parsed.lines.push_back(body.substr(start, end - start));
        start = end + 2;
    }
    for (const std::string& line : parsed.lines) {
        // An item such as "0X41," takes five characters, but the test asks for four so that the
        // last item, which has no comma, is still read.
        for (std::size_t i = 0; i + 4 <= line.size(); i += 5) {
            EXPECT_EQ(line.compare(i, 2, "0X"), 0) << line;
            parsed.bytes.push_back(
                static_cast<unsigned char>(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
        }
    }
    return parsed;
}

Bytes ProtectedRecord(const char* text, std::uint32_t mask) {
    std::vector<char> out(kLargeEnough);
    EXPECT_EQ(ProtectArrayText(text, 0, mask, out.data(), kLargeEnough), 1);
    return ParseArrayText(out.data()).bytes;
}

std::string Unprotected(const Bytes& record, std::uint32_t mask, int size = kLargeEnough) {
    // At least one byte is allocated even for size 0, and the 'x' fill means a terminator in the
    // result has to come from the decoder.
    std::vector<char> out(size > 0 ? size : 1, 'x');
    const char* result =
        UnprotectArrayText(record.data(), static_cast<int>(record.size()), mask, out.data(), size);
    return result;
}

void XorWords(Bytes& bytes, std::uint32_t mask) {
    // XOR undoes itself, so this both masks and unmasks. One to three bytes after the last whole
    // word stay as they are.
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        crypto_detail::StoreLe32(&bytes[i], crypto_detail::LoadLe32(&bytes[i]) ^ mask);
    }
}

// Builds a record by hand from already-masked key material, to forge headers the encoder never
// writes.
Bytes ForgedRecord(std::uint16_t enciphered, const Bytes& payload, const Bytes& keyMaterial,
                   std::uint32_t mask) {
    Bytes record(4 + payload.size());
    record[2] = static_cast<unsigned char>(enciphered);
    record[3] = static_cast<unsigned char>(enciphered >> 8);
    std::memcpy(record.data() + 4, payload.data(), payload.size());
    // Only whole 8-byte blocks are enciphered, so a 12-byte payload keeps its last four bytes
    // plain. This must come before XorWords, since the mask lies over the ciphertext.
    CDesCipher(keyMaterial.data(), static_cast<int>(keyMaterial.size()), 1)
        .Encrypt(record.data() + 4, static_cast<unsigned int>(payload.size() / 8 * 8));
    record.insert(record.end(), keyMaterial.begin(), keyMaterial.end());
    XorWords(record, mask);
    return record;
}

}  // namespace

TEST(ProtectedArrayText, ThreeCharactersMakeA44ByteArrayOnThreeLines) {
    char out[kLargeEnough];
    ASSERT_EQ(ProtectArrayText("abc", 0, kMask, out, sizeof out), 1);
    const ArrayText parsed = ParseArrayText(out);
    EXPECT_EQ(parsed.declaredCount, 44);
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.lines[0].size(), 16u * 5);
    EXPECT_EQ(parsed.lines[1].size(), 16u * 5);
    // 44 items split as 16 + 16 + 12.
    EXPECT_EQ(parsed.lines[2].size(), 12u * 5 - 1);  // no comma after the last item
    EXPECT_EQ(parsed.bytes.size(), 44u);
    EXPECT_EQ(std::string(out).find("0x"), std::string::npos);

    Bytes unmasked = parsed.bytes;
    XorWords(unmasked, kMask);
    EXPECT_EQ(unmasked[0], 0);
    EXPECT_EQ(unmasked[1], 0);
    // "abc" and its terminator are 4 bytes, padded to one 8-byte cipher block; 4 + 8 + 32 gives
    // the 44 above.
    EXPECT_EQ(unmasked[2], 8);
    EXPECT_EQ(unmasked[3], 0);
}

TEST(ProtectedArrayText, RecordDecodesOnlyWithItsMaskAndExactLength) {
    const char* const kTexts[] = {"abc", "", "exactly8", "认证口令管理 and more text"};
    for (const char* text : kTexts) {
        SCOPED_TRACE(text);
        const Bytes record = ProtectedRecord(text, kMask);
        EXPECT_EQ(Unprotected(record, kMask), text);
        // One wrong mask bit is enough: 0x100 turns header byte 1 from 0 into 1, and likewise
        // changes every later word.
        EXPECT_EQ(Unprotected(record, kMask ^ 0x100), "");
        Bytes longer = record;
        longer.push_back(0);
        EXPECT_EQ(Unprotected(longer, kMask), "");
        EXPECT_EQ(Unprotected(Bytes(record.begin(), record.end() - 1), kMask), "");
    }
}

TEST(ProtectedArrayText, EncoderRefusesReservedValuesAndShortDestinations) {
    // N = 44 needs a destination above 5 * 44 + 2 * 2 + 32 bytes.
    std::vector<char> out(300, 'x');
    // The sum is 220 + 4 + 32 = 256, and the size must exceed it, so 256 fails and 257 works.
    EXPECT_EQ(ProtectArrayText("abc", 0, kMask, out.data(), 256), 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.begin() + 256, [](char c) { return c == 0; }));
    EXPECT_EQ(ProtectArrayText("abc", 0, kMask, out.data(), 257), 1);

    std::fill(out.begin(), out.end(), 'x');
    EXPECT_EQ(ProtectArrayText("abc", 1, kMask, out.data(), 300), 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char c) { return c == 0; }));

    // The header holds the length in two bytes, so 65535 is the most it can state. The destination
    // is large enough that room cannot be the reason for the refusal.
    const std::string tooLong(0xFFFF, 'a');  // 65536 bytes with its terminator
    std::vector<char> huge(400000);
    EXPECT_EQ(ProtectArrayText(tooLong.c_str(), 0, kMask, huge.data(), 400000), 0);
}

TEST(ProtectedArrayText, DecoderNeedsRoomForTheEncipheredPart) {
    const Bytes record = ProtectedRecord("abc", kMask);  // p = 8
    // The whole 8-byte block has to fit, although "abc" with its terminator needs only 4 bytes.
    EXPECT_EQ(Unprotected(record, kMask, 7), "");
    EXPECT_EQ(Unprotected(record, kMask, 8), "abc");
    EXPECT_STREQ(UnprotectArrayText(nullptr, 44, kMask, nullptr, 0), "");
}

TEST(ProtectedArrayText, DecoderRejectsRecordsTheEncoderCannotWrite) {
    const Bytes keyMaterial(32, 0x41);
    const Bytes textWithTerminator = {'h', 'i', 0, 0, 0, 0, 0, 0};
    // Proves that a well-formed forgery decodes; without it the rejections below could come from a
    // mistake in ForgedRecord.
    ASSERT_EQ(Unprotected(ForgedRecord(8, textWithTerminator, keyMaterial, kMask), kMask), "hi");

    const Bytes unaligned = {'h', 'i', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The stated length agrees with the record's size, so what is tested is that 12 is not a
    // multiple of 8.
    EXPECT_EQ(Unprotected(ForgedRecord(12, unaligned, keyMaterial, kMask), kMask), "");
    const Bytes noTerminator(8, 'z');
    EXPECT_EQ(Unprotected(ForgedRecord(8, noTerminator, keyMaterial, kMask), kMask), "");
}
