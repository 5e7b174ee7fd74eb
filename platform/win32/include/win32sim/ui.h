// Driving windows as a user would, scripting modal loops, and what the window model observed.
// Every action goes through the message queue, so the registered message filters (the
// framework's PreTranslateMessage) see the input first, as on the real system.
// win32sim::Reset drops every window, queued message, timer, modal driver and record; window
// classes, hooks, message filters and GDI objects belong to the code that made them and stay.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "windows.h"

namespace win32sim {

// Delivers queued messages (filters first) until the queue is empty; returns how many.
WIN32_API int PumpMessages();

// --- Modal loops ---------------------------------------------------------------------------
// A driver acts on the dialog once it is shown and is expected to end it. A dialog still open
// when its driver returns, or one without a driver, is cancelled as if the user pressed Esc.
using ModalDriver = std::function<void(HWND dialog)>;
WIN32_API void OnModal(UINT templateId, ModalDriver driver);  // replaces an earlier driver
WIN32_API void ClearModalDrivers();

struct DialogRecord {
    UINT templateId;
    HWND hwnd;
    HWND owner;           // the parent of a modeless dialog
    std::string caption;  // GBK
    bool modal;
    bool scripted;   // a driver ran
    INT_PTR result;  // modal only; -1 while open
};
WIN32_API const std::vector<DialogRecord>& Dialogs();
WIN32_API void ClearDialogs();

// --- Clipboard -----------------------------------------------------------------------------
struct ClipboardCall {
    std::string operation;  // "Open", "Empty", "SetData", "Close"
    HWND window;            // Open's owner
    UINT format;            // SetData's
    HANDLE data;
    BOOL result;
};
WIN32_API const std::vector<ClipboardCall>& ClipboardCalls();
// While set, another program holds the clipboard open and OpenClipboard fails.
WIN32_API void SetClipboardHeldElsewhere(bool held);

// --- Repainting ----------------------------------------------------------------------------
struct RedrawRecord {
    int invalidations = 0;  // InvalidateRect / RedrawWindow(RDW_INVALIDATE) calls
    int paints = 0;         // WM_PAINT messages delivered
    bool pending = false;   // invalid and not yet painted
};
WIN32_API RedrawRecord Redraws(HWND hwnd);

// Every window whose caption was pressed to drag it (WM_NCLBUTTONDOWN with HTCAPTION), in order.
WIN32_API const std::vector<HWND>& CaptionDrags();

// The top-level window that new frames without a position are placed at: a non-zero origin,
// so a missing ScreenToClient shows.
constexpr POINT kDefaultWindowOrigin = {120, 90};
constexpr SIZE kScreenSize = {1920, 1080};

namespace ui {

// Each action returns false, doing nothing, when a user could not do it: the window is gone,
// hidden (itself or a parent) or disabled (itself or a parent, as a modal dialog's owner is).

// Focuses an edit (or the edit field of a drop-down combo box), selects all and types the
// text key by key, so each character raises its own change notification; "" clears it.
WIN32_API bool Type(HWND hwnd, const std::string& text);
// Presses and releases the left mouse button over the window's centre.
WIN32_API bool Click(HWND hwnd);
WIN32_API bool DoubleClick(HWND hwnd);
// The same at a point of the window's client area; the right button too.
WIN32_API bool ClickAt(HWND hwnd, POINT client);
WIN32_API bool DoubleClickAt(HWND hwnd, POINT client);
WIN32_API bool RightClickAt(HWND hwnd, POINT client);
// Drops the list of a combo box down and picks the item.
WIN32_API bool Choose(HWND combo, int index);
WIN32_API bool Focus(HWND hwnd);

enum Modifier : UINT { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };
// Presses and releases a key with the focus where it is (WM_KEYDOWN, the translated WM_CHAR,
// WM_KEYUP). Returns false when nothing has the focus.
WIN32_API bool PressKey(int virtualKey, UINT modifiers = kNone);

}  // namespace ui
}  // namespace win32sim
