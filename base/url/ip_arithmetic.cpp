/*
 * Treats addresses as big-endian numbers and masks, adds, subtracts and compares them byte by
 * byte. One set of templates serves both sizes, and the exported functions pick the type. Offset
 * turns a signed count into an address-shaped step for AddBytes or SubBytes; Distance goes the
 * other way, from a SubBytes difference to an int.
 */
#include "base/url/ip_arithmetic.h"

#include <climits>
#include <cstdint>

namespace {

// 4 or 16, taken from the address type, so the loops below fit both.
template <typename Address>
constexpr int kBytes = sizeof(Address::bytes);

template <typename Address>
Address And(const Address& address, const Address& mask) {
    Address result;
    for (int i = 0; i < kBytes<Address>; ++i) result.bytes[i] = address.bytes[i] & mask.bytes[i];
    return result;
}

template <typename Address>
Address AddBytes(const Address& a, const Address& b, int* pnCarry) {
    Address result;
    unsigned nCarry = 0;
    for (int i = kBytes<Address> - 1; i >= 0; --i) {
        const unsigned nSum = a.bytes[i] + b.bytes[i] + nCarry;
        result.bytes[i] = static_cast<uint8_t>(nSum);
        nCarry = nSum >> 8;
    }
    // A carry out of the first byte wraps the result and raises the caller's counter by one. The
    // counter is not reset here, so it must hold a value before the call.
    if (nCarry && pnCarry) ++*pnCarry;
    return result;
}

template <typename Address>
Address SubBytes(const Address& a, const Address& b, int* pnBorrow) {
    Address result;
    int nBorrow = 0;
    for (int i = kBytes<Address> - 1; i >= 0; --i) {
        const int nDifference = a.bytes[i] - b.bytes[i] - nBorrow;
        result.bytes[i] = static_cast<uint8_t>(nDifference);
        nBorrow = nDifference < 0 ? 1 : 0;
    }
    // Counts down, so Distance finds a negative value when the first address is the lower one.
    if (nBorrow && pnBorrow) --*pnBorrow;
    return result;
}

template <typename Address>
Address Offset(const Address& address, int nCount) {
    // Negating as unsigned also handles INT_MIN, whose magnitude 2147483648 does not fit an int.
    uint32_t nMagnitude =
        nCount > 0 ? static_cast<uint32_t>(nCount) : 0u - static_cast<uint32_t>(nCount);
    Address step{};
    // 300 is 0x012C and fills the last two bytes with 1 and 44.
    for (int i = kBytes<Address> - 1; i >= 0 && nMagnitude != 0; --i, nMagnitude >>= 8)
        step.bytes[i] = static_cast<uint8_t>(nMagnitude);
    return nCount > 0 ? AddBytes(address, step, nullptr) : SubBytes(address, step, nullptr);
}

template <typename Address>
int Distance(const Address& a, const Address& b) {
    constexpr int n = kBytes<Address>;
    int nBorrow = 0;
    Address difference = SubBytes(a, b, &nBorrow);
    const bool bNegative = nBorrow < 0;
    if (bNegative) {
        for (uint8_t& byte : difference.bytes) byte = static_cast<uint8_t>(~byte);
        difference = Offset(difference, 1);
    }
    for (int i = 0; i < n - 3; ++i) {
        if (difference.bytes[i] != 0) return bNegative ? INT_MIN : INT_MAX;
    }
    const int nMagnitude =
        difference.bytes[n - 3] << 16 | difference.bytes[n - 2] << 8 | difference.bytes[n - 1];
    return bNegative ? -nMagnitude : nMagnitude;
}

template <typename Address>
int Compare(const Address& a, const Address& b) {
    for (int i = 0; i < kBytes<Address>; ++i) {
        if (a.bytes[i] != b.bytes[i]) return a.bytes[i] - b.bytes[i];
    }
    return 0;
}

}  // namespace

Ipv4Address Ipv4And(const Ipv4Address& address, const Ipv4Address& mask) {
    return And(address, mask);
}
Ipv6Address Ipv6And(const Ipv6Address& address, const Ipv6Address& mask) {
    return And(address, mask);
}

// pnCarry may be null when the overflow does not matter.
Ipv4Address Ipv4AddBytes(const Ipv4Address& address, const Ipv4Address& addend, int* pnCarry) {
    return AddBytes(address, addend, pnCarry);
}
Ipv6Address Ipv6AddBytes(const Ipv6Address& address, const Ipv6Address& addend, int* pnCarry) {
    return AddBytes(address, addend, pnCarry);
}

Ipv4Address Ipv4SubBytes(const Ipv4Address& address, const Ipv4Address& subtrahend, int* pnBorrow) {
    return SubBytes(address, subtrahend, pnBorrow);
}
Ipv6Address Ipv6SubBytes(const Ipv6Address& address, const Ipv6Address& subtrahend, int* pnBorrow) {
    return SubBytes(address, subtrahend, pnBorrow);
}

Ipv4Address Ipv4Offset(const Ipv4Address& address, int nCount) {
    return Offset(address, nCount);
}
Ipv6Address Ipv6Offset(const Ipv6Address& address, int nCount) {
    return Offset(address, nCount);
}

int Ipv4Distance(const Ipv4Address& a, const Ipv4Address& b) {
    return Distance(a, b);
}
int Ipv6Distance(const Ipv6Address& a, const Ipv6Address& b) {
    return Distance(a, b);
}

int Ipv4Compare(const Ipv4Address& a, const Ipv4Address& b) {
    return Compare(a, b);
}
int Ipv6Compare(const Ipv6Address& a, const Ipv6Address& b) {
    return Compare(a, b);
}
