/*
 * Checks window timers and callback timers against the simulated clock, on which nothing comes due
 * until win32sim::Advance moves it. Window timers show up as WM_TIMER entries in the shared Log,
 * callback timers as entries that timerProc adds to fired(). The fixture empties both and notes
 * the starting tick, so callback times can be compared as offsets. The later tests set and kill
 * timers from inside a handler or clock listener, while an Advance is still under way.
 */
#include "window_test_support.h"

using namespace win32test;

namespace {

// The list lives as long as the process, so SetUp has to clear it between tests.
std::vector<std::pair<UINT_PTR, DWORD>>& fired() {
    static std::vector<std::pair<UINT_PTR, DWORD>> log;
    return log;
}

void CALLBACK timerProc(HWND, UINT, UINT_PTR id, DWORD tick) {
    fired().emplace_back(id, tick);
}

class TimersTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        fired().clear();
        // Read after the base class has reset the simulation, so it is the tick from which the
        // test advances.
        start = GetTickCount();
    }
    DWORD start = 0;
};

TEST_F(TimersTest, TimersFireAtEachDueMomentInOrderOfTime) {
    SetTimer(frame, 1, 300, nullptr);
    SetTimer(frame, 2, 200, nullptr);
    // The periods give 300 and 600 for timer 1, and 200, 400 and 600 for timer 2. The last 50 ms
    // reach no further due time.
    win32sim::Advance(650);
    std::vector<UINT_PTR> order;
    for (const Sent& s : SentTo(frame, WM_TIMER)) order.push_back(s.wParam);
    // 200, 300, 400, then 600 twice: the timer that was due first goes first.
    EXPECT_EQ(order, (std::vector<UINT_PTR>{2, 1, 2, 1, 2}));
}

TEST_F(TimersTest, ACallbackTimerRunsAtItsDueTick) {
    // Without a window the requested id is not used; the returned one is what the callback
    // receives.
    const UINT_PTR id = SetTimer(nullptr, 0, 1000, timerProc);
    EXPECT_NE(id, 0u);
    win32sim::Advance(999);
    EXPECT_TRUE(fired().empty());
    // This brings the total to 3000, so one Advance delivers three calls, each with its own due
    // tick and not the final one.
    win32sim::Advance(2001);
    ASSERT_EQ(fired().size(), 3u);
    EXPECT_EQ(fired()[0], std::make_pair(id, start + 1000));
    EXPECT_EQ(fired()[2].second, start + 3000);
}

TEST_F(TimersTest, SettingAgainRestartsAndKillingStops) {
    SetTimer(frame, 7, 500, nullptr);
    win32sim::Advance(400);
    // The first due time was 500. Set again at 400, the timer is now due at 900, so 800 shows
    // nothing and 900 shows one message.
    SetTimer(frame, 7, 500, nullptr);  // restarts from now
    win32sim::Advance(400);
    EXPECT_TRUE(SentTo(frame, WM_TIMER).empty());
    win32sim::Advance(100);
    EXPECT_EQ(SentTo(frame, WM_TIMER).size(), 1u);
    EXPECT_TRUE(KillTimer(frame, 7));
    EXPECT_FALSE(KillTimer(frame, 7));
    win32sim::Advance(5000);
    EXPECT_EQ(SentTo(frame, WM_TIMER).size(), 1u);
}

TEST_F(TimersTest, ATimerSetByAnotherListenersWorkFiresAtItsOwnDueMoment) {
    KillTimer(nullptr, SetTimer(nullptr, 0, 10, nullptr));  // the timers are called first
    const int64_t answerDue = win32sim::NowUtcMs() + 100;
    bool answered = false;
    // The listener returns the moment it next wants to be called, or -1 for none. It sets the
    // timer at 100, so the ticks are 300, 500, 700 and 900, and 1100 lies beyond the Advance.
    const int delayedAnswer = win32sim::AddClockListener([&](int64_t now) -> int64_t {
        if (!answered && now >= answerDue) {
            answered = true;
            SetTimer(nullptr, 0, 200, timerProc);  // as an answer's handler starts a countdown
        }
        return answered ? -1 : answerDue;
    });
    win32sim::Advance(1000);
    // The lambda holds references to locals of this test, so it must be removed before they go out
    // of scope.
    win32sim::RemoveClockListener(delayedAnswer);
    std::vector<DWORD> ticks;
    for (const auto& [id, tick] : fired()) ticks.push_back(tick - start);
    EXPECT_EQ(ticks, (std::vector<DWORD>{300, 500, 700, 900}));
}

HWND killer = nullptr;
// Each tick replaces its timer by one with the next id. On id 3 the window is destroyed right
// after timer 4 was set, so 4 never fires. The ticks are logged here because this class does not
// use RecordingProc.
LRESULT CALLBACK killOnFirstTick(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        Log().push_back(Sent{hwnd, message, wParam, lParam});
        KillTimer(hwnd, wParam);
        SetTimer(hwnd, wParam + 1, 100, nullptr);
        if (wParam == 3) DestroyWindow(hwnd);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(TimersTest, AHandlerMaySetAndKillTimersAndEvenDestroyItsWindow) {
    RegisterTestClass("QvTimerKiller", killOnFirstTick);
    killer = MakeWindow(WS_CHILD, frame, RECT{}, 1, "QvTimerKiller");
    SetTimer(killer, 1, 100, nullptr);
    win32sim::Advance(1000);
    std::vector<UINT_PTR> order;
    for (const Sent& s : SentTo(killer, WM_TIMER)) order.push_back(s.wParam);
    EXPECT_EQ(order, (std::vector<UINT_PTR>{1, 2, 3}));
    EXPECT_FALSE(IsWindow(killer));
}

TEST_F(TimersTest, ADestroyedWindowsTimersAreGone) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    SetTimer(child, 1, 100, nullptr);
    DestroyWindow(child);
    win32sim::Advance(500);
    EXPECT_TRUE(SentTo(child, WM_TIMER).empty());
    // A destroyed window cannot be given a new timer either; 0 means failure.
    EXPECT_EQ(SetTimer(child, 1, 100, nullptr), 0u);
}

}  // namespace
