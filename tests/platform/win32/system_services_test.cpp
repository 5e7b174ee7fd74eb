// The system's own modules, its version, its error texts, the clipboard and MulDiv.
#include <gtest/gtest.h>

#include "win32sim/ui.h"
#include "win32sim/win32sim.h"
#include "windows.h"

namespace {

// The reset gives each test a fresh simulation, so removed modules, a changed version or a held
// clipboard don't carry over.
class SystemServicesTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(SystemServicesTest, TheSystemModulesServeTheirFunctionsUntilATestRemovesThem) {
    struct Case {
        const char* module;
        const char* procedure;
        void* address;
    } const cases[] = {
        {"msimg32.dll", "GradientFill", reinterpret_cast<void*>(&GradientFill)},
        {"USER32.DLL", "SetLayeredWindowAttributes",
         reinterpret_cast<void*>(&SetLayeredWindowAttributes)},
    };
    for (const Case& c : cases) {
        HMODULE module = LoadLibraryA(c.module);
        ASSERT_NE(module, nullptr) << c.module;
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, c.procedure)), c.address);
        EXPECT_TRUE(FreeLibrary(module));
        EXPECT_TRUE(win32sim::UnregisterModule(c.module));
        EXPECT_EQ(LoadLibraryA(c.module), nullptr) << c.module;
    }
    win32sim::Reset();
    // The reset has brought the removed module back, and the name works without its extension.
    EXPECT_NE(LoadLibraryA("msimg32"), nullptr);
}

TEST_F(SystemServicesTest, TheVersionIsTheOneATestSets) {
    struct Case {
        DWORD major, minor, build, platform;
        // The major version is in the lowest byte, the minor in the next and the build in the
        // upper half: 7601 is 0x1DB1, so 6.1 gives 0x1DB10106. Outside the NT platform the top bit
        // is set and the build is left out, as in 0x80000A04 for 4.10.
        DWORD version;
    } const cases[] = {
        {6, 1, 7601, VER_PLATFORM_WIN32_NT, 0x1DB10106},
        {4, 10, 1998, VER_PLATFORM_WIN32_WINDOWS, 0x80000A04},
        {3, 11, 0, VER_PLATFORM_WIN32s, 0x80000B03},
    };
    for (const Case& c : cases) {
        win32sim::SetWindowsVersion(c.major, c.minor, c.build, c.platform);
        EXPECT_EQ(GetVersion(), c.version);
        OSVERSIONINFOA info{};
        // The call needs the structure's size filled in beforehand.
        info.dwOSVersionInfoSize = sizeof info;
        ASSERT_TRUE(GetVersionExA(&info));
        EXPECT_EQ(info.dwMinorVersion, c.minor);
        EXPECT_EQ(info.dwPlatformId, c.platform);
    }
}

TEST_F(SystemServicesTest, ErrorTextsComeFromTheSystemTable) {
    char text[256];
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD language = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
    // The count is 17 characters plus the line break and leaves out the terminator.
    EXPECT_EQ(
        FormatMessageA(flags, nullptr, ERROR_ACCESS_DENIED, language, text, sizeof text, nullptr),
        19u);
    EXPECT_STREQ(text, "Access is denied.\r\n");
    EXPECT_EQ(FormatMessageA(flags, nullptr, 0x1234, language, text, sizeof text, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
    // A text that doesn't fit the buffer gives 0, not a shortened text.
    EXPECT_EQ(FormatMessageA(flags, nullptr, ERROR_ACCESS_DENIED, language, text, 5, nullptr), 0u);
}

TEST_F(SystemServicesTest, TheClipboardKeepsWhatItIsGivenAndRecordsEveryCall) {
    EXPECT_FALSE(EmptyClipboard());  // not open
    // An arbitrary value that only has to come back unchanged in the record.
    HWND owner = reinterpret_cast<HWND>(0x1234);
    ASSERT_TRUE(OpenClipboard(owner));
    EXPECT_TRUE(EmptyClipboard());
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    EXPECT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), bitmap);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    const auto& calls = win32sim::ClipboardCalls();
    ASSERT_EQ(calls.size(), 6u);
    // The refused EmptyClipboard at the start is recorded too, so opening has index 1 and setting
    // the data index 3.
    EXPECT_EQ(calls[1].operation, "Open");
    EXPECT_EQ(calls[1].window, owner);
    EXPECT_EQ(calls[3].format, static_cast<UINT>(CF_BITMAP));
    EXPECT_EQ(calls[3].data, bitmap);

    // The clipboard owns the bitmap: emptying it again deletes it.
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    // A type of 0 means that the handle no longer names an object, so the caller must not use or
    // delete the bitmap once the clipboard has it.
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    CloseClipboard();
    win32sim::SetClipboardHeldElsewhere(true);
    EXPECT_FALSE(OpenClipboard(owner));
}

TEST_F(SystemServicesTest, MulDivRoundsHalfAwayFromZero) {
    // Halves move away from zero: 7 * 3 / -2 is -10.5 and gives -11, while 255 * 4 / 251 is about
    // 4.06 and gives 4. A zero denominator and a result too large for an int both give -1, which
    // can't be told from a true -1.
    struct Case {
        int value, numerator, denominator, expected;
    } const cases[] = {
        {5, 1, 2, 3},  {-5, 1, 2, -3},   {5, -1, 2, -3},         {7, 3, -2, -11},
        {1, 1, 0, -1}, {255, 4, 251, 4}, {0x7FFFFFFF, 4, 1, -1}, {-255, 8, 251, -8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " " << c.numerator << " " << c.denominator;
}

}  // namespace
