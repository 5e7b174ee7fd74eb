/*
 * Checks how CRcString moves text between encodings, system strings and files. Wide and UTF-8
 * input ends up as GBK bytes in the string, and the way back is checked too. Null or zero-length
 * input gives an empty text, whereas a failed load leaves the old text alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "support/temp_drive.h"
#include "base/strings/rc_string.h"

namespace {

const char16_t kWide[] = u"认证A";
const char kUtf8[] = "\xE8\xAE\xA4\xE8\xAF\x81\x41";  // 认证A

std::string Bytes(const CRcString& string) {
    return std::string(string, string.GetLength());
}

TEST(RcStringWide, ConvertsThroughTheAnsiCodePageIntoTwiceTheWideLength) {
    const CRcString text(kWide);
    EXPECT_STREQ(text, "认证A");
    // Three wide characters ask for 6 bytes, which the smallest pool of 64 serves.
    EXPECT_EQ(text.GetAllocLength(), 64);
    // The count is in wide characters, so 1 yields a two-byte result.
    EXPECT_STREQ(CRcString(kWide, 1), "认");
    EXPECT_STREQ(CRcString(static_cast<const WCHAR*>(nullptr)), "");
    EXPECT_STREQ(CRcString(kWide, 0), "");

    CRcString assigned("x");
    assigned = kWide;
    EXPECT_STREQ(assigned, "认证A");
    assigned = static_cast<const WCHAR*>(nullptr);
    EXPECT_STREQ(assigned, "");
}

TEST(RcStringWide, SystemStringsCarryTheWideText) {
    const CRcString text("认证A");
    BSTR bstr = text.AllocSysString();
    ASSERT_NE(bstr, nullptr);
    EXPECT_EQ(std::u16string(bstr, SysStringLen(bstr)), kWide);

    const CRcString other("ab");
    // The macro binds bstr by reference, so it is read after the call has replaced it.
    EXPECT_EQ(other.SetSysString(&bstr), bstr);
    EXPECT_EQ(std::u16string(bstr, SysStringLen(bstr)), u"ab");
    SysFreeString(bstr);

    BSTR empty = CRcString().AllocSysString();
    // An empty string still yields an allocated BSTR of length 0, which has to be freed like the
    // others.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST(RcStringUtf8, ConvertsToAndFromUtf8) {
    CRcString text;
    text.SetFromUtf8(kUtf8, 7, 936);
    EXPECT_STREQ(text, "认证A");
    EXPECT_EQ(text.GetAllocLength(), 64);  // three times the source length

    const CRcString sharer(text);
    text.ToUtf8(936);
    EXPECT_STREQ(text, kUtf8);
    EXPECT_STREQ(sharer, "认证A");
    text.FromUtf8(936);
    EXPECT_STREQ(text, "认证A");

    text.SetFromUtf8(kUtf8, 0, 936);
    EXPECT_STREQ(text, "");
    text.SetFromUtf8(nullptr, 5, 936);
    EXPECT_STREQ(text, "");
}

TEST(RcStringFile, LoadsAndSavesTheBytesAsTheyAre) {
    qvtest::TempDrive drive;
    // Twelve bytes: 6 for the line and its break, a NUL, 4 for the two GBK characters and the
    // literal's own terminator.
    const std::string bytes("line\r\n\0认证", 12);
    drive.write("in.bin", bytes);
    drive.write("empty.bin", "");

    CRcString text("old");
    EXPECT_TRUE(text.LoadFromFile("C:\\in.bin"));
    EXPECT_EQ(Bytes(text), bytes);
    EXPECT_TRUE(text.SaveToFile("C:\\out.bin"));
    EXPECT_EQ(drive.read("out.bin"), bytes);

    EXPECT_TRUE(text.LoadFromFile("C:\\empty.bin"));
    EXPECT_EQ(text.GetLength(), 0);

    CRcString kept("kept");
    EXPECT_FALSE(kept.LoadFromFile("C:\\missing.bin"));
    EXPECT_FALSE(kept.LoadFromFile(nullptr));
    EXPECT_STREQ(kept, "kept");
    EXPECT_FALSE(kept.SaveToFile("C:\\no\\such\\folder\\x.bin"));
    EXPECT_FALSE(kept.SaveToFile(nullptr));
}

}  // namespace
