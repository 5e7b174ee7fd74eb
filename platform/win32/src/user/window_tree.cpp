// Creating and destroying windows, and the parent, owner and sibling relations between them.
#include <algorithm>

#include "hooks.h"
#include "input_state.h"
#include "timers.h"
#include "window_store.h"

namespace win32impl {
namespace {

constexpr SIZE kDefaultWindowSize = {800, 600};

// Climbs while the window is a WS_CHILD and its parent is live, so a child whose parent has gone
// counts as its own root. A stale or foreign handle gives nullptr.
HWND rootOf(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    while (w && (w->style & WS_CHILD) && LookupWindow(w->parent)) w = LookupWindow(w->parent);
    return w ? w->handle : nullptr;
}

// Sends WM_DESTROY to the window, then takes its children down the same way, then
// WM_NCDESTROY, as the real system orders them.
void destroyTree(HWND hwnd) {
    // The message handlers below run the program's code, and the record is still read after them,
    // so it is pinned for the whole call. A child from the list below that has already gone stops
    // here.
    auto pinned = PinWindow(hwnd);
    if (!pinned) return;
    // Set before the first message, so a handler that calls DestroyWindow on this same window gets
    // FALSE instead of starting a second teardown.
    pinned->destroying = true;
    KillTimersOf(hwnd);
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    // Copied because each child's own destroyTree erases it from pinned->children, which would
    // invalidate the loop.
    const std::vector<HWND> children = pinned->children;
    for (HWND child : children) destroyTree(child);
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    // The handle still resolves during WM_NCDESTROY. Only afterwards is it unlinked from its
    // siblings and then dropped from the store.
    std::erase(SiblingsOf(*pinned), hwnd);
    RemoveWindow(hwnd);
}

// CW_USEDEFAULT in x replaces y as well, and in cx replaces cy as well, whatever was passed there.
// A child given x = CW_USEDEFAULT, y = 50 and size 300 by 200 gets {0, 0, 300, 200}; a top-level
// window with a default size gets 800 by 600. The result holds edges, not a size.
RECT placement(const CREATESTRUCTA& cs, bool child) {
    int x = cs.x, y = cs.y, cx = cs.cx, cy = cs.cy;
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : win32sim::kDefaultWindowOrigin.x;
        y = child ? 0 : win32sim::kDefaultWindowOrigin.y;
    }
    if (cx == CW_USEDEFAULT) {
        cx = child ? 0 : kDefaultWindowSize.cx;
        cy = child ? 0 : kDefaultWindowSize.cy;
    }
    return RECT{x, y, x + cx, y + cy};
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

extern "C" {

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param) {
    const WindowClass* windowClass = FindClass(className);
    if (!windowClass) return nullptr;
    // Both count as having no parent, so a WS_CHILD window asking for either is refused by the
    // next check.
    if (parent == HWND_MESSAGE || parent == GetDesktopWindow()) parent = nullptr;
    const bool child = (style & WS_CHILD) != 0;
    if ((child && !parent) || (parent && !LookupWindow(parent))) return nullptr;

    // The members go in the structure's own order, height before width and y before x. This style
    // keeps WS_VISIBLE, though the window's own copy drops it.
    CREATESTRUCTA cs{
        param,      instance,  menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    auto w = std::make_shared<Window>();
    w->windowClass = windowClass;
    w->instance = instance;
    w->style = style & ~WS_VISIBLE;  // shown once created, as the real system does
    w->exStyle = exStyle;
    w->rect = placement(cs, child);
    w->proc = windowClass->proc;
    w->extraBytes.resize(static_cast<size_t>(std::max(0, windowClass->windowExtra)));
    // A small integer passed in the pointer is a resource id and must not be read as text.
    w->text = windowName && !IS_INTRESOURCE(windowName) ? windowName : "";
    // The same argument is a control id for a child and a menu for other windows.
    if (child) {
        w->parent = parent;
        w->id = reinterpret_cast<UINT_PTR>(menuOrId);
    } else {
        // An owner is a root window: a dialog created with a button as its parent is owned by the
        // window at the top of the button's chain.
        w->owner = rootOf(parent);
        w->menu = menuOrId;
    }
    Window* raw = w.get();
    const HWND hwnd = AddWindow(std::move(w));
    SiblingsOf(*raw).push_back(hwnd);  // new windows go to the bottom of the Z order

    CBT_CREATEWNDA cbt{&cs, HWND_BOTTOM};
    // A nonzero answer from the hook refuses the window. It has received no message yet, so it is
    // unlinked and removed without WM_DESTROY.
    if (RunCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd),
                    reinterpret_cast<LPARAM>(&cbt))) {
        std::erase(SiblingsOf(*raw), hwnd);
        RemoveWindow(hwnd);
        return nullptr;
    }
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // The window procedure has already seen messages here, so the failure goes through the
        // full teardown.
        DestroyWindow(hwnd);
        return nullptr;
    }
    // A handler may have destroyed the window while still reporting success, so the handle is
    // checked again.
    if (!IsWindow(hwnd)) return nullptr;
    RECT client;
    GetClientRect(hwnd, &client);
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    // Looked up afresh because the WM_SIZE handler may have destroyed the window. WM_MOVE reports
    // the client origin: a left edge at 100 with a left inset of 8 is sent as 108.
    if (Window* created = LookupWindow(hwnd)) {
        const RECT insets = NonClientInsets(created->style, created->exStyle);
        SendMessageA(hwnd, WM_MOVE, 0,
                     MAKELPARAM(created->rect.left + insets.left, created->rect.top + insets.top));
    }
    // Tests the caller's style, since WS_VISIBLE was stripped from the record.
    if ((style & WS_VISIBLE) && IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    if (!w || w->destroying || hwnd == GetDesktopWindow()) return FALSE;
    // The hook is asked before anything changes, so a refusal leaves the window and those it owns
    // as they were.
    if (RunCbtHooks(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hwnd), 0)) return FALSE;
    // Owned windows (dialogs, pop-ups) go first.
    for (HWND other : AllWindows()) {
        // AllWindows returned a snapshot, and destroying one owned window can take others with it,
        // so each handle is looked up again.
        Window* o = LookupWindow(other);
        if (o && o->owner == hwnd && !(o->style & WS_CHILD)) DestroyWindow(other);
    }
    DropFocusWithin(hwnd);
    // Done while the tree is intact, because IsChild climbs through live parents.
    if (GetCapture() == hwnd || IsChild(hwnd, GetCapture())) ReleaseCapture();
    destroyTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return hwnd && LookupWindow(hwnd) ? TRUE : FALSE;
}

HWND GetDesktopWindow(void) {
    return Desktop().handle;
}

HWND GetParent(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    if (!w) return nullptr;
    return (w->style & WS_CHILD) ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND newParent) {
    Window* w = LookupWindow(child);
    if (!w || child == GetDesktopWindow()) return nullptr;
    if (newParent == GetDesktopWindow()) newParent = nullptr;
    // Refusing the window itself and its descendants keeps the parent links free of cycles, on
    // which the upward walks depend to end.
    if (newParent && (!LookupWindow(newParent) || newParent == child || IsChild(child, newParent)))
        return nullptr;
    const HWND old = w->parent ? w->parent : GetDesktopWindow();
    // SiblingsOf follows w->parent, so the window must leave the old list before the parent
    // changes and join the new one after. It goes in at the front, the top of the Z order.
    std::erase(SiblingsOf(*w), child);
    w->parent = newParent;
    auto& siblings = SiblingsOf(*w);
    siblings.insert(siblings.begin(), child);
    return old;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    Window* w = LookupWindow(hwnd);
    if (!w || hwnd == GetDesktopWindow()) return nullptr;
    switch (flags) {
        case GA_PARENT:
            return (w->style & WS_CHILD) && w->parent ? w->parent : GetDesktopWindow();
        case GA_ROOT:
            return rootOf(hwnd);
        case GA_ROOTOWNER: {
            HWND root = rootOf(hwnd);
            // Alternates between climbing to a root and stepping to its owner. For a button in a
            // dialog owned by a main window, it goes from the button to the dialog, then to the
            // main window, which has no owner and is returned.
            while (Window* r = LookupWindow(root)) {
                if (!r->owner) break;
                root = rootOf(r->owner);
            }
            return root;
        }
        default:
            return nullptr;
    }
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = LookupWindow(hwnd);
    if (!w) return nullptr;
    // Children and owner are answered before the sibling search, so they do not depend on the
    // window being in a sibling list.
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_OWNER) return (w->style & WS_CHILD) ? nullptr : w->owner;
    const auto& siblings = SiblingsOf(*w);
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end()) return nullptr;
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings.front();
        case GW_HWNDLAST:
            return siblings.back();
        // The list runs from the top down, so the next window is the one just below in Z order.
        case GW_HWNDNEXT:
            return it + 1 == siblings.end() ? nullptr : *(it + 1);
        case GW_HWNDPREV:
            return it == siblings.begin() ? nullptr : *(it - 1);
        default:
            return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) {
    return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD);
}

// A window is not its own child, and the climb ends at the first window without WS_CHILD, so owned
// pop-ups do not count.
BOOL IsChild(HWND parent, HWND hwnd) {
    if (!parent) return FALSE;
    for (Window* w = LookupWindow(hwnd); w && (w->style & WS_CHILD); w = LookupWindow(w->parent))
        if (w->parent == parent) return TRUE;
    return FALSE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    if (!proc) return FALSE;
    // Depth first over a snapshot: windows made during the walk are not visited, and windows
    // destroyed during it are skipped.
    std::vector<HWND> order;
    // The lambda receives itself as an argument in order to recurse. With a parent it gathers all
    // descendants; with none, only the top-level windows.
    auto collect = [&](auto&& self, HWND hwnd) -> void {
        Window* w = LookupWindow(hwnd);
        if (!w) return;
        for (HWND child : w->children) {
            order.push_back(child);
            if (parent) self(self, child);
        }
    };
    collect(collect, parent ? parent : GetDesktopWindow());
    for (HWND hwnd : order)
        if (IsWindow(hwnd) && !proc(hwnd, param)) break;
    // Stopping early from the callback still gives TRUE; only a missing callback gives FALSE.
    return TRUE;
}
}
