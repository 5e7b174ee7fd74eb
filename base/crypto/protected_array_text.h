// A text turned into a masked, enciphered byte record and written as the body of a C array
// initialiser ("[N]={0X..,0X..,...};"), and the way back from the record's bytes.
//
// Record, little-endian, every 4-byte group finally XORed with the caller's mask:
//   0  2  zero
//   2  2  p, the enciphered length (the text and its terminator, zero-padded to 8 bytes)
//   4  p  the padded text, single DES (CDesCipher mode 1) under the key material
//   4+p 32 key material: the text's SM3 digest, each 4-byte group XORed with the mask
// It hides a text from a casual reader of a source file; it is no protection against anyone
// holding this code, since the key travels in the record.
#pragma once

#include <cstdint>

// 1 on success. 0 for a non-zero reserved value, a text too long for the 16-bit length field,
// or a destination of at most 5N + 2(N / 16) + 32 bytes; the destination is then all zero.
int ProtectArrayText(const char* text, std::uint16_t reserved, std::uint32_t mask, char* dest,
                     int size);

// The destination holding the text, or an empty text when the record does not check out
// (header, length, alignment, a terminator within the text) or the destination is too small.
const char* UnprotectArrayText(const unsigned char* record, int length, std::uint32_t mask,
                               char* dest, int size);
