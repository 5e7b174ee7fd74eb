#include <gtest/gtest.h>

#include <string>

#include "address_test_support.h"
#include "base/url/ip_text.h"

namespace {

TEST(ParseIpv4, ReadsFourNumbersToTheirLowBytes) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"192.168.1.1", "192.168.1.1"},    {" 10. 0 .0.1 ", "10.0.0.1"},
        {"192.168.1.300", "192.168.1.44"}, {"1.2.3", "0.0.0.0"},
        {"1.2.3.4.5", "0.0.0.0"},          {"", "0.0.0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(V4(c.text)), c.expected) << c.text;
    EXPECT_EQ(V4(nullptr), Ipv4Address{});
}

std::string MaskPair(const char* text) {
    Ipv4Address address, mask;
    ParseIpv4Mask(text, &address, &mask);
    return Text(address) + " " + Text(mask);
}

TEST(ParseIpv4Mask, TakesWildcardsAndPrefixLengths) {
    EXPECT_EQ(MaskPair("192.168.*.*"), "192.168.0.0 255.255.0.0");
    EXPECT_EQ(MaskPair("192.168"), "192.168.0.0 255.255.0.0");
    // Only the byte the prefix ends in is masked; the address bytes after it stay.
    EXPECT_EQ(MaskPair("10.1.2.3/20"), "10.1.0.3 255.255.240.0");
    EXPECT_EQ(MaskPair("10.1.2.3/32"), "10.1.2.3 255.255.255.255");
    EXPECT_EQ(MaskPair("10.1.2.3/0"), "10.1.2.3 0.0.0.0");
    EXPECT_EQ(MaskPair(nullptr), "0.0.0.0 0.0.0.0");
}

TEST(Ipv4Text, WritesDottedCommaAndPrefixForms) {
    char buffer[32];
    EXPECT_EQ(Ipv4CommaText(V4("1.2.3.4"), buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "1,2,3,4");
    Ipv4MaskText(V4("10.1.0.0"), V4("255.255.240.0"), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "10.1.0.0/20");
    Ipv4MaskText(V4("10.0.0.0"), V4("255.0.255.0"), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "10.0.0.0/8");  // the count stops at the first zero byte
    EXPECT_EQ(Ipv4Text(V4("255.255.255.255"), buffer, 8), 7);
    EXPECT_STREQ(buffer, "255.255");
}

TEST(ParseIpv6, ReadsGroupsGapsBracketsAndDottedTails) {
    const Ipv6Address expected = {{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(V6(" [2001:db8::1] "), expected);
    EXPECT_EQ(V6("2001:0DB8:0:0:0:0:0:1"), expected);
    const Ipv6Address mapped = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4}};
    EXPECT_EQ(V6("::ffff:1.2.3.4"), mapped);
    const Ipv6Address compatible = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 1}};
    EXPECT_EQ(V6("10.0.0.1"), compatible);
    EXPECT_EQ(V6("1:2:3:4:5:6:7:8:9"), Ipv6Address{});
    EXPECT_EQ(V6("localhost"), Ipv6Address{});
    EXPECT_EQ(V6(nullptr), Ipv6Address{});
}

TEST(Ipv6Text, CompressesTheFirstLongestZeroRun) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"::1", "::1"},
        {"2001:db8:0:0:0:0:0:1", "2001:db8::1"},
        {"fe80:0:0:0:0:0:0:0", "fe80::"},
        {"::", "::"},
        {"1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8"},
        {"1:0:0:2:0:0:3:4", "1::2:0:0:3:4"},
        {"1:0:0:2:0:0:0:4", "1:0:0:2::4"},
        {"ABCD:0012:0:0:1:0:0:0", "abcd:12:0:0:1::"},
        // Where RFC 5952 differs: a lone zero group is compressed, a dotted tail is not kept.
        {"1:0:2:3:4:5:6:7", "1::2:3:4:5:6:7"},
        {"::ffff:1.2.3.4", "::ffff:102:304"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(V6(c.text)), c.expected) << c.text;
}

TEST(Ipv6Text, DecimalAndPrefixForms) {
    char buffer[80];
    Ipv6DecimalText(V6("::1:2"), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,2");
    Ipv6Address address, mask;
    ParseIpv6Mask("2001:db8:1234::5/36", &address, &mask);
    // The byte the prefix ends in is masked, the bytes after it stay.
    EXPECT_EQ(Text(address), "2001:db8:1034::5");
    EXPECT_EQ(Text(mask), "ffff:ffff:f000::");
    Ipv6MaskText(address, mask, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "2001:db8:1034::5/36");
    ParseIpv6Mask("2001:db8::1", &address, &mask);
    EXPECT_EQ(mask, Ipv6Address{});
}

TEST(AddressText, WritesIpv4CompatibleAddressesAsIpv4) {
    char buffer[64];
    AddressText(V6("::1"), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "127.0.0.1");
    AddressText(V6("10.0.0.1"), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "10.0.0.1");
    AddressText(V6("fe80::1"), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "fe80::1");
}

TEST(AddressMaskText, WritesBackWhatTheMaskParserRead) {
    char buffer[64];
    Ipv6Address address, mask;
    ParseIpv6Mask("192.168.0.0/16", &address, &mask);
    EXPECT_EQ(Text(mask), "ffff:ffff:ffff:ffff:ffff:ffff:ffff::");
    AddressMaskText(address, mask, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "192.168.0.0/16");
    ParseIpv6Mask("fd00::/8", &address, &mask);
    AddressMaskText(address, mask, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "fd00::/8");
}

}  // namespace
