// MD5 (RFC 1321): the library's fingerprint of buffers and texts. Not for secrets.
#pragma once

#include <cstddef>
#include <cstdint>

struct Md5Context {
    std::uint32_t state[4];
    std::uint32_t bitCount[2];  // low word first
    unsigned char buffer[64];
};

void Md5Init(Md5Context& context);
void Md5Update(Md5Context& context, const void* data, std::size_t length);
// The four state words, little-endian; the context is wiped afterwards.
void Md5Final(unsigned char digest[16], Md5Context& context);

// The two one-shot forms disagree on purpose at length 0, and callers rely on both:
// Md5OfBuffer gives 16 zero bytes for no data, Md5HexOfBuffer the digest of the empty message.
void Md5OfBuffer(const void* data, std::size_t length, unsigned char digest[16]);
// Any given text, the empty one included, is digested; a null text gives 16 zero bytes.
void Md5OfText(const char* text, unsigned char digest[16]);
// 32 lower-case digits and a terminator into at least 33 bytes.
void Md5HexOfBuffer(const void* data, std::size_t length, char* hex);
void Md5HexOfText(const char* text, char* hex);

// 1 when both digests are given and equal, else 0.
int Md5Equal(const unsigned char* a, const unsigned char* b);
