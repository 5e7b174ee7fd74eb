/*
 * Builds a record from a text and prints it as C array text, or turns the record's bytes back into
 * the text. Protecting works in one scratch buffer: the key material is derived first, the body is
 * enciphered under it, and the mask goes over the whole record last. Unprotecting goes the other
 * way on a copy, so the caller's record stays unchanged, and the destination receives text only
 * after the checks have passed.
 */
#include "base/crypto/protected_array_text.h"

#include <cstring>

#include "base/crypto/byte_order.h"
#include "base/crypto/des_cipher.h"
#include "base/crypto/scratch_bytes.h"
#include "base/crypto/sm3.h"
#include "base/formatting/bounded_printf.h"
#include "base/formatting/hex_bytes.h"

namespace {

constexpr int kHeaderSize = 4;
constexpr int kKeyMaterialSize = 32;
constexpr int kItemsPerLine = 16;
constexpr int kSingleDesMode = 1;

// Applying the same mask twice restores the bytes. A tail shorter than four bytes is left as it
// is.
void XorWords(unsigned char* bytes, std::size_t length, std::uint32_t mask) {
    for (std::size_t i = 0; i + 4 <= length; i += 4) {
        crypto_detail::StoreLe32(bytes + i, crypto_detail::LoadLe32(bytes + i) ^ mask);
    }
}

// "[N]={" then the bytes as "0X%02X" separated by commas, sixteen to a line, then "};".
// The caller has checked that the destination holds all of it.
void WriteArrayText(const unsigned char* bytes, int count, char* dest, int size) {
    char* out = dest + BoundedPrintf(dest, size, "[%d]={", count);
    for (int i = 0; i < count; ++i) {
        *out++ = '0';
        *out++ = 'X';
        WriteHexDigits(bytes + i, 1, HexCase::Upper, out);
        out += 2;
        if (i + 1 < count) *out++ = ',';
        if ((i + 1) % kItemsPerLine == 0) {
            *out++ = '\r';
            *out++ = '\n';
        }
    }
    // The count of 3 takes the terminator along.
    std::memcpy(out, "};", 3);
}

}  // namespace

int ProtectArrayText(const char* text, std::uint16_t reserved, std::uint32_t mask, char* dest,
                     int size) {
    if (dest != nullptr && size > 0) std::memset(dest, 0, size);
    if (reserved != 0 || text == nullptr) return 0;

    const std::size_t textLength = std::strlen(text);
    // Rounds the text and its terminator up to whole 8-byte blocks: 7 characters give 8 bytes, 8
    // characters give 16.
    const std::size_t padded = (textLength + 1 + 7) / 8 * 8;
    if (padded > 0xFFFF) return 0;
    const int recordLength = static_cast<int>(padded) + kHeaderSize + kKeyMaterialSize;
    // A byte takes five characters with its comma and a full line two more. An 8-byte body makes a
    // 44-byte record, so size must exceed 220 + 4 + 32 = 256.
    if (dest == nullptr || size <= 5 * recordLength + (recordLength / kItemsPerLine) * 2 + 32) {
        return 0;
    }

    auto record = crypto_detail::ZeroedScratch(recordLength);
    if (record == nullptr) return 0;
    unsigned char* body = record.get() + kHeaderSize;
    unsigned char* keyMaterial = body + padded;

    Sm3Context digest;
    Sm3Init(digest);
    Sm3Update(digest, text, textLength);
    Sm3FinalBytes(digest, keyMaterial);
    // The cipher key is the masked digest, so this has to precede Encrypt. The reader's single
    // pass of the mask over the record yields the same key.
    XorWords(keyMaterial, kKeyMaterialSize, mask);

    // The shift leaves the two low bytes zero, which the reader checks; a length of 8 is 00 00 08
    // 00 before masking.
    crypto_detail::StoreLe32(record.get(), static_cast<std::uint32_t>(padded) << 16);
    std::memcpy(body, text, textLength + 1);
    CDesCipher(keyMaterial, kKeyMaterialSize, kSingleDesMode)
        .Encrypt(body, static_cast<unsigned int>(padded));
    XorWords(record.get(), recordLength, mask);

    WriteArrayText(record.get(), recordLength, dest, size);
    return 1;
}

const char* UnprotectArrayText(const unsigned char* record, int length, std::uint32_t mask,
                               char* dest, int size) {
    if (dest != nullptr && size > 0) std::memset(dest, 0, size);
    if (record == nullptr || length < kHeaderSize + kKeyMaterialSize || dest == nullptr ||
        size <= 0) {
        return "";
    }

    auto copy = crypto_detail::ZeroedScratch(length);
    if (copy == nullptr) return "";
    std::memcpy(copy.get(), record, length);
    XorWords(copy.get(), length, mask);

    const std::uint32_t header = crypto_detail::LoadLe32(copy.get());
    const int padded = static_cast<int>(header >> 16);
    // The last test ties padded to the copied length, which keeps the body and the key below
    // inside the copy.
    if ((header & 0xFFFF) != 0 || padded > size ||
        padded + kHeaderSize + kKeyMaterialSize != length) {
        return "";
    }
    unsigned char* body = copy.get() + kHeaderSize;
    // A padded length of 0 also ends here, as no terminator can be found in zero bytes.
    if (!CDesCipher(body + padded, kKeyMaterialSize, kSingleDesMode)
             .Decrypt(body, static_cast<unsigned int>(padded)) ||
        std::memchr(body, 0, padded) == nullptr) {
        return "";
    }
    std::memcpy(dest, body, padded);
    return dest;
}
