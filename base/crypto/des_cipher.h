// DES and triple DES over caller buffers, in place, in units of one to three 8-byte blocks:
//   mode 0 and 1  8-byte units, single DES (files of mode 1 rely on it being single DES);
//   mode 2        16-byte units, two keys;
//   mode 3 (and any other value)  24-byte units, three keys.
// The key is always derived from a key text (7-bit characters, at most 259 of them), never
// taken raw. The object is plain data: keep it on the stack.
#pragma once

#include <cstdint>

#include "base/crypto/des_block.h"

namespace crypto_detail {

// The round keys of the unit transform's three passes.
struct DesSchedules {
    DesSubkeys first{};
    DesSubkeys second{};
    DesSubkeys third{};
};

}  // namespace crypto_detail

class CDesCipher {
public:
    // Keyed with the library's default key text (des_key_texts.h).
    explicit CDesCipher(int mode);
    // The key material counts up to its first zero byte and at most 259 bytes.
    CDesCipher(const void* keyBytes, int length, int mode);
    // A null key text stands for the library's fallback key text.
    CDesCipher(const char* keyText, int mode);

    void SetKey(const char* keyText, int mode);

    int GetBlockSize() const;

    // In place; 0 when the length is not a multiple of the unit size (buffer untouched).
    int Encrypt(void* buffer, unsigned int length);
    int Decrypt(void* buffer, unsigned int length);

private:
    int BlocksPerUnit() const;
    int Transform(unsigned char* bytes, unsigned int length, crypto_detail::DesDirection direction);

    std::int32_t m_nMode = 0;
    crypto_detail::DesDirection m_direction = crypto_detail::DesDirection::Encipher;
    unsigned char m_derivedKey[24] = {};
    crypto_detail::DesSchedules m_schedules;
};
