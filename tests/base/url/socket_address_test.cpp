#include <gtest/gtest.h>

#include <cstring>

#include "address_test_support.h"
#include "base/url/socket_address.h"

namespace {

TEST(MakeSockaddrIpv4, WritesTheWindowsLayout) {
    SOCKADDR_IN in;
    memset(&in, 0xAB, sizeof in);
    int length = 0;
    MakeSockaddrIpv4(V4("192.168.1.2"), 8080, 0, &in, &length);
    EXPECT_EQ(length, 16);
    const unsigned char expected[8] = {2, 0, 0x1F, 0x90, 192, 168, 1, 2};
    EXPECT_EQ(memcmp(&in, expected, sizeof expected), 0);
    EXPECT_EQ(in.sin_zero[0], static_cast<char>(0xAB));  // untouched

    const SOCKADDR* generic = reinterpret_cast<const SOCKADDR*>(&in);
    EXPECT_EQ(SockaddrIpv4(generic), V4("192.168.1.2"));
    EXPECT_EQ(SockaddrIpv4Port(generic), 8080);
    EXPECT_EQ(SockaddrPort(generic), 8080);
    EXPECT_EQ(Text(SockaddrIpv6(generic)), "::c0a8:102");
    char text[64] = "x";
    SockaddrText(generic, text, sizeof text);
    EXPECT_STREQ(text, "192.168.1.2");
}

TEST(MakeSockaddr, ChoosesTheFamilyByTheAddress) {
    SOCKADDR_IN6 storage{};
    SOCKADDR* generic = reinterpret_cast<SOCKADDR*>(&storage);
    int length = 0;
    MakeSockaddr(V6("::10.0.0.1"), 443, 0, generic, &length);
    EXPECT_EQ(length, 16);
    EXPECT_EQ(generic->sa_family, AF_INET);
    EXPECT_EQ(Text(SockaddrIpv4(generic)), "10.0.0.1");

    storage.sin6_flowinfo = 7;
    storage.sin6_scope_id = 9;
    MakeSockaddr(V6("fe80::1"), 443, 0, generic, &length);
    EXPECT_EQ(length, 28);
    EXPECT_EQ(storage.sin6_family, AF_INET6);
    EXPECT_EQ(ntohs(storage.sin6_port), 443);
    EXPECT_EQ(storage.sin6_addr.u.Byte[0], 0xfe);
    EXPECT_EQ(storage.sin6_flowinfo, 7u);  // only family, port and address are written
    EXPECT_EQ(storage.sin6_scope_id, 9u);
    EXPECT_EQ(SockaddrPort(generic), 443);
    EXPECT_EQ(SockaddrIpv4Port(generic), 0);
    EXPECT_EQ(SockaddrIpv4(generic), Ipv4Address{});
    EXPECT_EQ(Text(SockaddrIpv6(generic)), "fe80::1");
    char text[64];
    SockaddrText(generic, text, sizeof text);
    EXPECT_STREQ(text, "fe80::1");
    SockaddrIpv4Text(generic, text, sizeof text);
    EXPECT_STREQ(text, "0.0.0.0");

    // A given family wins over the address.
    MakeSockaddr(V6("::1"), 80, AF_INET6, generic, &length);
    EXPECT_EQ(length, 28);
}

TEST(SockaddrText, NullStructureWritesNothing) {
    char text[8] = "keep";
    EXPECT_EQ(SockaddrText(nullptr, text, sizeof text), 0);
    EXPECT_EQ(SockaddrIpv4Text(nullptr, text, sizeof text), 0);
    EXPECT_STREQ(text, "keep");
    EXPECT_EQ(SockaddrPort(nullptr), 0);
    EXPECT_EQ(SockaddrIpv6(nullptr), Ipv6Address{});
}

TEST(CompactAddress, ReadsEitherFamily) {
    CompactAddress v4{AF_INET, {10, 0, 0, 1}};
    EXPECT_EQ(Text(CompactAddrIpv4(v4)), "10.0.0.1");
    EXPECT_EQ(Text(CompactAddrIpv6(v4)), "::a00:1");
    CompactAddress v6{AF_INET6, {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(CompactAddrIpv4(v6), Ipv4Address{});
    EXPECT_EQ(Text(CompactAddrIpv6(v6)), "fe80::1");
}

}  // namespace
