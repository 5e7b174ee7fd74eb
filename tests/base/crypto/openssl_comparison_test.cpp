// The ciphers and digests against OpenSSL's on random inputs. Blowfish lives in OpenSSL's
// legacy provider; single DES is taken from its default provider's triple DES with three equal
// keys (E, D, E under one key is E), so only the Blowfish comparison can be skipped.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "base/crypto/blowfish.h"
#include "base/crypto/byte_order.h"
#include "base/crypto/des_cipher.h"
#include "base/crypto/md5.h"
#include "base/crypto/sm3.h"
#include "hex_bytes.h"

using crypto_test::Bytes;

namespace {

// The DES cipher test runs a quarter of these, since its reference makes one OpenSSL call for
// every eight key characters.
constexpr int kRounds = 200;

// Loading one provider by hand stops the default one from loading by itself. Both are let go
// at exit, so that OpenSSL can release what they hold.
class Providers {
public:
    Providers()
        : m_default(OSSL_PROVIDER_load(nullptr, "default")),
          m_legacy(OSSL_PROVIDER_load(nullptr, "legacy")) {}
    ~Providers() {
        if (m_legacy) OSSL_PROVIDER_unload(m_legacy);
        if (m_default) OSSL_PROVIDER_unload(m_default);
    }
    // Both are required, as the Blowfish test also needs the default provider to stay available.
    bool loaded() const { return m_default && m_legacy; }

private:
    OSSL_PROVIDER* m_default;
    OSSL_PROVIDER* m_legacy;
};

bool LoadProviders() {
    // The static object loads the providers on the first call and keeps them until the program
    // exits; later calls only return the outcome.
    static const Providers providers;
    return providers.loaded();
}

Bytes OpenSslEcb(const char* cipherName, const Bytes& key, const Bytes& data, bool encrypt) {
    // The result is ignored because the DES ciphers need only the default provider. A cipher that
    // cannot be fetched comes back null and fails the chain below.
    LoadProviders();
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, cipherName, nullptr);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    Bytes out(data.size() + 16);
    int written = 0;
    int finalWritten = 0;
    // The chain stops at the first failing step. The cipher is chosen first without a key, so that
    // the key length can be set before the key is read; Blowfish keys here vary from 1 to 56
    // bytes. With padding off, the output is as long as the data, which must therefore be whole
    // blocks.
    const bool ok = cipher != nullptr &&
                    EVP_CipherInit_ex(context, cipher, nullptr, nullptr, nullptr, encrypt) &&
                    EVP_CIPHER_CTX_set_key_length(context, static_cast<int>(key.size())) &&
                    EVP_CipherInit_ex(context, nullptr, nullptr, key.data(), nullptr, encrypt) &&
                    EVP_CIPHER_CTX_set_padding(context, 0) &&
                    EVP_CipherUpdate(context, out.data(), &written, data.data(),
                                     static_cast<int>(data.size())) &&
                    EVP_CipherFinal_ex(context, out.data() + written, &finalWritten);
    EVP_CIPHER_CTX_free(context);
    EVP_CIPHER_free(cipher);
    EXPECT_TRUE(ok) << cipherName;
    // The buffer was made larger than the data, so it is cut to the bytes actually produced.
    out.resize(written + finalWritten);
    return out;
}

// Repeats the 8-byte key into the 24 bytes that triple DES expects. Deciphering collapses in the
// same way: D, E, D under one key is D.
Bytes OpenSslSingleDes(const Bytes& key, const Bytes& data, bool encrypt) {
    Bytes tripled = key;
    tripled.insert(tripled.end(), key.begin(), key.end());
    tripled.insert(tripled.end(), key.begin(), key.end());
    return OpenSslEcb("DES-EDE3-ECB", tripled, data, encrypt);
}

Bytes OpenSslDigest(const char* name, const Bytes& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EXPECT_EQ(
        EVP_Digest(data.data(), data.size(), digest, &length, EVP_get_digestbyname(name), nullptr),
        1);
    // The array has room for the longest digest, so the reported length trims it: 16 bytes for
    // MD5, 32 for SM3.
    return Bytes(digest, digest + length);
}

class Random {
public:
    Bytes NextBytes(std::size_t count) {
        Bytes bytes(count);
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(m_engine());
        return bytes;
    }
    // Both ends are included, so a low of 0 can yield empty input.
    std::size_t NextSize(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(m_engine);
    }
    // Printable 7-bit and GBK-range bytes, no zero.
    std::string NextKeyText(std::size_t maxLength) {
        std::string text(NextSize(0, maxLength), ' ');
        // Zero is left out because the text is passed on as a C string, which a zero would cut
        // short.
        for (char& c : text) c = static_cast<char>(NextSize(1, 255));
        return text;
    }

private:
    // The fixed seed makes a failing round come up again on the next run. Each test creates its
    // own object, so its inputs do not depend on which other tests ran.
    std::mt19937 m_engine{20240611};
};

// Reverses each group of four bytes: 01 02 03 04 05 06 07 08 becomes 04 03 02 01 08 07 06 05.
// Applying it twice restores the input.
Bytes SwapWordBytes(Bytes bytes) {
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        std::reverse(bytes.begin() + i, bytes.begin() + i + 4);
    }
    return bytes;
}

// The one-block modes of the DES object are OpenSSL's own: the key text folds into the first
// block of the initial key, each fold followed by two-key triple DES (E, D, E) under the first
// two blocks of the initial key; the data is single DES under the result. The multi-block
// modes are no mode of OpenSSL's; des_test.cpp pins them with values worked from single DES.
Bytes OpenSslOneBlockDesEncrypt(const std::string& keyText, const Bytes& data) {
    const Bytes initial = crypto_test::FromHex("0123456789ABCDEFFEDCBA9876543210");
    Bytes key(initial.begin(), initial.begin() + 8);
    // Matches the cipher object's limit on key characters; longer random texts would otherwise
    // give a different key.
    const std::string text = keyText.substr(0, 259);
    std::size_t next = 0;
    // The body runs at least once, so an empty text still gets its one encryption. Ten characters
    // take two passes, of 8 and 2; exactly eight take one.
    do {
        for (std::size_t i = 0; i < key.size() && next < text.size(); ++i, ++next) {
            key[i] ^= static_cast<unsigned char>(text[next]) & 0x7F;
        }
        // The enciphered key is what the next eight characters fold into, so every pass depends on
        // all those before it.
        key = OpenSslEcb("DES-EDE-ECB", initial, key, true);
    } while (next < text.size());
    return OpenSslSingleDes(key, data, true);
}

}  // namespace

TEST(OpenSslComparison, BlowfishMatchesWithWordsByteSwapped) {
    if (!LoadProviders()) GTEST_SKIP() << "OpenSSL's legacy provider cannot be loaded";
    Random random;
    for (int round = 0; round < kRounds; ++round) {
        const Bytes key = random.NextBytes(random.NextSize(1, 56));
        const Bytes plain = random.NextBytes(8 * random.NextSize(1, 16));
        CBlowfish cipher(key.data(), static_cast<unsigned int>(key.size()));
        Bytes ours = plain;
        ASSERT_EQ(cipher.Encrypt(ours.data(), static_cast<unsigned int>(ours.size())), 1u);
        // The words are swapped on the way in and again on the way out, because this cipher reads
        // and writes each 32-bit word in the opposite byte order to OpenSSL. The key bytes are
        // passed unswapped.
        ASSERT_EQ(ours, SwapWordBytes(OpenSslEcb("BF-ECB", key, SwapWordBytes(plain), true)))
            << "key " << crypto_test::ToHex(key);
        ASSERT_EQ(cipher.Decrypt(ours.data(), static_cast<unsigned int>(ours.size())), 1u);
        ASSERT_EQ(ours, plain);
    }
}

TEST(OpenSslComparison, DesBlockMatchesBothWays) {
    Random random;
    for (int round = 0; round < kRounds; ++round) {
        const Bytes key = random.NextBytes(8);
        const Bytes block = random.NextBytes(8);
        for (bool encrypt : {true, false}) {
            // The halves are reloaded for each direction because DesBlock overwrites them.
            std::uint32_t left = crypto_detail::LoadBe32(block.data());
            std::uint32_t right = crypto_detail::LoadBe32(block.data() + 4);
            crypto_detail::DesBlock(
                left, right,
                crypto_detail::MakeDesSubkeys(key.data(),
                                              encrypt ? crypto_detail::DesDirection::Encipher
                                                      : crypto_detail::DesDirection::Decipher));
            Bytes ours(8);
            crypto_detail::StoreBe32(ours.data(), left);
            crypto_detail::StoreBe32(ours.data() + 4, right);
            ASSERT_EQ(ours, OpenSslSingleDes(key, block, encrypt)) << crypto_test::ToHex(key);
        }
    }
}

TEST(OpenSslComparison, DesCipherOneBlockModesMatchOpenSslsDes) {
    Random random;
    for (int round = 0; round < kRounds / 4; ++round) {
        // Every tenth round allows up to 300 characters, so that some texts can pass the
        // 259-character limit; the others stay at 40 or fewer.
        const std::string keyText = random.NextKeyText(round % 10 == 0 ? 300 : 40);
        for (int mode : {0, 1}) {
            CDesCipher cipher(keyText.c_str(), mode);
            // Zero blocks are allowed, so an empty buffer has to succeed as well.
            const Bytes plain = random.NextBytes(8 * random.NextSize(0, 4));
            Bytes ours = plain;
            ASSERT_EQ(cipher.Encrypt(ours.data(), static_cast<unsigned int>(ours.size())), 1);
            ASSERT_EQ(ours, OpenSslOneBlockDesEncrypt(keyText, plain))
                << "mode " << mode << " key "
                << crypto_test::ToHex(Bytes(keyText.begin(), keyText.end()));
        }
    }
}

TEST(OpenSslComparison, DigestsMatchInOneGoAndInPieces) {
    Random random;
    for (int round = 0; round < kRounds; ++round) {
        const Bytes data = random.NextBytes(random.NextSize(0, 300));
        // The cut may fall at either end, which makes one of the two updates empty; an empty
        // update must leave the digest unchanged.
        const std::size_t cut = random.NextSize(0, data.size());

        Md5Context md5;
        Md5Init(md5);
        Md5Update(md5, data.data(), cut);
        Md5Update(md5, data.data() + cut, data.size() - cut);
        Bytes md5Digest(16);
        Md5Final(md5Digest.data(), md5);
        ASSERT_EQ(md5Digest, OpenSslDigest("MD5", data)) << data.size();

        Sm3Context sm3;
        Sm3Init(sm3);
        Sm3Update(sm3, data.data(), cut);
        Sm3Update(sm3, data.data() + cut, data.size() - cut);
        Bytes sm3Digest(32);
        Sm3FinalBytes(sm3, sm3Digest.data());
        ASSERT_EQ(sm3Digest, OpenSslDigest("SM3", data)) << data.size();
    }
}
