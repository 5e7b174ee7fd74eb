/*
 * Turns XML text into an enciphered image and back. For writing, EncipherXmlText pads and
 * enciphers the body and PutXmlCipherHeader stores the text length, which itself stays
 * unenciphered. For reading, DecipherXmlImage checks that length against the image size before it
 * touches the body.
 */
#include "xml/xml_cipher_image.h"

#include <cstdint>
#include <cstring>

#include "base/crypto/byte_order.h"
#include "base/crypto/des_cipher.h"

namespace {

constexpr int kTripleDesMode = 3;
constexpr int kUnitSize = 24;

std::int64_t BodySize(std::int64_t nTextLength) {
    // Rounds up: 0 gives 0, 24 gives 24 and 25 gives 48. In 64 bits the addition cannot overflow
    // for a length near the 32-bit limit.
    return (nTextLength + kUnitSize - 1) / kUnitSize * kUnitSize;
}

}  // namespace

int XmlCipherBodySize(int nTextLength) {
    return static_cast<int>(BodySize(nTextLength));
}

int DecipherXmlImage(char* pImage, int nImageLength, const char* lpszKey) {
    // A 25-byte text makes an image of 4 + 48 = 52 bytes, and 52 % 24 is 4.
    if (nImageLength < kXmlCipherHeaderSize || nImageLength % kUnitSize != kXmlCipherHeaderSize)
        return -1;
    const auto nTextLength = static_cast<std::int32_t>(
        crypto_detail::LoadLe32(reinterpret_cast<const unsigned char*>(pImage)));
    // A negative length would otherwise pass as an empty body and be read as a text.
    if (nTextLength < 0 || kXmlCipherHeaderSize + BodySize(nTextLength) != nImageLength) return -1;
    CDesCipher cipher(lpszKey, kTripleDesMode);
    cipher.Decrypt(pImage + kXmlCipherHeaderSize, nImageLength - kXmlCipherHeaderSize);
    return nTextLength;
}

void EncipherXmlText(char* pBody, int nTextLength, const char* lpszKey) {
    const int nBodySize = XmlCipherBodySize(nTextLength);
    memset(pBody + nTextLength, 0, nBodySize - nTextLength);
    CDesCipher cipher(lpszKey, kTripleDesMode);
    cipher.Encrypt(pBody, nBodySize);
}

void PutXmlCipherHeader(char* pHeader, int nTextLength) {
    crypto_detail::StoreLe32(reinterpret_cast<unsigned char*>(pHeader),
                             static_cast<std::uint32_t>(nTextLength));
}
