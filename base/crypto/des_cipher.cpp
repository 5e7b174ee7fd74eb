/*
 * Derives a key from a text, expands it into round keys for three passes, and transforms a buffer
 * unit by unit in place. SetKey fixes the mode, the derived key and the enciphering schedules;
 * Encrypt and Decrypt both go through Transform, which rebuilds the schedules when the direction
 * changes. The schedules therefore match the stored key and direction whenever a unit is
 * processed. Key derivation uses the same three-pass unit transform, but under schedules made from
 * a constant key.
 */
#include "base/crypto/des_cipher.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/crypto/byte_order.h"
#include "base/crypto/des_key_texts.h"

using crypto_detail::DesDirection;
using crypto_detail::DesSchedules;
using crypto_detail::MakeDesSubkeys;

namespace {

// Longer key texts are cut here; the buffers have one more byte for the terminator.
constexpr int kMaxKeyTextLength = 259;

// The starting value of every key derivation; derived keys of earlier files depend on it.
constexpr unsigned char kInitialKey[24] = {
    0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFE, 0xDC, 0xBA, 0x98,
    0x76, 0x54, 0x32, 0x10, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67,
};

int BlocksPerUnitOfMode(int mode) {
    if (mode == 0 || mode == 1) return 1;
    return mode == 2 ? 2 : 3;
}

DesDirection Opposite(DesDirection direction) {
    return direction == DesDirection::Encipher ? DesDirection::Decipher : DesDirection::Encipher;
}

// Round keys for a unit of the given number of blocks; a one-block unit uses only the first.
DesSchedules MakeSchedules(int blocks, const unsigned char* key, DesDirection direction) {
    DesSchedules schedules;
    if (blocks == 1) {
        // The second and third schedules stay zero, so such a result must go to SingleDesUnit and
        // not to TripleDesUnit.
        schedules.first = MakeDesSubkeys(key, direction);
    } else if (blocks == 2) {
        // The first key serves the outer passes and the second key the middle one in the opposite
        // direction. This order reads the same backwards, so flipping the direction is enough to
        // get the inverse.
        schedules.first = MakeDesSubkeys(key, direction);
        schedules.second = MakeDesSubkeys(key + 8, Opposite(direction));
        schedules.third = schedules.first;
    } else if (direction == DesDirection::Encipher) {
        schedules.first = MakeDesSubkeys(key, DesDirection::Encipher);
        schedules.second = MakeDesSubkeys(key + 8, DesDirection::Decipher);
        schedules.third = MakeDesSubkeys(key + 16, DesDirection::Encipher);
    } else {
        // Undoes the enciphering passes last to first: the third key deciphers, the second
        // enciphers, the first deciphers.
        schedules.first = MakeDesSubkeys(key + 16, DesDirection::Decipher);
        schedules.second = MakeDesSubkeys(key + 8, DesDirection::Encipher);
        schedules.third = MakeDesSubkeys(key, DesDirection::Decipher);
    }
    return schedules;
}

void SingleDesUnit(unsigned char* unit, const crypto_detail::DesSubkeys& subkeys) {
    std::uint32_t left = crypto_detail::LoadBe32(unit);
    std::uint32_t right = crypto_detail::LoadBe32(unit + 4);
    crypto_detail::DesBlock(left, right, subkeys);
    crypto_detail::StoreBe32(unit, left);
    crypto_detail::StoreBe32(unit + 4, right);
}

// Three passes of DES over every block of the unit; between passes each block's second word
// changes places with the next block's first word, which ties the blocks of a unit together.
void TripleDesUnit(unsigned char* unit, int blocks, const DesSchedules& schedules) {
    // Six words hold the largest unit, three blocks of two words.
    std::uint32_t words[6];
    for (int i = 0; i < 2 * blocks; ++i) words[i] = crypto_detail::LoadBe32(unit + 4 * i);
    const crypto_detail::DesSubkeys* passes[] = {&schedules.first, &schedules.second,
                                                 &schedules.third};
    for (int pass = 0; pass < 3; ++pass) {
        if (pass > 0) {
            // With three blocks, words 1 and 2 trade places, as do words 3 and 4; with one block
            // nothing moves. The pairs do not overlap, so the exchange is its own inverse and
            // deciphering can use this same routine with reversed schedules.
            for (int block = 0; block + 1 < blocks; ++block) {
                std::swap(words[2 * block + 1], words[2 * block + 2]);
            }
        }
        for (int block = 0; block < blocks; ++block) {
            crypto_detail::DesBlock(words[2 * block], words[2 * block + 1], *passes[pass]);
        }
    }
    for (int i = 0; i < 2 * blocks; ++i) crypto_detail::StoreBe32(unit + 4 * i, words[i]);
}

// Folds the key text into the initial key, one unit of characters at a time, each fold
// followed by the unit transform under schedules made from the initial key itself.
void DeriveKey(const char* keyText, int blocks, unsigned char* derivedKey) {
    char text[kMaxKeyTextLength + 1] = {};
    // Copies at most 259 characters; the zeroed last byte keeps a cut text terminated.
    std::strncpy(text, keyText, kMaxKeyTextLength);
    const int unitSize = 8 * blocks;
    // A one-block unit also gets the two-key schedules here, so its key is derived with three
    // passes even though its data later gets one.
    const DesSchedules schedules =
        MakeSchedules(blocks == 3 ? 3 : 2, kInitialKey, DesDirection::Encipher);

    std::memcpy(derivedKey, kInitialKey, unitSize);
    const char* next = text;
    // The body runs at least once, so an empty text still transforms the initial key. With 8-byte
    // units, 10 characters give two folds, of 8 and then 2 characters, each followed by a
    // transform.
    do {
        for (int i = 0; i < unitSize && *next != '\0'; ++i, ++next) {
            derivedKey[i] ^= static_cast<unsigned char>(*next) & 0x7F;
        }
        TripleDesUnit(derivedKey, blocks, schedules);
    } while (*next != '\0');
}

}  // namespace

CDesCipher::CDesCipher(int mode) {
    SetKey(GetDesDefaultKeyText().c_str(), mode);
}

CDesCipher::CDesCipher(const void* keyBytes, int length, int mode) {
    char keyText[kMaxKeyTextLength + 1] = {};
    // Null or empty key material becomes an empty key text, which differs from a null one: SetKey
    // does not use the fallback text for it.
    if (keyBytes != nullptr && length > 0) {
        std::memcpy(keyText, keyBytes, std::min(length, kMaxKeyTextLength));
    }
    SetKey(keyText, mode);
}

CDesCipher::CDesCipher(const char* keyText, int mode) {
    SetKey(keyText, mode);
}

void CDesCipher::SetKey(const char* keyText, int mode) {
    // The mode must be stored first, because BlocksPerUnit reads it for the derivation and the
    // schedules below.
    m_nMode = mode;
    m_direction = DesDirection::Encipher;
    if (keyText != nullptr) {
        DeriveKey(keyText, BlocksPerUnit(), m_derivedKey);
    } else {
        DeriveKey(GetDesFallbackKeyText().c_str(), BlocksPerUnit(), m_derivedKey);
    }
    m_schedules = MakeSchedules(BlocksPerUnit(), m_derivedKey, m_direction);
}

int CDesCipher::BlocksPerUnit() const {
    return BlocksPerUnitOfMode(m_nMode);
}

int CDesCipher::GetBlockSize() const {
    return 8 * BlocksPerUnit();
}

int CDesCipher::Encrypt(void* buffer, unsigned int length) {
    return Transform(static_cast<unsigned char*>(buffer), length, DesDirection::Encipher);
}

int CDesCipher::Decrypt(void* buffer, unsigned int length) {
    return Transform(static_cast<unsigned char*>(buffer), length, DesDirection::Decipher);
}

int CDesCipher::Transform(unsigned char* bytes, unsigned int length, DesDirection direction) {
    // Round keys are kept between calls in the same direction, so alternating Encrypt and Decrypt
    // on one object rebuilds them each time. Since this changes the object, threads sharing one
    // need their own locking.
    if (direction != m_direction) {
        m_schedules = MakeSchedules(BlocksPerUnit(), m_derivedKey, direction);
        m_direction = direction;
    }
    const unsigned int unitSize = GetBlockSize();
    if (length % unitSize != 0) return 0;
    const int blocks = BlocksPerUnit();
    // The loop ends on pointer equality and so relies on the length check above. Nothing carries
    // over between units, so a long buffer may be processed in several calls cut at unit
    // boundaries. A length of zero succeeds without touching the buffer.
    for (unsigned char* unit = bytes; unit != bytes + length; unit += unitSize) {
        if (blocks == 1) {
            SingleDesUnit(unit, m_schedules.first);
        } else {
            TripleDesUnit(unit, blocks, m_schedules);
        }
    }
    return 1;
}
