#include "xml/res_string_table.h"

#include <gtest/gtest.h>

#include "support/scoped_resources.h"

namespace {

HINSTANCE fakeModule(uintptr_t n) {
    return reinterpret_cast<HINSTANCE>(n);
}

class ResStringTableTest : public ::testing::Test {
protected:
    void TearDown() override { SetCurrentResStringTable(nullptr, nullptr, "noname", 10240); }

    qvtest::ScopedResources own{fakeModule(0x7a000000), {{10002, "认证口令管理"}, {10003, "互动"}}};
    qvtest::ScopedResources other{fakeModule(0x7b000000), {{10002, "other"}}};
    CResStringTable table;
};

TEST_F(ResStringTableTest, WithNoTableEveryTextIsEmpty) {
    EXPECT_STREQ(GetResString(nullptr, 10002), "");
    ResetResStringTable(nullptr, own.module());  // nothing to reset
}

TEST_F(ResStringTableTest, ATextIsLoadedOnceAndKeepsItsAddress) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    const char* first = GetResString(nullptr, 10002);
    EXPECT_STREQ(first, "认证口令管理");
    EXPECT_EQ(GetResString(nullptr, 10002), first);
    EXPECT_EQ(GetResString(&table, 10002), first);
    EXPECT_STREQ(GetResString(nullptr, 10003), "互动");
    EXPECT_STREQ(GetResString(nullptr, 4), "");  // no such string
}

TEST_F(ResStringTableTest, ResettingToAnotherModuleServesItsTexts) {
    SetCurrentResStringTable(&table, own.module(), nullptr, 10240);
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管理");
    ResetResStringTable(nullptr, other.module());
    EXPECT_EQ(table.GetResModule(), other.module());
    EXPECT_STREQ(GetResString(nullptr, 10002), "other");
    ResetResStringTable(nullptr, nullptr);  // back to the instance
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管理");
}

TEST_F(ResStringTableTest, AFullBufferGivesEmptyTextsUntilReset) {
    SetCurrentResStringTable(&table, own.module(), "noname", 12);
    EXPECT_STREQ(GetResString(nullptr, 10002), "认证口令管");  // cut to the 11 bytes free
    EXPECT_STREQ(GetResString(nullptr, 10003), "");
    ResetResStringTable(nullptr, nullptr);
    EXPECT_STREQ(GetResString(nullptr, 10003), "互动");
}

TEST_F(ResStringTableTest, DetachingLeavesNoTableCurrent) {
    SetCurrentResStringTable(&table, own.module(), "noname", 10240);
    SetCurrentResStringTable(nullptr, nullptr, "noname", 10240);
    EXPECT_STREQ(GetResString(nullptr, 10002), "");
}

}  // namespace
