/*
 * Exercises the simulated Windows calls for environment variables, path expansion, user name and
 * SID, shell launches, screen metrics, version and key names, and compares them with fixed
 * expected results. The fixture resets the simulation before each test, so a test sees the
 * built-in defaults until it changes them through a Win32 setter or a win32sim function. Much of
 * the checking is about sizes, because these calls differ in whether a returned length counts the
 * terminating NUL and in whether a short buffer is left alone or filled with cut text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

// The simulated state outlives a test object, so each test has to start with a reset. There is no
// TearDown: what a test sets stays in force until the next reset.
class SystemTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(SystemTest, EnvironmentVariablesIgnoreCaseAndReportTheSizeTheyNeed) {
    char buffer[64];
    EXPECT_EQ(GetEnvironmentVariableA("AppData", buffer, sizeof buffer), 31u);
    EXPECT_STREQ(buffer, "C:\\Users\\trader\\AppData\\Roaming");
    // The value has 14 characters, so a 14 byte buffer is one short. On failure the result counts
    // the NUL (15); on success it does not (14, as the last check shows).
    EXPECT_EQ(GetEnvironmentVariableA("ALLUSERSPROFILE", buffer, 14), 15u);  // with its NUL
    EXPECT_STREQ(buffer, "C:\\Users\\trader\\AppData\\Roaming");             // untouched
    ASSERT_TRUE(SetEnvironmentVariableA("Qv_Base", ""));
    // A result of 0 means either an empty value or no variable at all. Only the last error tells
    // them apart, so the call must set it to success for the empty value too.
    EXPECT_EQ(GetEnvironmentVariableA("QV_BASE", buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));  // set, but empty
    ASSERT_TRUE(SetEnvironmentVariableA("qv_base", nullptr));
    EXPECT_EQ(GetEnvironmentVariableA("QV_BASE", buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
    // An equals sign separates name from value in an environment block, so a name may not contain
    // one.
    EXPECT_FALSE(SetEnvironmentVariableA("A=B", "x"));
    // Deletes a default variable to show that Reset puts it back.
    ASSERT_TRUE(SetEnvironmentVariableA("ALLUSERSPROFILE", nullptr));
    win32sim::Reset();
    EXPECT_EQ(GetEnvironmentVariableA("ALLUSERSPROFILE", buffer, sizeof buffer), 14u);
}

TEST_F(SystemTest, ExpandEnvironmentStringsReplacesDefinedVariablesOnly) {
    char buffer[64];
    // Here the count includes the NUL: the expanded text has 23 characters. An undefined name
    // keeps its percent signs, and a single percent sign is copied as it is.
    EXPECT_EQ(ExpandEnvironmentStringsA("%SystemRoot%\\x;%NONE%;50%", buffer, sizeof buffer), 24u);
    EXPECT_STREQ(buffer, "C:\\Windows\\x;%NONE%;50%");
    EXPECT_EQ(ExpandEnvironmentStringsA("%windir%", buffer, 5), 11u);  // too small: the size
    char temp[MAX_PATH];
    // Back to a count without the NUL: 35 is the length of the path including its closing
    // backslash.
    EXPECT_EQ(GetTempPathA(MAX_PATH, temp), 35u);
    EXPECT_STREQ(temp, "C:\\Users\\trader\\AppData\\Local\\Temp\\");
    // TMP takes precedence over the default folder, and the missing backslash is added: 4
    // characters become 5.
    SetEnvironmentVariableA("TMP", "D:\\t");
    EXPECT_EQ(GetTempPathA(MAX_PATH, temp), 5u);
    EXPECT_STREQ(temp, "D:\\t\\");
}

TEST_F(SystemTest, UserNameAndSecurityIdentifierOfTheSignedInUser) {
    win32sim::SetUserName("Zhang");
    ASSERT_TRUE(win32sim::SetUserSid("S-1-5-21-1004336348-1177238915-682003330-1001"));
    // Five letters and a NUL need 6 bytes. GetUserNameA stores that same 6 in size whether it
    // fails or succeeds.
    char name[4];
    DWORD size = sizeof name;
    EXPECT_FALSE(GetUserNameA(name, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(size, 6u);
    char fits[260];
    size = sizeof fits;
    ASSERT_TRUE(GetUserNameA(fits, &size));
    EXPECT_STREQ(fits, "Zhang");
    EXPECT_EQ(size, 6u);

    BYTE sid[260];
    char domain[260];
    DWORD sidSize = sizeof sid, domainSize = sizeof domain;
    SID_NAME_USE use;
    ASSERT_TRUE(LookupAccountNameA(nullptr, "zhang", sid, &sidSize, domain, &domainSize, &use));
    // A SID takes 8 bytes plus 4 for each sub-authority; with five of them that is 8 + 20 = 28.
    EXPECT_EQ(sidSize, 28u);
    EXPECT_STREQ(domain, "QVHOST");
    // On success the domain size leaves out the NUL (6); in the failing call below it includes it
    // (7).
    EXPECT_EQ(domainSize, 6u);
    EXPECT_EQ(use, SidTypeUser);
    // The text form as the user-folder code builds it.
    std::string text = "S-1-" + std::to_string(GetSidIdentifierAuthority(sid)->Value[5]);
    // The authority is a six-byte big-endian number, so Value[5] above is its lowest byte, enough
    // for authority 5. The count and the sub-authorities come back as pointers into sid, which
    // must stay in place during the loop.
    for (DWORD i = 0; i < *GetSidSubAuthorityCount(sid); ++i)
        text += "-" + std::to_string(*GetSidSubAuthority(sid, i));
    EXPECT_EQ(text, "S-1-5-21-1004336348-1177238915-682003330-1001");

    DWORD tooSmall = 8, domainRoom = 1;
    EXPECT_FALSE(
        LookupAccountNameA(nullptr, "QVHOST\\Zhang", sid, &tooSmall, domain, &domainRoom, &use));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(tooSmall, 28u);
    EXPECT_EQ(domainRoom, 7u);
    // domainSize is still 6 from the earlier success, less than the 7 the domain needs, yet the
    // error is about the account: an unknown name is reported before any short buffer.
    EXPECT_FALSE(LookupAccountNameA(nullptr, "Li", sid, &sidSize, domain, &domainSize, &use));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NONE_MAPPED));
    EXPECT_FALSE(win32sim::SetUserSid("S-1-x"));
}

TEST_F(SystemTest, ShellExecuteIsRecordedNotRun) {
    HINSTANCE result =
        ShellExecuteA(nullptr, "open", "http://example.test/hall", nullptr, nullptr, SW_SHOWNORMAL);
    // The result is a status in the shape of a handle: values above 32 mean success.
    EXPECT_GT(reinterpret_cast<INT_PTR>(result), 32);
    ASSERT_EQ(win32sim::ShellExecutions().size(), 1u);
    // This refers to an entry of the recorded list, so it must not be used after the Reset below,
    // which empties that list.
    const auto& record = win32sim::ShellExecutions()[0];
    EXPECT_EQ(record.verb, "open");
    EXPECT_EQ(record.file, "http://example.test/hall");
    EXPECT_EQ(record.parameters, "");
    EXPECT_EQ(record.show, SW_SHOWNORMAL);
    win32sim::Reset();
    EXPECT_TRUE(win32sim::ShellExecutions().empty());
}

TEST_F(SystemTest, ScreenMetricsAndVersion) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 1017);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    // An unknown index gives 0, with no other sign of failure.
    EXPECT_EQ(GetSystemMetrics(9999), 0);

    const DWORD version = GetVersion();
    // The top bit is clear on the NT family. The low byte holds the major and the next byte the
    // minor version, here 6.1.
    EXPECT_EQ(version & 0x80000000u, 0u);
    EXPECT_EQ(LOBYTE(LOWORD(version)), 6);
    EXPECT_EQ(HIBYTE(LOWORD(version)), 1);
    OSVERSIONINFOEXA info{};
    info.dwOSVersionInfoSize = sizeof info;
    // Both structures begin with the same members, so the cast works; dwOSVersionInfoSize tells
    // the call which of them it has been given. A size of 12 fits neither and is refused.
    ASSERT_TRUE(GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&info)));
    EXPECT_EQ(info.dwBuildNumber, 7601u);
    EXPECT_STREQ(info.szCSDVersion, "Service Pack 1");
    EXPECT_EQ(info.wServicePackMajor, 1);
    OSVERSIONINFOA wrongSize{};
    wrongSize.dwOSVersionInfoSize = 12;
    EXPECT_FALSE(GetVersionExA(&wrongSize));
}

TEST_F(SystemTest, KeyNamesFollowTheUsLayoutAsTheHotKeyTextAsksThem) {
    // Virtual key -> scan code -> name, without the extended-key flag.
    struct Case {
        UINT vk;
        const char* name;
    } cases[] = {
        {'A', "A"},      {'5', "5"},        {0x74, "F5"},        {0x7B, "F12"},
        {0x0D, "Enter"}, {0x1B, "Esc"},     {0x20, "Space"},     {0x08, "Backspace"},
        {0x24, "Num 7"}, {0x2E, "Num Del"}, {0x26, "Num 8"},     {0x60, "Num 0"},
        {0x6A, "Num *"}, {0x6B, "Num +"},   {0x11, "Ctrl"},      {0x10, "Shift"},
        {0xBA, ";"},     {0xBF, "/"},       {0x14, "Caps Lock"}, {0x01, ""},
    };
    // The scan code goes into bits 16 to 23 of the argument. The buffer starts as "#", so the
    // nameless key 0x01 passes only if an empty string is really written.
    for (const Case& c : cases) {
        const UINT scan = MapVirtualKeyA(c.vk, MAPVK_VK_TO_VSC);
        char name[32] = "#";
        EXPECT_EQ(GetKeyNameTextA(static_cast<LONG>(scan << 16), name, sizeof name),
                  static_cast<int>(std::strlen(c.name)))
            << c.vk;
        EXPECT_STREQ(name, c.name) << c.vk;
    }
    // Bit 24 separates keys that share a scan code: 0x47 is "Num 7" in the table above and "Home"
    // with the flag.
    constexpr LONG kExtended = 1 << 24;
    char name[32];
    GetKeyNameTextA(static_cast<LONG>(0x47 << 16) | kExtended, name, sizeof name);
    EXPECT_STREQ(name, "Home");
    GetKeyNameTextA(static_cast<LONG>(0x1D << 16) | kExtended, name, sizeof name);
    EXPECT_STREQ(name, "Right Ctrl");
    // Unlike the environment calls, this one fills a short buffer: 5 bytes take 4 characters and
    // the NUL.
    EXPECT_EQ(GetKeyNameTextA(static_cast<LONG>(0x3A << 16), name, 5), 4);  // cut
    EXPECT_STREQ(name, "Caps");
}

}  // namespace
