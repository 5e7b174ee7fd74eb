#include <gtest/gtest.h>

#include <climits>

#include "address_test_support.h"
#include "base/url/ip_arithmetic.h"

namespace {

TEST(Ipv4Offset, CarriesAndBorrowsAcrossBytes) {
    EXPECT_EQ(Text(Ipv4Offset(V4("10.0.0.255"), 1)), "10.0.1.0");
    EXPECT_EQ(Text(Ipv4Offset(V4("10.0.0.255"), 255)), "10.0.1.254");
    EXPECT_EQ(Text(Ipv4Offset(V4("10.0.1.0"), -1)), "10.0.0.255");
    EXPECT_EQ(Text(Ipv4Offset(V4("10.0.0.0"), 0x010203)), "10.1.2.3");
    EXPECT_EQ(Text(Ipv4Offset(V4("255.255.255.255"), 1)), "0.0.0.0");
    EXPECT_EQ(Text(Ipv4Offset(V4("128.0.0.0"), INT_MIN)), "0.0.0.0");
    EXPECT_EQ(Text(Ipv6Offset(V6("::ffff"), 1)), "::1:0");
    EXPECT_EQ(Text(Ipv6Offset(V6("::1:0"), -1)), "::ffff");
}

TEST(Ipv4AddBytes, CountsTheCarryOutOfTheFirstByte) {
    int carry = 0;
    EXPECT_EQ(Text(Ipv4AddBytes(V4("255.255.0.1"), V4("0.1.0.255"), &carry)), "0.0.1.0");
    EXPECT_EQ(carry, 1);
    EXPECT_EQ(Text(Ipv4AddBytes(V4("1.2.3.4"), V4("1.1.1.1"), &carry)), "2.3.4.5");
    EXPECT_EQ(carry, 1);
    int borrow = 0;
    EXPECT_EQ(Text(Ipv4SubBytes(V4("0.0.1.0"), V4("0.0.0.1"), &borrow)), "0.0.0.255");
    EXPECT_EQ(borrow, 0);
    EXPECT_EQ(Text(Ipv4SubBytes(V4("0.0.0.0"), V4("0.0.0.1"), &borrow)), "255.255.255.255");
    EXPECT_EQ(borrow, -1);
    carry = 0;
    Ipv6AddBytes(V6("ffff::"), V6("1::"), &carry);
    EXPECT_EQ(carry, 1);
}

TEST(Ipv4Distance, IsSignedAndSaturatesFrom2To24) {
    EXPECT_EQ(Ipv4Distance(V4("10.0.1.0"), V4("10.0.0.0")), 256);
    EXPECT_EQ(Ipv4Distance(V4("10.0.0.0"), V4("10.0.1.0")), -256);
    EXPECT_EQ(Ipv4Distance(V4("10.255.255.255"), V4("10.0.0.0")), 0xFFFFFF);
    EXPECT_EQ(Ipv4Distance(V4("11.0.0.0"), V4("10.0.0.0")), INT_MAX);
    EXPECT_EQ(Ipv4Distance(V4("10.0.0.0"), V4("11.0.0.0")), INT_MIN);
    EXPECT_EQ(Ipv4Distance(V4("1.2.3.4"), V4("1.2.3.4")), 0);
    EXPECT_EQ(Ipv6Distance(V6("::1:0"), V6("::ffff")), 1);
    EXPECT_EQ(Ipv6Distance(V6("1::"), V6("::")), INT_MAX);
}

TEST(Ipv4Compare, GivesTheFirstByteDifference) {
    EXPECT_EQ(Ipv4Compare(V4("10.0.0.9"), V4("10.0.0.1")), 8);
    EXPECT_EQ(Ipv4Compare(V4("9.255.0.0"), V4("10.0.0.0")), -1);
    EXPECT_EQ(Ipv4Compare(V4("1.2.3.4"), V4("1.2.3.4")), 0);
    EXPECT_LT(Ipv6Compare(V6("::1"), V6("fe80::")), 0);
    EXPECT_EQ(Text(Ipv4And(V4("10.1.2.3"), V4("255.255.0.0"))), "10.1.0.0");
    EXPECT_EQ(Text(Ipv6And(V6("fe80::1:2"), V6("ffff::ffff"))), "fe80::2");
}

}  // namespace
