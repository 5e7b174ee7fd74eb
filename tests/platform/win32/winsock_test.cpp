/*
 * Checks that htons stores a 16-bit value high byte first and that ntohs restores it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "windows.h"

namespace {

TEST(Winsock, ShortsTravelBigEndian) {
    const USHORT net = htons(0x1F90);
    unsigned char bytes[2];
    memcpy(bytes, &net, 2);
    EXPECT_EQ(bytes[0], 0x1F);
    EXPECT_EQ(bytes[1], 0x90);
    EXPECT_EQ(ntohs(net), 0x1F90);
}

}  // namespace
