/*
 * Checks how modules are found, counted, named and released. They come from three sources: entries
 * registered with a table of procedures, a shared object copied to a temporary drive, and objects
 * the host had already loaded. Tests obtain a handle by name or from an address inside the module,
 * then ask for its file name or procedures. Failures show as a null or zero result together with
 * GetLastError.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

int standInProcedure() {
    return 42;
}

class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }

    // The '#' fill makes unwritten bytes visible if the returned length is too large, and std::min
    // keeps substr within the buffer.
    static std::string fileNameOf(HMODULE module, DWORD size = MAX_PATH) {
        std::string buffer(size, '#');
        const DWORD n = GetModuleFileNameA(module, buffer.data(), size);
        return buffer.substr(0, std::min(n, size));
    }
};

TEST_F(ModulesTest, RegisteredModulesLoadByFileNameAndCountTheirLoads) {
    const HMODULE registered =
        win32sim::RegisterModule("C:\\app\\chrome\\NCefWnd.dll",
                                 {{"NCefWnd_Init", reinterpret_cast<void*>(&standInProcedure)}});
    EXPECT_EQ(GetModuleHandleA("NCefWnd.dll"), nullptr);  // registered, not loaded
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    const HMODULE loaded = LoadLibraryA("C:\\app\\chrome\\ncefwnd.dll");
    ASSERT_EQ(loaded, registered);
    // A second load of the same module, so two FreeLibrary calls are needed before it is gone. The
    // GetModuleHandleA calls do not add to the count.
    EXPECT_EQ(LoadLibraryA("NCEFWND"), registered);  // ".dll" is implied
    EXPECT_EQ(GetModuleHandleA("ncefwnd"), registered);
    EXPECT_EQ(fileNameOf(loaded), "C:\\app\\chrome\\NCefWnd.dll");
    FARPROC init = GetProcAddress(loaded, "NCefWnd_Init");
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init(), 42);
    EXPECT_EQ(GetProcAddress(loaded, "NCefWnd_Exit"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetProcAddress(loaded, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_TRUE(FreeLibrary(loaded));
    EXPECT_EQ(GetModuleHandleA("NCefWnd.dll"), registered);  // one load is left
    EXPECT_TRUE(FreeLibrary(loaded));
    EXPECT_EQ(GetModuleHandleA("NCefWnd.dll"), nullptr);
    // The handle value is unchanged, yet with no load left both the procedure lookup and a further
    // FreeLibrary fail.
    EXPECT_EQ(GetProcAddress(loaded, "NCefWnd_Init"), nullptr);
    EXPECT_FALSE(FreeLibrary(loaded));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(ModulesTest, MissingModulesAreNotFound) {
    qvtest::TempDrive drive;
    EXPECT_EQ(LoadLibraryA("C:\\app\\none.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(LoadLibraryA("none"), nullptr);
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x1234), nullptr, 0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModulesTest, SharedObjectsLoadThroughThePathMappingAndThePath) {
    qvtest::TempDrive drive;
    // A copy of the maths library, an object without state, stands in for a DLL on disk.
    Dl_info info{};
    // The typed pointer picks the double overload of std::cos, whose address then tells dladdr
    // which library file to copy.
    double (*cosine)(double) = &std::cos;
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(cosine), &info));
    std::filesystem::create_directories(drive.root() + "/bin");
    std::filesystem::copy_file(info.dli_fname, drive.root() + "/bin/maths.dll");
    EXPECT_EQ(LoadLibraryA("maths"), nullptr);  // not on the search path yet
    // The drive holds bin/maths.dll in lower case, and the search through Path matches it ignoring
    // case. The reported name joins the Path entry to the name as requested, giving
    // C:\BIN\MATHS.DLL.
    SetEnvironmentVariableA("Path", "C:\\Windows;C:\\BIN");
    const HMODULE loaded = LoadLibraryA("MATHS.DLL");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(fileNameOf(loaded), "C:\\BIN\\MATHS.DLL");
    // A full path to the same file gives the same handle and counts as a second load, hence two
    // FreeLibrary calls below.
    EXPECT_EQ(LoadLibraryA("C:\\bin\\maths.dll"), loaded);
    auto loadedCosine = reinterpret_cast<double (*)(double)>(
        reinterpret_cast<void*>(GetProcAddress(loaded, "cos")));
    ASSERT_NE(loadedCosine, nullptr);
    EXPECT_EQ(loadedCosine(0.0), 1.0);
    EXPECT_TRUE(FreeLibrary(loaded));
    EXPECT_TRUE(FreeLibrary(loaded));
    EXPECT_EQ(GetModuleHandleA("maths"), nullptr);
}

TEST_F(ModulesTest, FileNamesOfTheProgramAndOfObjectsTheHostLoaded) {
    EXPECT_EQ(fileNameOf(nullptr), "C:\\app\\hostsim.exe");
    EXPECT_EQ(GetModuleHandleA(nullptr),
              QvModuleHandleOf(reinterpret_cast<void*>(&standInProcedure)));
    win32sim::SetProgramPath("C:\\Trade\\client.exe");
    EXPECT_EQ(fileNameOf(GetModuleHandleA(nullptr)), "C:\\Trade\\client.exe");
    // GetTickCount lies in a library outside the test program, so its address yields another
    // module. Its reported folder follows the program path set above.
    const HMODULE stand = QvModuleHandleOf(reinterpret_cast<void*>(&GetTickCount));
    EXPECT_EQ(fileNameOf(stand), "C:\\Trade\\libwin32.dll");  // its own name, as a DLL
    win32sim::SetModulePath(stand, "C:\\Trade\\AddinQVRZKL.dll");
    EXPECT_EQ(fileNameOf(stand), "C:\\Trade\\AddinQVRZKL.dll");
    EXPECT_EQ(GetModuleHandleA("addinqvrzkl.dll"), stand);
    // Too small a buffer: cut and terminated, the size as the result.
    EXPECT_EQ(GetModuleFileNameA(stand, nullptr, 0), 0u);
    char small[8];
    // The result is 8, the buffer size, though the text is 7 characters and a terminator.
    EXPECT_EQ(GetModuleFileNameA(stand, small, sizeof small), 8u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_STREQ(small, "C:\\Trad");
}

}  // namespace
