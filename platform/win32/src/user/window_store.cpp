/*
 * Owns the window records and finds them by handle. AddWindow gives a record its handle and slot,
 * the look-ups turn a handle back into the record, and RemoveWindow empties the slot. A desktop
 * record, made on first need, holds the children of windows that have no parent. LookupWindow
 * lends a plain pointer that may die with the window, so code that sends messages must look up
 * again or hold the result of PinWindow. The frame sizes and screen origins other window code
 * relies on are also worked out here.
 */
#include "window_store.h"

#include <cstdint>

#include "win32sim/win32sim.h"

namespace win32impl {

// Raised by RemoveWindow and by a reset, so an unchanged value between two readings means that no
// record left the store.
unsigned g_windowsGone = 0;

namespace {

// Starts well above the small special handles such as HWND_TOP and HWND_BOTTOM, so no window can
// be mistaken for one.
constexpr uintptr_t kFirstHandle = 0x10000;
constexpr uintptr_t kHandleStep = 4;

// Handles are numbered in steps and never reused, so a window's record sits at its handle's
// number: a look-up is one index. A reset starts the table at the next number.
struct Store {
    uintptr_t nextHandle = kFirstHandle;
    uintptr_t firstHandle = kFirstHandle;  // of the table's first slot
    std::vector<std::shared_ptr<Window>> windows;
    // Unlike the table, this has no gaps: removed windows are taken out, and the desktop is left
    // out.
    std::vector<HWND> creationOrder;
    HWND desktop = nullptr;
};

const WindowClass kDesktopClass{"#32769", 0x8001};

Store& store() {
    static Store* s = new Store;  // windows may still be looked up from static destructors
    return *s;
}

// The result points into the table, so it must not be kept across AddWindow, whose resize may move
// the entries.
std::shared_ptr<Window>* find(HWND hwnd) {
    Store& s = store();
    const uintptr_t handle = reinterpret_cast<uintptr_t>(hwnd);
    // With the first handle at 0x10000, 0x10008 is slot 2 and 0x10006 is refused. The lower bound
    // is tested first because the unsigned subtraction would wrap.
    if (handle < s.firstHandle || (handle - s.firstHandle) % kHandleStep) return nullptr;
    const uintptr_t slot = (handle - s.firstHandle) / kHandleStep;
    if (slot >= s.windows.size() || !s.windows[slot]) return nullptr;
    return &s.windows[slot];
}

// Windows left over from a test are dropped without messages: their owners are gone too.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   Store& s = store();
                                   ++g_windowsGone;
                                   // Dropped once the store no longer knows them.
                                   const auto dropped = std::move(s.windows);
                                   s.windows.clear();
                                   // Handles from before the reset now lie below the table, so
                                   // they find nothing instead of a newer window.
                                   s.firstHandle = s.nextHandle;
                                   s.creationOrder.clear();
                                   s.desktop = nullptr;
                               }),
                               true);

}  // namespace

Window* LookupWindow(HWND hwnd) {
    const std::shared_ptr<Window>* entry = find(hwnd);
    return entry ? entry->get() : nullptr;
}

// The shared pointer keeps the record alive even if the window is removed while the caller still
// works on it.
std::shared_ptr<Window> PinWindow(HWND hwnd) {
    const std::shared_ptr<Window>* entry = find(hwnd);
    return entry ? *entry : nullptr;
}

HWND AddWindow(std::shared_ptr<Window> window) {
    Store& s = store();
    const HWND hwnd = reinterpret_cast<HWND>(s.nextHandle);
    s.nextHandle += kHandleStep;
    window->handle = hwnd;
    s.creationOrder.push_back(hwnd);
    // The handle has already been advanced, so the table gains exactly one slot: for the first
    // window, (0x10004 - 0x10000) / 4 is 1.
    s.windows.resize((s.nextHandle - s.firstHandle) / kHandleStep);
    s.windows.back() = std::move(window);
    return hwnd;
}

void RemoveWindow(HWND hwnd) {
    Store& s = store();
    // The slot is emptied but kept; erasing it would shift every later window away from its
    // handle.
    if (std::shared_ptr<Window>* entry = find(hwnd)) entry->reset();
    ++g_windowsGone;
    std::erase(s.creationOrder, hwnd);
}

// Returns a copy, so a caller may create or destroy windows while going through it. Some handles
// may be dead by the time they are reached.
std::vector<HWND> AllWindows() {
    return store().creationOrder;
}

Window& Desktop() {
    Store& s = store();
    if (!s.desktop) {
        auto desktop = std::make_shared<Window>();
        desktop->windowClass = &kDesktopClass;
        desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
        desktop->rect = RECT{0, 0, win32sim::kScreenSize.cx, win32sim::kScreenSize.cy};
        s.desktop = AddWindow(std::move(desktop));
        // AddWindow listed it like any other window; taking it out keeps the desktop out of
        // AllWindows.
        std::erase(s.creationOrder, s.desktop);
    }
    return *LookupWindow(s.desktop);
}

// The list is the live one, so changing it changes the Z order. A null or vanished parent leads to
// the desktop's children.
std::vector<HWND>& SiblingsOf(const Window& window) {
    Window* parent = LookupWindow(window.parent);
    return parent ? parent->children : Desktop().children;
}

RECT NonClientInsets(DWORD style, DWORD exStyle) {
    // At most one of the three frame kinds applies, the thickest style first; the client and
    // static edges are then added on top.
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE) frame += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE) frame += GetSystemMetrics(SM_CXBORDER);
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be present; testing for
    // either would give a plain bordered window a caption.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    return RECT{frame, frame + caption, frame, frame};
}

// Adds up positions and insets on the way to the top-level window. A child at 10,10 without a
// frame, in a window at 100,50 with insets of 4 and 24, starts at 114,84. An unknown handle gives
// 0,0.
POINT ClientOriginOnScreen(HWND hwnd) {
    POINT origin{0, 0};
    for (Window* w = LookupWindow(hwnd); w; w = LookupWindow(w->parent)) {
        const RECT insets = NonClientInsets(w->style, w->exStyle);
        origin.x += w->rect.left + insets.left;
        origin.y += w->rect.top + insets.top;
        // A top-level position is already relative to the screen, so nothing above it may be
        // added.
        if (!(w->style & WS_CHILD)) break;
    }
    return origin;
}

}  // namespace win32impl
