// SM3 (GB/T 32905-2016), the national standard digest.
#pragma once

#include <cstddef>
#include <cstdint>

struct Sm3Context {
    std::uint32_t state[8];
    std::uint64_t byteCount;
    unsigned char block[64];
    std::size_t blockFill;
};

void Sm3Init(Sm3Context& context);
void Sm3Update(Sm3Context& context, const void* data, std::size_t length);
// The digest as eight words in host order, or as 32 bytes with each word big-endian.
void Sm3FinalWords(Sm3Context& context, std::uint32_t words[8]);
void Sm3FinalBytes(Sm3Context& context, unsigned char bytes[32]);

// Always 1.
int Sm3Hash(const void* data, std::size_t length, std::uint32_t words[8]);
