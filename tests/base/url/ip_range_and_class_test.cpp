#include <gtest/gtest.h>

#include <string>

#include "address_test_support.h"
#include "base/url/ip_class.h"
#include "base/url/ip_range.h"

namespace {

std::string RangeText(const Ipv4Range& r) {
    return Text(r.low) + "-" + Text(r.high);
}
std::string RangeText(const Ipv6Range& r) {
    return Text(r.low) + "-" + Text(r.high);
}

TEST(ParseIpv4Range, ReadsPairsSinglesAndNetworks) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"10.0.0.9 - 10.0.0.1", "10.0.0.1-10.0.0.9"},
        {"10.0.0.1-10.0.0.9", "10.0.0.1-10.0.0.9"},
        {"10.0.0.0/8", "10.0.0.0-10.255.255.255"},
        {"192.168.*.*/16", "192.168.0.0-192.168.255.255"},
        {"10.0.0.7", "10.0.0.7-10.0.0.7"},
        {"localhost", "0.0.0.0-0.0.0.0"},
        {"1.1.1.1-2.2.2.2-3.3.3.3", "0.0.0.0-0.0.0.0"},
        {"[10.0.0.1]-[10.0.0.2]", "10.0.0.1-10.0.0.2"},
    };
    for (const auto& c : cases) EXPECT_EQ(RangeText(ParseIpv4Range(c.text)), c.expected) << c.text;
    EXPECT_EQ(ParseIpv4Range(nullptr), Ipv4Range{});
}

TEST(ParseAddressRange, ReadsIpv6AndCompatibleIpv4) {
    EXPECT_EQ(RangeText(ParseAddressRange("fe80::9-fe80::1")), "fe80::1-fe80::9");
    EXPECT_EQ(RangeText(ParseAddressRange("[fe80::1]")), "fe80::1-fe80::1");
    EXPECT_EQ(RangeText(ParseAddressRange("10.0.0.0/8")), "::a00:0-::aff:ffff");
    EXPECT_EQ(RangeText(ParseAddressRange("10.0.0.1-10.0.0.2")), "::a00:1-::a00:2");
    // A network needs a dotted text here.
    EXPECT_EQ(ParseAddressRange("2001:db8::/32"), Ipv6Range{});
}

TEST(IsIpv4InRange, IncludesBothEnds) {
    const Ipv4Range range = ParseIpv4Range("10.0.0.1-10.0.0.9");
    EXPECT_TRUE(IsIpv4InRange(V4("10.0.0.1"), range));
    EXPECT_TRUE(IsIpv4InRange(V4("10.0.0.9"), range));
    EXPECT_FALSE(IsIpv4InRange(V4("10.0.0.10"), range));
    EXPECT_FALSE(IsIpv4InRange(V4("10.0.0.0"), range));
}

TEST(Ipv4Classification, FollowsTheLibraryRules) {
    const struct {
        const char* text;
        int loopback, broadcast, isPrivate, isPublic;
    } cases[] = {
        {"127.0.0.1", 1, 0, 0, 0},  {"10.1.2.3", 0, 0, 1, 0},   {"172.16.0.1", 0, 0, 1, 0},
        {"172.31.9.9", 0, 0, 1, 0}, {"172.32.0.1", 0, 0, 0, 1}, {"192.168.9.9", 0, 0, 1, 0},
        {"169.1.2.3", 0, 0, 1, 0},  {"8.8.8.8", 0, 0, 0, 1},    {"8.8.8.255", 0, 1, 0, 0},
        {"0.0.0.0", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Ipv4Address a = V4(c.text);
        EXPECT_EQ(IsIpv4Loopback(a), c.loopback) << c.text;
        EXPECT_EQ(IsIpv4Broadcast(a), c.broadcast) << c.text;
        EXPECT_EQ(IsIpv4Private(a), c.isPrivate) << c.text;
        EXPECT_EQ(IsIpv4Public(a), c.isPublic) << c.text;
        // The compatible form is classified the same way.
        const Ipv6Address six = Ipv4ToIpv6(a);
        EXPECT_EQ(IsLoopback(six), c.loopback) << c.text;
        EXPECT_EQ(IsPrivate(six), c.isPrivate) << c.text;
        EXPECT_EQ(IsPublic(six), c.isPublic) << c.text;
    }
}

TEST(Ipv6Classification, KnowsLoopbackAndThePrivatePrefixes) {
    EXPECT_TRUE(IsLoopback(V6("::1")));
    EXPECT_FALSE(IsPublic(V6("::1")));
    for (const char* text : {"fc00::1", "fd12::1", "fe80::1", "febf::1", "fec0::1", "feff::1"}) {
        EXPECT_TRUE(IsPrivate(V6(text))) << text;
        EXPECT_FALSE(IsPublic(V6(text))) << text;
    }
    for (const char* text : {"2001:db8::1", "fe40::1", "fb00::1"}) {
        EXPECT_FALSE(IsPrivate(V6(text))) << text;
        EXPECT_TRUE(IsPublic(V6(text))) << text;
    }
    EXPECT_FALSE(IsBroadcast(V6("ff02::ff")));
}

TEST(Ipv4CompatibleForm, ConvertsBothWays) {
    EXPECT_EQ(Text(Ipv6ToIpv4(V6("::1"))), "127.0.0.1");
    EXPECT_EQ(Text(Ipv6ToIpv4(V6("::10.0.0.1"))), "10.0.0.1");
    EXPECT_EQ(Text(Ipv6ToIpv4(V6("::ffff:10.0.0.1"))), "0.0.0.0");
    EXPECT_TRUE(IsIpv4MappedForm(V6("::ffff:10.0.0.1")));
    EXPECT_FALSE(IsIpv4MappedForm(V6("::10.0.0.1")));
    EXPECT_TRUE(IsIpv6Loopback(V6("::1")));
    EXPECT_EQ(Ipv4ToHostOrder(V4("1.2.3.4").bytes), 0x01020304u);
    EXPECT_EQ(HasColon("::1"), 1);
    EXPECT_EQ(HasColon(nullptr), 0);
    EXPECT_EQ(HasDot("a.b"), 1);
    EXPECT_EQ(HasDot(nullptr), 1);
    EXPECT_EQ(HasDot("ab"), 0);
}

}  // namespace
