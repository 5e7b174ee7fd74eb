/*
 * Checks the CRcString text helpers against exact expected output: hex dumps, a host and port
 * split, and lookups in comma lists. Returned and filled strings pass through Str before they are
 * compared. The log test reads its result back from a temporary drive, so the reset, the drive and
 * the opened log must come before the first dump.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/temp_drive.h"
#include "base/debug/log_file.h"
#include "base/strings/rc_string_text.h"
#include "win32sim/win32sim.h"

namespace {

// Takes the length from GetLength, so a zero byte inside the text is compared too instead of
// ending it.
std::string Str(const CRcString& s) {
    return std::string(static_cast<const char*>(s), s.GetLength());
}

TEST(HexDumpText, LinesHoldAsManyBytesAsTheWidthAllows) {
    const unsigned char bytes[] = {'A', 'B', 0x00, 0xFF, 'z'};
    // Width 10: three bytes a line, the last line padded to three columns a byte.
    EXPECT_EQ(Str(HexDumpText(bytes, 5, 10)),
              "41 42 00  - AB.\r\n"
              "FF 7A     - .z\r\n");
    EXPECT_EQ(Str(HexDumpText(bytes, 5, 0)), "41 42 00 FF 7A  - AB..z\r\n");
    EXPECT_EQ(Str(HexDumpText(bytes, 5, 3)), "41 42 00 FF 7A  - AB..z\r\n");  // too narrow
    EXPECT_EQ(Str(HexDumpText(bytes, 0, 10)), "");
}

TEST(HexDumpLog, WritesTheWholeDumpInOneGo) {
    win32sim::Reset();
    qvtest::TempDrive drive;
    drive.write("logs/.keep", "");
    LogPrintf("open:C:\\logs\\hexdump.log");
    std::string bytes = "0123456789abcdefXY";
    bytes += '\x01';
    HexDumpLog(bytes.data(), static_cast<int>(bytes.size()), "packet %d", 7);
    // The 18 characters plus 0x01 give SIZE=19: one full row of 16 bytes, then a row of 3 padded
    // so that its text column lines up.
    EXPECT_EQ(drive.read("logs/hexdump.log"),
              "packet 7,SIZE=19\r\n"
              "0000   30 31 32 33 34 35 36 37   38 39 61 62 63 64 65 66 0123456789abcdef\r\n"
              "0010   58 59 01                                          XY.\r\n");

    // Longer than one formatted log line (4095 bytes): nothing is cut.
    const std::string big(512, 'x');
    HexDumpLog(big.data(), static_cast<int>(big.size()), "big");
    const std::string log = drive.read("logs/hexdump.log");
    // 512 bytes fill 32 rows of 16, so the last row starts at 496, which is 01F0.
    EXPECT_NE(log.find("01F0   78"), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 18), "xxxxxxxxxxxxxxxx\r\n");
}

TEST(SplitHostPort, GivesTheHostInLowerCaseAndThePortAsFound) {
    // Old contents in both outputs show that the call overwrites them.
    CRcString host("old"), port("old");
    SplitHostPort("  WWW.Example.COM : 8080 ", host, port, 0);
    EXPECT_EQ(Str(host), "www.example.com");
    EXPECT_EQ(Str(port), "8080");
    SplitHostPort("[FE80::1]:443", host, port, 1);
    EXPECT_EQ(Str(host), "[fe80::1]");
    EXPECT_EQ(Str(port), "443");
    SplitHostPort("solo", host, port, 0);
    EXPECT_EQ(Str(host), "solo");
    EXPECT_EQ(Str(port), "");
    SplitHostPort(nullptr, host, port, 0);
    EXPECT_EQ(Str(host), "");
}

TEST(UniqueListNames, StripsEachItemAndKeepsFirstOccurrences) {
    // The second a and b are dropped as duplicates once #1 and /x are cut off, and the blank item
    // gives no name.
    EXPECT_EQ(Str(UniqueListNames(" a#1 , b/x ,a, user@c , ,b")), "a,b,user");
    EXPECT_EQ(Str(UniqueListNames("x@y/z#w")), "x");
    EXPECT_EQ(Str(UniqueListNames("")), "");
    EXPECT_EQ(Str(UniqueListNames(nullptr)), "");
}

TEST(ListHasNumber, ComparesTheNamesAsSixteenBitNumbers) {
    EXPECT_EQ(ListHasNumber("80#web, 443/tls", 443), 1);
    EXPECT_EQ(ListHasNumber("80, 443", 8080), 0);
    EXPECT_EQ(ListHasNumber("65616", 80), 1);  // 65616 taken to 16 bits
    EXPECT_EQ(ListHasNumber("", 0), 0);
}

}  // namespace
