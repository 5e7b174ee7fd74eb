// Blowfish (16 rounds, the published initial tables) in ECB over caller buffers, in place.
//
// Each 8-byte block is read as two little-endian words, left half first. That is the layout of
// the files this library has always written, so it differs from the big-endian order of the
// published test vectors on purpose. The object is plain data: copy it, keep it on the stack.
#pragma once

#include <cstdint>

class CBlowfish {
public:
    CBlowfish();
    // A key of 1 to 72 bytes; of a longer one only the first 72 bytes count. An empty key
    // leaves the object unkeyed.
    CBlowfish(const void* key, unsigned int keyLength);

    void SetKey(const void* key, unsigned int keyLength);

    // In place; 0 when unkeyed or when the length is not a multiple of 8 (buffer untouched).
    unsigned int Encrypt(void* buffer, unsigned int length);
    unsigned int Decrypt(void* buffer, unsigned int length);

    void EncryptBlock(std::uint32_t& left, std::uint32_t& right) const;
    void DecryptBlock(std::uint32_t& left, std::uint32_t& right) const;

private:
    void LoadInitialTables();
    std::uint32_t Round(std::uint32_t x) const;

    std::int32_t m_bKeyed = 0;
    std::uint32_t m_P[18];
    std::uint32_t m_S[4][256];
};
