// Six-byte hardware (MAC) addresses.
#pragma once

#include <cstdint>

struct HardwareAddress {
    uint8_t bytes[6];
    bool operator==(const HardwareAddress&) const = default;
};
static_assert(sizeof(HardwareAddress) == 6);

// Twelve hexadecimal digits, or six pairs with one separator character after each of the first
// five ("00-1A-2b-..."); anything else gives all zero.
HardwareAddress ParseHardwareAddress(const char* lpszText);
// Twelve upper-case hexadecimal digits without separators; returns the length.
int HardwareAddressText(const HardwareAddress& address, char* lpszBuffer, int nSize);
// 0xFF, the second byte, then the four bytes.
HardwareAddress MakeHardwareAddress(const uint8_t* pFourBytes, uint8_t bySecond);
// MakeHardwareAddress of four bytes from rand(), second byte 224.
HardwareAddress RandomHardwareAddress();
// Nothing for a null destination.
void CopyHardwareAddress(const HardwareAddress& source, HardwareAddress* pDestination);
