/*
 * Exercises the simulated dialog manager: layout, focus, keyboard handling, nesting and the record
 * kept of each dialog. Modeless tests create the panel and inspect it directly. Modal tests first
 * register a driver for a template id, then call RunModal, which blocks and runs the driver inside
 * the dialog's loop; a dialog still open after that is cancelled. Results are read from the return
 * value, the message log and win32sim::Dialogs(), which lists dialogs in the order they were
 * opened.
 */
#include "dialog_templates.h"

using namespace win32test;

namespace {

// Gives a window's rectangle in the client coordinates of parent. GetWindowRect answers in screen
// coordinates, which the null source window stands for, and the RECT is converted as two points:
// left-top and right-bottom.
RECT rectIn(HWND parent, HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Four horizontal units are one average character width, here 6 px, and eight vertical units one
// character height, here 12 px. The expected pixels all follow from the ratios 6/4 and 12/8.
TEST_F(DialogTest, AChildDialogIsLaidOutInDialogUnitsOfItsFont) {
    const HWND panel = CreatePanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(GetParent(panel), frame);
    EXPECT_TRUE(IsWindowVisible(panel));
    RECT client;
    GetClientRect(panel, &client);
    EXPECT_EQ(client.right, 300);   // 200 units * 6 / 4
    EXPECT_EQ(client.bottom, 150);  // 100 units * 12 / 8

    const HWND edit = GetDlgItem(panel, kNameEdit);
    // The template puts the edit at 10, 10 with size 80 by 12: 10 * 6 / 4 = 15, 10 * 12 / 8 = 15,
    // 80 * 6 / 4 = 120 and 12 * 12 / 8 = 18.
    const RECT r = rectIn(panel, edit);
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 15);
    EXPECT_EQ(r.right - r.left, 120);
    EXPECT_EQ(r.bottom - r.top, 18);

    // Left and right scale horizontally, top and bottom vertically: 10 * 6 / 4 = 15 and 20 * 12 /
    // 8 = 30.
    RECT units{4, 8, 10, 20};
    MapDialogRect(panel, &units);
    EXPECT_EQ(units.left, 6);
    EXPECT_EQ(units.top, 12);
    EXPECT_EQ(units.right, 15);
    EXPECT_EQ(units.bottom, 30);

    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)), sizeof font, &font);
    // The template's 9 points at 96 dots per inch are 12 px; the minus sign means character height
    // rather than cell height.
    EXPECT_EQ(font.lfHeight, -12);
    EXPECT_STREQ(font.lfFaceName, kSongTi);
}

TEST_F(DialogTest, InitialisationGetsTheFirstTabStopAndFocusesIt) {
    const HWND panel = CreatePanel();
    const HWND edit = GetDlgItem(panel, kNameEdit);
    const auto init = SentTo(panel, WM_INITDIALOG);
    ASSERT_EQ(init.size(), 1u);
    // WM_INITDIALOG carries in wParam the control that is about to get the focus.
    EXPECT_EQ(init[0].wParam, reinterpret_cast<WPARAM>(edit));
    EXPECT_EQ(GetFocus(), edit);
    ASSERT_EQ(win32sim::Dialogs().size(), 1u);
    const win32sim::DialogRecord& record = win32sim::Dialogs()[0];
    EXPECT_EQ(record.templateId, kPanelDialog);
    EXPECT_FALSE(record.modal);
    EXPECT_EQ(record.owner, frame);
}

TEST_F(DialogTest, DestroyingTheDialogReleasesItsFont) {
    // Taken as a baseline, so GDI objects that exist before the dialog do not count. The dialog
    // makes a font because its template has DS_SETFONT.
    const size_t before = win32sim::LiveGdiObjects();
    DestroyWindow(CreatePanel());
    EXPECT_EQ(win32sim::LiveGdiObjects(), before);
}

TEST_F(DialogTest, AMissingTemplateOrControlClassMakesNoDialog) {
    // No template has the id 999, so creation fails before there is any window.
    EXPECT_EQ(
        CreateDialogParamA(module.instance(), MAKEINTRESOURCEA(999), frame, EndingDialogProc, 0),
        nullptr);
    // The template exists but its only control has an unknown class. A modal call reports that as
    // -1, which differs from the ids that OK and Cancel return.
    EXPECT_EQ(RunModal(kBrokenDialog), -1);
    EXPECT_EQ(GetWindow(frame, GW_CHILD), nullptr);
}

// In template order the panel holds edit, combo, static, check, apply, OK and Cancel. With the
// combo disabled, apply hidden and the static no tab stop, the ring is edit, check, OK, Cancel and
// back to edit.
TEST_F(DialogTest, TabMovesThroughReachableTabStopsInOrderAndWraps) {
    const HWND panel = CreatePanel();
    const auto item = [&](int id) { return GetDlgItem(panel, id); };
    EnableWindow(item(kKindCombo), FALSE);
    ShowWindow(item(kApplyButton), SW_HIDE);
    const HWND edit = item(kNameEdit);
    EXPECT_EQ(GetNextDlgTabItem(panel, edit, FALSE), item(kAgreeCheck));
    EXPECT_EQ(GetNextDlgTabItem(panel, item(kAgreeCheck), FALSE), item(IDOK));
    EXPECT_EQ(GetNextDlgTabItem(panel, item(IDCANCEL), FALSE), edit);
    EXPECT_EQ(GetNextDlgTabItem(panel, edit, TRUE), item(IDCANCEL));
    // The search starts at the frame and still finds the controls, because the panel has
    // WS_EX_CONTROLPARENT and is entered rather than treated as one item.
    EXPECT_EQ(GetNextDlgTabItem(frame, edit, FALSE), item(kAgreeCheck));  // through the panel
}

TEST_F(DialogTest, AModalDialogRunsItsDriverWithTheOwnerDisabled) {
    // Starts as true, so the later check fails if the driver never runs.
    bool ownerEnabledInside = true;
    std::string typed;
    // Runs inside RunModal below, while this function's locals are still alive; that is why
    // capturing them by reference works.
    win32sim::OnModal(kConfirmDialog, [&](HWND dialog) {
        ownerEnabledInside = IsWindowEnabled(frame);
        EXPECT_FALSE(win32sim::ui::Click(frame));  // the owner takes no input meanwhile
        EXPECT_TRUE(win32sim::ui::Type(GetDlgItem(dialog, kNameEdit), "abc"));
        // Read now, because the edit is gone once RunModal has returned.
        char text[16];
        GetDlgItemTextA(dialog, kNameEdit, text, sizeof text);
        typed = text;
        win32sim::ui::Click(GetDlgItem(dialog, IDOK));
    });
    // The click makes the button send WM_COMMAND, EndingDialogProc passes the id to EndDialog, and
    // that id comes back here.
    EXPECT_EQ(RunModal(kConfirmDialog), IDOK);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_EQ(typed, "abc");
    EXPECT_TRUE(IsWindowEnabled(frame));
    ASSERT_EQ(win32sim::Dialogs().size(), 1u);
    const win32sim::DialogRecord& record = win32sim::Dialogs()[0];
    EXPECT_EQ(record.caption, "Confirm");
    EXPECT_TRUE(record.modal);
    EXPECT_TRUE(record.scripted);
    EXPECT_EQ(record.owner, frame);
    EXPECT_EQ(record.result, IDOK);
    // The record keeps the handle after the window is destroyed, so it serves to compare or to
    // search the log, not to reach the window.
    EXPECT_FALSE(IsWindow(record.hwnd));
}

// The panel's template says WS_CHILD. A child of the disabled frame could take no input, so the
// style has to go when the dialog runs modally; the frame becomes its owner, which GetParent
// returns for a popup.
TEST_F(DialogTest, APanelTemplateRunModallyBecomesAPopupThatTakesInput) {
    win32sim::OnModal(kPanelDialog, [&](HWND dialog) {
        EXPECT_FALSE(GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD);
        EXPECT_EQ(GetParent(dialog), frame);
        EXPECT_TRUE(win32sim::ui::Type(GetDlgItem(dialog, kNameEdit), "x"));
        win32sim::ui::Click(GetDlgItem(dialog, IDOK));
    });
    EXPECT_EQ(RunModal(kPanelDialog), IDOK);
    EXPECT_EQ(GetActiveWindow(), frame);  // the owner is active again
}

TEST_F(DialogTest, APopupDialogSitsRelativeToItsOwnersClientArea) {
    RECT r{};
    // The rectangle must be fetched while the dialog exists. The driver does not end it, so the
    // call below returns only because an open dialog is cancelled after its driver.
    win32sim::OnModal(kConfirmDialog, [&](HWND dialog) { GetWindowRect(dialog, &r); });
    RunModal(kConfirmDialog);
    POINT origin{0, 0};
    ClientToScreen(frame, &origin);
    // The template's position is 20, 10 in dialog units: 20 * 6 / 4 = 30 and 10 * 12 / 8 = 15,
    // measured from the frame's client origin and not from the screen's.
    EXPECT_EQ(r.left, origin.x + 30);  // 20 units
    EXPECT_EQ(r.top, origin.y + 15);   // 10 units
}

// Without a driver the simulator clicks Cancel, so the dialog's own procedure runs its cancel
// path. The log shows exactly one BN_CLICKED from that button.
TEST_F(DialogTest, AnUnscriptedDialogIsCancelledThroughItsOwnCode) {
    EXPECT_EQ(RunModal(kConfirmDialog), IDCANCEL);
    const auto commands = CommandsFrom(win32sim::Dialogs()[0].hwnd, IDCANCEL);
    EXPECT_EQ(commands, (std::vector<WORD>{BN_CLICKED}));
    EXPECT_FALSE(win32sim::Dialogs()[0].scripted);
    EXPECT_EQ(win32sim::Dialogs()[0].result, IDCANCEL);
}

// Claims WM_COMMAND as handled without calling EndDialog, so a click on Cancel has no effect.
INT_PTR CALLBACK stubbornProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG || message == WM_COMMAND;  // never ends itself
}

TEST_F(DialogTest, ADialogThatWillNotCloseStillEndsCancelledSoNoTestHangs) {
    EXPECT_EQ(RunModal(kConfirmDialog, stubbornProc), IDCANCEL);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscCancels) {
    // The key pressed, what is changed before it, and the result expected from RunModal.
    struct Case {
        int key;
        bool moveDefault;
        bool disableDefault;
        INT_PTR result;
    } cases[] = {
        {VK_RETURN, false, false, IDOK},
        {VK_ESCAPE, false, false, IDCANCEL},
        {VK_RETURN, true, false, IDCANCEL},  // DM_SETDEFID moved Enter to Cancel
        {VK_RETURN, false, true, IDCANCEL},  // a disabled default does nothing; then unscripted
    };
    for (const Case& c : cases) {
        // Registered again for each row, because the driver holds a reference to that row.
        win32sim::OnModal(kConfirmDialog, [&](HWND dialog) {
            if (c.moveDefault) SendMessageA(dialog, DM_SETDEFID, IDCANCEL, 0);
            if (c.disableDefault) EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
            win32sim::ui::PressKey(c.key);
        });
        // The streamed values tell which row failed.
        EXPECT_EQ(RunModal(kConfirmDialog), c.result) << c.key << c.moveDefault << c.disableDefault;
    }
}

// Only one button may look like the default, so DM_SETDEFID has to take the style from OK as well
// as give it to Cancel.
TEST_F(DialogTest, MovingTheDefaultRestylesTheButtons) {
    win32sim::OnModal(kConfirmDialog, [&](HWND dialog) {
        SendMessageA(dialog, DM_SETDEFID, IDCANCEL, 0);
        const auto type = [&](int id) {
            // The mask leaves the button type alone, without the window style bits and flags
            // stored in the same value.
            return GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & BS_TYPEMASK;
        };
        EXPECT_EQ(type(IDOK), BS_PUSHBUTTON);
        EXPECT_EQ(type(IDCANCEL), BS_DEFPUSHBUTTON);
        // The high word of the answer is a flag that a default exists; the id is in the low word.
        EXPECT_EQ(LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)), IDCANCEL);
        // Neither IDOK nor IDCANCEL, so the result can come only from this call.
        EndDialog(dialog, 5);
    });
    EXPECT_EQ(RunModal(kConfirmDialog), 5);
}

// The confirm dialog's tab order is edit, OK, Cancel. Tab goes from the edit to OK and Shift+Tab
// returns, at which point all five characters are selected, from 0 to 5.
TEST_F(DialogTest, TabInAModalDialogMovesTheFocusAndSelectsAnEditsText) {
    win32sim::OnModal(kConfirmDialog, [&](HWND dialog) {
        const HWND edit = GetDlgItem(dialog, kNameEdit);
        SetWindowTextA(edit, "12345");
        EXPECT_EQ(GetFocus(), edit);
        win32sim::ui::PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
        win32sim::ui::PressKey(VK_TAB, win32sim::ui::kShift);
        EXPECT_EQ(GetFocus(), edit);
        // Starts at 9, a value the answer cannot have, so a message that writes nothing is
        // noticed.
        DWORD start = 9, end = 9;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 5u);
        EndDialog(dialog, IDOK);
    });
    RunModal(kConfirmDialog);
}

// Ends the dialog while it is still being created, before the modal loop has begun.
INT_PTR CALLBACK endsAtOnce(HWND hwnd, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) EndDialog(hwnd, 77);
    return message == WM_INITDIALOG;
}

// The result 77 still comes back, but the driver is not called although one is registered, and the
// record is not marked as scripted.
TEST_F(DialogTest, ADialogEndedDuringInitialisationIsNeverShownOrDriven) {
    bool driven = false;
    win32sim::OnModal(kConfirmDialog, [&](HWND) { driven = true; });
    EXPECT_EQ(RunModal(kConfirmDialog, endsAtOnce), 77);
    EXPECT_FALSE(driven);
    EXPECT_FALSE(win32sim::Dialogs()[0].scripted);
}

// The outer driver opens the inner dialog and waits for it. Escape ends the inner one, control
// returns to the outer driver, and Enter then ends the outer one with OK. The records are the
// panel at 0, the confirm dialog at 1 and the nested one at 2.
TEST_F(DialogTest, ModalLoopsNestAndTheFocusReturnsAfterwards) {
    const HWND panel = CreatePanel();
    const HWND focused = GetFocus();
    INT_PTR inner = 0;
    win32sim::OnModal(kConfirmDialog, [&](HWND dialog) {
        inner = DialogBoxParamA(module.instance(), MAKEINTRESOURCEA(kNestedDialog), dialog,
                                EndingDialogProc, 0);
        // The inner dialog disabled its owner, the outer dialog; it must be enabled again or Enter
        // below could not reach it.
        EXPECT_TRUE(IsWindowEnabled(dialog));
        win32sim::ui::PressKey(VK_RETURN);
    });
    // Registered after the outer driver but before RunModal, which is early enough, since neither
    // runs until then.
    win32sim::OnModal(kNestedDialog, [&](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(GetParent(dialog)));
        win32sim::ui::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(RunModal(kConfirmDialog), IDOK);
    EXPECT_EQ(inner, IDCANCEL);
    ASSERT_EQ(win32sim::Dialogs().size(), 3u);
    EXPECT_EQ(win32sim::Dialogs()[2].templateId, kNestedDialog);
    EXPECT_EQ(win32sim::Dialogs()[2].owner, win32sim::Dialogs()[1].hwnd);
    EXPECT_TRUE(IsWindow(panel));
    // The focus goes back to the panel's control, not merely to the frame.
    EXPECT_EQ(GetFocus(), focused);
}

TEST_F(DialogTest, DialogItemHelpersReadAndWriteControls) {
    const HWND panel = CreatePanel();
    // The function takes an unsigned value; TRUE makes it write the value as signed, so the edit
    // shows -42.
    SetDlgItemInt(panel, kNameEdit, static_cast<UINT>(-42), TRUE);
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(panel, kNameEdit, &ok, TRUE)), -42);
    EXPECT_TRUE(ok);
    // Read as unsigned, the minus sign makes the translation fail.
    GetDlgItemInt(panel, kNameEdit, &ok, FALSE);
    EXPECT_FALSE(ok);
    // A trailing letter spoils the whole number; the leading 12 is not accepted by itself.
    SetDlgItemTextA(panel, kNameEdit, "12x");
    GetDlgItemInt(panel, kNameEdit, &ok, TRUE);
    EXPECT_FALSE(ok);
    CheckDlgButton(panel, kAgreeCheck, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(panel, kAgreeCheck), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(GetDlgCtrlID(GetDlgItem(panel, kAgreeCheck)), kAgreeCheck);
}

}  // namespace

namespace {

// The framework's PreTranslateMessage stands here: it keeps Enter for itself.
BOOL swallowEnter(MSG* msg) {
    // A true result means the message is consumed and goes no further.
    return msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
}

// With no filter the same key would press OK. Here it is taken on its way, the driver returns with
// the dialog open, and the dialog is cancelled.
TEST_F(DialogTest, TheFiltersSeeAModalDialogsInputBeforeTheDialogDoes) {
    QvAddMessageFilter(swallowEnter);
    win32sim::OnModal(kConfirmDialog, [&](HWND) { win32sim::ui::PressKey(VK_RETURN); });
    const INT_PTR result = RunModal(kConfirmDialog);
    // Removed right after the loop, ahead of the check.
    QvRemoveMessageFilter(swallowEnter);
    EXPECT_EQ(result, IDCANCEL);  // Enter never reached the dialog; it ended unscripted
}

TEST_F(DialogTest, TimersFireWhileAModalDialogIsOpen) {
    win32sim::OnModal(kConfirmDialog, [&](HWND dialog) {
        SetTimer(dialog, 5, 1000, nullptr);
        // The virtual clock moves by 3000 ms, so the timer of 1000 ms fires three times before
        // Advance returns.
        win32sim::Advance(3000);
        EXPECT_EQ(SentTo(dialog, WM_TIMER).size(), 3u);
        EndDialog(dialog, IDOK);
    });
    EXPECT_EQ(RunModal(kConfirmDialog), IDOK);
}

}  // namespace
