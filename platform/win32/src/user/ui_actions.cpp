// What a user does, as the input the system would queue for it.
#include "controls.h"
#include "input_state.h"
#include "window_store.h"

namespace win32impl {
namespace {

constexpr LPARAM kKeyDownFlags = 1;           // repeat count 1
constexpr LPARAM kKeyUpFlags = 0xC0000001LL;  // released, previously down
constexpr LPARAM kAltContext = 1LL << 29;     // the key came with Alt held

// Pumping after each post lets the handlers finish before the next input, as with a real user.
// Those handlers may move the focus or destroy windows, so callers can't assume that things are as
// before.
void postAndPump(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageA(hwnd, message, wParam, lParam);
    win32sim::PumpMessages();
}

POINT centreOf(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    return POINT{client.right / 2, client.bottom / 2};
}

// The window that gets the mouse at a point of `hwnd`: a transparent one (a plain static, a
// group box) lets it through to its parent.
HWND mouseTarget(HWND hwnd, POINT screen) {
    // Climbs from child to parent until a window claims the point. A window without WS_CHILD ends
    // the climb even if it answers HTTRANSPARENT.
    HWND target = hwnd;
    while (SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT &&
           (GetWindowLongA(target, GWL_STYLE) & WS_CHILD))
        target = GetParent(target);
    return target;
}

// Returns the window that really gets the mouse and stores the point in that window's client
// coordinates. Later button messages must use this pair, not the original `hwnd` and `point`.
HWND moveMouseOnto(HWND hwnd, POINT point, POINT* client) {
    POINT screen = point;
    ClientToScreen(hwnd, &screen);
    const HWND target = mouseTarget(hwnd, screen);
    // The cursor is moved first so that a WM_MOUSEMOVE handler asking for its position gets the
    // new one.
    SetCursorPosition(screen);
    *client = screen;
    ScreenToClient(target, client);
    postAndPump(target, WM_MOUSEMOVE, 0, MAKELPARAM(client->x, client->y));
    SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return target;
}

// A double-click message counts as a press. The key state changes before the message is posted, so
// the handler sees the button as it is after the event.
void button(HWND target, POINT client, UINT message) {
    const bool down = message != WM_LBUTTONUP;
    SetKeyDown(VK_LBUTTON, down);
    postAndPump(target, message, down ? MK_LBUTTON : 0, MAKELPARAM(client.x, client.y));
}

// The target is chosen once and kept for the whole sequence. A double click is down, up,
// double-click, up, so the window also sees an ordinary first click. True means that the input was
// delivered, whatever the window did with it.
bool click(HWND hwnd, POINT point, bool twice) {
    if (!UserCanReach(hwnd)) return false;
    POINT client;
    const HWND target = moveMouseOnto(hwnd, point, &client);
    button(target, client, WM_LBUTTONDOWN);
    button(target, client, WM_LBUTTONUP);
    if (twice) {
        button(target, client, WM_LBUTTONDBLCLK);
        button(target, client, WM_LBUTTONUP);
    }
    return true;
}

bool rightClick(HWND hwnd, POINT point) {
    if (!UserCanReach(hwnd)) return false;
    POINT client;
    const HWND target = moveMouseOnto(hwnd, point, &client);
    SetKeyDown(VK_RBUTTON, true);
    postAndPump(target, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(client.x, client.y));
    SetKeyDown(VK_RBUTTON, false);
    postAndPump(target, WM_RBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    return true;
}

// A combo box's edit field, or an edit: where typed characters go.
bool takesText(HWND hwnd) {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    if (IsClass(hwnd, "Edit") || IsClass(hwnd, "RICHEDIT")) return !(style & ES_READONLY);
    // The combo type is a value in the low two bits, not a flag. CBS_DROPDOWNLIST is 3 and
    // CBS_DROPDOWN is 2, so they must be compared whole.
    return IsClass(hwnd, "ComboBox") && (style & 0x3) != CBS_DROPDOWNLIST;
}

void setModifiers(UINT modifiers, bool down) {
    if (modifiers & win32sim::ui::kShift) SetKeyDown(VK_SHIFT, down);
    if (modifiers & win32sim::ui::kControl) SetKeyDown(VK_CONTROL, down);
    if (modifiers & win32sim::ui::kAlt) SetKeyDown(VK_MENU, down);
}

}  // namespace

// A disabled ancestor blocks its children, so the walk goes up through the parents. It stops at
// the first window without WS_CHILD, since GetParent would give the owner from there on.
bool UserCanReach(HWND hwnd) {
    if (!IsWindowVisible(hwnd)) return false;
    for (HWND h = hwnd; h; h = (GetWindowLongA(h, GWL_STYLE) & WS_CHILD) ? GetParent(h) : nullptr)
        if (!IsWindowEnabled(h)) return false;
    return true;
}

bool ClickAt(HWND hwnd, POINT client) {
    return click(hwnd, client, false);
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim::ui {

bool Focus(HWND hwnd) {
    if (!UserCanReach(hwnd)) return false;
    SetFocus(hwnd);
    // Focus handlers may pass the focus on to another window, so the outcome is checked instead of
    // assumed.
    return GetFocus() == hwnd;
}

bool Click(HWND hwnd) {
    return click(hwnd, centreOf(hwnd), false);
}

bool DoubleClick(HWND hwnd) {
    return click(hwnd, centreOf(hwnd), true);
}

bool ClickAt(HWND hwnd, POINT client) {
    return click(hwnd, client, false);
}

bool DoubleClickAt(HWND hwnd, POINT client) {
    return click(hwnd, client, true);
}

bool RightClickAt(HWND hwnd, POINT client) {
    return rightClick(hwnd, client);
}

// Replaces the whole content: everything is selected first, so the first typed character
// overwrites it.
bool Type(HWND hwnd, const std::string& text) {
    if (!UserCanReach(hwnd) || !takesText(hwnd) || !Focus(hwnd)) return false;
    if (IsClass(hwnd, "Edit") || IsClass(hwnd, "RICHEDIT"))
        SendMessageA(hwnd, EM_SETSEL, 0, -1);
    else
        SendMessageA(hwnd, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    // With no characters to send, the selected text would stay, so the Delete key removes it.
    if (text.empty()) {
        postAndPump(hwnd, WM_KEYDOWN, VK_DELETE, kKeyDownFlags);
        postAndPump(hwnd, WM_KEYUP, VK_DELETE, kKeyUpFlags);
        return true;
    }
    // Bytes go out singly, a double-byte character as two WM_CHAR messages. The unsigned cast
    // keeps bytes from 0x80 up from being sign-extended in wParam.
    for (char c : text) PostMessageA(hwnd, WM_CHAR, static_cast<unsigned char>(c), kKeyDownFlags);
    PumpMessages();
    return true;
}

bool Choose(HWND combo, int index) {
    if (!UserCanReach(combo) || !IsClass(combo, "ComboBox")) return false;
    if (!SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) Click(combo);
    return ChooseComboItem(combo, index);
}

// Needs a focused window and returns false without one. Modifiers change only the key state and
// get no messages of their own; they stay down until the key is released so that both handlers see
// them.
bool PressKey(int virtualKey, UINT modifiers) {
    const HWND focus = GetFocus();
    if (!focus) return false;
    const bool alt = modifiers & kAlt;
    setModifiers(modifiers, true);
    SetKeyDown(virtualKey, true);
    postAndPump(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(virtualKey),
                alt ? kKeyDownFlags | kAltContext : kKeyDownFlags);
    SetKeyDown(virtualKey, false);
    // The focus is read again because the key press may have moved it, as Tab does; the release
    // goes to the new window, or nowhere if none has the focus.
    if (const HWND now = GetFocus())
        postAndPump(now, alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(virtualKey),
                    alt ? kKeyUpFlags | kAltContext : kKeyUpFlags);
    setModifiers(modifiers, false);
    return true;
}

}  // namespace win32sim::ui
