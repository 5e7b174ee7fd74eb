/*
 * Tests the simulated Win32 file functions on a temporary drive that appears as C:. The tests
 * prepare and inspect files through the drive object, whose paths are relative with forward
 * slashes, and act on them through the Windows calls with full paths. Most checks pair a result
 * with GetLastError, which has to be read before another call replaces it. Names are found
 * regardless of case but keep the case they were created with.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    // The drive is made after the reset, so the reset cannot undo what the drive sets up. Each
    // test gets a new one.
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
    }

    // Shares reading only. Tests about sharing call CreateFileA directly to choose their own mode.
    static HANDLE open(const char* path, DWORD access, DWORD disposition, DWORD attributes = 0) {
        return CreateFileA(path, access, FILE_SHARE_READ, nullptr, disposition, attributes,
                           nullptr);
    }

    // The names a search lists, in its order.
    static std::vector<std::string> find(const char* pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA data;
        HANDLE search = FindFirstFileA(pattern, &data);
        // An empty list means the search did not start; the last error then still holds the
        // reason.
        if (search == INVALID_HANDLE_VALUE) return names;
        // FindFirstFileA has already filled in the first entry, so it is stored before the next
        // one is asked for.
        do names.push_back(data.cFileName);
        while (FindNextFileA(search, &data));
        // Checked before FindClose, which could change the last error. Any other code would mean
        // the search broke off early.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(search));
        return names;
    }

    std::unique_ptr<qvtest::TempDrive> drive;
};

TEST_F(FilesTest, DispositionsCreateOpenAndTruncateAsWindows) {
    drive->write("old.txt", "old contents");
    // Writing a file inside it is what makes the folder.
    drive->write("dir/keep", "");
    // The rows share one drive and run in order, so the one that empties old.txt comes last.
    // OPEN_ALWAYS and CREATE_ALWAYS succeed on an existing file and still set
    // ERROR_ALREADY_EXISTS, while CREATE_NEW fails with ERROR_FILE_EXISTS. A missing folder gives
    // a different error from a missing file, and TRUNCATE_EXISTING is refused without write
    // access.
    struct Case {
        const char* path;
        DWORD access;
        DWORD disposition;
        bool opens;
        DWORD error;  // the last error after the call
    } cases[] = {
        {"C:\\old.txt", GENERIC_READ, OPEN_EXISTING, true, ERROR_SUCCESS},
        {"C:\\new1.txt", GENERIC_READ, OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND},
        {"C:\\none\\new.txt", GENERIC_WRITE, CREATE_ALWAYS, false, ERROR_PATH_NOT_FOUND},
        {"C:\\old.txt", GENERIC_WRITE, CREATE_NEW, false, ERROR_FILE_EXISTS},
        {"C:\\new2.txt", GENERIC_WRITE, CREATE_NEW, true, ERROR_SUCCESS},
        {"C:\\new3.txt", GENERIC_WRITE, OPEN_ALWAYS, true, ERROR_SUCCESS},
        {"C:\\old.txt", GENERIC_WRITE, OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS},
        {"C:\\old.txt", GENERIC_READ, TRUNCATE_EXISTING, false, ERROR_INVALID_PARAMETER},
        {"C:\\dir", GENERIC_READ, OPEN_EXISTING, false, ERROR_ACCESS_DENIED},
        {"C:\\old.txt", GENERIC_WRITE, CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS},
    };
    for (const Case& c : cases) {
        HANDLE file = open(c.path, c.access, c.disposition);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << c.path << " " << c.disposition;
        // Read on success too, where it tells a new file from one that was already there.
        EXPECT_EQ(GetLastError(), c.error) << c.path << " " << c.disposition;
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    EXPECT_EQ(drive->read("old.txt"), "");  // CREATE_ALWAYS emptied it
    EXPECT_TRUE(drive->exists("new2.txt"));
}

TEST_F(FilesTest, TrailingDotsAndSpacesOfANameAreDropped) {
    HANDLE file = open("C:\\trail.", GENERIC_WRITE, CREATE_NEW);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    EXPECT_TRUE(drive->exists("trail"));
    // Dots and spaces are dropped in any mixture, so this names the file trail again and
    // CREATE_NEW finds it taken.
    EXPECT_EQ(open("C:\\trail . .", GENERIC_WRITE, CREATE_NEW), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    ASSERT_TRUE(CreateDirectoryA("C:\\dir.", nullptr));
    // The folder's dot is dropped before the step back up, so the path leads to trail in the root.
    EXPECT_NE(GetFileAttributesA("C:\\dir.\\..\\trail"), INVALID_FILE_ATTRIBUTES);
    file = open("C:\\dir.\\inner", GENERIC_WRITE, CREATE_NEW);  // one dot ends any segment
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    EXPECT_TRUE(drive->exists("dir/inner"));
    EXPECT_TRUE(DeleteFileA("C:\\trail  "));
    EXPECT_FALSE(drive->exists("trail"));
}

// The test works both ways: the second open's access must be allowed by the first one's share
// mode, and the first one's access by the second one's share mode. Failing either is a sharing
// violation.
TEST_F(FilesTest, OpensOfOneFileShareWhatEachAllows) {
    drive->write("shared.txt", "x");
    constexpr const char* kPath = "C:\\shared.txt";
    constexpr DWORD kRead = GENERIC_READ, kWrite = GENERIC_WRITE, kBoth = kRead | kWrite;
    constexpr DWORD kShareRead = FILE_SHARE_READ, kShareBoth = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // In the fourth row the first open shares everything, but the second allows only readers
    // beside it while a writer already holds the file, so it fails.
    struct Case {
        DWORD firstAccess, firstShare, secondAccess, secondShare;
        bool opens;
    } cases[] = {
        {kRead, 0, kRead, kShareBoth, false},  // share mode 0: no second open
        {kRead, kShareRead, kRead, kShareRead, true},
        {kRead, kShareRead, kWrite, kShareBoth, false},  // the first does not share writing
        {kWrite, kShareBoth, kRead, kShareRead, false},  // the second does not share the writer
        {kBoth, kShareBoth, kBoth, kShareBoth, true},
        {0, 0, kBoth, 0, true},  // an open without data access takes no part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstAccess << "/" << c.firstShare << " then "
                                        << c.secondAccess << "/" << c.secondShare);
        HANDLE first =
            CreateFileA(kPath, c.firstAccess, c.firstShare, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(first, INVALID_HANDLE_VALUE);
        HANDLE second =
            CreateFileA(kPath, c.secondAccess, c.secondShare, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.opens);
        if (second != INVALID_HANDLE_VALUE)
            CloseHandle(second);
        else
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        // Closed before the next row, which would otherwise meet this handle's share mode too.
        CloseHandle(first);
    }
    // Closed, the file is free again.
    HANDLE alone = CreateFileA(kPath, kBoth, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Opened with share mode 0, so while it is held the stream and the deletion below must both
    // fail.
    ASSERT_NE(alone, INVALID_HANDLE_VALUE);
    EXPECT_EQ(fopen(kPath, "rb"), nullptr);  // the runtime's streams share reading and writing
    EXPECT_EQ(errno, EACCES);
    EXPECT_FALSE(DeleteFileA(kPath));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(alone);
    // FILE_SHARE_DELETE is what lets the deletion go through with this handle still open.
    HANDLE deletable = CreateFileA(kPath, kRead, kShareRead | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
    EXPECT_TRUE(DeleteFileA(kPath));
    CloseHandle(deletable);
}

TEST_F(FilesTest, ReadWriteSeekAndSize) {
    HANDLE file = open("C:\\data.bin", GENERIC_READ | GENERIC_WRITE, CREATE_NEW);
    DWORD done = 0;
    ASSERT_TRUE(WriteFile(file, "hello world", 11, &done, nullptr));
    EXPECT_EQ(done, 11u);
    // The write left the position at 11; going to 6 leaves five bytes to read, the word world.
    EXPECT_EQ(SetFilePointer(file, 6, nullptr, FILE_BEGIN), 6u);
    char buffer[32] = {};
    ASSERT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));
    EXPECT_EQ(done, 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &done, nullptr));  // at the end: no error
    // The end of the file shows only in the count of 0, not in the return value.
    EXPECT_EQ(done, 0u);
    // 11 - 5 = 6, and one step back from there is 5.
    EXPECT_EQ(SetFilePointer(file, -5, nullptr, FILE_END), 6u);
    EXPECT_EQ(SetFilePointer(file, -1, nullptr, FILE_CURRENT), 5u);
    // A position before the start is refused. The return value alone can be ambiguous, so the
    // error is checked as well.
    EXPECT_EQ(SetFilePointer(file, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    // The two halves form a 64-bit distance; the new position comes back the same way, its low
    // part as the result and its high part here.
    LONG high = 1;  // 4 GiB past the start, in the high part
    EXPECT_EQ(SetFilePointer(file, 0, &high, FILE_BEGIN), 0u);
    EXPECT_EQ(high, 1);
    // Starts at 7 so that the 0 has to be written by the call.
    DWORD sizeHigh = 7;
    // Still 11, because moving the position past the end does not make the file longer.
    EXPECT_EQ(GetFileSize(file, &sizeHigh), 11u);
    EXPECT_EQ(sizeHigh, 0u);
    EXPECT_TRUE(FlushFileBuffers(file));
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(drive->read("data.bin"), "hello world");
    // The handle is closed by now, so even a read of one byte is refused.
    EXPECT_FALSE(ReadFile(file, buffer, 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// The rights are fixed when the file is opened: the read handle cannot write and the write handle
// cannot read, though the file itself allows both.
TEST_F(FilesTest, AccessNotAskedForIsDenied) {
    drive->write("a.txt", "abc");
    HANDLE reader = open("C:\\a.txt", GENERIC_READ, OPEN_EXISTING);
    DWORD done;
    EXPECT_FALSE(WriteFile(reader, "x", 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    CloseHandle(reader);
    HANDLE writer = open("C:\\a.txt", GENERIC_WRITE, OPEN_EXISTING);
    char c;
    EXPECT_FALSE(ReadFile(writer, &c, 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    CloseHandle(writer);
}

TEST_F(FilesTest, AttributesOfNewFilesFoldersAndTheirChanges) {
    drive->write("f.txt", "");
    CreateDirectoryA("C:\\d", nullptr);
    EXPECT_EQ(GetFileAttributesA("C:\\f.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(GetFileAttributesA("C:\\d"), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    ASSERT_TRUE(SetFileAttributesA("C:\\f.txt", FILE_ATTRIBUTE_NORMAL));
    // FILE_ATTRIBUTE_NORMAL stands for having no other attribute; setting it cleared the archive
    // bit.
    EXPECT_EQ(GetFileAttributesA("C:\\f.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    // Names the folder in the other case. The directory bit cannot be set away, so hidden is added
    // to it.
    ASSERT_TRUE(SetFileAttributesA("C:\\D", FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(GetFileAttributesA("C:\\d"),
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
    // The attribute asked for is joined by the archive bit that new files get.
    HANDLE file = open("C:\\h.txt", GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN);
    CloseHandle(file);
    EXPECT_EQ(GetFileAttributesA("C:\\h.txt"),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_FALSE(SetFileAttributesA("C:\\none.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FilesTest, ReadOnlyFilesRefuseWritingDeletingAndOverwriting) {
    drive->write("ro.txt", "keep");
    ASSERT_TRUE(SetFileAttributesA("C:\\ro.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA("C:\\ro.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    // Write access is refused at opening; reading is still allowed.
    EXPECT_EQ(open("C:\\ro.txt", GENERIC_WRITE, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    HANDLE reader = open("C:\\ro.txt", GENERIC_READ, OPEN_EXISTING);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    EXPECT_FALSE(DeleteFileA("C:\\ro.txt"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    drive->write("other.txt", "other");
    // FALSE permits overwriting, but the target's read-only attribute still forbids it.
    EXPECT_FALSE(CopyFileA("C:\\other.txt", "C:\\ro.txt", FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // A copy takes the attributes along, read-only included.
    ASSERT_TRUE(CopyFileA("C:\\ro.txt", "C:\\copy.txt", TRUE));
    EXPECT_EQ(GetFileAttributesA("C:\\copy.txt"), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    // The attribute has to be cleared before the file can be deleted. The copy is a separate file
    // and keeps both its content and its own attribute.
    ASSERT_TRUE(SetFileAttributesA("C:\\ro.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(DeleteFileA("C:\\ro.txt"));
    EXPECT_EQ(drive->read("copy.txt"), "keep");
}

TEST_F(FilesTest, SearchesMatchWildcardsAsWindowsInUpperCaseOrder) {
    // Five bytes each, the size checked below. The last path also creates the folder sub.
    for (const char* name : {"d/b.txt", "d/A.ini", "d/c.TXT", "d/ab.txt.bak", "d/sub/x"})
        drive->write(name, "12345");
    // Both *.* and * list every name, even sub, which has no dot. A pattern ending in a dot
    // matches names without an extension, and sub.* matches sub itself. The order compares
    // upper-case forms: A.INI comes before AB.TXT.BAK because a dot sorts before B.
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"C:\\d\\*.*", {".", "..", "A.ini", "ab.txt.bak", "b.txt", "c.TXT", "sub"}},
        {"C:\\d\\*", {".", "..", "A.ini", "ab.txt.bak", "b.txt", "c.TXT", "sub"}},
        {"C:\\d\\*.txt", {"b.txt", "c.TXT"}},
        {"C:\\d\\?.ini", {"A.ini"}},
        {"C:\\d\\a*", {"A.ini", "ab.txt.bak"}},
        {"C:\\d\\*.", {".", "..", "sub"}},
        {"C:\\d\\sub.*", {"sub"}},
        {"C:\\D\\B.TXT", {"b.txt"}},
        {"C:\\*", {"d"}},  // a drive root lists no "." and ".."
    };
    for (const Case& c : cases) EXPECT_EQ(find(c.pattern), c.names) << c.pattern;

    WIN32_FIND_DATAA data;
    // A pattern without wildcards finds the one file and so serves to read its size and
    // attributes.
    HANDLE search = FindFirstFileA("C:\\d\\b.txt", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
    FindClose(search);
    search = FindFirstFileA("C:\\d\\sub", &data);
    EXPECT_EQ(data.dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    FindClose(search);
}

TEST_F(FilesTest, SearchesThatFindNothingFailWithTheirReason) {
    drive->write("d/a.txt", "");
    // A folder that exists but has no match gives another error than a folder that is missing. A
    // path ending in a backslash names nothing to look for, and a vertical bar is not allowed in a
    // name.
    struct Case {
        const char* pattern;
        DWORD error;
    } cases[] = {
        {"C:\\d\\*.ini", ERROR_FILE_NOT_FOUND},
        {"C:\\none\\*.*", ERROR_PATH_NOT_FOUND},
        {"C:\\d\\", ERROR_FILE_NOT_FOUND},
        {"C:\\d\\a|.txt", ERROR_INVALID_NAME},
    };
    WIN32_FIND_DATAA data;
    for (const Case& c : cases) {
        EXPECT_EQ(FindFirstFileA(c.pattern, &data), INVALID_HANDLE_VALUE) << c.pattern;
        EXPECT_EQ(GetLastError(), c.error) << c.pattern;
    }
}

TEST_F(FilesTest, FolderOperationsFailAsWindows) {
    EXPECT_TRUE(CreateDirectoryA("C:\\d", nullptr));
    // Differs only in case, so it is the folder just made.
    EXPECT_FALSE(CreateDirectoryA("C:\\D", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Only the last folder of a path is created; its parent must exist.
    EXPECT_FALSE(CreateDirectoryA("C:\\x\\y", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    drive->write("d/f.txt", "");
    EXPECT_FALSE(RemoveDirectoryA("C:\\d"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    // Each removal call refuses the other kind: RemoveDirectoryA a file with ERROR_DIRECTORY,
    // DeleteFileA a folder with ERROR_ACCESS_DENIED.
    EXPECT_FALSE(RemoveDirectoryA("C:\\d\\f.txt"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
    EXPECT_FALSE(DeleteFileA("C:\\d"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(DeleteFileA("C:\\D\\F.TXT"));
    EXPECT_FALSE(DeleteFileA("C:\\d\\f.txt"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // Works now because the file inside has been deleted; the same call failed above.
    EXPECT_TRUE(RemoveDirectoryA("C:\\d"));
    EXPECT_FALSE(drive->exists("d"));
}

TEST_F(FilesTest, CopyAndMoveHonourExistingTargets) {
    drive->write("a.txt", "A");
    drive->write("b.txt", "B");
    // TRUE means fail if the target exists, and B.TXT is b.txt under another case.
    EXPECT_FALSE(CopyFileA("C:\\a.txt", "C:\\B.TXT", TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(CopyFileA("C:\\a.txt", "C:\\b.txt", FALSE));
    EXPECT_EQ(drive->read("b.txt"), "A");
    EXPECT_FALSE(CopyFileA("C:\\none.txt", "C:\\c.txt", FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // MoveFileA has no flag for overwriting, so an existing target stops it.
    EXPECT_FALSE(MoveFileA("C:\\a.txt", "C:\\B.txt"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Source and target are the same file here, so the target does not count as already existing.
    EXPECT_TRUE(MoveFileA("C:\\a.txt", "C:\\A.TXT"));  // only the case changes
    EXPECT_EQ(find("C:\\a.*"), std::vector<std::string>{"A.TXT"});
    EXPECT_TRUE(MoveFileA("C:\\a.txt", "C:\\moved.txt"));
    EXPECT_EQ(drive->read("moved.txt"), "A");
}

TEST_F(FilesTest, FileTimesConvertAndStayWithTheFile) {
    // The third field is the day of the week. It is left at 0, is not used in the conversion, and
    // comes back computed.
    const SYSTEMTIME when = {2024, 2, 0, 29, 23, 59, 58, 500};
    FILETIME written;
    ASSERT_TRUE(SystemTimeToFileTime(&when, &written));
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&written, &back));
    EXPECT_EQ(back.wDayOfWeek, 4);  // filled in: a Thursday
    EXPECT_EQ(back.wMilliseconds, 500);
    FILETIME local, utc;
    ASSERT_TRUE(FileTimeToLocalFileTime(&written, &local));
    ASSERT_TRUE(FileTimeToSystemTime(&local, &back));
    // 23:59:58 plus 8 hours passes midnight, and February 29 is the last day of that month.
    EXPECT_EQ(back.wDay, 1);  // 8 hours later it is March
    EXPECT_EQ(back.wHour, 7);
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
    EXPECT_EQ(utc.dwLowDateTime, written.dwLowDateTime);

    HANDLE file = open("C:\\t.txt", GENERIC_WRITE, CREATE_NEW);
    // The null arguments leave the creation and access times alone.
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &written));
    FILETIME read{};
    ASSERT_TRUE(GetFileTime(file, nullptr, nullptr, &read));
    CloseHandle(file);
    EXPECT_EQ(read.dwLowDateTime, written.dwLowDateTime);
    EXPECT_EQ(read.dwHighDateTime, written.dwHighDateTime);
    ASSERT_TRUE(CopyFileA("C:\\t.txt", "C:\\u.txt", TRUE));  // the copy keeps the write time
    WIN32_FIND_DATAA data;
    // The search is needed only to fill data; the handle is closed at once, and the entry stays
    // usable.
    FindClose(FindFirstFileA("C:\\u.txt", &data));
    EXPECT_EQ(data.ftLastWriteTime.dwLowDateTime, written.dwLowDateTime);
}

TEST_F(FilesTest, FileTimeConversionsRejectWhatWindowsRejects) {
    // The low half comes first. The value counts steps of 100 ns from the start of 1601 to the
    // start of 1970, a Thursday.
    const FILETIME unixEpoch = {0xD53E8000u, 0x019DB1DEu};  // 116444736000000000
    SYSTEMTIME st;
    ASSERT_TRUE(FileTimeToSystemTime(&unixEpoch, &st));
    EXPECT_EQ(st.wYear, 1970);
    EXPECT_EQ(st.wDayOfWeek, 4);
    // The top bit is set, which makes the 64-bit value negative when read as signed.
    const FILETIME negative = {0, 0x80000000u};
    EXPECT_FALSE(FileTimeToSystemTime(&negative, &st));
    // February 29 in a common year, a date before 1601 where FILETIME begins, and hour 24, which
    // is not carried into the next day as mktime would do.
    for (const SYSTEMTIME& bad :
         {SYSTEMTIME{2023, 2, 0, 29, 0, 0, 0, 0}, SYSTEMTIME{1600, 12, 0, 31, 0, 0, 0, 0},
          SYSTEMTIME{2024, 1, 0, 1, 24, 0, 0, 0}}) {
        FILETIME ft;
        EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft)) << bad.wYear;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

}  // namespace
