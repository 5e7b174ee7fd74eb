/*
 * Converts between prefix lengths and byte masks, one byte at a time.
 */
#include "base/url/ip_mask.h"

void ApplyPrefixLength(uint8_t* pAddress, uint8_t* pMask, int nBytes, int nPrefix) {
    for (int i = 0; i < nBytes; ++i) {
        const int nByteEnd = 8 * (i + 1);
        if (nByteEnd <= nPrefix) {
            pMask[i] = 0xFF;
        } else if (8 * i < nPrefix) {
            // For a prefix of 20 the third byte ends at bit 24, so 0xFF << 4 cut to 8 bits gives
            // 0xF0.
            pMask[i] = static_cast<uint8_t>(0xFF << (nByteEnd - nPrefix));
            pAddress[i] &= pMask[i];
        } else {
            pMask[i] = 0;
        }
    }
}

int MaskPrefixLength(const uint8_t* pMask, int nBytes) {
    int nPrefix = 0;
    // The zero test has to come first, because __builtin_ctz is undefined for 0.
    for (int i = 0; i < nBytes && pMask[i] != 0; ++i) nPrefix += 8 - __builtin_ctz(pMask[i]);
    return nPrefix;
}
