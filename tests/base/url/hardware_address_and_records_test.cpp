/*
 * Checks the parsing, building and copying of six-byte hardware addresses, and records that carry
 * their own size in m_nSize. For addresses, bad text gives the all-zero value instead of an error.
 * For records, the source's size decides how many bytes a copy takes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "base/url/hardware_address.h"
#include "base/url/size_prefixed_records.h"

namespace {

TEST(HardwareAddress, ParsesPlainAndSeparatedFormsAlike) {
    const HardwareAddress expected = {{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
    EXPECT_EQ(ParseHardwareAddress("00-1a-2B-3c-4D-5e"), expected);
    EXPECT_EQ(ParseHardwareAddress("00:1a:2B:3c:4D:5e"), expected);
    EXPECT_EQ(ParseHardwareAddress("001a2B3c4D5e"), expected);
    // Eleven digits, a short last group, a letter that isn't hexadecimal, empty text and null all
    // end in the zero address.
    for (const char* bad : {"001a2B3c4D5", "00-1a-2B-3c-4D-5", "00-1a-2B-3c-4D-5g", "",
                            static_cast<const char*>(nullptr)})
        EXPECT_EQ(ParseHardwareAddress(bad), HardwareAddress{}) << (bad ? bad : "null");
    char text[16];
    EXPECT_EQ(HardwareAddressText(expected, text, sizeof text), 12);
    EXPECT_STREQ(text, "001A2B3C4D5E");
}

TEST(HardwareAddress, BuiltAddressesStartWithFF) {
    const uint8_t four[4] = {1, 2, 3, 4};
    // The second argument becomes byte 1, between the fixed 0xFF and the four given bytes.
    EXPECT_EQ(MakeHardwareAddress(four, 7), (HardwareAddress{{0xFF, 7, 1, 2, 3, 4}}));
    srand(1);
    const HardwareAddress random = RandomHardwareAddress();
    EXPECT_EQ(random.bytes[0], 0xFF);
    EXPECT_EQ(random.bytes[1], 224);
    HardwareAddress copy{};
    CopyHardwareAddress(random, &copy);
    EXPECT_EQ(copy, random);
    // A null destination must be tolerated; the test only needs the call to return.
    CopyHardwareAddress(random, nullptr);
}

TEST(SizePrefixedRecords, StartWithTheirDefaults) {
    const SizedRecord160 big;
    EXPECT_EQ(big.m_nSize, 160);
    EXPECT_EQ(big.m_nField3, 102);
    EXPECT_EQ(big.m_nField6, -1);
    // The text of 600 characters is cut to 511 plus the terminator.
    const SizedTextRecord text(std::string(600, 'x').c_str());
    EXPECT_EQ(text.m_nSize, 520);
    EXPECT_EQ(strlen(text.m_szText), 511u);
    const SizedPairRecordA a(5, 6);
    EXPECT_EQ(a.m_nField2, 0);
    EXPECT_EQ(a.m_nField4, 6);
    EXPECT_EQ(SizedPairRecordB().m_nField3, -1);
    EXPECT_EQ(SizedPairRecordA().m_nField3, 1);
}

TEST(SizePrefixedRecords, CopyTakesOnlyTheSourcesSize) {
    SizedPairRecordA shortSource(5, 6);
    // Twelve bytes cover the size and fields 2 and 3, so field 4 of the destination keeps its 8
    // while its size becomes 12.
    shortSource.m_nSize = 12;  // an older form without the last field
    SizedPairRecordA destination(7, 8);
    destination = shortSource;
    EXPECT_EQ(destination.m_nSize, 12);
    EXPECT_EQ(destination.m_nField3, 5);
    EXPECT_EQ(destination.m_nField4, 8);

    SizedPairRecordB oversized(1, 2);
    // Without the clamp, a copy of 4096 bytes would run past the end of both records.
    oversized.m_nSize = 4096;
    const SizedPairRecordB copy(oversized);  // clamped to the record's own 16 bytes
    EXPECT_EQ(copy.m_nField4, 2);
}

}  // namespace
