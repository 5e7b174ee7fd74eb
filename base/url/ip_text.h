// Text forms of addresses: dotted IPv4 ("10.1.2.3"), IPv6 in groups of hexadecimal digits
// with "::" for a run of zero groups, address/mask pairs with wildcards ("192.168.*.*") or a
// prefix length ("10.0.0.0/8"). A text that is no address parses as the zero address. The
// writers take a caller-sized buffer, cut as BoundedPrintf cuts, and return the length.
#pragma once

#include "base/url/ip_address.h"

// Four numbers separated by "." (each taken to its low 8 bits), blanks around them allowed.
Ipv4Address ParseIpv4(const char* lpszText);
// Up to four fields: a number sets its byte and a mask byte of 255, an empty or "*" field
// leaves both 0. A "/n" rebuilds the mask for a prefix of n bits (ApplyPrefixLength).
void ParseIpv4Mask(const char* lpszText, Ipv4Address* pAddress, Ipv4Address* pMask);
int Ipv4Text(const Ipv4Address& address, char* lpszBuffer, int nSize);       // "1.2.3.4"
int Ipv4CommaText(const Ipv4Address& address, char* lpszBuffer, int nSize);  // "1,2,3,4"
// "10.1.0.0/20", the prefix counted by MaskPrefixLength.
int Ipv4MaskText(const Ipv4Address& address, const Ipv4Address& mask, char* lpszBuffer, int nSize);

// Eight groups at most, in optional brackets; a dotted IPv4 text gives its compatible form,
// and a dotted tail ("::ffff:1.2.3.4") fills the last four bytes.
Ipv6Address ParseIpv6(const char* lpszText);
// A dotted text as ParseIpv4Mask, the mask's first twelve bytes then 0xFF; otherwise a "/n"
// suffix gives the prefix mask and no positive n the zero mask.
void ParseIpv6Mask(const char* lpszText, Ipv6Address* pAddress, Ipv6Address* pMask);
// Lower-case groups without leading zeros; the longest run of zero groups (the first of equal
// runs) is written "::", a single zero group included, so 1:0:2:3:4:5:6:7 gives "1::2:3:4:5:6:7"
// where RFC 5952 keeps the 0. A dotted tail is never written: ::ffff:1.2.3.4 gives
// "::ffff:102:304".
int Ipv6Text(const Ipv6Address& address, char* lpszBuffer, int nSize);
int Ipv6DecimalText(const Ipv6Address& address, char* lpszBuffer, int nSize);  // "0,0,...,1"
int Ipv6MaskText(const Ipv6Address& address, const Ipv6Address& mask, char* lpszBuffer, int nSize);

// An IPv4-compatible address (::1 included) is written as IPv4, any other as IPv6; with a mask
// the IPv4 form takes the mask's last four bytes.
int AddressText(const Ipv6Address& address, char* lpszBuffer, int nSize);
int AddressMaskText(const Ipv6Address& address, const Ipv6Address& mask, char* lpszBuffer,
                    int nSize);
