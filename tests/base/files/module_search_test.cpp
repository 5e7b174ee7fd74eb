/*
 * Checks finding the program's folder, loading modules with an error text and adding folders to
 * the PATH variable. The simulator supplies the program path and the registered modules, and each
 * test starts from the same two PATH entries. Loading a module by its full path also puts its
 * folder at the end of PATH.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/modules.h"
#include "win32sim/win32sim.h"
#include "base/files/module_search.h"

namespace {

class ModuleSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        SetEnvironmentVariableA("PATH", "C:\\Windows\\system32;C:\\Windows");
    }
    static std::string PathVariable() {
        char value[4096] = {};
        GetEnvironmentVariableA("PATH", value, sizeof value);
        return value;
    }
};

TEST_F(ModuleSearchTest, ModuleFolderEndsInABackslash) {
    win32sim::SetProgramPath("C:/app/bin/hostsim.exe");
    char folder[260];
    EXPECT_STREQ(GetModuleFolder(nullptr, folder, sizeof folder), "C:\\app\\bin\\");
    // Size 5 holds four characters and the terminator, so the folder is cut after the first letter
    // of "app".
    EXPECT_STREQ(GetModuleFolder(nullptr, folder, 5), "C:\\a");
    // Without a buffer the function returns storage of its own, the same at both calls, so the
    // caller does not own the text.
    const char* shared = GetModuleFolder(nullptr, nullptr, 0);
    EXPECT_STREQ(shared, "C:\\app\\bin\\");
    EXPECT_EQ(GetModuleFolder(nullptr, nullptr, 0), shared);

    char path[260];
    // The path is taken from the program's folder, C:\app\bin\, and the two dots remove "bin".
    EXPECT_STREQ(ResolveModulePath("..\\cfg\\a.ini", path, sizeof path), "C:\\app\\cfg\\a.ini");
}

TEST_F(ModuleSearchTest, LoadFailureNamesTheModuleAndTheErrorCode) {
    char message[64] = "";
    // Windows gives error 126 for a module that cannot be found.
    EXPECT_EQ(LoadLibraryReport("C:\\none\\x.dll", message, sizeof message), nullptr);
    EXPECT_STREQ(message, "LoadLibrary(C:\\none\\x.dll) failed(126)");
    EXPECT_EQ(LoadLibraryReport("C:\\none\\x.dll", nullptr, 0), nullptr);
}

TEST_F(ModuleSearchTest, LoadingFromAFolderPutsTheFolderOnPathOnce) {
    HMODULE registered = win32sim::RegisterModule("C:\\plugins\\web\\view.dll", {});
    char message[64] = "";
    EXPECT_EQ(LoadLibraryFromFolder("C:\\plugins\\web\\view.dll", message, sizeof message),
              registered);
    EXPECT_EQ(PathVariable(), "C:\\Windows\\system32;C:\\Windows;C:\\plugins\\web");
    EXPECT_EQ(LoadLibraryFromFolder("C:\\plugins\\web\\view.dll", nullptr, 0), registered);
    EXPECT_EQ(PathVariable(), "C:\\Windows\\system32;C:\\Windows;C:\\plugins\\web");
    // A name without a folder leaves PATH alone.
    EXPECT_EQ(LoadLibraryFromFolder("view.dll", nullptr, 0), registered);
    EXPECT_EQ(PathVariable(), "C:\\Windows\\system32;C:\\Windows;C:\\plugins\\web");
}

TEST_F(ModuleSearchTest, AddFolderToPathComparesEntriesIgnoringCase) {
    AddFolderToPath("C:\\Tools");
    AddFolderToPath("c:\\tools");
    AddFolderToPath("C:\\WINDOWS");
    EXPECT_EQ(PathVariable(), "C:\\Windows\\system32;C:\\Windows;C:\\Tools");
    // Blanks around the separator do not hide C:\B from the comparison, and the variable keeps
    // them.
    SetEnvironmentVariableA("PATH", "C:\\A ; C:\\B");
    AddFolderToPath("c:\\b");
    EXPECT_EQ(PathVariable(), "C:\\A ; C:\\B");
}

TEST_F(ModuleSearchTest, AddFolderToPathLeavesAnOverlongPathAlone) {
    const std::string longPath = "C:\\" + std::string(5000, 'p');
    SetEnvironmentVariableA("PATH", longPath.c_str());
    AddFolderToPath("C:\\Tools");
    // PATH is 5003 characters long, too much for the 4096 bytes in PathVariable, so it is read
    // into a larger buffer here.
    char value[6000] = {};
    GetEnvironmentVariableA("PATH", value, sizeof value);
    EXPECT_EQ(value, longPath);
}

}  // namespace
