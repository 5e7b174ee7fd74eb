/*
 * Checks file queries and a byte-wise file comparison on a temporary drive that the simulator
 * serves as C:. Each test starts from data/a.txt with the five bytes "hello"; the length check
 * opens it by its host path, the others use Windows paths.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/files.h"
#include "win32sim/win32sim.h"
#include "base/files/file_compare.h"
#include "base/files/file_status.h"

namespace {

class FileStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
        drive->write("data/a.txt", "hello");
    }
    std::unique_ptr<qvtest::TempDrive> drive;
};

TEST_F(FileStatusTest, TellsWhatExistsAndOpens) {
    EXPECT_EQ(PathExists("C:\\data\\a.txt"), 1);
    EXPECT_EQ(PathExists("C:\\DATA"), 1);
    EXPECT_EQ(PathExists("C:\\data\\b.txt"), 0);
    EXPECT_EQ(FileReadable("C:\\data\\A.TXT"), 1);
    EXPECT_EQ(FileReadable("C:\\data\\b.txt"), 0);
    EXPECT_EQ(PathExists(nullptr), 0);
}

TEST_F(FileStatusTest, FileLengthLeavesThePosition) {
    const int fd = open(win32sim::HostPath("C:\\data\\a.txt").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The position starts at 2, at neither end of the file, so a length found by seeking must put
    // it back.
    lseek(fd, 2, SEEK_SET);
    EXPECT_EQ(FileLength(fd), 5);
    EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 2);
    close(fd);
    EXPECT_EQ(FileLength(-1), -1);
}

TEST_F(FileStatusTest, FileTimesAreSecondsSince1970Utc) {
    // The third field is the day of the week, which the conversion ignores. The 600 milliseconds
    // are dropped, not rounded up.
    SYSTEMTIME st = {2024, 1, 0, 2, 3, 4, 5, 600};
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    Time32 t = -5;
    EXPECT_NE(FileTimeToTimeT(&ft, &t), 0);
    EXPECT_EQ(t, 1704164645);  // 2024-01-02 03:04:05 UTC

    HANDLE file =
        CreateFileA("C:\\data\\a.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &ft));
    CloseHandle(file);
    EXPECT_EQ(GetFileTimeT("C:\\data\\a.txt"), 1704164645);
    // A pattern gives the time of the file it finds, and 0 when it finds none.
    EXPECT_EQ(GetFileTimeT("C:\\data\\*.txt"), 1704164645);
    EXPECT_EQ(GetFileTimeT("C:\\data\\*.ini"), 0);

    // Signed 32-bit seconds end in January 2038. A later time fails and leaves the target as it
    // was.
    st.wYear = 2040;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
    t = -5;
    EXPECT_EQ(FileTimeToTimeT(&ft, &t), 0);  // past the 32 bits
    EXPECT_EQ(t, -5);
}

TEST_F(FileStatusTest, CompareFilesByBytes) {
    drive->write("data/same.txt", "hello");
    drive->write("data/other.txt", "hellO");
    drive->write("data/longer.txt", "hello!");
    drive->write("data/empty.txt", "");
    struct Case {
        const char* first;
        const char* second;
        int same;
    };
    // Two missing files count as the same, but an empty file and a missing one do not.
    const Case cases[] = {
        {"C:\\data\\a.txt", "C:\\data\\same.txt", 1},
        {"C:\\data\\a.txt", "C:\\data\\other.txt", 0},
        {"C:\\data\\a.txt", "C:\\data\\longer.txt", 0},
        {"C:\\data\\a.txt", "C:\\data\\missing.txt", 0},
        {"C:\\data\\empty.txt", "C:\\data\\missing.txt", 0},
        {"C:\\data\\missing.txt", "C:\\data\\gone.txt", 1},
    };
    for (const Case& c : cases) {
        // The call returns 1 in all these cases, even for missing files, so the verdict is in the
        // output; -1 would show that it was not written.
        int same = -1;
        EXPECT_EQ(CompareFiles(c.first, c.second, &same), 1);
        EXPECT_EQ(same, c.same) << c.first << " " << c.second;
    }
}

}  // namespace
