/*
 * Checks that narrow literals are GBK, as the encoding tests' Chinese texts assume.
 */
#include <gtest/gtest.h>

#include <string>

TEST(ExecCharset, NarrowLiteralsAreGbk) {
    const std::string text = "认证口令管理";
    EXPECT_EQ(text, "\xC8\xCF\xD6\xA4\xBF\xDA\xC1\xEE\xB9\xDC\xC0\xED");
}
