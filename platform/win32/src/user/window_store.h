// The windows behind HWND values and the classes they are made from. Handles are never reused,
// so a stale HWND reads as "no window". Windows are touched only on the thread that made them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../last_found.h"
#include "windows.h"
#include "win32sim/ui.h"

namespace win32impl {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    bool system = false;  // the standard controls and the dialog class: survive Reset
};

// Counts the windows gone from the store and the class states destroyed: a look-up remembered
// holds while the count stands.
__attribute__((visibility("hidden"))) extern unsigned g_windowsGone;

// What a window class keeps for itself beyond the common fields (a control's state, a
// dialog's default button).
struct ClassState {
    virtual ~ClassState() { ++g_windowsGone; }
};

struct Window {
    HWND handle = nullptr;
    const WindowClass* windowClass = nullptr;
    HINSTANCE instance = nullptr;
    UINT_PTR id = 0;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // in the parent's client coordinates; screen coordinates at the top level
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;  // Z order, topmost first
    WNDPROC proc = nullptr;
    std::map<std::string, HANDLE> properties;
    LONG_PTR userData = 0;
    HFONT font = nullptr;
    HMENU menu = nullptr;
    HICON icons[2] = {};                    // ICON_SMALL, ICON_BIG
    std::vector<unsigned char> extraBytes;  // GetWindowLongPtr with a non-negative index
    bool destroying = false;
    win32sim::RedrawRecord redraw;
    RECT invalidRect{};  // meaningful while redraw.pending
    bool eraseRequested = false;
    std::unique_ptr<ClassState> state;
};

// Looks up a live window; nullptr for a stale or foreign handle.
Window* LookupWindow(HWND hwnd);
// Keeps a window's record alive across a call that may destroy it.
std::shared_ptr<Window> PinWindow(HWND hwnd);
HWND AddWindow(std::shared_ptr<Window> window);
void RemoveWindow(HWND hwnd);
// Every live window, in creation order.
std::vector<HWND> AllWindows();
// The desktop: its children are the top-level windows, in Z order.
Window& Desktop();
// The Z-ordered list a window belongs to: its parent's children, or the top-level windows.
std::vector<HWND>& SiblingsOf(const Window& window);

// Class names compare without regard to ASCII case, as on the real system.
bool SameClassName(const std::string& a, const char* b);
const WindowClass* FindClass(LPCSTR nameOrAtom);
bool IsClass(HWND hwnd, const char* className);

// A control asks for its own state on every message, mostly for the window it asked for last.
template <class State>
inline LastFound<HWND, State*> g_lastStateFound;

template <class State>
__attribute__((noinline)) State* FindState(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    ClassState* state = w ? w->state.get() : nullptr;
    if (!state) return nullptr;
    State* found =
        typeid(*state) == typeid(State) ? static_cast<State*>(state) : dynamic_cast<State*>(state);
    if (found) g_lastStateFound<State>.Keep(hwnd, found, g_windowsGone);
    return found;
}

template <class State>
State* StateOf(HWND hwnd) {
    const auto& last = g_lastStateFound<State>;
    return last.Holds(hwnd, g_windowsGone) ? last.Get() : FindState<State>(hwnd);
}

// Non-client insets of a window of this style: caption and frame, borders, 3-D edges.
RECT NonClientInsets(DWORD style, DWORD exStyle);
// A window's client rectangle, as GetClientRect gives it.
RECT ClientRectOf(const Window& w);
// Screen position of a window's client origin.
POINT ClientOriginOnScreen(HWND hwnd);

}  // namespace win32impl
