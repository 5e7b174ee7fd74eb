/*
 * Sends text through the log functions and reads the resulting file back from a temporary drive,
 * whose folders appear to the logger under C:\. A format that begins with "open:" switches the
 * target file, and later calls append to it. Further tests cover ready-made texts, time stamps,
 * hex dumps, a file that cannot be opened and two threads writing at once. Clock values come from
 * win32sim, so a stamped line can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/debug/log_file.h"

namespace {

// The log path, once named, holds for the rest of the process: the test of the default file
// and the one of the exact "open:" come first; every later one names its own file.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
        // Writing a placeholder file creates the folder; the logger does not create missing
        // folders, so without these two its lines would be lost.
        drive->write("logs/.keep", "");
        drive->write("zrb/.keep", "");
    }
    std::string logText(const std::string& name) { return drive->read("logs/" + name); }

    std::unique_ptr<qvtest::TempDrive> drive;
};

void LogReadyText(const char* prefix, ...) {
    va_list args;
    va_start(args, prefix);
    // With a null format the first variable argument is taken as finished text and is not
    // formatted again.
    LogWrite(prefix, nullptr, args);
    va_end(args);
}

TEST_F(LogFileTest, WritesToTheRootFolderByDefault) {
    LogPrintf("one %d\r\n", 1);
    LogPrintf("two\r\n");
    EXPECT_EQ(drive->read("zrb/DeviZAVE.log"), "one 1\r\ntwo\r\n");
}

TEST_F(LogFileTest, OpenCommandNamesTheFileAndWritesNothing) {
    LogPrintf("open:");  // no path after it: an ordinary text
    EXPECT_EQ(drive->read("zrb/DeviZAVE.log"), "open:");

    // The format here is "%s", so the expanded text is logged although it looks like a command.
    LogPrintf("%s", "OPEN:C:\\logs\\named.log");  // only the format itself names a file
    // Taken as a command despite the capital: letter case does not matter.
    LogPrintf("Open:C:\\logs\\named.log");
    LogPrintf("line\r\n");
    EXPECT_EQ(logText("named.log"), "line\r\n");
    EXPECT_EQ(drive->read("zrb/DeviZAVE.log"), "open:OPEN:C:\\logs\\named.log");
}

TEST_F(LogFileTest, PrefixesCutLinesAndReadyTexts) {
    LogPrintf("open:C:\\logs\\cut.log");
    LogPrintf("%s", std::string(5000, 'x').c_str());
    // Formatted output is cut at 4095 characters.
    EXPECT_EQ(logText("cut.log"), std::string(4095, 'x'));

    LogPrintf("open:C:\\logs\\ready.log");
    const std::string longText(5000, 'r');
    LogReadyText("pre:", longText.c_str());
    LogReadyText(nullptr, "%d\r\n");
    LogReadyText("pre:", static_cast<const char*>(nullptr));
    // A ready text is neither cut nor expanded: all 5000 characters and the literal "%d" arrive. A
    // null prefix adds nothing, and a null text writes nothing, not even its prefix.
    EXPECT_EQ(logText("ready.log"), "pre:" + longText + "%d\r\n");
}

TEST_F(LogFileTest, StampsTheLocalTimeAndThread) {
    LogPrintf("open:C:\\logs\\stamp.log");
    win32sim::SetNowLocal(2024, 1, 2, 9, 30, 0);
    // Moves the clock from 09:30:00.000 to .250, to show that milliseconds are printed.
    win32sim::Advance(250);
    LogPrintfStamped("hello %s\r\n", "there");
    char expected[64];
    snprintf(expected, sizeof expected, "09:30:00.250[%08X] hello there\r\n",
             static_cast<unsigned>(GetCurrentThreadId()));
    EXPECT_EQ(logText("stamp.log"), expected);
}

TEST_F(LogFileTest, HexDumpWritesCaptionAndNumberedLines) {
    LogPrintf("open:C:\\logs\\dump.log");
    const unsigned char abc[] = {0x41, 0x42, 0x43};
    EXPECT_EQ(LogHexDump(abc, 3, "packet %d", 7), 1);
    const std::string pad(3, ' ');
    std::string line = "0000   41 42 43 ";
    for (int i = 0; i < 5; ++i) line += pad;
    line += "  ";
    for (int i = 0; i < 8; ++i) line += pad;
    line += "  ABC" + std::string(13, ' ') + "\r\n";
    EXPECT_EQ(logText("dump.log"), "packet 7,SIZE=3\r\n" + line);

    // A new file for each dump lets its content be read without the previous one.
    LogPrintf("open:C:\\logs\\dump17.log");
    const unsigned char bytes[17] = {};
    EXPECT_EQ(LogHexDump(bytes, 17, "seventeen"), 2);
    std::istringstream lines(logText("dump17.log"));
    std::string caption, first, second;
    std::getline(lines, caption);
    std::getline(lines, first);
    std::getline(lines, second);
    // getline removes only "\n", so the "\r" of the line end is still there.
    EXPECT_EQ(caption, "seventeen,SIZE=17\r");
    EXPECT_EQ(first.substr(0, 7), "0000   ");
    EXPECT_EQ(second.substr(0, 10), "0001   00 ");

    LogPrintf("open:C:\\logs\\empty.log");
    EXPECT_EQ(LogHexDump(bytes, 0, "nothing"), 0);
    EXPECT_EQ(logText("empty.log"), "nothing,SIZE=0\r\n");
}

TEST_F(LogFileTest, AFileThatDoesNotOpenLosesTheLine) {
    LogPrintf("open:C:\\missing\\folder\\x.log");
    // Neither call reports the failure; the text is dropped and no folder appears.
    LogPrintf("lost\r\n");
    EXPECT_FALSE(drive->exists("missing"));
}

TEST_F(LogFileTest, LinesFromThreadsStayWhole) {
    LogPrintf("open:C:\\logs\\threads.log");
    const std::string a(300, 'a'), b(300, 'b');
    auto writer = [](const std::string* text) {
        // The threads hold pointers to a and b, so both must be joined before the strings go out
        // of scope.
        for (int i = 0; i < 200; ++i) LogPrintf("%s\r\n", text->c_str());
    };
    std::thread first(writer, &a), second(writer, &b);
    first.join();
    second.join();
    std::istringstream lines(logText("threads.log"));
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // If two writes mixed, some line would hold both letters or have the wrong length and
        // match neither string.
        ASSERT_TRUE(line == a + "\r" || line == b + "\r") << line.substr(0, 20);
    }
    // Two writers of 200 lines each, so none was lost.
    EXPECT_EQ(count, 400);
}

}  // namespace
