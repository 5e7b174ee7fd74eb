/*
 * Checks reading and writing of INI files through the private profile calls. The fixture writes
 * one sample file; value() reads a single entry and list() returns raw name lists, while the write
 * tests compare the whole file afterwards. Sections and keys are matched ignoring case, and the
 * first section of a name is the one used. Writes leave unrelated lines as they were, comments and
 * odd spacing included.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "support/temp_drive.h"
#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

// The spelling differs from the UserComm.ini written below, so calls using it also rely on path
// matching that ignores case.
constexpr const char* kIni = "C:\\app\\t0002\\usercomm.ini";

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        drive = std::make_unique<qvtest::TempDrive>();
        // The sample holds the awkward cases: blanks round the equals sign, quotes, an empty
        // value, a number with trailing text, and a second section named version.
        drive->write("app/T0002/UserComm.ini",
                     "; written by the client\r\n"
                     "[Version]\r\n"
                     "XPUseChrome49 = 1 \r\n"
                     "Name = \"quoted value\"\r\n"
                     "\r\n"
                     "[WTHOST]\r\n"
                     "PrimaryHost=2\r\n"
                     "Empty=\r\n"
                     "Odd= -5x\r\n"
                     "Word=abc\r\n"
                     "\r\n"
                     "[version]\r\n"
                     "Later=x\r\n");
    }

    std::string value(const char* section, const char* key, const char* fallback = "dflt",
                      DWORD size = 64) {
        std::string buffer(size, '#');
        const DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, kIni);
        // The returned count leaves out the terminator, so it must equal the length of the text.
        EXPECT_EQ(n, std::strlen(buffer.c_str()));
        return buffer.substr(0, n);
    }
    // The raw bytes a list call returns, both closing NULs included.
    std::string list(const char* section, DWORD size, DWORD* returned) {
        std::string buffer(size, '#');
        *returned = GetPrivateProfileStringA(section, nullptr, "dflt", buffer.data(), size, kIni);
        return buffer;
    }

    std::unique_ptr<qvtest::TempDrive> drive;
};

TEST_F(ProfileTest, ValuesAreFoundIgnoringCaseTrimmedAndUnquoted) {
    EXPECT_EQ(value("version", "xpusechrome49"), "1");
    EXPECT_EQ(value("Version", "Name"), "quoted value");
    EXPECT_EQ(value("WTHOST", "Empty"), "");
    EXPECT_EQ(value("WTHOST", "None"), "dflt");
    EXPECT_EQ(value("None", "None", "dflt   "), "dflt");  // the default loses trailing blanks
    EXPECT_EQ(value("None", "None", nullptr), "");
    EXPECT_EQ(value("version", "Later"), "dflt");  // only the first section of a name counts
    EXPECT_EQ(value("Version", "Name", nullptr, 6), "quote");  // cut to size - 1
    EXPECT_EQ(GetPrivateProfileStringA("Version", "Name", "", nullptr, 0, kIni), 0u);
}

TEST_F(ProfileTest, NullSectionOrKeyListsNamesWithDoubleNulAndCutsAsWindows) {
    DWORD n;
    // 8 bytes for Version, 7 for WTHOST and 8 for version, each with its NUL, make 23; the closing
    // NUL is the 24th and is not counted. The expected strings need an explicit length, as a plain
    // literal would stop at its first NUL.
    EXPECT_EQ(list(nullptr, 40, &n).substr(0, 24), std::string("Version\0WTHOST\0version\0\0", 24));
    EXPECT_EQ(n, 23u);
    EXPECT_EQ(list(nullptr, 10, &n), std::string("Version\0\0\0", 10));  // cut: size - 2
    EXPECT_EQ(n, 8u);
    // 10 of the 12 bytes hold names, cutting WTHOST to WT; the last two are kept for the NULs.
    EXPECT_EQ(list(nullptr, 12, &n), std::string("Version\0WT\0\0", 12));
    EXPECT_EQ(n, 10u);
    std::string keys = list("Version", 64, &n);
    EXPECT_EQ(keys.substr(0, n + 1), std::string("XPUseChrome49\0Name\0\0", 20));
    keys = list("None", 8, &n);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(keys.substr(0, 2), std::string("\0\0", 2));
}

TEST_F(ProfileTest, ALineWithoutEqualsIsNoKey) {
    constexpr const char* kPlain = "C:\\app\\plain.ini";
    drive->write("app/plain.ini", "[S]\r\nbare\r\nk=v\r\n");
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileStringA("S", "bare", "dflt", buffer, sizeof buffer, kPlain), 4u);
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_EQ(GetPrivateProfileStringA("S", nullptr, "", buffer, sizeof buffer, kPlain), 2u);
    EXPECT_EQ(std::string(buffer, 3), std::string("k\0\0", 3));
    // The line without an equals sign is not a key to replace, so the write adds bare=1 at the
    // section's end.
    ASSERT_TRUE(WritePrivateProfileStringA("S", "bare", "1", kPlain));
    EXPECT_EQ(drive->read("app/plain.ini"), "[S]\r\nbare\r\nk=v\r\nbare=1\r\n");
}

TEST_F(ProfileTest, TheSectionListOfAMissingFileIsOneTerminator) {
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(
        GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, "C:\\app\\none.ini"),
        0u);
    // The remaining # marks show that one byte was written. A missing section in an existing file
    // gives two NULs instead.
    EXPECT_EQ(std::string(buffer, 4), std::string("\0###", 4));
}

TEST_F(ProfileTest, IntegersReadTheLeadingNumberOrTheDefault) {
    // An empty value and a missing key both give the default 7, but text without a number gives 0.
    // For -5x reading stops at x, and -5 wraps round in the unsigned result.
    struct Case {
        const char* key;
        UINT expected;
    } cases[] = {
        {"PrimaryHost", 2}, {"Empty", 7}, {"None", 7}, {"Odd", static_cast<UINT>(-5)}, {"Word", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileIntA("wthost", c.key, 7, kIni), c.expected) << c.key;
    EXPECT_EQ(GetPrivateProfileIntA("Other", "NLB", 0, "C:\\app\\syscomm.ini"), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(ProfileTest, WritesCreateReplaceAndRemoveKeepingOtherLines) {
    // The replaced line takes the key's spelling from the call, primaryhost=3.
    ASSERT_TRUE(WritePrivateProfileStringA("wthost", "primaryhost", "3", kIni));
    ASSERT_TRUE(WritePrivateProfileStringA("Version", "Added", "new value", kIni));
    ASSERT_TRUE(WritePrivateProfileStringA("WTHOST", "Word", nullptr, kIni));
    // A null key removes the section with its lines and the blank line after them; Added, written
    // just above, goes too. The later version section stays.
    ASSERT_TRUE(WritePrivateProfileStringA("version", nullptr, nullptr, kIni));  // the first one
    ASSERT_TRUE(WritePrivateProfileStringA("NEW", "k", "v", kIni));
    ASSERT_TRUE(WritePrivateProfileStringA("None", "k", nullptr, kIni));  // nothing to remove
    EXPECT_EQ(drive->read("app/T0002/UserComm.ini"),
              "; written by the client\r\n"
              "[WTHOST]\r\n"
              "primaryhost=3\r\n"
              "Empty=\r\n"
              "Odd= -5x\r\n"
              "\r\n"
              "[version]\r\n"
              "Later=x\r\n"
              "[NEW]\r\n"
              "k=v\r\n");
    EXPECT_EQ(GetPrivateProfileIntA("WTHOST", "PrimaryHost", 0, kIni), 3u);
}

TEST_F(ProfileTest, NewFilesAndNamesWithoutFolderLieInTheWindowsFolder) {
    // The folder has to exist before the write; the last test shows a missing one failing with
    // ERROR_PATH_NOT_FOUND.
    ASSERT_TRUE(CreateDirectoryA("C:\\Windows", nullptr));
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "v", "app.ini"));
    EXPECT_EQ(drive->read("Windows/app.ini"), "[S]\r\nk=v\r\n");
    char buffer[8];
    EXPECT_EQ(GetPrivateProfileStringA("s", "K", "", buffer, sizeof buffer, "APP.INI"), 1u);
    EXPECT_STREQ(buffer, "v");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "Added", "2", "app.ini"));
    EXPECT_EQ(drive->read("Windows/app.ini"), "[S]\r\nk=v\r\nAdded=2\r\n");
}

TEST_F(ProfileTest, WritesThatCannotReachTheFileFail) {
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", "C:\\none\\x.ini"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // The file exists here, so the refusal comes from its attribute and has a different error.
    ASSERT_TRUE(SetFileAttributesA(kIni, FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", kIni));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, nullptr, nullptr, kIni));
}

}  // namespace
