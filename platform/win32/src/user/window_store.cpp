#include "window_store.h"

#include <atomic>
#include <unordered_map>

#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

struct Store {
    uintptr_t nextHandle = 0x10000;
    std::unordered_map<HWND, std::shared_ptr<Window>> windows;
    std::vector<HWND> creationOrder;
    HWND desktop = nullptr;
};

const WindowClass kDesktopClass{"#32769", 0x8001};

Store& store() {
    static Store* s = new Store;  // windows may still be looked up from static destructors
    return *s;
}

// Runs of messages go to one window, so each thread remembers the window it found last; any
// removal, on any thread, makes every remembered entry stale.
std::atomic<unsigned> g_removals{0};

struct LastFound {
    HWND handle = nullptr;
    std::shared_ptr<Window>* entry = nullptr;  // map nodes stay put as others come and go
    unsigned removals = 0;
};
thread_local LastFound t_lastFound;

std::shared_ptr<Window>* find(HWND hwnd) {
    LastFound& last = t_lastFound;
    const unsigned removals = g_removals.load(std::memory_order_acquire);
    if (last.entry && last.handle == hwnd && last.removals == removals) return last.entry;
    const auto it = store().windows.find(hwnd);
    if (it == store().windows.end()) return nullptr;
    last = LastFound{hwnd, &it->second, removals};
    return last.entry;
}

void forgetFound() {
    g_removals.fetch_add(1, std::memory_order_acq_rel);
}

// Windows left over from a test are dropped without messages: their owners are gone too.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   forgetFound();
                                   store().windows.clear();
                                   store().creationOrder.clear();
                                   store().desktop = nullptr;
                               }),
                               true);

}  // namespace

Window* LookupWindow(HWND hwnd) {
    const std::shared_ptr<Window>* entry = find(hwnd);
    return entry ? entry->get() : nullptr;
}

std::shared_ptr<Window> PinWindow(HWND hwnd) {
    const std::shared_ptr<Window>* entry = find(hwnd);
    return entry ? *entry : nullptr;
}

HWND AddWindow(std::shared_ptr<Window> window) {
    Store& s = store();
    const HWND hwnd = reinterpret_cast<HWND>(s.nextHandle);
    s.nextHandle += 4;
    window->handle = hwnd;
    s.creationOrder.push_back(hwnd);
    s.windows[hwnd] = std::move(window);
    return hwnd;
}

void RemoveWindow(HWND hwnd) {
    Store& s = store();
    forgetFound();
    s.windows.erase(hwnd);
    std::erase(s.creationOrder, hwnd);
}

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
        std::erase(s.creationOrder, s.desktop);
    }
    return *s.windows[s.desktop];
}

std::vector<HWND>& SiblingsOf(const Window& window) {
    Window* parent = LookupWindow(window.parent);
    return parent ? parent->children : Desktop().children;
}

RECT NonClientInsets(DWORD style, DWORD exStyle) {
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER)
        frame = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE) frame += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE) frame += GetSystemMetrics(SM_CXBORDER);
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
    return RECT{frame, frame + caption, frame, frame};
}

POINT ClientOriginOnScreen(HWND hwnd) {
    POINT origin{0, 0};
    for (Window* w = LookupWindow(hwnd); w; w = LookupWindow(w->parent)) {
        const RECT insets = NonClientInsets(w->style, w->exStyle);
        origin.x += w->rect.left + insets.left;
        origin.y += w->rect.top + insets.top;
        if (!(w->style & WS_CHILD)) break;
    }
    return origin;
}

}  // namespace win32impl
