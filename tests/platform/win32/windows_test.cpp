/*
 * Checks the simulated window manager: creation and destruction, ownership, coordinates, z-order,
 * visibility, focus, subclassing, classes, hooks, painting and cursors. The windows use a
 * procedure that appends each message to a shared Log before default handling, and the tests read
 * that log to check which messages came and in what order. The fixture supplies a visible
 * top-level frame and empties the log after creating it. Tests that count messages clear the log
 * again after their own preparation, since creating or focusing windows adds entries.
 */
#include "window_test_support.h"

using namespace win32test;

namespace {

// Keeps all kinds of message in order of arrival, where SentTo picks out a single kind.
std::vector<UINT> messagesTo(HWND hwnd) {
    std::vector<UINT> out;
    for (const Sent& s : Log())
        if (s.hwnd == hwnd) out.push_back(s.message);
    return out;
}

using WindowsTest = WindowTest;

TEST_F(WindowsTest, CreationSendsTheCreateMessagesThenShowsAVisibleWindow) {
    // For a child window the menu argument carries the control id, here 42.
    const HWND child = CreateWindowExA(0, kRecordingClass, "x", WS_CHILD | WS_VISIBLE, 5, 6, 70, 20,
                                       frame, reinterpret_cast<HMENU>(42), nullptr, nullptr);
    ASSERT_TRUE(child);
    EXPECT_EQ(messagesTo(child),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                                 WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
    // The low word holds the width and the high word the height. WM_MOVE packs x and y in the same
    // way, relative to the parent's client area.
    EXPECT_EQ(SentTo(child, WM_SIZE)[0].lParam, MAKELPARAM(70, 20));
    EXPECT_EQ(SentTo(child, WM_MOVE)[0].lParam, MAKELPARAM(5, 6));
    EXPECT_EQ(GetDlgCtrlID(child), 42);
    EXPECT_EQ(GetParent(child), frame);
    EXPECT_TRUE(IsWindowVisible(child));
}

// Returning -1 from WM_CREATE cancels the creation. The message is logged first, so the log covers
// the whole short life of the window.
LRESULT CALLBACK refuseCreate(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log().push_back(Sent{hwnd, message, wParam, lParam});
    if (message == WM_CREATE) return -1;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(WindowsTest, AWindowThatRefusesCreationIsDestroyedAndNotReturned) {
    RegisterTestClass("QvRefusingWindow", refuseCreate);
    EXPECT_EQ(MakeWindow(WS_CHILD, frame, RECT{0, 0, 10, 10}, 1, "QvRefusingWindow"), nullptr);
    ASSERT_FALSE(Log().empty());
    // WM_NCDESTROY is the last message a window gets, so the refused window was torn down
    // completely and, as the next check shows, unlinked from its parent.
    EXPECT_EQ(Log().back().message, WM_NCDESTROY);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), nullptr);
}

TEST_F(WindowsTest, CreationFailsForAnUnknownClassOrAChildWithoutParent) {
    EXPECT_EQ(MakeWindow(WS_CHILD, frame, RECT{}, 1, "NoSuchClass"), nullptr);
    EXPECT_EQ(MakeWindow(WS_CHILD, nullptr, RECT{}), nullptr);
}

// The windows are nested: b inside a inside parent. WM_DESTROY goes from the outside in, so a
// handler still finds its children alive; WM_NCDESTROY comes back from the inside out, when they
// are gone.
TEST_F(WindowsTest, DestructionTellsTheParentFirstAndFinishesWithTheChildren) {
    const HWND parent = MakeWindow(WS_CHILD, frame, RECT{0, 0, 100, 100}, 1);
    const HWND a = MakeWindow(WS_CHILD, parent, RECT{0, 0, 10, 10}, 2);
    const HWND b = MakeWindow(WS_CHILD, a, RECT{0, 0, 5, 5}, 3);
    Log().clear();
    EXPECT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Sent& s : Log())
        if (s.message == WM_DESTROY || s.message == WM_NCDESTROY)
            order.emplace_back(s.hwnd, s.message);
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{parent, WM_DESTROY},
                                                         {a, WM_DESTROY},
                                                         {b, WM_DESTROY},
                                                         {b, WM_NCDESTROY},
                                                         {a, WM_NCDESTROY},
                                                         {parent, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(parent) || IsWindow(a) || IsWindow(b));
    EXPECT_FALSE(DestroyWindow(parent));
    // Handles are never handed out again, so a stale one stays stale.
    const HWND again = MakeWindow(WS_CHILD, frame, RECT{0, 0, 10, 10}, 1);
    EXPECT_NE(again, parent);
    EXPECT_NE(again, a);
}

TEST_F(WindowsTest, HandlesFromBeforeAResetAndValuesNeverHandedOutAreNoWindows) {
    const HWND before = MakeWindow(WS_CHILD, frame, RECT{0, 0, 10, 10}, 1);
    ASSERT_TRUE(IsWindow(before));
    const auto value = reinterpret_cast<uintptr_t>(before);
    // Tries near neighbours of a real handle as well as 0 and 4, so a lookup that merely rounds or
    // masks the value would be caught.
    for (uintptr_t foreign : {value + 1, value + 2, value + 400, uintptr_t{0}, uintptr_t{4}})
        EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(foreign))) << foreign;
    win32sim::Reset();
    EXPECT_FALSE(IsWindow(before));
    RegisterRecordingClass();
    // The reset has also removed the fixture's frame, so this window is created without a parent.
    const HWND after = MakeWindow(WS_POPUP, nullptr, RECT{0, 0, 10, 10});
    EXPECT_TRUE(IsWindow(after));
    EXPECT_NE(after, before);
    EXPECT_FALSE(IsWindow(before));
}

TEST_F(WindowsTest, DestroyingAnOwnerDestroysTheWindowsItOwns) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{0, 0, 10, 10}, 1);
    // The owner passed in is a child window, but a pop-up is owned by a top-level window, so the
    // link goes to the child's top-level ancestor. That is why destroying frame takes the pop-up
    // with it.
    const HWND popup = MakeWindow(WS_POPUP, child, RECT{0, 0, 50, 50});
    EXPECT_EQ(GetParent(popup), frame);  // a pop-up's parent is its top-level owner
    EXPECT_EQ(GetWindow(popup, GW_OWNER), frame);
    DestroyWindow(frame);
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(WindowsTest, CoordinatesAreRelativeToTheParentsClientArea) {
    RECT frameRect, client;
    GetWindowRect(frame, &frameRect);
    EXPECT_EQ(frameRect.left, 100);
    GetClientRect(frame, &client);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // Used as four separate widths, not as a rectangle. The frame is 800 by 600 outside, so its
    // client area is 800 - 4 - 4 = 792 wide.
    const RECT insets{4, 4 + caption, 4, 4};  // sizing frame and caption
    EXPECT_EQ(client.right, 800 - insets.left - insets.right);
    EXPECT_EQ(client.bottom, 600 - insets.top - insets.bottom);

    const HWND panel = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{10, 20, 310, 220}, 1);
    const HWND edit = MakeWindow(WS_CHILD | WS_VISIBLE, panel, RECT{5, 7, 55, 27}, 2);
    RECT r;
    GetWindowRect(edit, &r);
    // Adds up the frame's position, its border, the panel's offset and the edit's offset: 119. The
    // panel has no border, so its client area begins at its own corner.
    EXPECT_EQ(r.left, 100 + 4 + 10 + 5);
    EXPECT_EQ(r.top, 50 + insets.top + 20 + 7);
    POINT p{r.left, r.top};
    ScreenToClient(panel, &p);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 7);
    ClientToScreen(panel, &p);
    EXPECT_EQ(p.x, r.left);

    RECT mapped = r;
    // A RECT is passed as two points, and a null window stands for the screen. In the frame's
    // client area the left edge is 10 + 5 = 15 and the bottom 20 + 27 = 47.
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&mapped), 2);
    EXPECT_EQ(mapped.left, 15);
    EXPECT_EQ(mapped.bottom, 47);
    // With no points to convert, the result still gives the shift, x in the low word and y in the
    // high word.
    EXPECT_EQ(MapWindowPoints(panel, frame, nullptr, 0), MAKELONG(10, 20));
}

TEST_F(WindowsTest, NegativeSizesAreKeptAsGiven) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{0, 0, 10, 10}, 1);
    // The last two numbers are width and height. They are not raised to zero, so the client
    // rectangle comes back with negative edges.
    MoveWindow(child, 30, 40, -5, -8, TRUE);
    RECT client;
    GetClientRect(child, &client);
    EXPECT_EQ(client.right, -5);
    EXPECT_EQ(client.bottom, -8);
}

TEST_F(WindowsTest, SetWindowPosReportsOnlyWhatChanged) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{0, 0, 10, 10}, 1);
    struct Case {
        int x, y, cx, cy;
        UINT flags;
        size_t moves, sizes;
    } cases[] = {
        {5, 5, 99, 99, SWP_NOSIZE | SWP_NOZORDER, 1, 0},
        {5, 5, 20, 30, SWP_NOZORDER, 0, 1},  // same place: no WM_MOVE
        {0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER, 0, 1},
        {0, 0, 40, 30, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER, 0, 0},
    };
    // The cases build on one another and must stay in order. The window starts at 0,0 with size 10
    // by 10; the first case moves it to 5,5 and ignores the 99s, the second only resizes it to 20
    // by 30, the third to 40 by 30, and the fourth changes nothing.
    for (const Case& c : cases) {
        Log().clear();
        SetWindowPos(child, nullptr, c.x, c.y, c.cx, c.cy, c.flags);
        EXPECT_EQ(SentTo(child, WM_MOVE).size(), c.moves) << c.x << "," << c.cx;
        EXPECT_EQ(SentTo(child, WM_SIZE).size(), c.sizes) << c.x << "," << c.cx;
    }
    RECT r;
    GetWindowRect(child, &r);
    EXPECT_EQ(r.right - r.left, 40);
}

TEST_F(WindowsTest, ZOrderFollowsCreationAndSetWindowPos) {
    const HWND a = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    const HWND b = MakeWindow(WS_CHILD, frame, RECT{}, 2);
    const HWND c = MakeWindow(WS_CHILD, frame, RECT{}, 3);
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the list runs from top
    // to bottom. New children go to the bottom.
    const auto order = [&] {
        std::vector<HWND> out;
        for (HWND h = GetWindow(frame, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            out.push_back(h);
        return out;
    };
    EXPECT_EQ(order(), (std::vector<HWND>{a, b, c}));
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{c, a, b}));
    // The second argument names the window to be placed behind, so c lands directly below b.
    SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{a, b, c}));
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{b, c, a}));
    // SWP_NOZORDER makes the call ignore HWND_TOP, and the order stays as it was.
    SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{b, c, a}));
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), a);
}

TEST_F(WindowsTest, VisibilityCountsTheParents) {
    const HWND panel = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    const HWND button = MakeWindow(WS_CHILD | WS_VISIBLE, panel, RECT{}, 2);
    EXPECT_FALSE(IsWindowVisible(button));
    EXPECT_FALSE(ShowWindow(panel, SW_SHOW));  // it was hidden
    EXPECT_TRUE(IsWindowVisible(button));
    // ShowWindow returns whether the window was visible before, not whether the call worked.
    EXPECT_TRUE(ShowWindow(frame, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(button));
    // Hiding the parent leaves the child's own style bit set; IsWindowVisible is what takes the
    // ancestors into account.
    EXPECT_TRUE(GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(WindowsTest, FocusMovesWithNotificationsAndLeavesADisabledWindow) {
    const HWND a = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{}, 1);
    const HWND b = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{}, 2);
    SetFocus(a);
    // Drops the messages from creation and from the first SetFocus, so the counts below cover just
    // the move from a to b.
    Log().clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(SentTo(a, WM_KILLFOCUS).size(), 1u);
    // Each message names the other window: the loser learns who gets the focus, the winner who had
    // it.
    EXPECT_EQ(SentTo(a, WM_KILLFOCUS)[0].wParam, reinterpret_cast<WPARAM>(b));
    ASSERT_EQ(SentTo(b, WM_SETFOCUS).size(), 1u);
    EXPECT_EQ(SentTo(b, WM_SETFOCUS)[0].wParam, reinterpret_cast<WPARAM>(a));
    EXPECT_EQ(GetFocus(), b);

    // The result says whether the window was disabled before, so FALSE is no failure here.
    // Disabling the focused window takes the focus away and gives it to no other window.
    EXPECT_FALSE(EnableWindow(b, FALSE));  // was enabled
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(SentTo(b, WM_KILLFOCUS).size(), 1u);
    EXPECT_TRUE(EnableWindow(b, TRUE));
    // One for the disabling and one for the enabling.
    EXPECT_EQ(SentTo(b, WM_ENABLE).size(), 2u);
}

TEST_F(WindowsTest, DestroyingTheFocusedWindowLeavesNoFocus) {
    const HWND a = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{}, 1);
    SetFocus(a);
    DestroyWindow(a);
    EXPECT_EQ(GetFocus(), nullptr);
}

// Holds the procedure that upperCaseText passes messages on to, so it must be set before the
// subclassed window gets its next message.
WNDPROC originalProc = nullptr;
LRESULT CALLBACK upperCaseText(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        // Works on a copy, as the caller's text is not to be changed. The copy lives only until
        // this call returns, so the old procedure has to take the text over before then.
        std::string text = reinterpret_cast<const char*>(lParam);
        for (char& c : text) c = static_cast<char>(toupper(c));
        return CallWindowProcA(originalProc, hwnd, message, wParam,
                               reinterpret_cast<LPARAM>(text.c_str()));
    }
    return CallWindowProcA(originalProc, hwnd, message, wParam, lParam);
}

TEST_F(WindowsTest, SubclassingPutsANewProcedureInFrontOfTheOld) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    // The call installs the new procedure and returns the one it replaces, which is the only link
    // back to the old behaviour.
    originalProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(upperCaseText)));
    EXPECT_EQ(originalProc, RecordingProc);
    SetWindowTextA(child, "abc");
    char text[8];
    GetWindowTextA(child, text, sizeof text);
    EXPECT_STREQ(text, "ABC");
    EXPECT_EQ(GetWindowTextLengthA(child), 3);
}

TEST_F(WindowsTest, WindowDataStylesAndProperties) {
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{}, 7);
    SetWindowLongPtrA(child, GWLP_USERDATA, 1234);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_USERDATA), 1234);
    // Dialog lookups go by the current id, so the child is now found under 9 and not under the 7
    // it was created with.
    SetWindowLongA(child, GWL_ID, 9);
    EXPECT_EQ(GetDlgItem(frame, 9), child);

    Log().clear();
    // This replaces the whole style, so WS_CHILD has to be repeated to be kept.
    SetWindowLongA(child, GWL_STYLE, WS_CHILD | WS_BORDER);
    EXPECT_EQ(SentTo(child, WM_STYLECHANGING).size(), 1u);
    EXPECT_EQ(SentTo(child, WM_STYLECHANGED).size(), 1u);
    EXPECT_EQ(GetWindowLongA(child, GWL_STYLE), static_cast<LONG>(WS_CHILD | WS_BORDER));

    int value = 0;
    // The property keeps just the pointer, and its name is matched without regard to case.
    // Removing it hands the pointer back, so that the caller can release what it points to.
    EXPECT_TRUE(SetPropA(child, "Owner", &value));
    EXPECT_EQ(GetPropA(child, "OWNER"), &value);
    EXPECT_EQ(RemovePropA(child, "owner"), &value);
    EXPECT_EQ(GetPropA(child, "Owner"), nullptr);
}

// The check comes after the id is stored, so the fourth window is still recorded before FALSE ends
// the walk.
BOOL CALLBACK collect(HWND hwnd, LPARAM param) {
    auto* seen = reinterpret_cast<std::vector<int>*>(param);
    seen->push_back(GetDlgCtrlID(hwnd));
    return seen->size() < 4;
}

TEST_F(WindowsTest, EnumChildWindowsWalksDescendantsDepthFirstUntilToldToStop) {
    const HWND a = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    MakeWindow(WS_CHILD, a, RECT{}, 11);
    MakeWindow(WS_CHILD, a, RECT{}, 12);
    MakeWindow(WS_CHILD, frame, RECT{}, 2);
    MakeWindow(WS_CHILD, frame, RECT{}, 3);
    std::vector<int> seen;
    EnumChildWindows(frame, collect, reinterpret_cast<LPARAM>(&seen));
    // Window 1 is followed by its own children 11 and 12 before its sibling 2. That makes four, so
    // window 3 is never visited.
    EXPECT_EQ(seen, (std::vector<int>{1, 11, 12, 2}));
}

TEST_F(WindowsTest, ClassesAreFoundWithoutRegardToCase) {
    // Registration returns 0 because the fixture already registered this name in other letter
    // case. The structure is static since its address leaves the lambda.
    EXPECT_EQ(RegisterClassA([] {
                  static WNDCLASSA wc{};
                  wc.lpfnWndProc = RecordingProc;
                  wc.lpszClassName = "qvrecordingwindow";
                  return &wc;
              }()),
              0);
    const HWND edit = MakeWindow(WS_CHILD, frame, RECT{}, 1, "EDIT");
    char name[32];
    GetClassNameA(edit, name, sizeof name);
    // The name comes back in the spelling of the class, not in the one used to create the window.
    EXPECT_STREQ(name, "Edit");
    WNDCLASSA info{};
    EXPECT_TRUE(GetClassInfoA(nullptr, "button", &info));
    // A built-in class can be looked up with a null instance but not unregistered.
    EXPECT_FALSE(UnregisterClassA("Button", nullptr));
}

HWND hookedWindow = nullptr;
LRESULT CALLBACK cbtHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        hookedWindow = reinterpret_cast<HWND>(wParam);
        // No message has reached the window yet.
        EXPECT_TRUE(SentTo(hookedWindow, WM_NCCREATE).empty());
    }
    // A nonzero result would forbid the creation, so the hook passes on what the rest of the chain
    // says.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(WindowsTest, ACbtHookSeesEachWindowBeforeItsFirstMessage) {
    const HHOOK hook = SetWindowsHookExA(WH_CBT, cbtHook, nullptr, GetCurrentThreadId());
    const HWND child = MakeWindow(WS_CHILD, frame, RECT{}, 1);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(hookedWindow, child);
    // Made after the hook is removed, so hookedWindow must still hold the first child.
    MakeWindow(WS_CHILD, frame, RECT{}, 2);
    EXPECT_EQ(hookedWindow, child);
}

TEST_F(WindowsTest, AHookOfEveryThreadNeedsTheModuleOfItsProcedure) {
    // Cleared first, so the code checked below can only come from this call. Thread id 0 asks for
    // a hook on all threads, which needs a module that contains the procedure.
    SetLastError(0);
    EXPECT_EQ(SetWindowsHookExA(WH_CBT, cbtHook, nullptr, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_HOOK_NEEDS_HMOD));
}

TEST_F(WindowsTest, InvalidationIsRecordedAndAnUpdatePaintsOnce) {
    const HWND child = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{0, 0, 50, 50}, 1);
    InvalidateRect(child, nullptr, TRUE);
    // Both requests are counted, but they merge into a single pending paint. The first asked for
    // the background to be erased, and the FALSE here does not take that back.
    InvalidateRect(child, nullptr, FALSE);
    EXPECT_EQ(win32sim::Redraws(child).invalidations, 2);
    EXPECT_TRUE(win32sim::Redraws(child).pending);
    UpdateWindow(child);
    // Nothing is pending after the first update, so this one sends no message.
    UpdateWindow(child);
    EXPECT_EQ(SentTo(child, WM_PAINT).size(), 1u);
    EXPECT_EQ(SentTo(child, WM_ERASEBKGND).size(), 1u);
    EXPECT_FALSE(win32sim::Redraws(child).pending);
    EXPECT_EQ(win32sim::Redraws(child).paints, 1);
}

TEST_F(WindowsTest, CursorsAreStableHandlesAndSetCursorKeepsTheCurrentOne) {
    const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    // Loading the same standard cursor again gives the same handle, so handles can be compared to
    // tell which cursor is set.
    EXPECT_EQ(hand, LoadCursorA(nullptr, IDC_HAND));
    EXPECT_NE(hand, LoadCursorA(nullptr, IDC_ARROW));
    SetCursor(hand);
    // SetCursor returns the cursor it replaces, which lets a caller restore it later.
    EXPECT_EQ(SetCursor(LoadCursorA(nullptr, IDC_WAIT)), hand);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
}

}  // namespace
