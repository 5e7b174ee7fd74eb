// Kinds of addresses. Private IPv4 takes 169.x.x.x whole, not only 169.254/16; broadcast is any
// IPv4 address ending in 255. A 16-byte IPv4-compatible address is classified as its IPv4 form.
#pragma once

#include "base/url/ip_address.h"

int IsIpv4Loopback(const Ipv4Address& address);   // 127.x.x.x
int IsIpv4Broadcast(const Ipv4Address& address);  // x.x.x.255
int IsIpv4Private(const Ipv4Address& address);    // 10/8, 172.16/12, 192.168/16, 169/8
int IsIpv4Public(const Ipv4Address& address);     // none of these, and not 0.0.0.0

int IsLoopback(const Ipv6Address& address);   // ::1
int IsBroadcast(const Ipv6Address& address);  // IPv6 has none
int IsPrivate(const Ipv6Address& address);    // fc00::/7, fe80::/10, fec0::/10
int IsPublic(const Ipv6Address& address);
