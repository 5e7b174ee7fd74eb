/*
 * Checks creating, emptying and copying folder trees on a temporary drive that the simulator
 * serves as C:. The tests lay out files by names relative to that drive, call the functions with
 * Windows paths and look at what is there afterwards. Emptying and copying both pass over names
 * that begin with a dot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/files/folder_tree.h"

namespace {

class FolderTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
    }
    std::unique_ptr<qvtest::TempDrive> drive;
};

TEST_F(FolderTreeTest, CreatesEveryMissingFolderAlongThePath) {
    CreateFolderPath("C:\\a\\b/c");
    EXPECT_TRUE(drive->exists("a/b/c"));
    CreateFolderPath("C:/a/b/c/d/");
    EXPECT_TRUE(drive->exists("a/b/c/d"));
    CreateFolderPath("C:\\a\\\\e");  // doubled separators pass over the empty part
    EXPECT_TRUE(drive->exists("a/e"));
}

TEST_F(FolderTreeTest, DeletesMatchingFilesOnlyInTheFolder) {
    drive->write("d/a.log", "1");
    drive->write("d/b.log", "2");
    drive->write("d/c.txt", "3");
    // This folder's own name fits the pattern; it must survive, together with the matching file
    // inside it.
    drive->write("d/sub.log/x.log", "4");
    DeleteMatchingFiles("C:\\d\\", "*.log");
    EXPECT_FALSE(drive->exists("d/a.log"));
    EXPECT_FALSE(drive->exists("d/b.log"));
    EXPECT_TRUE(drive->exists("d/c.txt"));
    EXPECT_TRUE(drive->exists("d/sub.log/x.log"));
}

TEST_F(FolderTreeTest, DeletesFolderContentsButNotDotNames) {
    drive->write("d/a.txt", "1");
    // A folder must be empty before Windows removes it, so the deletion has to work from the
    // deepest level up.
    drive->write("d/sub/deep/b.txt", "2");
    drive->write("d/.keep", "3");
    drive->write("d/.git/c", "4");
    DeleteFolderContents("C:\\d\\", 1);
    EXPECT_TRUE(drive->exists("d"));
    EXPECT_FALSE(drive->exists("d/a.txt"));
    EXPECT_FALSE(drive->exists("d/sub"));
    EXPECT_TRUE(drive->exists("d/.keep"));
    EXPECT_TRUE(drive->exists("d/.git/c"));
}

TEST_F(FolderTreeTest, ProtectedDriveRootIsLeftAlone) {
    drive->write("a.txt", "1");
    // With the root as current folder, an empty path taken as relative would reach a.txt. Both
    // calls must do nothing although the protection is off.
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
    DeleteFolderContents("", 0);
    DeleteFolderContents(nullptr, 0);
    EXPECT_TRUE(drive->exists("a.txt"));
    DeleteFolderContents("C:\\", 1);
    EXPECT_TRUE(drive->exists("a.txt"));
    DeleteFolderContents("C:\\", 0);
    EXPECT_FALSE(drive->exists("a.txt"));
}

TEST_F(FolderTreeTest, CopiesOneFileIntoANewFolder) {
    drive->write("src/a.txt", "abc");
    // The source is made read-only so that the test can see the copy come out writable.
    ASSERT_TRUE(SetFileAttributesA("C:\\src\\a.txt", FILE_ATTRIBUTE_READONLY));
    CopyFiles("C:\\src\\a.txt", "C:\\out\\new\\b.txt", 0, 1);
    EXPECT_EQ(drive->read("out/new/b.txt"), "abc");
    EXPECT_EQ(GetFileAttributesA("C:\\out\\new\\b.txt") & FILE_ATTRIBUTE_READONLY, 0u);

    drive->write("src/a.txt", "changed");
    CopyFiles("C:\\src\\a.txt", "C:\\out\\new\\b.txt", 1, 1);  // fail if it exists
    EXPECT_EQ(drive->read("out/new/b.txt"), "abc");
}

TEST_F(FolderTreeTest, CopiesAPatternThroughSubfolders) {
    drive->write("src/a.txt", "a");
    drive->write("src/b.ini", "b");
    drive->write("src/.hidden", "h");
    drive->write("src/sub/c.txt", "c");
    drive->write("src/sub/deeper/d.txt", "d");
    CopyFiles("C:\\src\\*.*", "C:\\out\\copy", 0, 0);
    EXPECT_EQ(drive->read("out/copy/a.txt"), "a");
    EXPECT_EQ(drive->read("out/copy/b.ini"), "b");
    EXPECT_EQ(drive->read("out/copy/sub/c.txt"), "c");
    EXPECT_EQ(drive->read("out/copy/sub/deeper/d.txt"), "d");
    EXPECT_FALSE(drive->exists("out/copy/.hidden"));

    // The folder sub does not match *.txt, so c.txt inside it is not copied although its own name
    // fits.
    CopyFiles("C:\\src\\*.txt", "C:\\txt\\", 0, 0);
    EXPECT_TRUE(drive->exists("txt/a.txt"));
    EXPECT_FALSE(drive->exists("txt/b.ini"));
    EXPECT_FALSE(drive->exists("txt/sub"));  // the pattern picks the subfolders too
}

}  // namespace
