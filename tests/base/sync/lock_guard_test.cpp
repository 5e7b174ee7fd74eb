/*
 * Checks that CLockGuard enters a critical section on construction and leaves it on Unlock or
 * destruction, and how it treats null and very low pointers. Ownership is probed from a second
 * thread, and reports are read from the message boxes that the simulator records.
 */
#include "base/sync/lock_guard.h"

#include <gtest/gtest.h>

#include <thread>

#include "win32sim/win32sim.h"

namespace {

class LockGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        InitializeCriticalSection(&m_section);
    }
    void TearDown() override { DeleteCriticalSection(&m_section); }

    // A critical section lets its owner enter again, so a probe on the test's own thread would
    // succeed even while it is held. The probe leaves at once if it got in.
    bool heldElsewhere() {
        bool held = false;
        std::thread([&] {
            held = !TryEnterCriticalSection(&m_section);
            if (!held) LeaveCriticalSection(&m_section);
        }).join();
        return held;
    }

    CRITICAL_SECTION m_section;
};

TEST_F(LockGuardTest, HoldsTheSectionUntilUnlockOrDestruction) {
    {
        CLockGuard guard(&m_section);
        EXPECT_TRUE(heldElsewhere());
    }
    EXPECT_FALSE(heldElsewhere());

    CLockGuard guard(&m_section);
    guard.Unlock(FALSE);
    EXPECT_FALSE(heldElsewhere());
    guard.Lock(&m_section);
    EXPECT_TRUE(heldElsewhere());
}

TEST_F(LockGuardTest, ANullSectionDoesNothing) {
    {
        CLockGuard guard(nullptr);
        guard.Unlock(FALSE);
    }
    EXPECT_TRUE(win32sim::Boxes().empty());
}

TEST_F(LockGuardTest, APointerBelow64KIsReportedAndNotEntered) {
    for (UINT_PTR bogus : {UINT_PTR{1}, UINT_PTR{0x1234}, UINT_PTR{0xFFFF}}) {
        // Clearing here makes the expected single box belong to this pointer alone.
        win32sim::ClearBoxes();
        CLockGuard guard(reinterpret_cast<LPCRITICAL_SECTION>(bogus));
        ASSERT_EQ(win32sim::Boxes().size(), 1u) << bogus;
        EXPECT_EQ(win32sim::Boxes()[0].caption, "CLIBVERIFY");
        EXPECT_NE(win32sim::Boxes()[0].text.find("EXCEPTION: HIWORD(m_pLock)!=0"),
                  std::string::npos);
    }
}

}  // namespace
