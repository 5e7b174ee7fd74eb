// Invalidation and painting, recorded: nothing is rendered, but a test sees what was asked
// for and a window's WM_PAINT runs when it is updated.
#include "window_store.h"

namespace win32impl {
namespace {

void invalidate(Window& w, const RECT* rect, bool erase) {
    const RECT area = rect ? *rect : ClientRectOf(w);
    // A list invalidates its whole client once per item: the union is then the area itself.
    const RECT& held = w.invalidRect;
    const bool same = held.left == area.left && held.top == area.top && held.right == area.right &&
                      held.bottom == area.bottom && area.left < area.right &&
                      area.top < area.bottom;
    if (w.redraw.pending && !same)
        UnionRect(&w.invalidRect, &w.invalidRect, &area);
    else
        w.invalidRect = area;
    w.redraw.pending = true;
    w.redraw.invalidations++;
    w.eraseRequested = w.eraseRequested || erase;
}

void paintPending(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    if (!w) return;
    if (w->redraw.pending) {
        w->redraw.paints++;
        SendMessageA(hwnd, WM_PAINT, 0, 0);
        // A handler that does not validate is not painted again and again.
        if ((w = LookupWindow(hwnd))) w->redraw.pending = false;
    }
    if (!(w = LookupWindow(hwnd))) return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) paintPending(child);
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

RedrawRecord Redraws(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    return w ? w->redraw : RedrawRecord{};
}

}  // namespace win32sim

extern "C" {

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* w = LookupWindow(hwnd);
    if (!w) return hwnd ? FALSE : TRUE;  // "all windows": nothing to record
    invalidate(*w, rect, erase);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) {
    Window* w = LookupWindow(hwnd);
    if (!w) return FALSE;
    w->redraw.pending = false;
    w->eraseRequested = false;
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    paintPending(hwnd);
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
    Window* w = LookupWindow(hwnd);
    if (!w) return FALSE;
    if (flags & RDW_INVALIDATE) invalidate(*w, rect, flags & RDW_ERASE);
    if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
    if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
    return TRUE;
}
}
