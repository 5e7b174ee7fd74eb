/*
 * Checks that system strings carry an explicit length beside their terminator, and that
 * reallocation can copy from the string it replaces.
 */
#include <gtest/gtest.h>

#include <string>

#include "win32/oleauto.h"

namespace {

TEST(SystemStrings, CarryTheirLengthAndATerminator) {
    BSTR string = SysAllocStringLen(u"abcdef", 3);
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(SysStringLen(string), 3u);
    EXPECT_EQ(std::u16string(string), u"abc");

    BSTR blank = SysAllocStringLen(nullptr, 2);
    EXPECT_EQ(SysStringLen(blank), 2u);
    EXPECT_EQ(blank[0], 0);
    EXPECT_EQ(blank[2], 0);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(blank);
    SysFreeString(string);
    SysFreeString(nullptr);
}

TEST(SystemStrings, ReallocationMayTakeItsTextFromTheOldString) {
    BSTR string = SysAllocStringLen(u"hello", 5);
    // The source points into the old string: 3 characters from offset 1 of hello give ell, so the
    // old text must outlast the copy.
    ASSERT_TRUE(SysReAllocStringLen(&string, string + 1, 3));
    EXPECT_EQ(std::u16string(string), u"ell");
    EXPECT_EQ(SysStringLen(string), 3u);
    SysFreeString(string);
}

}  // namespace
