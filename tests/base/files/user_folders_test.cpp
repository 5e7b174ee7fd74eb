/*
 * Tests where CUserFolders places its folders, on a simulated Windows that is reset before each
 * test. The environment, the base name and the user's SID are set first, because the object is
 * built from them. Setters then replace single paths, and EnsureFolders creates the folders on a
 * temporary drive. The free functions GetRootFolder and SetRootFolder work on one process-wide
 * object instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/system.h"
#include "win32sim/win32sim.h"
#include "base/files/user_folders.h"

namespace {

class UserFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
    // The base name is process-wide; left set, it would add a folder level to the paths that later
    // tests expect.
    void TearDown() override { SetFoldersBaseName(nullptr); }
};

TEST_F(UserFoldersTest, FoldersFollowTheAllUsersProfile) {
    SetEnvironmentVariableA("ALLUSERSPROFILE", "C:\\ProgramData");
    const CUserFolders folders;
    EXPECT_STREQ(folders.GetRootFolder(), "C:\\zrb\\");
    EXPECT_STREQ(folders.GetExtraFolder(), "");
    EXPECT_STREQ(folders.GetSharedFolder(), "C:\\ProgramData\\.shared\\");
    EXPECT_STREQ(folders.GetUsersFolder(), "C:\\ProgramData\\.users\\");
}

TEST_F(UserFoldersTest, FallsBackToAppDataThenToTheDriveRoot) {
    SetEnvironmentVariableA("ALLUSERSPROFILE", nullptr);
    SetEnvironmentVariableA("AppData", "D:\\Roaming");
    // The temporary object lives until the end of the full statement, so the pointer it returns is
    // still valid during the comparison.
    EXPECT_STREQ(CUserFolders().GetSharedFolder(), "D:\\Roaming\\.shared\\");
    SetEnvironmentVariableA("AppData", nullptr);
    // With neither variable set nothing stands before the backslash, so the path starts at the
    // root of the current drive.
    EXPECT_STREQ(CUserFolders().GetUsersFolder(), "\\.users\\");
}

TEST_F(UserFoldersTest, BaseNameCountsOnlyWhenSetBeforeConstruction) {
    SetEnvironmentVariableA("ALLUSERSPROFILE", "C:\\ProgramData");
    SetFoldersBaseName("Data");
    EXPECT_STREQ(GetFoldersBaseName(), "Data");
    CUserFolders folders;
    EXPECT_STREQ(folders.GetSharedFolder(), "C:\\ProgramData\\Data\\.shared\\");
    // The paths were fixed at construction, so the new name leaves this object's folders alone.
    SetFoldersBaseName("Other");
    EXPECT_STREQ(folders.GetSharedFolder(), "C:\\ProgramData\\Data\\.shared\\");
    SetFoldersBaseName("");
    EXPECT_STREQ(GetFoldersBaseName(), "");
}

TEST_F(UserFoldersTest, SidTextOfTheCurrentUser) {
    ASSERT_TRUE(win32sim::SetUserSid("S-1-5-21-100-200-300-1001"));
    EXPECT_STREQ(CUserFolders().GetUserSidText(), "S-1-5-21-100-200-300-1001");
    // 4294967295 is the largest 32-bit part of a SID; printed as a signed number it would come out
    // as -1.
    ASSERT_TRUE(win32sim::SetUserSid("S-1-16-4294967295"));
    EXPECT_STREQ(CUserFolders().GetUserSidText(), "S-1-16-4294967295");
}

TEST_F(UserFoldersTest, SettersCopyOrEmpty) {
    CUserFolders folders;
    folders.SetRootFolder("E:\\logs\\");
    folders.SetExtraFolder("E:\\extra\\");
    folders.SetSharedFolder(nullptr);
    // Of 300 characters 259 are kept, which is what 260 bytes hold beside the terminator.
    folders.SetUsersFolder(std::string(300, 'u').c_str());
    EXPECT_STREQ(folders.GetRootFolder(), "E:\\logs\\");
    EXPECT_STREQ(folders.GetExtraFolder(), "E:\\extra\\");
    EXPECT_STREQ(folders.GetSharedFolder(), "");
    EXPECT_EQ(std::string(folders.GetUsersFolder()), std::string(259, 'u'));
    folders.SetRootFolder("");
    EXPECT_STREQ(folders.GetRootFolder(), "");
}

TEST_F(UserFoldersTest, EnsureCreatesTheFoldersAndHidesTheSharedOne) {
    qvtest::TempDrive drive;
    SetEnvironmentVariableA("ALLUSERSPROFILE", "C:\\ProgramData");
    CUserFolders folders;
    folders.EnsureFolders();
    EXPECT_TRUE(drive.exists("ProgramData/.shared"));
    EXPECT_TRUE(drive.exists("ProgramData/.users"));
    // Win32 reports a missing path with all attribute bits set, which would pass this check too,
    // so the exists() checks above are needed with it.
    EXPECT_NE(GetFileAttributesA("C:\\ProgramData\\.shared") & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(GetFileAttributesA("C:\\ProgramData\\.users") & FILE_ATTRIBUTE_HIDDEN, 0u);

    // The second call meets folders that already exist and has to create two new levels, Extra and
    // deep.
    folders.SetExtraFolder("C:\\Extra\\deep\\");
    folders.EnsureFolders();
    EXPECT_TRUE(drive.exists("Extra/deep"));
}

TEST_F(UserFoldersTest, ProcessWideFoldersAreOneObject) {
    const char* root = GetRootFolder();
    EXPECT_STREQ(root, "C:\\zrb\\");
    SetRootFolder("E:\\r\\");
    // Compares addresses, not texts: the setter rewrites the same buffer, so a pointer fetched
    // earlier shows the new path.
    EXPECT_EQ(GetRootFolder(), root);
    EXPECT_STREQ(GetRootFolder(), "E:\\r\\");
    // Puts the default back, since this object outlives the test.
    SetRootFolder("C:\\zrb\\");
}

}  // namespace
