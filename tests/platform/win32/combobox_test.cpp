/*
 * Drives combo boxes as a program would, through window messages, and as a user would, through
 * Choose, Type and PressKey, then compares the results. The ComboBoxTest fixture makes each box a
 * child of frame, and its static helpers fill the box or read back an item, the text or the
 * height. Notifications go to frame's window procedure, and CommandsFrom returns their codes in
 * order for one control id. That is how the cases tell silent changes by the program from changes
 * by the user. One case puts its own procedure in front of RecordingProc, so that the list is
 * filled during the drop-down notification.
 */
#include "dialog_templates.h"

using namespace win32test;
using win32sim::ui::Choose;

namespace {

class ComboBoxTest : public WindowTest {
protected:
    // The height of 150 is the extent with the list dropped, not that of the closed box. For a
    // child window the menu argument carries the control id, which CommandsFrom later filters by,
    // so two boxes in one test need different ids.
    HWND combo(DWORD kind, int id = 1, DWORD extra = 0) {
        return CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind | extra,
                               10, 10, 100, 150, frame,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    static void add(HWND c, std::initializer_list<const char*> items) {
        for (const char* item : items)
            SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    static std::string item(HWND c, int index) {
        char buffer[64] = "";
        if (SendMessageA(c, CB_GETLBTEXT, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(buffer)) == CB_ERR)
            return "<none>";
        return buffer;
    }
    static std::string text(HWND c) {
        char buffer[64] = "";
        GetWindowTextA(c, buffer, sizeof buffer);
        return buffer;
    }
    static LONG height(HWND c) {
        RECT r;
        GetWindowRect(c, &r);
        return r.bottom - r.top;
    }
};

TEST_F(ComboBoxTest, TheClosedBoxIsItsFieldPlusSixAndTheMadeHeightIsTheList) {
    const HWND c = combo(CBS_DROPDOWNLIST);
    // The field is 16 high and the frame adds 6, so the box is 22 although 150 was asked for.
    EXPECT_EQ(height(c), 22);
    EXPECT_EQ(SendMessageA(c, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 16);
    RECT dropped, window;
    SendMessageA(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    GetWindowRect(c, &window);
    // The dropped rectangle starts at the top of the box, so its 150 includes the closed part and
    // is not the list alone.
    EXPECT_EQ(dropped.top, window.top);
    EXPECT_EQ(dropped.bottom - dropped.top, 150);

    // Index -1 addresses the field, which resizes the box to 20 + 6 = 26; index 0 below addresses
    // the rows of the list.
    SendMessageA(c, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 20);
    EXPECT_EQ(height(c), 26);
    SendMessageA(c, CB_SETITEMHEIGHT, 0, 18);
    EXPECT_EQ(SendMessageA(c, CB_GETITEMHEIGHT, 0, 0), 18);
    // A height of zero is refused.
    EXPECT_EQ(SendMessageA(c, CB_SETITEMHEIGHT, 0, 0), CB_ERR);
}

TEST_F(ComboBoxTest, SizingTheBoxSetsItsListAndKeepsItClosedToItsField) {
    const HWND c = combo(CBS_DROPDOWNLIST);
    // The height of 200 goes to the dropped extent; the window itself takes the new width but
    // stays 22 high.
    MoveWindow(c, 20, 30, 120, 200, TRUE);
    RECT dropped, window;
    GetWindowRect(c, &window);
    EXPECT_EQ(window.right - window.left, 120);
    EXPECT_EQ(height(c), 22);
    SendMessageA(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 200);

    SendMessageA(c, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 18);  // the field alone
    // 18 + 6 = 24, while the dropped extent stays at the 200 given by MoveWindow.
    EXPECT_EQ(height(c), 24);
    SendMessageA(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 200);
}

TEST_F(ComboBoxTest, TheDroppedWidthIsNeverLessThanTheBox) {
    const HWND c = combo(CBS_DROPDOWNLIST);
    EXPECT_EQ(SendMessageA(c, CB_GETDROPPEDWIDTH, 0, 0), 100);
    // The reply is the width in effect, not the one asked for: 60 is below the box's 100 and gives
    // 100, while 240 is taken as it is.
    EXPECT_EQ(SendMessageA(c, CB_SETDROPPEDWIDTH, 60, 0), 100);
    EXPECT_EQ(SendMessageA(c, CB_SETDROPPEDWIDTH, 240, 0), 240);
    RECT dropped;
    SendMessageA(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.right - dropped.left, 240);
}

TEST_F(ComboBoxTest, ItemsKeepTheirDataThroughInsertionsAndDeletions) {
    const HWND c = combo(CBS_DROPDOWNLIST);
    add(c, {"b", "d"});
    // The value 400 belongs to "d" and has to travel with it: index 1 now, 2 once "a" is put in
    // front, and 1 again after "a" is deleted.
    SendMessageA(c, CB_SETITEMDATA, 1, 400);
    // Insertion returns the index the item received. Index -1 appends, so "e" lands at 3, and 9 is
    // refused because the list has only four items.
    EXPECT_EQ(SendMessageA(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("a")), 0);
    EXPECT_EQ(
        SendMessageA(c, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("e")),
        3);
    EXPECT_EQ(SendMessageA(c, CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("x")), CB_ERR);
    SendMessageA(c, CB_SETCURSEL, 2, 0);
    // Deletion returns the number of items left. The selection follows its item, so removing index
    // 0 moves it from 2 to 1.
    EXPECT_EQ(SendMessageA(c, CB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 1);  // still "d"
    EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 1, 0), 400);
    EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 7, 0), CB_ERR);
    // This deletes the selected item itself, which leaves no selection instead of passing it to a
    // neighbour.
    SendMessageA(c, CB_DELETESTRING, 1, 0);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
    SendMessageA(c, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(c, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboBoxTest, ASortedBoxKeepsItsItemsInOrderIgnoringCase) {
    const HWND c = combo(CBS_DROPDOWNLIST, 1, CBS_SORT);
    add(c, {"pear", "Apple", "fig", "apple"});
    // "Apple" and "apple" compare equal without case, so they stay in the order in which they were
    // added.
    EXPECT_EQ(item(c, 0), "Apple");
    EXPECT_EQ(item(c, 1), "apple");
    EXPECT_EQ(item(c, 2), "fig");
    EXPECT_EQ(item(c, 3), "pear");
}

TEST_F(ComboBoxTest, FindingSearchesAfterTheStartAndWrapsAround) {
    const HWND c = combo(CBS_DROPDOWNLIST);
    add(c, {"600001", "600010", "000001", "6000"});
    // The start is the index after which the search begins, so -1 begins with the first item.
    const auto find = [&](UINT message, int start, const char* s) {
        return SendMessageA(c, message, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(s));
    };
    // CB_FINDSTRING matches a prefix, so "600001" at index 0 is found before the exact "6000" at
    // 3.
    EXPECT_EQ(find(CB_FINDSTRING, -1, "6000"), 0);
    // The search starts at index 2, passes over "000001" and stops at 3.
    EXPECT_EQ(find(CB_FINDSTRING, 1, "6000"), 3);
    EXPECT_EQ(find(CB_FINDSTRING, 3, "6000"), 0);  // wrapped
    // An exact search skips the longer codes at 0 and 1, which merely begin with the text.
    EXPECT_EQ(find(CB_FINDSTRINGEXACT, -1, "6000"), 3);
    EXPECT_EQ(find(CB_FINDSTRING, -1, "7"), CB_ERR);
    // "600001" contains "0000" too, but not at its start, so the match is index 2. CB_SELECTSTRING
    // also selects what it finds.
    EXPECT_EQ(find(CB_SELECTSTRING, -1, "0000"), 2);
    EXPECT_EQ(text(c), "000001");
    EXPECT_EQ(find(CB_SELECTSTRING, -1, "9"), CB_ERR);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 2);  // unchanged
}

TEST_F(ComboBoxTest, SettingTheSelectionRaisesNothingAndOutOfRangeClearsIt) {
    const HWND c = combo(CBS_DROPDOWN);
    add(c, {"one", "two"});
    EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(text(c), "two");
    // CB_ERR here does not mean that nothing happened: an index past the end clears both the
    // selection and the text.
    EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 5, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(text(c), "");
    EXPECT_TRUE(CommandsFrom(frame, 1).empty());
}

TEST_F(ComboBoxTest, ChoosingDropsTheListPicksAndClosesItWithTheNotifications) {
    const HWND c = combo(CBS_DROPDOWNLIST);
    add(c, {"one", "two"});
    EXPECT_TRUE(Choose(c, 1));
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(text(c), "two");
    EXPECT_FALSE(SendMessageA(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(GetFocus(), c);
    // The order is part of the check: focus comes before the drop, and the selection changes
    // before the list closes.
    EXPECT_EQ(CommandsFrom(frame, 1), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE,
                                                         CBN_CLOSEUP, CBN_SELENDOK}));
    // Index 2 is past the two items, so the pick is cancelled and the earlier selection of 1
    // stays.
    EXPECT_FALSE(Choose(c, 2));
    EXPECT_EQ(CommandsFrom(frame, 1).back(), CBN_SELENDCANCEL);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 1);
}

// A list that is filled only when it drops down, as some screens do.
LRESULT CALLBACK fillOnDropDown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_COMMAND carries the notification code in the high word of wParam and the control's handle
    // in lParam. The fill is done before returning, so the item exists when the sender goes on to
    // pick it. The message is still passed to RecordingProc below.
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN) {
        const auto c = reinterpret_cast<HWND>(lParam);
        SendMessageA(c, CB_RESETCONTENT, 0, 0);
        SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("late"));
    }
    return RecordingProc(hwnd, message, wParam, lParam);
}

TEST_F(ComboBoxTest, AListFilledAsItDropsDownCanBeChosenFrom) {
    SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fillOnDropDown));
    const HWND c = combo(CBS_DROPDOWNLIST);
    // The box is empty when Choose is called; index 0 exists only because the drop-down
    // notification reached fillOnDropDown before the pick.
    EXPECT_TRUE(Choose(c, 0));
    EXPECT_EQ(text(c), "late");
}

TEST_F(ComboBoxTest, TypingIntoADropDownEditsItsFieldAndReportsEachChange) {
    const HWND c = combo(CBS_DROPDOWN);
    add(c, {"600001"});
    // With a limit of 4, the fifth character of "60001" is dropped and raises no CBN_EDITCHANGE,
    // hence four notifications and the text "6000".
    SendMessageA(c, CB_LIMITTEXT, 4, 0);
    EXPECT_TRUE(win32sim::ui::Type(c, "60001"));
    EXPECT_EQ(text(c), "6000");
    const auto codes = CommandsFrom(frame, 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 4);
    // Typing does not select, even though "6000" is the start of the one item in the list.
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
    // The limit binds typing alone: these nine characters set by the program are kept whole.
    SetWindowTextA(c, "free text");
    EXPECT_EQ(text(c), "free text");

    const HWND list = combo(CBS_DROPDOWNLIST, 2);
    add(list, {"a"});
    // A CBS_DROPDOWNLIST box has no edit field, so typing into it fails.
    EXPECT_FALSE(win32sim::ui::Type(list, "a"));
    EXPECT_EQ(SetWindowTextA(list, "a"), TRUE);  // picks the matching item
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(ComboBoxTest, ArrowKeysStepTheSelectionWithANotification) {
    const HWND c = combo(CBS_DROPDOWNLIST);
    add(c, {"one", "two"});
    // PressKey names no window, so the box must hold the focus to receive the keys.
    SetFocus(c);
    win32sim::ui::PressKey(VK_DOWN);
    win32sim::ui::PressKey(VK_DOWN);
    win32sim::ui::PressKey(VK_DOWN);  // already at the last item
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 1);
    const auto codes = CommandsFrom(frame, 1);
    // With nothing selected, the first press goes to item 0 and the second to item 1; the third
    // changes nothing and raises nothing.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_SELCHANGE), 2);
}

class ComboInDialogTest : public DialogTest {};

TEST_F(ComboInDialogTest, ATemplateComboIsClosedToTwentyTwoPixels) {
    const HWND panel = CreatePanel();
    RECT r;
    GetWindowRect(GetDlgItem(panel, kKindCombo), &r);
    // A template gives the same closed height as CreateWindowExA does, 16 + 6.
    EXPECT_EQ(r.bottom - r.top, 22);
}

}  // namespace
