/*
 * Turns a key into the tables m_P and m_S and runs buffers through them one block at a time.
 * SetKey mixes the key into the initial tables and then rewrites them with the cipher's own
 * output; Encrypt and Decrypt refuse to work until that has happened. Both share Round and differ
 * in the order in which they take the words of m_P.
 */
#include "base/crypto/blowfish.h"

#include <cstring>

#include "base/crypto/blowfish_tables.h"
#include "base/crypto/byte_order.h"

namespace {

constexpr unsigned int kBlockSize = 8;

template <typename BlockFunction>
void TransformBlocks(unsigned char* bytes, unsigned int length, BlockFunction transform) {
    // The loop ends on equality alone, so length must be a multiple of 8; Encrypt and Decrypt
    // check this before calling.
    for (unsigned char* block = bytes; block != bytes + length; block += kBlockSize) {
        std::uint32_t left = crypto_detail::LoadLe32(block);
        std::uint32_t right = crypto_detail::LoadLe32(block + 4);
        transform(left, right);
        crypto_detail::StoreLe32(block, left);
        crypto_detail::StoreLe32(block + 4, right);
    }
}

}  // namespace

CBlowfish::CBlowfish() {
    LoadInitialTables();
}

CBlowfish::CBlowfish(const void* key, unsigned int keyLength) {
    LoadInitialTables();
    SetKey(key, keyLength);
}

void CBlowfish::LoadInitialTables() {
    std::memcpy(m_P, crypto_detail::kBlowfishInitialP, sizeof m_P);
    std::memcpy(m_S, crypto_detail::kBlowfishInitialS, sizeof m_S);
}

void CBlowfish::SetKey(const void* key, unsigned int keyLength) {
    // An earlier key has altered both tables, so they are reloaded first. The flag is cleared too,
    // so an empty key leaves the object unkeyed.
    if (m_bKeyed) {
        LoadInitialTables();
        m_bKeyed = 0;
    }
    if (key == nullptr || keyLength == 0) return;

    const auto* keyBytes = static_cast<const unsigned char*>(key);
    unsigned int position = 0;
    for (std::uint32_t& word : m_P) {
        std::uint32_t keyWord = 0;
        for (int i = 0; i < 4; ++i) {
            keyWord = keyWord << 8 | keyBytes[position];
            // The key repeats to fill all 18 words: the bytes 1, 2, 3 give 0x01020301, then
            // 0x02030102. After 72 bytes the words are full.
            position = (position + 1) % keyLength;
        }
        word ^= keyWord;
    }

    std::uint32_t left = 0;
    std::uint32_t right = 0;
    auto refill = [&](std::uint32_t* words, int count) {
        for (int i = 0; i < count; i += 2) {
            // Each result is the input of the next call, which already uses the words just
            // replaced, so the order of the refills matters: m_P first, then the four boxes. That
            // takes 9 + 4 * 128 = 521 block encryptions.
            EncryptBlock(left, right);
            words[i] = left;
            words[i + 1] = right;
        }
    };
    refill(m_P, 18);
    for (auto& box : m_S) refill(box, 256);
    m_bKeyed = 1;
}

unsigned int CBlowfish::Encrypt(void* buffer, unsigned int length) {
    if (!m_bKeyed || length % kBlockSize != 0) return 0;
    TransformBlocks(static_cast<unsigned char*>(buffer), length,
                    [this](auto& left, auto& right) { EncryptBlock(left, right); });
    return 1;
}

unsigned int CBlowfish::Decrypt(void* buffer, unsigned int length) {
    if (!m_bKeyed || length % kBlockSize != 0) return 0;
    TransformBlocks(static_cast<unsigned char*>(buffer), length,
                    [this](auto& left, auto& right) { DecryptBlock(left, right); });
    return 1;
}

// The top byte of x indexes the first box and the lowest byte the last; the sums wrap at 32 bits.
inline std::uint32_t CBlowfish::Round(std::uint32_t x) const {
    return ((m_S[0][x >> 24] + m_S[1][(x >> 16) & 0xFF]) ^ m_S[2][(x >> 8) & 0xFF]) +
           m_S[3][x & 0xFF];
}

// Two rounds per step, so the halves trade places by name instead of by a swap.
void CBlowfish::EncryptBlock(std::uint32_t& left, std::uint32_t& right) const {
    std::uint32_t l = left;
    std::uint32_t r = right;
    for (int i = 0; i < 16; i += 2) {
        l ^= m_P[i];
        r ^= Round(l);
        r ^= m_P[i + 1];
        l ^= Round(r);
    }
    // The halves are stored crosswise, so DecryptBlock, starting with m_P[17] on left, gets r back
    // at once.
    left = r ^ m_P[17];
    right = l ^ m_P[16];
}

// Undoes EncryptBlock by the same steps with m_P taken from 17 down to 0; the boxes are used
// unchanged.
void CBlowfish::DecryptBlock(std::uint32_t& left, std::uint32_t& right) const {
    std::uint32_t l = left;
    std::uint32_t r = right;
    for (int i = 17; i > 1; i -= 2) {
        l ^= m_P[i];
        r ^= Round(l);
        r ^= m_P[i - 1];
        l ^= Round(r);
    }
    left = r ^ m_P[0];
    right = l ^ m_P[1];
}
