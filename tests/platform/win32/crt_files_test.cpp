/*
 * Checks the C runtime's file calls against a temporary drive that stands for C:. The tests write
 * through one side and read through the other: fopen and its companions take Windows paths, while
 * drive->read and drive->write deal with the raw bytes. Comparing the two shows what text mode
 * adds or removes. The remaining cases check the error codes of refused opens and of _access.
 * SetUp gives each test a fresh drive, so files do not carry over.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

class CrtFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
    }

    static std::string readAll(const char* path, const char* mode) {
        FILE* file = fopen(path, mode);
        // Keeps a file that cannot be opened apart from one that is empty.
        if (!file) return "<none>";
        std::string text;
        char buffer[3];  // small reads cross the CR LF pairs
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
        fclose(file);
        return text;
    }

    std::unique_ptr<qvtest::TempDrive> drive;
};

TEST_F(CrtFilesTest, TextModeWritesCrLfAndReadsItBack) {
    // The path folds to C:\out.txt, and the later opens use other letter case, so the checks also
    // cover how names are resolved.
    FILE* file = fopen("C:\\Log\\..\\out.txt", "w");
    ASSERT_NE(file, nullptr);
    fprintf(file, "a\nbb\n");
    fclose(file);
    EXPECT_EQ(drive->read("out.txt"), "a\r\nbb\r\n");
    file = fopen("C:\\OUT.TXT", "a");
    fputs("c\n", file);
    fclose(file);
    EXPECT_EQ(drive->read("out.txt"), "a\r\nbb\r\nc\r\n");
    EXPECT_EQ(readAll("C:\\out.txt", "r"), "a\nbb\nc\n");
    EXPECT_EQ(readAll("C:\\out.txt", "rb"), "a\r\nbb\r\nc\r\n");

    // Every "\n" of a long write, at its ends and in runs, and after a CR of its own.
    std::string text = "\n\nx\r\ny\n", expected = "\r\n\r\nx\r\r\ny\r\n";
    // Every fifth line is empty, which puts two line ends in a row, and the 12,600 characters
    // added make a long single write.
    for (int i = 0; i < 3000; ++i) {
        text += i % 5 == 0 ? "\n" : "line\n";
        expected += i % 5 == 0 ? "\r\n" : "line\r\n";
    }
    text += "end";
    expected += "end";
    file = fopen("C:\\long.txt", "w");
    ASSERT_NE(file, nullptr);
    // The count returned is of the bytes passed in; the carriage returns added on the way are not
    // included.
    EXPECT_EQ(fwrite(text.data(), 1, text.size(), file), text.size());
    fclose(file);
    EXPECT_EQ(drive->read("long.txt"), expected);
}

TEST_F(CrtFilesTest, TextModeKeepsLoneCarriageReturnsAndStopsAtCtrlZ) {
    drive->write("t.txt", "x\ry\r\r\nz\r");
    // Only a CR directly before an LF is dropped, so of the two in "\r\r\n" one remains, and the
    // last CR is kept although nothing follows it.
    EXPECT_EQ(readAll("C:\\t.txt", "rt"), "x\ry\r\nz\r");
    drive->write("z.txt", "one\r\n\x1Atwo");
    // In text mode the byte 1A ends the file, so "two" is not read; binary mode gives all of it.
    EXPECT_EQ(readAll("C:\\z.txt", "r"), "one\n");
    EXPECT_EQ(readAll("C:\\z.txt", "rb"), "one\r\n\x1Atwo");
}

TEST_F(CrtFilesTest, BinaryModeWritesBytesAsGiven) {
    FILE* file = fopen("C:\\b.bin", "wb");
    ASSERT_NE(file, nullptr);
    fwrite("a\nb", 1, 3, file);
    // _filelength asks about the file on disk, not the stream, so the three bytes count only after
    // fflush.
    EXPECT_EQ(_filelength(_fileno(file)), 0);  // still buffered
    fflush(file);
    EXPECT_EQ(_filelength(_fileno(file)), 3);
    fclose(file);
    EXPECT_EQ(drive->read("b.bin"), "a\nb");
}

TEST_F(CrtFilesTest, OpenFailuresSetErrnoAsMsvc) {
    drive->write("ro.txt", "x");
    SetFileAttributesA("C:\\ro.txt", FILE_ATTRIBUTE_READONLY);
    struct Case {
        const char* path;
        const char* mode;
        int error;
    } cases[] = {
        {"C:\\none.txt", "rb", ENOENT}, {"C:\\no\\new.txt", "w", ENOENT},
        {"Q:\\x.txt", "r", ENOENT},     {"C:\\a?.txt", "w", EINVAL},
        {"C:\\ro.txt", "w", EACCES},    {"C:\\ro.txt", "r+", EACCES},
        {"C:\\ro.txt", "x", EINVAL},
    };
    for (const Case& c : cases) {
        // A call that succeeds does not clear errno, so without this the code of the previous case
        // could pass for the current one.
        errno = 0;
        EXPECT_EQ(fopen(c.path, c.mode), nullptr) << c.path << " " << c.mode;
        EXPECT_EQ(errno, c.error) << c.path << " " << c.mode;
    }
    // The refused opens, "w" among them, have not truncated the file.
    EXPECT_EQ(readAll("C:\\ro.txt", "r"), "x");
}

TEST_F(CrtFilesTest, AccessTellsExistenceAndWritability) {
    drive->write("f.txt", "");
    // Creates the directory d as well, which is checked below.
    drive->write("d/x", "");
    SetFileAttributesA("C:\\f.txt", FILE_ATTRIBUTE_READONLY);
    // The modes are 0 for existence, 4 for reading, 2 for writing and 6 for both.
    EXPECT_EQ(_access("C:\\F.TXT", 0), 0);
    EXPECT_EQ(_access("C:\\f.txt", 4), 0);
    // The read-only attribute denies writing with EACCES, while a missing file gives ENOENT.
    EXPECT_EQ(_access("C:\\f.txt", 2), -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(_access("C:\\d", 6), 0);
    EXPECT_EQ(_access("C:\\none", 0), -1);
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
