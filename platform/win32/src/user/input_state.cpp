// Keyboard focus, activation, mouse capture, key states and the mouse position.
#include <array>

#include "input_state.h"
#include "window_store.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

struct InputState {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    POINT cursor{0, 0};
    std::array<bool, 256> keyDown{};
};

InputState& input() {
    static InputState* s = new InputState;
    return *s;
}

const bool kResetRegistered = (win32sim::AddResetHook([] { input() = InputState{}; }), true);

HWND live(HWND hwnd) {
    return IsWindow(hwnd) ? hwnd : nullptr;
}

}  // namespace

void DropFocusWithin(HWND root) {
    InputState& s = input();
    const HWND focus = live(s.focus);
    if (!focus || (focus != root && !IsChild(root, focus))) return;
    SendMessageA(focus, WM_KILLFOCUS, 0, 0);
    if (s.focus == focus) s.focus = nullptr;
}

void SetKeyDown(int virtualKey, bool down) {
    input().keyDown[static_cast<size_t>(virtualKey) & 0xFF] = down;
}

void SetCursorPosition(POINT screenPoint) {
    input().cursor = screenPoint;
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

HWND SetFocus(HWND hwnd) {
    InputState& s = input();
    const HWND old = live(s.focus);
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    if (hwnd == old) return old;
    // The focus moves before the old window hears of it, so a WM_KILLFOCUS handler that sets
    // the focus again starts from the new window, as on Windows.
    s.focus = hwnd;
    if (old) {
        SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
        // A handler that moved the focus elsewhere has the last word.
        if (live(s.focus) != hwnd) return old;
    }
    if (hwnd) {
        s.active = GetAncestor(hwnd, GA_ROOT);
        SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return old;
}

HWND GetFocus(void) {
    return live(input().focus);
}

HWND SetActiveWindow(HWND hwnd) {
    const HWND old = live(input().active);
    if (IsWindow(hwnd)) input().active = GetAncestor(hwnd, GA_ROOT);
    return old;
}

HWND GetActiveWindow(void) {
    return live(input().active);
}

BOOL SetForegroundWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    SetActiveWindow(hwnd);
    return TRUE;
}

HWND GetForegroundWindow(void) {
    return GetActiveWindow();
}

HWND SetCapture(HWND hwnd) {
    const HWND old = live(input().capture);
    input().capture = live(hwnd);
    return old;
}

BOOL ReleaseCapture(void) {
    const HWND old = live(input().capture);
    input().capture = nullptr;
    if (old) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture(void) {
    return live(input().capture);
}

SHORT GetKeyState(int virtualKey) {
    InputState& s = input();
    bool down = s.keyDown[static_cast<size_t>(virtualKey) & 0xFF];
    // The generic modifier keys are down when either side is.
    if (virtualKey == VK_SHIFT) down = down || s.keyDown[VK_LSHIFT] || s.keyDown[VK_RSHIFT];
    if (virtualKey == VK_CONTROL) down = down || s.keyDown[VK_LCONTROL] || s.keyDown[VK_RCONTROL];
    return down ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int virtualKey) {
    return GetKeyState(virtualKey);
}

BOOL GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = input().cursor;
    return TRUE;
}
}
