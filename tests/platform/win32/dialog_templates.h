// Dialog templates the window model's tests build their dialogs from.
#pragma once

#include "window_test_support.h"

namespace win32test {

constexpr UINT kPanelDialog = 100;  // a child panel with one control of each kind
// Shares its controls with kNestedDialog; the two ids let a test script an outer and an inner
// dialog separately.
constexpr UINT kConfirmDialog = 200;
constexpr UINT kNestedDialog = 300;
constexpr UINT kBrokenDialog = 400;  // names a control class nobody registered

// Used in both the panel and the confirm items, so one id finds the edit in either dialog.
constexpr int kNameEdit = 1001;
constexpr int kKindCombo = 1002;
constexpr int kHintStatic = 1003;
constexpr int kAgreeCheck = 1004;
constexpr int kApplyButton = 1005;

// Written as bytes so that the name does not depend on the encoding the source is read in.
inline const char kSongTi[] = "\xCB\xCE\xCC\xE5";  // "宋体"

// The order is the tab order. The edit comes first and so gets the initial focus; the static has
// no WS_TABSTOP and is passed over. Positions and sizes are in dialog units, not pixels.
inline const win32res::DialogItem kPanelItems[] = {
    {kNameEdit, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER | WS_VISIBLE, 0, 10, 10, 80,
     12},
    {kKindCombo, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_TABSTOP | WS_VISIBLE, 0, 10, 26, 80, 100},
    {kHintStatic, "STATIC", "hint", SS_NOTIFY | WS_VISIBLE, 0, 100, 10, 60, 8},
    {kAgreeCheck, "BUTTON", "agree", BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0, 100, 26, 60, 10},
    {kApplyButton, "BUTTON", "apply", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 10, 80, 50, 14},
    {IDOK, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 70, 80, 50, 14},
    {IDCANCEL, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 130, 80, 50, 14},
};

// OK is the default button here, so Enter ends the dialog with IDOK until a test moves or disables
// the default.
inline const win32res::DialogItem kConfirmItems[] = {
    {kNameEdit, "EDIT", "", WS_TABSTOP | WS_BORDER | WS_VISIBLE, 0, 7, 7, 100, 12},
    {IDOK, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 7, 30, 50, 14},
    {IDCANCEL, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 60, 30, 50, 14},
};

inline const win32res::DialogItem kBrokenItems[] = {
    {1, "NoSuchControl", "", WS_VISIBLE, 0, 0, 0, 10, 10},
};

// Has no WS_VISIBLE: the dialog stays hidden while it initialises, and the modal loop shows it
// afterwards.
inline constexpr DWORD kPopupStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// Each entry passes its item array with std::size of the same array, so adding a control needs no
// count changed. The arrays are at namespace scope and outlive the returned templates.
inline std::vector<win32res::DialogTemplate> TestDialogs() {
    return {
        {kPanelDialog, WS_CHILD | WS_VISIBLE | DS_SETFONT | DS_CONTROL, WS_EX_CONTROLPARENT, "",
         kSongTi, 9, 0, 0, 200, 100, kPanelItems, std::size(kPanelItems)},
        {kConfirmDialog, kPopupStyle, 0, "Confirm", kSongTi, 9, 20, 10, 120, 50, kConfirmItems,
         std::size(kConfirmItems)},
        {kNestedDialog, kPopupStyle, 0, "Nested", kSongTi, 9, 0, 0, 120, 50, kConfirmItems,
         std::size(kConfirmItems)},
        {kBrokenDialog, kPopupStyle, 0, "Broken", kSongTi, 9, 0, 0, 50, 50, kBrokenItems,
         std::size(kBrokenItems)},
    };
}

// A dialog procedure that ends the dialog with the id of OK or Cancel, as most do.
inline INT_PTR CALLBACK EndingDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Logged before any handling, so tests can look up messages the procedure declines as well.
    Log().push_back(Sent{hwnd, message, wParam, lParam});
    // TRUE lets the dialog manager put the focus on the first tab stop.
    if (message == WM_INITDIALOG) return TRUE;
    // The low word is the control id. The notification code in the high word is not looked at.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(hwnd, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// Offers the templates through a module instance and opens them in two ways, modeless or modal,
// with the fixture's frame as parent or owner.
class DialogTest : public WindowTest {
protected:
    TemplateModule module{TestDialogs()};

    // Returns at once with the dialog still open, or null if it could not be made.
    HWND CreatePanel() {
        return CreateDialogParamA(module.instance(), MAKEINTRESOURCEA(kPanelDialog), frame,
                                  EndingDialogProc, 0);
    }
    // Blocks until the dialog ends and returns the value given to EndDialog, or -1 if the dialog
    // could not be created. Whatever should happen inside must be registered with OnModal first.
    INT_PTR RunModal(UINT id, DLGPROC proc = EndingDialogProc) {
        return DialogBoxParamA(module.instance(), MAKEINTRESOURCEA(id), frame, proc, 0);
    }
};

}  // namespace win32test
