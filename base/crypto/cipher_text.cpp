/*
 * Runs a text through a block cipher and writes the result as hexadecimal digits, or turns such
 * digits back into text. Two templates do the work for both ciphers and need only in-place Encrypt
 * and Decrypt calls that return zero on failure. The public routines supply the block size, and
 * the ByKey forms first build a cipher for the one call. The bytes are worked on in a scratch
 * buffer, so the input stays unchanged and the destination receives a result only after the cipher
 * step has succeeded.
 */
#include "base/crypto/cipher_text.h"

#include <cstring>

#include "base/crypto/blowfish.h"
#include "base/crypto/des_cipher.h"
#include "base/crypto/scratch_bytes.h"
#include "base/formatting/hex_bytes.h"

namespace {

constexpr unsigned int kBlowfishBlockSize = 8;

int Fail(char* dest, int size) {
    if (dest != nullptr && size >= 1) dest[0] = '\0';
    return 0;
}

template <typename Cipher>
int TextToHex(const char* text, char* dest, int size, Cipher& cipher, unsigned int blockSize) {
    if (text == nullptr || dest == nullptr) return Fail(dest, size);
    const std::size_t withTerminator = std::strlen(text) + 1;
    // Rounds up to whole blocks with the terminator counted in. With 8-byte blocks, 7 characters
    // fill 8 bytes and need a size of 17, while 8 characters take 16 bytes and need 33.
    const std::size_t padded = (withTerminator + blockSize - 1) / blockSize * blockSize;
    // The test for size < 1 comes first because a negative size would become a huge unsigned value
    // in the cast.
    if (size < 1 || static_cast<std::size_t>(size) < 2 * padded + 1) return Fail(dest, size);

    auto scratch = crypto_detail::ZeroedScratch(padded);
    if (scratch == nullptr) return Fail(dest, size);
    std::memcpy(scratch.get(), text, withTerminator);
    if (!cipher.Encrypt(scratch.get(), static_cast<unsigned int>(padded))) return Fail(dest, size);
    WriteHexDigits(scratch.get(), padded, HexCase::Upper, dest);
    return 1;
}

template <typename Cipher>
int HexToText(const char* hex, char* dest, int size, Cipher& cipher, unsigned int blockSize) {
    if (hex == nullptr) return Fail(dest, size);
    const std::size_t digits = std::strlen(hex);
    // Two digits make a byte, so a 24-byte unit needs a multiple of 48 digits.
    if (digits % (2 * blockSize) != 0) return Fail(dest, size);

    const std::size_t length = digits / 2;
    auto bytes = crypto_detail::ZeroedScratch(length);
    if (bytes == nullptr) return Fail(dest, size);
    for (std::size_t i = 0; i < length; ++i) {
        const int byte = CheckedHexPair(hex + 2 * i);
        if (byte < 0) return Fail(dest, size);
        bytes[i] = static_cast<unsigned char>(byte);
    }
    if (!cipher.Decrypt(bytes.get(), static_cast<unsigned int>(length))) return Fail(dest, size);

    // The first zero byte ends the text and the padding after it is dropped. Without one, the
    // whole buffer counts as text.
    const void* terminator = std::memchr(bytes.get(), 0, length);
    const std::size_t textLength = terminator != nullptr
                                       ? static_cast<const unsigned char*>(terminator) - bytes.get()
                                       : length;
    // Comes before the size test, so size is ignored when there is no destination.
    if (dest == nullptr) return 1;
    if (size < 1 || textLength >= static_cast<std::size_t>(size)) return Fail(dest, size);
    std::memcpy(dest, bytes.get(), textLength);
    dest[textLength] = '\0';
    return 1;
}

CBlowfish BlowfishOfKeyText(const char* keyText) {
    if (keyText == nullptr) return CBlowfish();
    return CBlowfish(keyText, static_cast<unsigned int>(std::strlen(keyText)));
}

unsigned int BlockSizeOf(const CDesCipher& cipher) {
    return static_cast<unsigned int>(cipher.GetBlockSize());
}

}  // namespace

int BlowfishTextToHex(const char* text, char* dest, int size, CBlowfish& cipher) {
    return TextToHex(text, dest, size, cipher, kBlowfishBlockSize);
}

int BlowfishHexToText(const char* hex, char* dest, int size, CBlowfish& cipher) {
    return HexToText(hex, dest, size, cipher, kBlowfishBlockSize);
}

int BlowfishTextToHexByKey(const char* text, char* dest, int size, const char* keyText) {
    CBlowfish cipher = BlowfishOfKeyText(keyText);
    return BlowfishTextToHex(text, dest, size, cipher);
}

int BlowfishHexToTextByKey(const char* hex, char* dest, int size, const char* keyText) {
    CBlowfish cipher = BlowfishOfKeyText(keyText);
    return BlowfishHexToText(hex, dest, size, cipher);
}

int DesTextToHex(const char* text, char* dest, int size, CDesCipher& cipher) {
    return TextToHex(text, dest, size, cipher, BlockSizeOf(cipher));
}

int DesHexToText(const char* hex, char* dest, int size, CDesCipher& cipher) {
    return HexToText(hex, dest, size, cipher, BlockSizeOf(cipher));
}

int DesTextToHexByKey(const char* text, char* dest, int size, const char* keyText, int mode) {
    CDesCipher cipher(keyText, mode);
    return DesTextToHex(text, dest, size, cipher);
}

// Key text and mode must both match those used for enciphering, since the mode sets the unit size
// and also enters the key derivation.
int DesHexToTextByKey(const char* hex, char* dest, int size, const char* keyText, int mode) {
    CDesCipher cipher(keyText, mode);
    return DesHexToText(hex, dest, size, cipher);
}
