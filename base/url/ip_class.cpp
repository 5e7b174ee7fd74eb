/*
 * Classifies addresses by testing a few leading or trailing bytes. The 16-byte routines first look
 * for an IPv4-compatible address and pass its IPv4 form to the 4-byte routine, so the IPv6
 * prefixes are tested only on addresses that are not compatible.
 */
#include "base/url/ip_class.h"

int IsIpv4Loopback(const Ipv4Address& address) {
    return address.bytes[0] == 127;
}

int IsIpv4Broadcast(const Ipv4Address& address) {
    return address.bytes[3] == 255;
}

int IsIpv4Private(const Ipv4Address& address) {
    const uint8_t* b = address.bytes;
    // The mask keeps the top four bits of the second byte: 172.31 gives 31 & 0xF0 = 16 and is
    // private, 172.32 gives 32 and is not.
    return b[0] == 10 || (b[0] == 172 && (b[1] & 0xF0) == 16) || (b[0] == 192 && b[1] == 168) ||
           b[0] == 169;
}

int IsIpv4Public(const Ipv4Address& address) {
    return !(address == Ipv4Address{}) && !IsIpv4Private(address) && !IsIpv4Loopback(address) &&
           !IsIpv4Broadcast(address);
}

int IsLoopback(const Ipv6Address& address) {
    if (IsIpv4Compatible(address)) return IsIpv4Loopback(Ipv6ToIpv4(address));
    return IsIpv6Loopback(address);
}

int IsBroadcast(const Ipv6Address& address) {
    return IsIpv4Compatible(address) && IsIpv4Broadcast(Ipv6ToIpv4(address));
}

int IsPrivate(const Ipv6Address& address) {
    if (IsIpv4Compatible(address)) return IsIpv4Private(Ipv6ToIpv4(address));
    const uint8_t* b = address.bytes;
    return b[0] == 0xFC || b[0] == 0xFD || (b[0] == 0xFE && (b[1] & 0x80) != 0);
}

int IsPublic(const Ipv6Address& address) {
    if (IsIpv4Compatible(address)) return IsIpv4Public(Ipv6ToIpv4(address));
    return !IsIpv6Loopback(address) && !IsPrivate(address);
}
