// Addresses as big-endian numbers of 4 or 16 bytes: masks, sums, differences, offsets and
// ordering. Each IPv4 routine has an IPv6 twin that works the same way on 16 bytes.
#pragma once

#include "base/url/ip_address.h"

Ipv4Address Ipv4And(const Ipv4Address& address, const Ipv4Address& mask);
Ipv6Address Ipv6And(const Ipv6Address& address, const Ipv6Address& mask);

// The sum; a carry out of the first byte adds 1 to *pnCarry.
Ipv4Address Ipv4AddBytes(const Ipv4Address& address, const Ipv4Address& addend, int* pnCarry);
Ipv6Address Ipv6AddBytes(const Ipv6Address& address, const Ipv6Address& addend, int* pnCarry);
// The difference; a borrow out of the first byte takes 1 from *pnBorrow.
Ipv4Address Ipv4SubBytes(const Ipv4Address& address, const Ipv4Address& subtrahend, int* pnBorrow);
Ipv6Address Ipv6SubBytes(const Ipv6Address& address, const Ipv6Address& subtrahend, int* pnBorrow);

// The address moved on by a signed count, wrapping around at the ends.
Ipv4Address Ipv4Offset(const Ipv4Address& address, int nCount);
Ipv6Address Ipv6Offset(const Ipv6Address& address, int nCount);

// a - b from the last three bytes of the difference; a difference of 2^24 or more in either
// direction saturates at 2147483647 or -2147483648.
int Ipv4Distance(const Ipv4Address& a, const Ipv4Address& b);
int Ipv6Distance(const Ipv6Address& a, const Ipv6Address& b);

// The difference of the first differing bytes, 0 when equal.
int Ipv4Compare(const Ipv4Address& a, const Ipv4Address& b);
int Ipv6Compare(const Ipv6Address& a, const Ipv6Address& b);
