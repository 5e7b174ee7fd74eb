/*
 * Checks how Windows paths turn into host paths, and which error a path gives when it cannot. The
 * fixture resets the simulation, then puts one known file on a temporary drive that stands for C:.
 * HostPath shows the mapping directly, while the file and directory calls show its effect on
 * results and GetLastError. Existing names are matched ignoring case and come back in their
 * spelling on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/files.h"
#include "win32sim/win32sim.h"

namespace {

class PathMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset forgets drives, so it has to run before the temporary drive is made.
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
        drive->write("App/T0002/Connect.cfg", "x");
    }
    std::string host(const std::string& relative) { return drive->root() + "/" + relative; }

    std::unique_ptr<qvtest::TempDrive> drive;
};

TEST_F(PathMappingTest, WindowsFormsMapToTheExistingFileIgnoringCase) {
    const std::string file = host("App/T0002/Connect.cfg");
    // Dot parts are resolved in the text: x\.. cancels out although no x exists, doubled
    // separators count as one, and .. at the root stays there.
    for (const char* path :
         {"C:\\App\\T0002\\Connect.cfg", "c:\\app\\t0002\\connect.cfg", "C:/APP/T0002/CONNECT.CFG",
          "C:\\App\\.\\x\\..\\T0002\\\\Connect.cfg", "C:\\..\\App\\T0002\\Connect.cfg"})
        EXPECT_EQ(win32sim::HostPath(path), file) << path;
    EXPECT_EQ(win32sim::HostPath("C:\\App\\New.txt"), host("App/New.txt"));
    EXPECT_EQ(win32sim::HostPath("C:\\"), drive->root());
}

TEST_F(PathMappingTest, RelativeAndRootedPathsFollowTheCurrentDirectory) {
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\app\\t0002"));
    char buffer[MAX_PATH];
    EXPECT_EQ(GetCurrentDirectoryA(MAX_PATH, buffer), 12u);
    EXPECT_STREQ(buffer, "C:\\app\\t0002");
    // The path has 12 characters, so a buffer of 12 lacks room for the terminator and the call
    // returns 13. On success the terminator is not counted.
    EXPECT_EQ(GetCurrentDirectoryA(12, buffer), 13u);  // too small: the size it needs
    EXPECT_EQ(win32sim::HostPath("connect.cfg"), host("App/T0002/Connect.cfg"));
    EXPECT_EQ(win32sim::HostPath("..\\T0002\\connect.cfg"), host("App/T0002/Connect.cfg"));
    // C: without a backslash is relative to the current directory, whereas a leading backslash
    // alone starts at the drive's root.
    EXPECT_EQ(win32sim::HostPath("C:connect.cfg"), host("App/T0002/Connect.cfg"));
    EXPECT_EQ(win32sim::HostPath("\\app"), host("App"));
    EXPECT_FALSE(SetCurrentDirectoryA("C:\\app\\t0002\\connect.cfg"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
}

TEST_F(PathMappingTest, DoubleByteNamesAreNeitherSplitNorCaseFolded) {
    // 0x81 0x5C is one GBK character whose second byte is a backslash.
    HANDLE file =
        CreateFileA("C:\\\x81\x5C.txt", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    EXPECT_TRUE(drive->exists("\x81\x5C.txt"));
    drive->write("\x81\x61.txt", "");
    // 0x41 and 0x61 look like A and a but are second bytes of two different characters. In the
    // next line just the extension differs in case, so that one matches.
    EXPECT_EQ(win32sim::HostPath("C:\\\x81\x41.txt"), host("\x81\x41.txt"));  // no match
    EXPECT_EQ(win32sim::HostPath("C:\\\x81\x61.TXT"), host("\x81\x61.txt"));
}

TEST_F(PathMappingTest, PathsThatCannotMapFailWithTheWindowsError) {
    // The 3 characters of the root and 260 letters make 263, above MAX_PATH.
    const std::string tooLong = "C:\\" + std::string(MAX_PATH, 'a');
    struct Case {
        const char* path;
        DWORD error;
    } cases[] = {
        {"D:\\data.txt", ERROR_PATH_NOT_FOUND},  // no such drive
        {"\\\\server\\share\\x", ERROR_PATH_NOT_FOUND},
        {"C:\\a|b.txt", ERROR_INVALID_NAME},
        {"C:\\a*.txt", ERROR_INVALID_NAME},
        {"C:\\a\\b:c", ERROR_INVALID_NAME},
        {"", ERROR_PATH_NOT_FOUND},
        {tooLong.c_str(), ERROR_FILENAME_EXCED_RANGE},
    };
    for (const Case& c : cases) {
        // Clearing the error keeps one case's result from passing for the next.
        SetLastError(0);
        EXPECT_EQ(GetFileAttributesA(c.path), INVALID_FILE_ATTRIBUTES) << c.path;
        EXPECT_EQ(GetLastError(), c.error) << c.path;
    }
}

TEST_F(PathMappingTest, MissingFileAndMissingFolderAreToldApart) {
    EXPECT_EQ(GetFileAttributesA("C:\\App\\none.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesA("C:\\None\\none.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(PathMappingTest, ResetForgetsDrivesAndTheCurrentDirectory) {
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\App"));
    win32sim::Reset();
    char buffer[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, buffer);
    EXPECT_STREQ(buffer, "C:\\");
    // An empty result means that C: no longer maps, though the drive object still exists.
    EXPECT_EQ(win32sim::HostPath("C:\\App"), "");
}

TEST_F(PathMappingTest, APathBeginningWithASlashIsAHostPath) {
    EXPECT_EQ(win32sim::HostPath(host("App")), host("App"));
}

}  // namespace
