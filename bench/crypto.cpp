// Blowfish, DES, triple DES, MD5 and SM3 over 1 MiB, each beside OpenSSL's on the same buffer.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <vector>

#include "base/crypto/blowfish.h"
#include "base/crypto/des_cipher.h"
#include "base/crypto/md5.h"
#include "base/crypto/sm3.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
// Triple DES works in 24-byte units: the largest such length within the buffer.
constexpr std::size_t kTripleDesLength = kBufferSize / 24 * 24;

std::vector<unsigned char> MakeBuffer() {
    std::vector<unsigned char> buffer(kBufferSize);
    std::uint32_t state = 12345;
    for (unsigned char& byte : buffer) {
        state = state * 1103515245 + 12345;
        byte = static_cast<unsigned char>(state >> 16);
    }
    return buffer;
}

bool LoadOpenSslProviders() {
    static const bool loaded = OSSL_PROVIDER_load(nullptr, "default") != nullptr &&
                               OSSL_PROVIDER_load(nullptr, "legacy") != nullptr;
    return loaded;
}

template <typename Work>
void RunOverBuffer(benchmark::State& state, Work work, std::size_t length = kBufferSize) {
    std::vector<unsigned char> buffer = MakeBuffer();
    for (auto _ : state) {
        work(buffer.data());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * length));
}

void OpenSslCipher(benchmark::State& state, const char* name, std::vector<unsigned char> key,
                   std::size_t length = kBufferSize) {
    EVP_CIPHER* cipher =
        LoadOpenSslProviders() ? EVP_CIPHER_fetch(nullptr, name, nullptr) : nullptr;
    if (cipher == nullptr) {
        state.SkipWithError("OpenSSL cipher not available (legacy provider?)");
        return;
    }
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, cipher, nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_set_key_length(context, static_cast<int>(key.size()));
    EVP_EncryptInit_ex(context, nullptr, nullptr, key.data(), nullptr);
    EVP_CIPHER_CTX_set_padding(context, 0);
    RunOverBuffer(
        state,
        [&](unsigned char* data) {
            int written = 0;
            EVP_EncryptUpdate(context, data, &written, data, static_cast<int>(length));
        },
        length);
    EVP_CIPHER_CTX_free(context);
    EVP_CIPHER_free(cipher);
}

void OpenSslDigest(benchmark::State& state, const char* name) {
    const EVP_MD* md = EVP_get_digestbyname(name);
    unsigned char digest[EVP_MAX_MD_SIZE];
    RunOverBuffer(state, [&](unsigned char* data) {
        EVP_Digest(data, kBufferSize, digest, nullptr, md, nullptr);
        benchmark::DoNotOptimize(digest);
    });
}

void BM_Blowfish(benchmark::State& state) {
    CBlowfish cipher("benchmark key 16", 16);
    RunOverBuffer(state, [&](unsigned char* data) { cipher.Encrypt(data, kBufferSize); });
}

void BM_Blowfish_OpenSsl(benchmark::State& state) {
    const char* key = "benchmark key 16";
    OpenSslCipher(state, "BF-ECB", std::vector<unsigned char>(key, key + 16));
}

void BM_Des(benchmark::State& state) {
    CDesCipher cipher("benchmark key", 0);
    RunOverBuffer(state, [&](unsigned char* data) { cipher.Encrypt(data, kBufferSize); });
}

void BM_Des_OpenSsl(benchmark::State& state) {
    OpenSslCipher(state, "DES-ECB", {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1});
}

void BM_TripleDes(benchmark::State& state) {
    CDesCipher cipher("benchmark key", 3);
    RunOverBuffer(
        state, [&](unsigned char* data) { cipher.Encrypt(data, kTripleDesLength); },
        kTripleDesLength);
}

void BM_TripleDes_OpenSsl(benchmark::State& state) {
    std::vector<unsigned char> key(24);
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(i * 31 + 1);
    OpenSslCipher(state, "DES-EDE3-ECB", key, kTripleDesLength);
}

void BM_Md5(benchmark::State& state) {
    unsigned char digest[16];
    RunOverBuffer(state, [&](unsigned char* data) {
        Md5OfBuffer(data, kBufferSize, digest);
        benchmark::DoNotOptimize(digest);
    });
}

void BM_Md5_OpenSsl(benchmark::State& state) {
    OpenSslDigest(state, "MD5");
}

void BM_Sm3(benchmark::State& state) {
    std::uint32_t words[8];
    RunOverBuffer(state, [&](unsigned char* data) {
        Sm3Hash(data, kBufferSize, words);
        benchmark::DoNotOptimize(words);
    });
}

void BM_Sm3_OpenSsl(benchmark::State& state) {
    OpenSslDigest(state, "SM3");
}

}  // namespace

BENCHMARK(BM_Blowfish);
BENCHMARK(BM_Blowfish_OpenSsl);
BENCHMARK(BM_Des);
BENCHMARK(BM_Des_OpenSsl);
BENCHMARK(BM_TripleDes);
BENCHMARK(BM_TripleDes_OpenSsl);
BENCHMARK(BM_Md5);
BENCHMARK(BM_Md5_OpenSsl);
BENCHMARK(BM_Sm3);
BENCHMARK(BM_Sm3_OpenSsl);
