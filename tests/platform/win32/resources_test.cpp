/*
 * Checks how strings, dialogs and raw data are found in constant tables that a program registers
 * for a module handle. The fixture registers kTables under kModule before each test and passes
 * null in their place afterwards, so its tests share one set of data. kOtherModule is never
 * registered and stands for a module without resources. Data takes the Win32 path of find, load,
 * lock and size, which Bytes wraps. The last test does without the fixture because it registers
 * tables for the program's own handle.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "windows.h"

namespace {

using win32res::DataResource;
using win32res::DialogItem;
using win32res::DialogTemplate;
using win32res::ModuleResources;
using win32res::StringEntry;

const StringEntry kStrings[] = {
    {100, "abcdef"},
    {101, "\xD6\xD0\xCE\xC4"},  // 中文 in GBK
    {102, ""},
};
const DialogItem kItems[] = {{1, "BUTTON", "OK", 0x50010001, 0, 10, 20, 50, 14}};
const DialogTemplate kDialogs[] = {
    {8040, 0x40000000, 0, "", "SimSun", 9, 0, 0, 200, 100, kItems, 1},
    {8041, 0x40000000, 0, "", "SimSun", 9, 0, 0, 100, 50, nullptr, 0},
};
const unsigned char kPage[] = "<html>x</html>";
const unsigned char kKeyed[] = {'k', '=', '1'};
const char kCustomType[] = "LAYOUT";
const char kNamed[] = "MAIN_PAGE";
// In each row the first flag says that the type is a string and the second that the name is one;
// otherwise the value is a plain number. The page size leaves out the literal's terminating zero,
// so 14 bytes count, not 15.
const DataResource kData[] = {
    {win32res::kTypeHtml, 3001, false, false, kPage, sizeof kPage - 1},
    {win32res::kTypeHtml, reinterpret_cast<UINT_PTR>(kNamed), false, true, kKeyed, 3},
    {reinterpret_cast<UINT_PTR>(kCustomType), 7, true, false, kKeyed, 3},
};
// The counts are written by hand, so a row added to a table above needs its count raised here.
const ModuleResources kTables = {kStrings, 3, kDialogs, 2, kData, 3};

const HINSTANCE kModule = reinterpret_cast<HINSTANCE>(0x5A0000);
const HINSTANCE kOtherModule = reinterpret_cast<HINSTANCE>(0x6A0000);

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { QvRegisterModuleResources(kModule, &kTables); }
    void TearDown() override { QvRegisterModuleResources(kModule, nullptr); }

    // Builds the string from the reported size because kKeyed has no terminating zero. A resource
    // that can't be locked gives an empty string, which then differs from the expected text.
    std::string Bytes(HRSRC found) {
        HGLOBAL loaded = LoadResource(kModule, found);
        const char* data = static_cast<const char*>(LockResource(loaded));
        return data ? std::string(data, SizeofResource(kModule, found)) : std::string();
    }
};

TEST_F(ResourcesTest, LoadStringCopiesAndCountsTheText) {
    char buffer[16];
    EXPECT_EQ(LoadStringA(kModule, 100, buffer, sizeof buffer), 6);
    EXPECT_STREQ(buffer, "abcdef");
    // The size includes the terminator, so 4 bytes hold "abc" and 1 byte holds only the empty
    // string.
    EXPECT_EQ(LoadStringA(kModule, 100, buffer, 4), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(LoadStringA(kModule, 100, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(LoadStringA(kModule, 102, buffer, sizeof buffer), 0);
}

TEST_F(ResourcesTest, LoadStringCutsOnlyBetweenCharacters) {
    char buffer[8];
    // The text is two characters of two bytes each. Five bytes hold both and the terminator; four
    // leave room for three, which would split the second character, so only two are copied; two
    // leave room for half a character, so none is.
    EXPECT_EQ(LoadStringA(kModule, 101, buffer, 5), 4);
    EXPECT_EQ(LoadStringA(kModule, 101, buffer, 4), 2);
    EXPECT_STREQ(buffer, "\xD6\xD0");
    EXPECT_EQ(LoadStringA(kModule, 101, buffer, 2), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ResourcesTest, LoadStringOfWhatIsMissing) {
    char buffer[8] = "x";
    EXPECT_EQ(LoadStringA(kModule, 999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(LoadStringA(kOtherModule, 100, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
    // With size 0 not even a terminator may be written, so the marker has to survive.
    buffer[0] = 'x';
    EXPECT_EQ(LoadStringA(kModule, 100, buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST_F(ResourcesTest, FindsDataByNumberOrByNameInAnyCase) {
    EXPECT_EQ(Bytes(FindResourceA(kModule, MAKEINTRESOURCE(3001), RT_HTML)), "<html>x</html>");
    EXPECT_EQ(Bytes(FindResourceA(kModule, "#3001", RT_HTML)), "<html>x</html>");
    EXPECT_EQ(Bytes(FindResourceA(kModule, "main_page", RT_HTML)), "k=1");
    EXPECT_EQ(Bytes(FindResourceA(kModule, MAKEINTRESOURCE(7), "Layout")), "k=1");
    // The Ex form takes the type before the name, the reverse of FindResourceA.
    EXPECT_EQ(Bytes(FindResourceExA(kModule, RT_HTML, MAKEINTRESOURCE(3001), 0x0804)),
              "<html>x</html>");
    // FreeResource returns FALSE on success.
    EXPECT_FALSE(FreeResource(LoadResource(kModule, FindResourceA(kModule, "#3001", RT_HTML))));
}

TEST_F(ResourcesTest, ReportsAMissingNameOrType) {
    struct Case {
        HMODULE module;
        LPCSTR name;
        LPCSTR type;
        DWORD error;
    };
    // The type is judged before the name: 3001 exists, but not as a bitmap. Registered strings
    // don't make RT_STRING a type that can be found here, while dialogs do count, so 9999 lacks
    // only its name.
    const Case cases[] = {
        {kModule, MAKEINTRESOURCE(3002), RT_HTML, ERROR_RESOURCE_NAME_NOT_FOUND},
        {kModule, MAKEINTRESOURCE(3001), RT_BITMAP, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {kModule, MAKEINTRESOURCE(7), RT_STRING, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {kModule, MAKEINTRESOURCE(9999), RT_DIALOG, ERROR_RESOURCE_NAME_NOT_FOUND},
        {kOtherModule, MAKEINTRESOURCE(3001), RT_HTML, ERROR_RESOURCE_DATA_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(FindResourceA(c.module, c.name, c.type), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(LoadResource(kModule, nullptr), nullptr);
    EXPECT_EQ(SizeofResource(kModule, nullptr), 0u);
}

TEST_F(ResourcesTest, ADialogResourceIsItsTemplate) {
    HRSRC found = FindResourceA(kModule, MAKEINTRESOURCE(8041), RT_DIALOG);
    ASSERT_NE(found, nullptr);
    // Locking yields the registered DialogTemplate structure itself, so the size is that of the
    // structure.
    const auto* dialog =
        static_cast<const DialogTemplate*>(LockResource(LoadResource(kModule, found)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->id, 8041u);
    EXPECT_EQ(dialog->cx, 100);
    EXPECT_EQ(SizeofResource(kModule, found), sizeof(DialogTemplate));
}

TEST(ProgramResources, ANullModuleIsTheProgram) {
    static const ModuleResources tables = {kStrings, 1, nullptr, 0, nullptr, 0};
    // The address of any object in the program leads to the program's handle, the same one that
    // null stands for.
    const HINSTANCE program = QvModuleHandleOf(reinterpret_cast<const void*>(&tables));
    EXPECT_EQ(QvModuleHandleOf(nullptr), program);
    QvRegisterModuleResources(program, &tables);
    char buffer[8];
    EXPECT_EQ(LoadStringA(nullptr, 100, buffer, sizeof buffer), 6);
    // No fixture cleans up here, so the local tables are withdrawn by hand.
    QvRegisterModuleResources(program, nullptr);
}

}  // namespace
