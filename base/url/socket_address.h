// Addresses in and out of the Windows socket-address structures (family 2: SOCKADDR_IN, 16
// bytes; family 23: SOCKADDR_IN6, 28 bytes, the address at offset 8) and the compact record of
// a family followed directly by the address bytes. Ports in the structures are in network
// order, in these routines' results in host order.
#pragma once

#include <cstdint>

#include "winsock2.h"
#include "ws2tcpip.h"
#include "windows.h"
#include "base/url/ip_address.h"

struct CompactAddress {
    uint16_t wFamily;
    uint8_t bytes[16];  // 4 of them for family 2
};
static_assert(sizeof(CompactAddress) == 18);

// The address of a family-2 structure; 0.0.0.0 for another family or none.
Ipv4Address SockaddrIpv4(const SOCKADDR* pAddress);
// The port of a family-2 structure; 0 for another family or none.
int SockaddrIpv4Port(const SOCKADDR* pAddress);
// The port of a family-2 or family-23 structure; 0 for another family or none.
int SockaddrPort(const SOCKADDR* pAddress);
// A family-2 address in its compatible form, a family-23 one as it is; zero for none.
Ipv6Address SockaddrIpv6(const SOCKADDR* pAddress);
// Ipv4Text of SockaddrIpv4; SockaddrText writes a family-2 address as IPv4 and any other as
// IPv6. Nothing is written for a null structure. Return the length.
int SockaddrIpv4Text(const SOCKADDR* pAddress, char* lpszBuffer, int nSize);
int SockaddrText(const SOCKADDR* pAddress, char* lpszBuffer, int nSize);

// Family (0: AF_INET), port and address; *pnLength 16. The rest of the structure is untouched.
void MakeSockaddrIpv4(const Ipv4Address& address, int nPort, int nFamily, SOCKADDR_IN* pOut,
                      int* pnLength);
// Family 0 picks AF_INET for an IPv4-compatible address, else AF_INET6. AF_INET writes a
// SOCKADDR_IN of Ipv6ToIpv4 (length 16); any other family the 16 bytes at offset 8 of a
// SOCKADDR_IN6 (length 28), writing only family, port and address. pOut must have room for 28.
void MakeSockaddr(const Ipv6Address& address, int nPort, int nFamily, SOCKADDR* pOut,
                  int* pnLength);

// The 4 bytes of a family-2 record, else 0.0.0.0.
Ipv4Address CompactAddrIpv4(const CompactAddress& record);
// The 16 bytes of the record; a family-2 record in its compatible form.
Ipv6Address CompactAddrIpv6(const CompactAddress& record);
