/*
 * Converts six-byte addresses from and to hexadecimal text and builds them from four given or
 * random bytes. Parsing settles the spacing of the digit pairs by the text's length, then reads
 * six pairs; the writer uses the plain form, which the parser reads back.
 */
#include "base/url/hardware_address.h"

#include <cstdlib>
#include <cstring>

#include "base/formatting/bounded_printf.h"
#include "base/formatting/hex_bytes.h"

namespace {

constexpr int kBytes = 6;
constexpr size_t kPlainLength = 2 * kBytes;
constexpr size_t kSeparatedLength = 3 * kBytes - 1;
constexpr uint8_t kRandomSecondByte = 224;

}  // namespace

HardwareAddress ParseHardwareAddress(const char* lpszText) {
    const size_t nLength = lpszText ? strlen(lpszText) : 0;
    if (nLength != kPlainLength && nLength != kSeparatedLength) return HardwareAddress{};
    // Pairs start at 0, 2, 4 in the plain form and at 0, 3, 6 in the separated one. The separators
    // are stepped over unread, so any character can stand there.
    const size_t nStride = nLength == kPlainLength ? 2 : 3;
    HardwareAddress address;
    for (int i = 0; i < kBytes; ++i) {
        const int nValue = CheckedHexPair(lpszText + nStride * i);
        if (nValue < 0) return HardwareAddress{};
        address.bytes[i] = static_cast<uint8_t>(nValue);
    }
    return address;
}

int HardwareAddressText(const HardwareAddress& address, char* lpszBuffer, int nSize) {
    const uint8_t* b = address.bytes;
    return BoundedPrintf(lpszBuffer, nSize, "%02X%02X%02X%02X%02X%02X", b[0], b[1], b[2], b[3],
                         b[4], b[5]);
}

HardwareAddress MakeHardwareAddress(const uint8_t* pFourBytes, uint8_t bySecond) {
    HardwareAddress address{{0xFF, bySecond}};
    // Bytes 192, 168, 1, 2 with second byte 224 give FFE0C0A80102.
    memcpy(address.bytes + 2, pFourBytes, 4);
    return address;
}

HardwareAddress RandomHardwareAddress() {
    uint8_t random[4];
    // rand() repeats its sequence for the same seed, so the addresses do too.
    for (uint8_t& b : random) b = static_cast<uint8_t>(rand());
    return MakeHardwareAddress(random, kRandomSecondByte);
}

void CopyHardwareAddress(const HardwareAddress& source, HardwareAddress* pDestination) {
    if (pDestination) *pDestination = source;
}
