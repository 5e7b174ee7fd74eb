/*
 * Checks that the keyword search ignores case, needs no word boundary, wants the complete word,
 * and steps over two-byte characters as units.
 */
#include "base/strings/sql_keyword.h"

#include <gtest/gtest.h>

namespace {

TEST(ContainsSqlKeyword, FindsEachWordInAnyCaseAnywhere) {
    const char* const found[] = {"select", "Select", "12UPDATE34", "xdeletE", "inSert1"};
    for (const char* text : found) EXPECT_EQ(ContainsSqlKeyword(text), 1) << text;
    const char* const clean[] = {"", "11010519491231002X", "selec", "sel ect", "upd", "drop"};
    for (const char* text : clean) EXPECT_EQ(ContainsSqlKeyword(text), 0) << text;
    EXPECT_EQ(ContainsSqlKeyword(nullptr), 0);
}

TEST(ContainsSqlKeyword, ASecondByteOfAChineseCharacterStartsNoWord) {
    // 0xB0 0x73 is one GBK character whose second byte reads 's'.
    EXPECT_EQ(ContainsSqlKeyword("\xB0"
                                 "select"),
              0);
    // Here 0xB0 0xA1 is a complete character, so the s after it stands alone and can start the
    // word.
    EXPECT_EQ(ContainsSqlKeyword("\xB0\xA1select"), 1);
}

}  // namespace
