/*
 * Drives the simulated message queue and checks which messages reach a window procedure, which
 * stop at a message filter, and in what order. The fixture installs recordingFilter for the length
 * of each test; it copies what it sees into the shared filtered() list, while Log() and SentTo()
 * tell what the windows received. Posted messages wait in the queue, so a test has to pump or read
 * it before it looks for them.
 */
#include <thread>

#include "window_test_support.h"

using namespace win32test;

namespace {

// The filter is a plain function with no access to the fixture, so its record is a static list
// that lasts until SetUp clears it.
std::vector<MSG>& filtered() {
    static std::vector<MSG> seen;
    return seen;
}

// Takes every WM_USER + 1 for itself, as a PreTranslateMessage would.
BOOL recordingFilter(MSG* msg) {
    filtered().push_back(*msg);
    return msg->message == WM_USER + 1;
}

class MessagesTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        filtered().clear();
        QvAddMessageFilter(recordingFilter);
    }
    void TearDown() override {
        QvRemoveMessageFilter(recordingFilter);
        WindowTest::TearDown();
    }
};

TEST_F(MessagesTest, PostedMessagesWaitForThePumpAndPassTheFiltersFirst) {
    PostMessageA(frame, WM_USER, 1, 2);
    PostMessageA(frame, WM_USER + 1, 3, 4);
    PostThreadMessageA(0, WM_USER + 2, 5, 6);
    EXPECT_TRUE(SentTo(frame, WM_USER).empty());
    // The count includes the message the filter took and the thread message without a window:
    // three posted, three pumped.
    EXPECT_EQ(win32sim::PumpMessages(), 3);
    ASSERT_EQ(filtered().size(), 3u);
    EXPECT_EQ(filtered()[2].hwnd, nullptr);  // a thread message reaches the filters only
    ASSERT_EQ(SentTo(frame, WM_USER).size(), 1u);
    EXPECT_EQ(SentTo(frame, WM_USER)[0].lParam, 2);
    EXPECT_TRUE(SentTo(frame, WM_USER + 1).empty());  // the filter handled it
    EXPECT_EQ(win32sim::PumpMessages(), 0);
}

TEST_F(MessagesTest, SendMessageCallsTheProcedureAtOnceAndNotTheFilters) {
    SendMessageA(frame, WM_USER + 1, 0, 0);
    EXPECT_EQ(SentTo(frame, WM_USER + 1).size(), 1u);
    EXPECT_TRUE(filtered().empty());
    EXPECT_EQ(SendMessageA(reinterpret_cast<HWND>(0x1234), WM_USER, 0, 0), 0);
}

TEST_F(MessagesTest, MessagesForAWindowDestroyedMeanwhileAreDropped) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    PostMessageA(child, WM_USER, 0, 0);
    DestroyWindow(child);
    EXPECT_EQ(win32sim::PumpMessages(), 0);
    EXPECT_TRUE(filtered().empty());
}

TEST_F(MessagesTest, PeekAndGetReadTheQueueWithTheirFilters) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    PostMessageA(frame, WM_USER, 0, 0);
    PostMessageA(child, WM_USER + 5, 0, 0);
    MSG msg;
    // PM_NOREMOVE leaves the child's message queued, so the next call can still take it out by its
    // number. That leaves WM_USER for GetMessageA, though it was posted first.
    EXPECT_TRUE(PeekMessageA(&msg, child, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 5, WM_USER + 5, PM_REMOVE));
    EXPECT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    PostQuitMessage(3);
    // The quit message makes GetMessageA return FALSE and carries the exit code in wParam. It is
    // delivered once: the peek below finds nothing.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessagesTest, MessagesPostedFromAnotherThreadArriveInOrder) {
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) PostMessageA(frame, WM_USER, static_cast<WPARAM>(i), 0);
    });
    // Joining first means that all 100 posts are queued before the single pump.
    worker.join();
    win32sim::PumpMessages();
    const auto got = SentTo(frame, WM_USER);
    ASSERT_EQ(got.size(), 100u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].wParam, i);
}

TEST_F(MessagesTest, TranslationPutsTheCharacterNextInLine) {
    SetFocus(frame);
    PostMessageA(frame, WM_KEYDOWN, 'A', 1);
    PostMessageA(frame, WM_USER, 0, 0);
    win32sim::PumpMessages();
    std::vector<UINT> order;
    for (const Sent& s : Log())
        if (s.message == WM_KEYDOWN || s.message == WM_CHAR || s.message == WM_USER)
            order.push_back(s.message);
    // WM_USER was already queued when the key was translated, so WM_CHAR has to go in ahead of it,
    // not at the end.
    EXPECT_EQ(order, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_USER}));
    EXPECT_EQ(SentTo(frame, WM_CHAR)[0].wParam, static_cast<WPARAM>('a'));
}

TEST_F(MessagesTest, KeyPressesReachTheFocusThroughTheFiltersWithTheirModifiers) {
    const HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{}, 1);
    EXPECT_FALSE(win32sim::ui::PressKey(VK_F5));  // nothing has the focus
    SetFocus(child);
    EXPECT_TRUE(win32sim::ui::PressKey('B', win32sim::ui::kShift));
    std::vector<UINT> seen;
    for (const MSG& m : filtered()) seen.push_back(m.message);
    // Exactly three entries also show that the press without a focus left nothing in the filters.
    EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    EXPECT_EQ(SentTo(child, WM_CHAR)[0].wParam, static_cast<WPARAM>('B'));
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);  // released again
}

}  // namespace
