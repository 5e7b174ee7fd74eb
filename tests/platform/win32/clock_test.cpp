/*
 * Checks the simulator's virtual clock, which moves when a test sleeps or advances it. Local time,
 * UTC and the tick count are all read from that clock, and listeners are called as it reaches the
 * moments they asked for. The last test covers message boxes, which take their answers from a
 * queue instead of waiting for a user.
 */
#include <gtest/gtest.h>

#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(ClockTest, LocalTimeIsChinaStandardTimeOfTheVirtualNow) {
    win32sim::SetNowLocal(2024, 2, 29, 23, 59, 58);
    SYSTEMTIME local{}, utc{};
    GetLocalTime(&local);
    // China is eight hours ahead of UTC, so 23 o'clock there is 15 o'clock here.
    GetSystemTime(&utc);
    EXPECT_EQ(local.wYear, 2024);
    EXPECT_EQ(local.wMonth, 2);
    EXPECT_EQ(local.wDay, 29);
    EXPECT_EQ(local.wDayOfWeek, 4);  // a Thursday
    EXPECT_EQ(local.wHour, 23);
    EXPECT_EQ(utc.wHour, 15);
    // 2.5 seconds after 23:59:58 is half a second past midnight. 2024 is a leap year, so the 29th
    // is followed by 1 March.
    Sleep(2500);
    GetLocalTime(&local);
    EXPECT_EQ(local.wMonth, 3);
    EXPECT_EQ(local.wDay, 1);
    EXPECT_EQ(local.wSecond, 0);
    EXPECT_EQ(local.wMilliseconds, 500);
}

TEST_F(ClockTest, ResetReturnsToTheStartingMomentAnHourAfterBoot) {
    win32sim::SetNowLocal(2024, 2, 29, 23, 59, 58);
    win32sim::Reset();
    SYSTEMTIME local{};
    GetLocalTime(&local);
    EXPECT_EQ(local.wYear, 2026);
    EXPECT_EQ(local.wMonth, 1);
    EXPECT_EQ(local.wDay, 5);
    EXPECT_EQ(local.wDayOfWeek, 1);  // a Monday
    EXPECT_EQ(local.wHour, 9);
    EXPECT_EQ(local.wMinute, 30);
    EXPECT_EQ(local.wSecond, 0);
    EXPECT_EQ(GetTickCount(), 3600u * 1000u);
}

TEST_F(ClockTest, TickCountFollowsAdvance) {
    const DWORD start = GetTickCount();
    win32sim::Advance(10000);
    EXPECT_EQ(GetTickCount() - start, 10000u);
}

TEST_F(ClockTest, ListenersRunAtEachDueMomentInOrder) {
    std::vector<int64_t> seen;
    const int64_t t0 = win32sim::NowUtcMs();
    int64_t due = t0 + 300;
    // A listener returns the next moment it wants to be called. With steps of 300, the fourth
    // would fall at 1200, beyond the 1000 advanced.
    const int id = win32sim::AddClockListener([&](int64_t now) -> int64_t {
        if (now >= due) {
            seen.push_back(now - t0);
            due += 300;
        }
        return due;
    });
    win32sim::Advance(1000);
    // The listener refers to locals of this test, so it has to be removed before they go.
    win32sim::RemoveClockListener(id);
    EXPECT_EQ(seen, (std::vector<int64_t>{300, 600, 900}));
    EXPECT_EQ(win32sim::NowUtcMs() - t0, 1000);
}

TEST_F(ClockTest, AListenerThatSleepsMovesTimeOnButNeverBack) {
    const int64_t t0 = win32sim::NowUtcMs();
    std::vector<int64_t> seen;
    int64_t due = t0 + 100, latest = t0;
    const int ticking = win32sim::AddClockListener([&](int64_t now) -> int64_t {
        EXPECT_GE(now, latest) << "time went back";
        latest = now;
        if (now >= due) {
            seen.push_back(now - t0);
            due += 100;
        }
        return due;
    });
    bool slept = false;
    const int sleeping = win32sim::AddClockListener([&](int64_t now) -> int64_t {
        if (now >= t0 + 50 && !slept) {
            // Set before sleeping, because Sleep moves the clock itself and may call this listener
            // again.
            slept = true;
            Sleep(500);  // as a timer handler that runs a modal loop would
        }
        // Once it has slept, -1 says that there is no further moment to wait for.
        return slept ? -1 : t0 + 50;
    });
    win32sim::Advance(1000);
    win32sim::RemoveClockListener(ticking);
    win32sim::RemoveClockListener(sleeping);
    // The sleep runs from 50 to 550, and the ticks from 100 to 500 fall inside it. The outer
    // advance then carries on from 550 to 1000; the sleep is part of that second, not added to it.
    EXPECT_EQ(seen, (std::vector<int64_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(win32sim::NowUtcMs() - t0, 1000);
}

TEST_F(ClockTest, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
    win32sim::QueueBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "first", "cap", MB_OKCANCEL), IDCANCEL);
    // The queued answer was used up by the first box, so this one gets IDOK.
    EXPECT_EQ(MessageBoxA(nullptr, "second", "cap", MB_OKCANCEL), IDOK);
    ASSERT_EQ(win32sim::Boxes().size(), 2u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "first");
    EXPECT_EQ(win32sim::Boxes()[1].result, IDOK);
}

}  // namespace
