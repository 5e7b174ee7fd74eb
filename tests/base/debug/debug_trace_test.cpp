/*
 * Covers three layers of debugger output: DebugTrace sends one formatted message,
 * FormatHexDumpLine lays out one row of up to 16 bytes in a caller's buffer, and DebugHexDump
 * sends a caption followed by such rows. The row tests need no fixture, while the others read the
 * output win32sim has captured and so reset it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/debug/debug_trace.h"
#include "base/debug/hex_dump_line.h"

namespace {

class DebugTraceTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(DebugTraceTest, FormatsIntoTheDebuggerOutputCutAt1023Characters) {
    DebugTrace("%s=%d", "n", 5);
    DebugTrace("%s", std::string(1500, 'y').c_str());
    ASSERT_EQ(win32sim::DebugOutput().size(), 2u);
    EXPECT_EQ(win32sim::DebugOutput()[0], "n=5");
    EXPECT_EQ(win32sim::DebugOutput()[1], std::string(1023, 'y'));
}

TEST(HexDumpLine, LaysOutBytesGapsAndTheCharacterColumn) {
    const unsigned char data[] = {0x41, 0x42, 0x43};
    char line[kHexDumpLineSize];
    FormatHexDumpLine(data, 3, 0, true, line);
    const std::string pad(3, ' ');
    std::string expected = "0000   41 42 43 ";
    // Absent bytes still take three blanks each, here five to complete the first group of eight,
    // so the character column stays aligned on short rows.
    for (int i = 0; i < 5; ++i) expected += pad;
    expected += "  ";
    for (int i = 0; i < 8; ++i) expected += pad;
    expected += "  ABC" + std::string(13, ' ') + "\r\n";
    EXPECT_EQ(line, expected);
}

TEST(HexDumpLine, NumbersLinesAndDotsUnprintableBytes) {
    unsigned char data[17] = {};
    data[16] = 0x7F;
    data[15] = 'z';
    char line[kHexDumpLineSize];
    FormatHexDumpLine(data, 17, 0, true, line);
    const std::string first = line;
    // The last 18 characters are the 16-character column and "\r\n"; the zero bytes show as dots.
    EXPECT_EQ(first.substr(first.size() - 18), std::string(15, '.') + "z\r\n");
    FormatHexDumpLine(data, 17, 1, false, line);
    EXPECT_EQ(std::string(line).substr(0, 10), "0001   7F ");
    // The row number with its blanks takes 7, the byte cells 48, the gaps 4 and the line end 2: 61
    // in all.
    EXPECT_EQ(std::string(line).size(), 7u + 16 * 3 + 4 + 2);
    EXPECT_EQ(HexDumpLineCount(0), 0);
    EXPECT_EQ(HexDumpLineCount(16), 1);
    EXPECT_EQ(HexDumpLineCount(17), 2);
}

TEST_F(DebugTraceTest, HexDumpSendsCaptionAndLinesPausingAfterEach) {
    const unsigned char data[17] = {0x41};
    const DWORD start = GetTickCount();
    EXPECT_EQ(DebugHexDump(data, 17, "packet %d", 3), 2);
    // Two rows at 10 ms each; the caption adds no pause. The exact comparison relies on a clock
    // that only the pauses move.
    EXPECT_EQ(GetTickCount() - start, 20u);
    const auto& out = win32sim::DebugOutput();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], "packet 3,SIZE=17\r\n");
    EXPECT_EQ(out[1].substr(0, 10), "0000   41 ");
    EXPECT_EQ(out[2].substr(0, 7), "0001   ");
    EXPECT_EQ(out[2].substr(out[2].size() - 4), "  \r\n");  // no character column

    win32sim::ClearDebugOutput();
    // A dump of no bytes still sends its caption, but returns 0 rows.
    EXPECT_EQ(DebugHexDump(data, 0, "empty"), 0);
    EXPECT_EQ(win32sim::DebugOutput(), std::vector<std::string>{"empty,SIZE=0\r\n"});
}

}  // namespace
