// Address ranges: a low and a high address of one width, low not above high.
#pragma once

#include "base/url/ip_address.h"

struct Ipv4Range {
    Ipv4Address low, high;
    bool operator==(const Ipv4Range&) const = default;
};
struct Ipv6Range {
    Ipv6Address low, high;
    bool operator==(const Ipv6Range&) const = default;
};

// (address AND mask, address OR NOT mask).
Ipv4Range Ipv4NetworkRange(const Ipv4Address& address, const Ipv4Address& mask);
Ipv6Range Ipv6NetworkRange(const Ipv6Address& address, const Ipv6Address& mask);

int IsIpv4InRange(const Ipv4Address& address, const Ipv4Range& range);

// "a-b" (either order), a dotted "a" alone, or a dotted network with a "/" ("10.0.0.0/8",
// "10.*.*.*/8"); anything else is the zero range. Bracketed groups are not cut at "-".
Ipv4Range ParseIpv4Range(const char* lpszText);
// The same over the 16-byte form, IPv4 texts giving their compatible forms; an address without
// "." and "/" stands alone too, but an undotted network ("2001:db8::/32") is the zero range.
Ipv6Range ParseAddressRange(const char* lpszText);
