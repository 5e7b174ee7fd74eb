// A message box a window shows on its own road: text, caption and flags, each window with its
// own values. Texts are string-table ids; a literal stands where a window's text has none.
#pragma once

#include <afxwin.h>

#include "host/kx_services.h"

struct BoxText {
    UINT text = 0;  // 0: the literal below, or no box at all
    UINT caption = 0;
    UINT flags = 0;
    const char* literal = nullptr;
    const char* literalCaption = nullptr;  // stands for caption 0
    bool ownerless = false;                // shown with no owner window, whoever shows it

    bool Shown() const { return text != 0 || literal != nullptr; }
};

// Shows the box over owner (none for an ownerless box); nothing without a GUI service or for a
// box that is not shown.
// Returns the button pressed, 0 when nothing was shown.
int ShowBox(IKxGUIUtility* gui, HWND owner, const BoxText& box);
// The same with a text of the window's own making in place of the box's.
int ShowBoxText(IKxGUIUtility* gui, HWND owner, const char* text, const BoxText& box);
