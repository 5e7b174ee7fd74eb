/*
 * Pins down how PxValueText turns typed values into text and back, one group of kinds per test.
 * TextOf checks the exact text Format writes, direct Parse calls check odd input, and RoundTrip
 * feeds Format's text to Parse to show that no bits are lost.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "xml/px_value_text.h"

namespace {

template <PxKind K>
std::string TextOf(typename PxValueText<K>::Type value) {
    // Returning std::string copies the text before this buffer goes out of scope.
    char buffer[kPXTextSize];
    return PxValueText<K>::Format(value, buffer);
}

template <PxKind K>
typename PxValueText<K>::Type RoundTrip(typename PxValueText<K>::Type value) {
    char buffer[kPXTextSize];
    return PxValueText<K>::Parse(PxValueText<K>::Format(value, buffer));
}

TEST(PxValueText, IntegersUseTheirOwnParseRules) {
    EXPECT_EQ(PxValueText<PxKind::Byte>::Parse(" 0x1F "), 31);
    // The hex prefix counts for Byte and DWord but not for Char, so the same digits give 0 here
    // and 1 * 16 + 15 = 31 above.
    EXPECT_EQ(PxValueText<PxKind::Char>::Parse("0x1F"), 0);
    EXPECT_EQ(PxValueText<PxKind::Long>::Parse("-12abc"), -12);
    EXPECT_EQ(PxValueText<PxKind::DWord>::Parse("0XFF"), 255u);
    EXPECT_EQ(TextOf<PxKind::UInt>(4000000000u), "4000000000");
    EXPECT_EQ(RoundTrip<PxKind::UInt>(4000000000u), 4000000000u);
    EXPECT_EQ(RoundTrip<PxKind::DWord>(4294967295u), 4294967295u);
    EXPECT_EQ(PxValueText<PxKind::DWord>::Parse(" 0x10"), 16u);
    EXPECT_EQ(TextOf<PxKind::Char>(-5), "-5");
    EXPECT_EQ(TextOf<PxKind::Int64>(-1234567890123LL), "-1234567890123");
    EXPECT_EQ(RoundTrip<PxKind::UInt64>(ULLONG_MAX), ULLONG_MAX);
}

TEST(PxValueText, UnsignedLongIsWrittenSignedAndReadBackToTheSameBits) {
    // 4294967295 has all 32 bits set, which is -1 when read as signed; 2147483648 is the sign bit
    // alone.
    EXPECT_EQ(TextOf<PxKind::ULong>(4294967295u), "-1");
    EXPECT_EQ(PxValueText<PxKind::ULong>::Parse("-1"), 4294967295u);
    EXPECT_EQ(RoundTrip<PxKind::ULong>(2147483648u), 2147483648u);
}

TEST(PxValueText, PointerSizedValuesSurviveARoundTrip) {
    EXPECT_EQ(RoundTrip<PxKind::LongPtr>(-7), -7);
    EXPECT_EQ(RoundTrip<PxKind::IntPtr>(-7), -7);
    EXPECT_EQ(RoundTrip<PxKind::UIntPtr>(~UINT_PTR{0}), ~UINT_PTR{0});
    int target = 0;
    EXPECT_EQ(RoundTrip<PxKind::Pointer>(&target), &target);
    EXPECT_EQ(RoundTrip<PxKind::Pointer>(nullptr), nullptr);
    // A null pointer fills the whole width, two digits per byte: 16 zeros where pointers take 8
    // bytes.
    EXPECT_EQ(TextOf<PxKind::Pointer>(nullptr), std::string(2 * sizeof(void*), '0'));
}

TEST(PxValueText, BooleansReadSeveralSpellingsAndWriteYesOrNo) {
    for (const char* yes : {"YES", "true", "1"})
        EXPECT_EQ(PxValueText<PxKind::Bool>::Parse(yes), 1) << yes;
    for (const char* no : {"no", "2", ""}) EXPECT_EQ(PxValueText<PxKind::Bool>::Parse(no), 0) << no;
    EXPECT_EQ(TextOf<PxKind::Bool>(TRUE), "YES");
    EXPECT_EQ(TextOf<PxKind::Bool>(FALSE), "NO");
}

TEST(PxValueText, StructuredValues) {
    // The text pairs left with right, then top with bottom, so it differs from RECT's member order
    // left, top, right, bottom.
    EXPECT_EQ(TextOf<PxKind::Rect>(RECT{1, 2, 3, 4}), "1,3,2,4");
    const RECT rect = RoundTrip<PxKind::Rect>(RECT{1, 2, 3, 4});
    EXPECT_TRUE(PxValuesEqual(rect, RECT{1, 2, 3, 4}));
    EXPECT_EQ(TextOf<PxKind::Point>(POINT{-3, 9}), "-3,9");
    EXPECT_TRUE(PxValuesEqual(RoundTrip<PxKind::Size>(SIZE{5, 6}), SIZE{5, 6}));
    // 16 bytes need 32 digits; with 31 the result is all zeros, not a partly filled value.
    EXPECT_TRUE(
        PxValuesEqual(PxValueText<PxKind::Hex128>::Parse(std::string(31, 'A').c_str()), Bytes16{}));
    Bytes16 bytes{};
    // Nonzero bytes at both ends show up a reversed order, and 0x01 a dropped leading zero.
    bytes.abData[0] = 0xAB;
    bytes.abData[15] = 0x01;
    EXPECT_TRUE(PxValuesEqual(RoundTrip<PxKind::Hex128>(bytes), bytes));
    EXPECT_EQ(RoundTrip<PxKind::Colour>(RGB(0x12, 0x34, 0x56)), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(RoundTrip<PxKind::Time>(1700000000), 1700000000);
    EXPECT_EQ(TextOf<PxKind::Double>(1.5), "1.500000");
    EXPECT_EQ(RoundTrip<PxKind::Float>(0.25f), 0.25f);
}

}  // namespace
