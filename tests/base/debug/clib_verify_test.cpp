/*
 * Checks what ClibVerify, ShowAssertBox and ShowFixMeBox put into a message box and into the
 * debugger output, as recorded by win32sim. The fixture resets that shared record before each
 * test, so box and trace counts start from nothing. ClibVerify does both, while the other two show
 * a box without a trace.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/debug/clib_verify.h"

namespace {

class ClibVerifyTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(ClibVerifyTest, ShowsTheFailedConditionAndTracesItWithTheThreadId) {
    // The answer has to be queued before the call, because ClibVerify returns whatever the box
    // returns.
    win32sim::QueueBoxAnswer(IDCANCEL);
    EXPECT_EQ(ClibVerify("", 0, "m_pData!=NULL"), IDCANCEL);

    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    const win32sim::BoxRecord& box = win32sim::Boxes()[0];
    EXPECT_EQ(box.text, "FILE: LINE:0 EXCEPTION: m_pData!=NULL");
    EXPECT_EQ(box.caption, "CLIBVERIFY");
    EXPECT_EQ(box.type, 0x30u);
    EXPECT_EQ(box.owner, nullptr);

    ASSERT_EQ(win32sim::DebugOutput().size(), 1u);
    // The thread id varies from run to run, so the pattern accepts any upper-case hexadecimal
    // number of at least four digits.
    EXPECT_TRUE(::testing::internal::RE::FullMatch(
        win32sim::DebugOutput()[0],
        "THREADID\\[[0-9A-F][0-9A-F][0-9A-F][0-9A-F]+\\]CLIBVERIFY: \tFILE: LINE:0 EXCEPTION: "
        "m_pData!=NULL\n"))
        << win32sim::DebugOutput()[0];
}

TEST_F(ClibVerifyTest, CutsTheMessageAt1023Characters) {
    const std::string condition(2000, 'x');
    ClibVerify("file.cpp", 12, condition.c_str());
    const std::string& text = win32sim::Boxes().at(0).text;
    EXPECT_EQ(text.size(), 1023u);
    // The start is kept and the tail lost: the prefix takes 33 characters, which leaves room for
    // 990 of the 2000.
    EXPECT_EQ(text.substr(0, 30), "FILE:file.cpp LINE:12 EXCEPTIO");
}

TEST_F(ClibVerifyTest, AssertAndFixMeBoxesWriteNoTrace) {
    ShowAssertBox("a.cpp", 7, "p!=NULL");
    ShowFixMeBox("b.cpp", 9, "later");
    ASSERT_EQ(win32sim::Boxes().size(), 2u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "FILE:a.cpp LINE:7 EXCEPTION: p!=NULL");
    EXPECT_EQ(win32sim::Boxes()[0].caption, "ASSERT");
    EXPECT_EQ(win32sim::Boxes()[1].text, "FILE:b.cpp LINE:9 FIX_ME: later");
    EXPECT_EQ(win32sim::Boxes()[1].caption, "FIX_ME");
    EXPECT_EQ(win32sim::Boxes()[1].type, 0x30u);
    EXPECT_TRUE(win32sim::DebugOutput().empty());
}

}  // namespace
