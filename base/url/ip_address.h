// IPv4 and IPv6 addresses as bytes in network order (the first byte is the first number of the
// text). The library carries an IPv4 address inside the 16-byte form as the IPv4-compatible
// address: twelve zero bytes, then the four IPv4 bytes; ::1 stands for 127.0.0.1.
#pragma once

#include <cstdint>

struct Ipv4Address {
    uint8_t bytes[4];
    bool operator==(const Ipv4Address&) const = default;
};
struct Ipv6Address {
    uint8_t bytes[16];
    bool operator==(const Ipv6Address&) const = default;
};
static_assert(sizeof(Ipv4Address) == 4 && sizeof(Ipv6Address) == 16);

int IsIpv6Loopback(const Ipv6Address& address);    // ::1
int IsIpv4Compatible(const Ipv6Address& address);  // the first 12 bytes are zero
int IsIpv4MappedForm(const Ipv6Address& address);  // 10 zero bytes, then FF FF

Ipv6Address Ipv4ToIpv6(const Ipv4Address& address);
// 0.0.0.0 for an address that is not IPv4-compatible, 127.0.0.1 for ::1, else the last 4 bytes.
Ipv4Address Ipv6ToIpv4(const Ipv6Address& address);

// The four bytes as one 32-bit value as they lie in memory.
uint32_t ReadIpv4(const Ipv4Address& address);
// The four bytes read as a big-endian number: 1.2.3.4 is 0x01020304.
uint32_t Ipv4ToHostOrder(const uint8_t* pBytes);

// Nothing for a null destination.
void CopyIpv4(const Ipv4Address& source, Ipv4Address* pDestination);
void CopyIpv6(const Ipv6Address& source, Ipv6Address* pDestination);

int HasColon(const char* lpszText);  // 0 for null
int HasDot(const char* lpszText);    // 1 for null
