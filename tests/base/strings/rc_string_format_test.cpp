#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/strings/rc_string.h"

namespace {

TEST(RcStringFormat, PrintsInThePlatformDialect) {
    CRcString text;
    text.Format("%s=%d%%", "认证", 5);
    EXPECT_STREQ(text, "认证=5%");
    EXPECT_EQ(text.GetAllocLength(), 64);

    text.Format("%I64d|%s|%p", int64_t{1} << 40, "after", nullptr);
    EXPECT_STREQ(text, "1099511627776|after|00000000");

    text.Format("%s", "");
    EXPECT_STREQ(text, "");
    EXPECT_STREQ(CRcString::FormatNew("%03d-%.1f", 7, 2.25), "007-2.3");
}

TEST(RcStringFormat, SizesTheBufferByTheEstimate) {
    const std::string long_text(1000, 'w');
    CRcString text;
    text.Format("[%s]", long_text.c_str());
    EXPECT_EQ(text.GetLength(), 1002);
    EXPECT_EQ(text.GetAllocLength(), 1002);
    text.Format("%e", 1.0);
    EXPECT_STREQ(text, "1.000000e+000");
    EXPECT_EQ(text.GetAllocLength(), 1002);  // the buffer was private and large enough
}

TEST(RcStringFormat, GrowsWhenTheResultOutrunsTheEstimate) {
    CRcString text;
    text.Format("%100c|", 'x');  // a character counts 2 in the estimate, whatever its width
    EXPECT_EQ(text.GetLength(), 101);
    EXPECT_EQ(std::string(text), std::string(99, ' ') + "x|");
    EXPECT_EQ(text.GetAllocLength(), 128);
}

TEST(RcStringFormat, NeverWritesIntoASharer) {
    CRcString text("shared");
    const CRcString sharer(text);
    text.Format("%d", 12);
    EXPECT_STREQ(text, "12");
    EXPECT_STREQ(sharer, "shared");
}

}  // namespace
