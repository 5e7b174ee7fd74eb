// Masks as prefix lengths, over the bytes of either address width.
#pragma once

#include <cstdint>

// Rebuilds the mask for a prefix of nPrefix bits: whole bytes 255, the byte the prefix ends in
// its top bits (that address byte is ANDed with it), the bytes after it 0 (those address bytes
// stay as they are).
void ApplyPrefixLength(uint8_t* pAddress, uint8_t* pMask, int nBytes, int nPrefix);

// The prefix length a mask stands for, counted from the first byte up to the first zero byte:
// 255 counts 8, another byte the number of its bits from the top to its lowest one bit.
int MaskPrefixLength(const uint8_t* pMask, int nBytes);
