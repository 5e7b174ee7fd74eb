// Addresses from and to texts for the address tests.
#pragma once

#include <string>

#include "base/url/ip_text.h"

inline Ipv4Address V4(const char* text) {
    return ParseIpv4(text);
}
inline Ipv6Address V6(const char* text) {
    return ParseIpv6(text);
}
// Returning std::string copies the characters, so the result outlives the local buffer. The
// overload for the other address type lets tests compare both kinds alike.
inline std::string Text(const Ipv4Address& a) {
    char buffer[64];
    Ipv4Text(a, buffer, sizeof buffer);
    return buffer;
}
inline std::string Text(const Ipv6Address& a) {
    char buffer[64];
    Ipv6Text(a, buffer, sizeof buffer);
    return buffer;
}
