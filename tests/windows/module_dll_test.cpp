/*
 * Loads the built DLL through the system loader for each test and checks it from the outside: its
 * exports first, then its compiled resources. The fixture owns one module handle, filled in SetUp
 * and released in TearDown, and the export helpers read the mapped image through it, so they need
 * a successful load. The resource test compares two sorted listings, one read from a file and one
 * taken from the loaded module.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/addin.h"
#include "module_resources.h"

namespace {

// The module as the host loads it, unloaded at the end of each test.
class ModuleDll : public ::testing::Test {
protected:
    void SetUp() override {
        m_module = LoadLibraryA(QV_MODULE_PATH);
        ASSERT_NE(m_module, nullptr) << QV_MODULE_PATH << ": error " << GetLastError();
    }
    // GoogleTest runs this even when the ASSERT in SetUp has failed, so the handle may be null
    // here.
    void TearDown() override {
        if (m_module) {
            EXPECT_TRUE(FreeLibrary(m_module));
        }
    }

    // The module's export directory, as the loader reads it.
    const IMAGE_EXPORT_DIRECTORY* Exports() const {
        const BYTE* base = reinterpret_cast<const BYTE*>(m_module);
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        // The 32-bit header type has to match the module: the 64-bit optional header has another
        // size and would put the data directory elsewhere.
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir =
            nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
        // A zero address means that the module exports nothing; callers check for null before they
        // ask for a name.
        if (!dir.VirtualAddress) return nullptr;
        return reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    }
    // AddressOfNames leads to an array of offsets, so both the array and each name in it are
    // relative to the module's base. The index must be below NumberOfNames.
    const char* ExportName(DWORD index) const {
        const BYTE* base = reinterpret_cast<const BYTE*>(m_module);
        const DWORD* names = reinterpret_cast<const DWORD*>(base + Exports()->AddressOfNames);
        return reinterpret_cast<const char*>(base + names[index]);
    }

    HMODULE m_module = nullptr;
};

TEST_F(ModuleDll, ExportsAddinGetObjectUndecoratedAndNothingElse) {
    const IMAGE_EXPORT_DIRECTORY* exports = Exports();
    ASSERT_NE(exports, nullptr);
    EXPECT_EQ(exports->NumberOfFunctions, 1u);
    // Stops the test here unless there is exactly one name, since the next line reads the first
    // entry.
    ASSERT_EQ(exports->NumberOfNames, 1u);
    EXPECT_STREQ(ExportName(0), "Addin_GetObject");
    const auto getObject = reinterpret_cast<AddinGetObjectProc>(
        reinterpret_cast<void*>(GetProcAddress(m_module, "Addin_GetObject")));
    ASSERT_NE(getObject, nullptr);
    EXPECT_EQ(GetProcAddress(m_module, "_Addin_GetObject"), nullptr);
    IAddin* addin = getObject();
    ASSERT_NE(addin, nullptr);
    // A second call gives the same object, so callers share one add-in.
    EXPECT_EQ(getObject(), addin);
    EXPECT_STREQ(addin->GetName(), "AddinQVRZKL");
    EXPECT_STREQ(addin->GetDisplayName(), "认证口令管理");
}

// The resources the toolchain's compiler built into the module are those that the stand-in
// serves from the same script (rcgen's listing of it).
TEST_F(ModuleDll, HoldsTheResourcesTheStandInServesFromTheSameScript) {
    std::ifstream file(QV_RESOURCE_LISTING);
    ASSERT_TRUE(file) << QV_RESOURCE_LISTING;
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);) expected.push_back(line);
    // The merge below needs both lists in the byte order of std::string; this one comes sorted,
    // and the file's lines are taken in the order they stand.
    const std::vector<std::string> actual = ListModuleResources(m_module);
    EXPECT_GT(actual.size(), 100u);
    size_t e = 0, a = 0;
    // Merges the two lists so that one extra line is reported once and does not upset the rest.
    // With a, c expected and a, b actual, a matches, b is "module only" and c is "script only".
    while (e < expected.size() || a < actual.size()) {
        if (a == actual.size() || (e < expected.size() && expected[e] < actual[a]))
            ADD_FAILURE() << "script only: " << expected[e++];
        else if (e == expected.size() || actual[a] < expected[e])
            ADD_FAILURE() << "module only: " << actual[a++];
        else
            ++e, ++a;
    }
}

}  // namespace
