/*
 * Moves addresses and ports between socket-address structures and the byte-array address types.
 * The readers check the family first and only then copy out the full layout it calls for, giving
 * zero results for a family they do not handle. The makers write single fields at their offsets
 * and leave the other bytes to the caller. Address bytes are copied unchanged, as both sides hold
 * them in network order; only ports are swapped.
 */
#include "base/url/socket_address.h"

#include <cstddef>
#include <cstring>

#include "base/url/ip_text.h"

namespace {

constexpr int kIpv4Length = sizeof(SOCKADDR_IN);
constexpr int kIpv6Length = sizeof(SOCKADDR_IN6);

// The structures are read and written through copies: a caller's SOCKADDR may be the start of
// either layout.
int FamilyOf(const SOCKADDR* pAddress) {
    // Null gives AF_UNSPEC, which matches neither AF_INET nor AF_INET6, so the address and port
    // readers need no null test of their own.
    return pAddress ? pAddress->sa_family : AF_UNSPEC;
}

SOCKADDR_IN ReadIpv4Layout(const SOCKADDR* pAddress) {
    SOCKADDR_IN in;
    memcpy(&in, pAddress, sizeof in);
    return in;
}

SOCKADDR_IN6 ReadIpv6Layout(const SOCKADDR* pAddress) {
    SOCKADDR_IN6 in6;
    // Reads all 28 bytes, more than a plain SOCKADDR has, so the family must have been found to be
    // AF_INET6 before this is called.
    memcpy(&in6, pAddress, sizeof in6);
    return in6;
}

// Writes one field of a layout, leaving the bytes around it as they are.
template <typename Field>
void WriteField(void* pLayout, size_t nOffset, const Field& value) {
    memcpy(static_cast<char*>(pLayout) + nOffset, &value, sizeof value);
}

}  // namespace

Ipv4Address SockaddrIpv4(const SOCKADDR* pAddress) {
    Ipv4Address address{};
    if (FamilyOf(pAddress) == AF_INET) {
        const SOCKADDR_IN in = ReadIpv4Layout(pAddress);
        memcpy(address.bytes, &in.sin_addr, sizeof address.bytes);
    }
    return address;
}

int SockaddrIpv4Port(const SOCKADDR* pAddress) {
    return FamilyOf(pAddress) == AF_INET ? ntohs(ReadIpv4Layout(pAddress).sin_port) : 0;
}

int SockaddrPort(const SOCKADDR* pAddress) {
    switch (FamilyOf(pAddress)) {
        case AF_INET:
            return ntohs(ReadIpv4Layout(pAddress).sin_port);
        case AF_INET6:
            return ntohs(ReadIpv6Layout(pAddress).sin6_port);
        default:
            return 0;
    }
}

Ipv6Address SockaddrIpv6(const SOCKADDR* pAddress) {
    Ipv6Address address{};
    switch (FamilyOf(pAddress)) {
        case AF_INET:
            // SockaddrIpv4 checks the family again, which holds here, so the result is the
            // structure's own address.
            return Ipv4ToIpv6(SockaddrIpv4(pAddress));
        case AF_INET6:
            memcpy(address.bytes, ReadIpv6Layout(pAddress).sin6_addr.u.Byte, sizeof address.bytes);
            return address;
        default:
            return address;
    }
}

int SockaddrIpv4Text(const SOCKADDR* pAddress, char* lpszBuffer, int nSize) {
    if (pAddress == nullptr) return 0;
    return Ipv4Text(SockaddrIpv4(pAddress), lpszBuffer, nSize);
}

int SockaddrText(const SOCKADDR* pAddress, char* lpszBuffer, int nSize) {
    if (pAddress == nullptr) return 0;
    if (FamilyOf(pAddress) == AF_INET) return Ipv4Text(SockaddrIpv4(pAddress), lpszBuffer, nSize);
    // A family other than AF_INET and AF_INET6 gives the zero address here and is written as "::".
    return Ipv6Text(SockaddrIpv6(pAddress), lpszBuffer, nSize);
}

void MakeSockaddrIpv4(const Ipv4Address& address, int nPort, int nFamily, SOCKADDR_IN* pOut,
                      int* pnLength) {
    WriteField(pOut, offsetof(SOCKADDR_IN, sin_family),
               static_cast<SHORT>(nFamily != 0 ? nFamily : AF_INET));
    // The cast keeps the low 16 bits of the port, so 65616 is stored as 80.
    WriteField(pOut, offsetof(SOCKADDR_IN, sin_port), htons(static_cast<USHORT>(nPort)));
    // The array is passed by reference and keeps its type, so WriteField copies its four bytes and
    // not a pointer.
    WriteField(pOut, offsetof(SOCKADDR_IN, sin_addr), address.bytes);
    if (pnLength) *pnLength = kIpv4Length;
}

void MakeSockaddr(const Ipv6Address& address, int nPort, int nFamily, SOCKADDR* pOut,
                  int* pnLength) {
    // Family 0 has to be resolved before the test below, which picks the layout. An explicit
    // AF_INET takes the IPv4 layout even when the address is not IPv4-compatible.
    if (nFamily == 0) nFamily = IsIpv4Compatible(address) ? AF_INET : AF_INET6;
    if (nFamily == AF_INET) {
        MakeSockaddrIpv4(Ipv6ToIpv4(address), nPort, nFamily, reinterpret_cast<SOCKADDR_IN*>(pOut),
                         pnLength);
        return;
    }
    WriteField(pOut, offsetof(SOCKADDR_IN6, sin6_family), static_cast<SHORT>(nFamily));
    WriteField(pOut, offsetof(SOCKADDR_IN6, sin6_port), htons(static_cast<USHORT>(nPort)));
    // sin6_flowinfo and sin6_scope_id are not written and keep what the caller's buffer held.
    WriteField(pOut, offsetof(SOCKADDR_IN6, sin6_addr), address.bytes);
    if (pnLength) *pnLength = kIpv6Length;
}

Ipv4Address CompactAddrIpv4(const CompactAddress& record) {
    Ipv4Address address{};
    if (record.wFamily == AF_INET) memcpy(address.bytes, record.bytes, sizeof address.bytes);
    return address;
}

Ipv6Address CompactAddrIpv6(const CompactAddress& record) {
    if (record.wFamily == AF_INET) return Ipv4ToIpv6(CompactAddrIpv4(record));
    Ipv6Address address;
    // Any family but AF_INET ends up here, so the 16 bytes are returned without a check for
    // AF_INET6.
    memcpy(address.bytes, record.bytes, sizeof address.bytes);
    return address;
}
