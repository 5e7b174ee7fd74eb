#include "xml/xml_cipher_image.h"

#include <cstdint>
#include <cstring>

#include "base/crypto/des_cipher.h"

namespace {

constexpr int kTripleDesMode = 3;
constexpr int kUnitSize = 24;

std::int64_t BodySize(std::int64_t nTextLength) {
    return (nTextLength + kUnitSize - 1) / kUnitSize * kUnitSize;
}

}  // namespace

int XmlCipherBodySize(int nTextLength) {
    return static_cast<int>(BodySize(nTextLength));
}

int DecipherXmlImage(char* pImage, int nImageLength, const char* lpszKey) {
    if (nImageLength < kXmlCipherHeaderSize || nImageLength % kUnitSize != kXmlCipherHeaderSize)
        return -1;
    const auto* pHeader = reinterpret_cast<const unsigned char*>(pImage);
    const auto nTextLength = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(pHeader[0]) | static_cast<std::uint32_t>(pHeader[1]) << 8 |
        static_cast<std::uint32_t>(pHeader[2]) << 16 |
        static_cast<std::uint32_t>(pHeader[3]) << 24);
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
    const auto nValue = static_cast<std::uint32_t>(nTextLength);
    for (int i = 0; i < kXmlCipherHeaderSize; ++i)
        pHeader[i] = static_cast<char>((nValue >> (8 * i)) & 0xFF);
}
