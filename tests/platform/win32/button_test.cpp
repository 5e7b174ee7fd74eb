/*
 * Drives simulated button and static controls with clicks, keys and messages, and checks both
 * their state and what their parent hears. Controls are created as children of the fixture's
 * frame, which receives their notifications as WM_COMMAND. CommandsFrom then returns the
 * notification codes for one control id in the order they arrived. Tests that compare whole lists
 * therefore depend on every step before the check, including focus changes.
 */
#include "window_test_support.h"

using namespace win32test;
using win32sim::ui::Click;

namespace {

class ButtonTest : public WindowTest {
protected:
    // The id travels in the menu parameter, as is usual for child windows, and comes back in
    // WM_COMMAND. It also sets the position: a step of 20 with a height of 18 keeps the buttons
    // from overlapping.
    HWND button(DWORD style, int id) {
        return CreateWindowExA(0, "Button", "b", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0,
                               id * 20, 80, 18, frame,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    static UINT check(HWND hwnd) {
        return static_cast<UINT>(SendMessageA(hwnd, BM_GETCHECK, 0, 0));
    }
};

// What the check box showed when its click was reported.
UINT checkSeenOnClick = 99;
// Stands in for the frame's window procedure and asks the button for its state while the
// notification is still being handled. Everything is passed on to RecordingProc, so CommandsFrom
// keeps working. The starting value of 99 is no check state, so it can't match by accident before
// the first click.
LRESULT CALLBACK readCheckOnClick(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The high word of wParam holds the notification code, and lParam the button's own handle.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
        checkSeenOnClick =
            static_cast<UINT>(SendMessageA(reinterpret_cast<HWND>(lParam), BM_GETCHECK, 0, 0));
    return RecordingProc(hwnd, message, wParam, lParam);
}

TEST_F(ButtonTest, ClickingChangesAnAutomaticButtonBeforeItsParentHears) {
    SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(readCheckOnClick));
    struct Case {
        DWORD style;
        std::vector<UINT> afterClicks;
    } cases[] = {
        {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED}},
        {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
        {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},  // a manual one leaves it to the parent
        {BS_PUSHBUTTON, {BST_UNCHECKED}},
    };
    // A separate id for each case keeps the number of recorded commands separate too.
    int id = 1;
    for (const Case& c : cases) {
        const HWND b = button(c.style, id);
        // The state is compared twice, once after the click and once as the parent saw it. A
        // three-state box goes from checked to indeterminate to unchecked.
        for (UINT expected : c.afterClicks) {
            ASSERT_TRUE(Click(b));
            EXPECT_EQ(check(b), expected) << c.style;
            EXPECT_EQ(checkSeenOnClick, expected) << c.style;
        }
        EXPECT_EQ(CommandsFrom(frame, id).size(), c.afterClicks.size()) << c.style;
        ++id;
    }
}

TEST_F(ButtonTest, AnAutomaticRadioButtonUnchecksTheOthersInItsGroupOnly) {
    // WS_GROUP opens a group that runs up to the next control with that style. So a, b and c
    // belong together, and the fourth button starts a group of its own.
    const HWND a = button(BS_AUTORADIOBUTTON | WS_GROUP, 1);
    const HWND b = button(BS_AUTORADIOBUTTON, 2);
    const HWND c = button(BS_RADIOBUTTON, 3);
    const HWND other = button(BS_AUTORADIOBUTTON | WS_GROUP, 4);
    SendMessageA(a, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(c, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
    Click(b);
    EXPECT_EQ(check(a), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(check(b), static_cast<UINT>(BST_CHECKED));
    // The automatic button clears the manual one in its group as well.
    EXPECT_EQ(check(c), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(check(other), static_cast<UINT>(BST_CHECKED));
    Click(c);  // manual: only reported
    EXPECT_EQ(check(b), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(CommandsFrom(frame, 3), (std::vector<WORD>{BN_CLICKED}));
}

TEST_F(ButtonTest, SettingTheCheckRaisesNothing) {
    const HWND b = button(BS_AUTOCHECKBOX, 1);
    SendMessageA(b, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(check(b), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(CommandsFrom(frame, 1).empty());
}

TEST_F(ButtonTest, ADisabledOrHiddenButtonCannotBeClicked) {
    const HWND b = button(BS_AUTOCHECKBOX, 1);
    EnableWindow(b, FALSE);
    EXPECT_FALSE(Click(b));
    // Enabled again, so that being hidden is the only thing that stops the next click.
    EnableWindow(b, TRUE);
    ShowWindow(b, SW_HIDE);
    EXPECT_FALSE(Click(b));
    EnableWindow(frame, FALSE);  // a disabled parent takes the input away too
    // The button itself is now visible and enabled; only its disabled parent is left to block the
    // click.
    ShowWindow(b, SW_SHOW);
    EXPECT_FALSE(Click(b));
    EXPECT_EQ(check(b), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_TRUE(CommandsFrom(frame, 1).empty());
}

TEST_F(ButtonTest, SpaceClicksTheFocusedButtonAndBmClickClicksAnEnabledOne) {
    const HWND b = button(BS_PUSHBUTTON, 1);
    SetFocus(b);
    win32sim::ui::PressKey(VK_SPACE);
    SendMessageA(b, BM_CLICK, 0, 0);
    // One click comes from the key, which goes to the focused button, and one from the message.
    EXPECT_EQ(CommandsFrom(frame, 1), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));
}

TEST_F(ButtonTest, OnlyANotifyingButtonReportsFocusAndDoubleClicks) {
    const HWND plain = button(BS_PUSHBUTTON, 1);
    const HWND notifying = button(BS_PUSHBUTTON | BS_NOTIFY, 2);
    SetFocus(plain);
    SetFocus(notifying);
    SetFocus(plain);
    // The first press takes the focus and its release clicks; the second press reports the double
    // click and its release clicks again. That accounts for the last four codes below.
    win32sim::ui::DoubleClick(notifying);
    EXPECT_EQ(CommandsFrom(frame, 1), (std::vector<WORD>{}));
    EXPECT_EQ(CommandsFrom(frame, 2),
              (std::vector<WORD>{BN_SETFOCUS, BN_KILLFOCUS, BN_SETFOCUS, BN_CLICKED,
                                 BN_DOUBLECLICKED, BN_CLICKED}));
}

TEST_F(ButtonTest, ANotifyingStaticReportsClicksAndAPlainOneLetsThemThrough) {
    const auto make = [&](DWORD style, int id) {
        return CreateWindowExA(0, "Static", "s", WS_CHILD | WS_VISIBLE | style, 10, 10, 50, 12,
                               frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                               nullptr);
    };
    const HWND notifying = make(SS_NOTIFY, 1);
    const HWND plain = make(0, 2);
    Click(notifying);
    win32sim::ui::DoubleClick(notifying);
    EXPECT_EQ(CommandsFrom(frame, 1), (std::vector<WORD>{STN_CLICKED, STN_CLICKED, STN_DBLCLK}));
    // Drops the messages of the earlier clicks, so that only the next one is counted.
    Log().clear();
    Click(plain);
    // The static covers 50 by 12 from (10, 10), so its centre is at 10 + 25 = 35 and 10 + 6 = 16.
    EXPECT_EQ(SentTo(frame, WM_LBUTTONDOWN).size(), 1u);
    // The parent got the click at the static's centre, in its own coordinates.
    EXPECT_EQ(SentTo(frame, WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(35, 16));
}

}  // namespace
