#include "base/url/ip_address.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kIpv4Offset = 12;  // where the IPv4 bytes sit in the compatible form
constexpr Ipv4Address kIpv4Loopback = {{127, 0, 0, 1}};

bool AllZero(const uint8_t* pBytes, int nCount) {
    return std::all_of(pBytes, pBytes + nCount, [](uint8_t b) { return b == 0; });
}

}  // namespace

int IsIpv6Loopback(const Ipv6Address& address) {
    return AllZero(address.bytes, 15) && address.bytes[15] == 1;
}

int IsIpv4Compatible(const Ipv6Address& address) {
    // This also holds for :: and ::1.
    return AllZero(address.bytes, kIpv4Offset);
}

int IsIpv4MappedForm(const Ipv6Address& address) {
    // The FF FF bytes keep this form out of IsIpv4Compatible, so Ipv6ToIpv4 turns it into 0.0.0.0.
    return AllZero(address.bytes, 10) && address.bytes[10] == 0xFF && address.bytes[11] == 0xFF;
}

Ipv6Address Ipv4ToIpv6(const Ipv4Address& address) {
    Ipv6Address result{};
    memcpy(result.bytes + kIpv4Offset, address.bytes, sizeof address.bytes);
    return result;
}

Ipv4Address Ipv6ToIpv4(const Ipv6Address& address) {
    if (!IsIpv4Compatible(address)) return Ipv4Address{};
    // Tested before the copy, because ::1 passes as compatible and its last four bytes would give
    // 0.0.0.1.
    if (IsIpv6Loopback(address)) return kIpv4Loopback;
    Ipv4Address result;
    memcpy(result.bytes, address.bytes + kIpv4Offset, sizeof result.bytes);
    return result;
}

uint32_t ReadIpv4(const Ipv4Address& address) {
    uint32_t nValue;
    memcpy(&nValue, address.bytes, sizeof nValue);
    return nValue;
}

uint32_t Ipv4ToHostOrder(const uint8_t* pBytes) {
    // The casts come before the shifts because a byte of 128 or more moved up 24 bits does not fit
    // a signed int.
    return static_cast<uint32_t>(pBytes[0]) << 24 | static_cast<uint32_t>(pBytes[1]) << 16 |
           static_cast<uint32_t>(pBytes[2]) << 8 | pBytes[3];
}

void CopyIpv4(const Ipv4Address& source, Ipv4Address* pDestination) {
    if (pDestination) *pDestination = source;
}

void CopyIpv6(const Ipv6Address& source, Ipv6Address* pDestination) {
    if (pDestination) *pDestination = source;
}

int HasColon(const char* lpszText) {
    return lpszText && strchr(lpszText, ':') ? 1 : 0;
}

int HasDot(const char* lpszText) {
    return !lpszText || strchr(lpszText, '.') ? 1 : 0;
}
