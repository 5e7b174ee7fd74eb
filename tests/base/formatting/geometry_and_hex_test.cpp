/*
 * Tests the text forms of rectangles, points and sizes, and the conversions between bytes and hex
 * digits. Missing numbers in a geometry text read as 0. The hex functions refuse a whole input
 * rather than convert part of it, and the tests check what is left in the destination afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "windows.h"
#include "base/formatting/geometry_text.h"
#include "base/formatting/hex_bytes.h"

namespace {

TEST(GeometryText, RectanglesReadAndWriteLeftRightTopBottom) {
    // The text runs left, right, top, bottom, whereas RECT stores left, top, right, bottom;
    // filling the members in order would swap 2 and 3.
    const RECT rect = ParseRect("1,2,3,4");
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.right, 2);
    EXPECT_EQ(rect.top, 3);
    EXPECT_EQ(rect.bottom, 4);
    char out[32];
    EXPECT_STREQ(RectText(rect, out, sizeof out), "1,2,3,4");

    const RECT partial = ParseRect("5");
    EXPECT_EQ(partial.left, 5);
    // The OR is 0 only if all three members are 0.
    EXPECT_EQ(partial.right | partial.top | partial.bottom, 0);
    const RECT none = ParseRect(nullptr);
    EXPECT_EQ(none.left | none.right | none.top | none.bottom, 0);
}

TEST(GeometryText, PointsAndSizes) {
    const POINT point = ParsePoint("-3,7");
    EXPECT_EQ(point.x, -3);
    EXPECT_EQ(point.y, 7);
    const SIZE size = ParseSize("640");
    EXPECT_EQ(size.cx, 640);
    EXPECT_EQ(size.cy, 0);
    char out[16];
    EXPECT_STREQ(PointText(point, out, sizeof out), "-3,7");
    EXPECT_STREQ(SizeText(SIZE{640, 480}, out, sizeof out), "640,480");
}

TEST(HexBytes, Hex128RoundTrips) {
    Bytes16 value;
    for (int i = 0; i < 16; ++i) value.abData[i] = static_cast<BYTE>(i * 17);
    // Sixteen bytes need 32 digits and a terminator.
    char out[33];
    EXPECT_STREQ(Hex128Text(value, out, sizeof out), "00112233445566778899AABBCCDDEEFF");
    const Bytes16 back = ParseHex128("00112233445566778899aabbccddeeff");
    EXPECT_EQ(memcmp(back.abData, value.abData, 16), 0);

    const Bytes16 zero = ParseHex128("0011");
    EXPECT_EQ(memcmp(zero.abData, Bytes16{}.abData, 16), 0);
    // One byte short: the result is empty yet the buffer keeps its text, so callers must use the
    // returned pointer and not the buffer.
    char small[32] = "unchanged";
    EXPECT_STREQ(Hex128Text(value, small, sizeof small), "");
    EXPECT_STREQ(small, "unchanged");
}

TEST(HexBytes, TextsToBytesNeedPairsAndRoom) {
    BYTE bytes[4] = {9, 9, 9, 9};
    EXPECT_EQ(HexTextToBytes("0aFf10", bytes, 3), 3);
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0x10);
    EXPECT_EQ(HexTextToBytes("abc", bytes, 4), 0);
    EXPECT_EQ(HexTextToBytes("0102030405", bytes, 4), 0);
    // Still 0x0A from the first call: neither the odd length nor the five bytes for four places
    // wrote anything.
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(HexTextToBytes("", bytes, 4), 0);
    // The length counts characters, so four of the eight digits give two bytes.
    EXPECT_EQ(HexBufferToBytes("12345678", 4, bytes, 4), 2);
    EXPECT_EQ(bytes[1], 0x34);
}

TEST(HexBytes, CheckedPairsRefuseWhatIsNoDigit) {
    // Refusal is -1 because 0 is a valid byte. In "1" the second character is the terminator,
    // which is no digit.
    const struct {
        const char* text;
        int byte;
    } cases[] = {{"7f", 0x7F}, {"Ab", 0xAB}, {"00", 0}, {"g0", -1},
                 {"0G", -1},   {"1", -1},    {" 1", -1}};
    for (const auto& c : cases) EXPECT_EQ(CheckedHexPair(c.text), c.byte) << c.text;
}

TEST(HexBytes, BytesToTextNeedsRoomForEveryDigit) {
    const BYTE bytes[] = {0xDE, 0xAD, 0x01};
    char out[8] = "xxxxxxx";
    // Three bytes take six digits and a terminator; size 6 is refused, not cut.
    EXPECT_STREQ(BytesToHexText(bytes, 3, out, 7), "DEAD01");
    EXPECT_STREQ(BytesToHexText(bytes, 3, out, 6), "");
    EXPECT_STREQ(BytesToHexText(bytes, 0, out, 1), "");
}

}  // namespace
