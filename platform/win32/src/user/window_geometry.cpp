// Where windows are, their Z order, and whether they are shown and enabled.
#include <algorithm>

#include "input_state.h"
#include "window_store.h"

namespace win32impl {
namespace {

LONG width(const RECT& r) {
    return r.right - r.left;
}
LONG height(const RECT& r) {
    return r.bottom - r.top;
}

// A null handle and the desktop both stand for the screen itself, which lets MapWindowPoints
// convert to and from screen coordinates.
POINT screenOrigin(HWND hwnd) {
    return hwnd && hwnd != GetDesktopWindow() ? ClientOriginOnScreen(hwnd) : POINT{0, 0};
}

// The front of the sibling list is the top. Returns true only if the list order really changed,
// which SetWindowPos uses to decide whether to report anything.
bool placeInZOrder(Window& w, HWND insertAfter) {
    auto& siblings = SiblingsOf(w);
    auto current = std::find(siblings.begin(), siblings.end(), w.handle);
    if (current == siblings.end() || insertAfter == w.handle) return false;
    // Only top-level windows carry the topmost bit; for a child, HWND_TOPMOST just means the front
    // of its siblings.
    const bool topLevel = !(w.style & WS_CHILD);
    if (insertAfter == HWND_TOPMOST && topLevel) w.exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST && topLevel) w.exStyle &= ~WS_EX_TOPMOST;
    // The place is worked out in a copy without the window, so its old slot cannot shift the
    // result: in A B C, putting A after B gives B C, then B A C. The real list stays untouched if
    // a check below fails.
    std::vector<HWND> order(siblings.begin(), siblings.end());
    std::erase(order, w.handle);
    auto position = order.begin();
    if (insertAfter == HWND_BOTTOM) {
        position = order.end();
    } else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST &&
               insertAfter != HWND_NOTOPMOST) {
        auto after = std::find(order.begin(), order.end(), insertAfter);
        // A window that is not a sibling cannot be a reference point, so the order stays as it is.
        if (after == order.end()) return false;
        position = after + 1;
    }
    order.insert(position, w.handle);
    if (order == siblings) return false;
    siblings = std::move(order);
    return true;
}

// Showing a top-level window makes it the active one, except with the commands that say not to.
bool activates(int command) {
    switch (command) {
        case SW_SHOWNORMAL:
        case SW_SHOWMAXIMIZED:
        case SW_SHOW:
        case SW_RESTORE:
        case SW_SHOWDEFAULT:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The client area starts at 0,0 in its own coordinates. A 100 by 50 window with a frame of 2 and a
// caption of 18 has a client area of 96 by 28.
RECT ClientRectOf(const Window& w) {
    const RECT insets = NonClientInsets(w.style, w.exStyle);
    // Negative sizes stay as given, so a caller's arithmetic on them shows.
    return RECT{0, 0, width(w.rect) - insets.left - insets.right,
                height(w.rect) - insets.top - insets.bottom};
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = LookupWindow(hwnd);
    if (!w || !rect) return FALSE;
    // A child's rectangle is kept relative to its parent's client area, so the parent's origin is
    // added; a top-level one is already in screen coordinates.
    const POINT origin = (w->style & WS_CHILD) ? screenOrigin(w->parent) : POINT{0, 0};
    *rect = w->rect;
    OffsetRect(rect, origin.x, origin.y);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = LookupWindow(hwnd);
    if (!w || !rect) return FALSE;
    *rect = ClientRectOf(*w);
    return TRUE;
}

// The reverse of ClientRectOf: it grows a client rectangle outward by the same insets. The menu
// bar is added separately because NonClientInsets does not count it.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    const RECT insets = NonClientInsets(style, exStyle);
    rect->left -= insets.left;
    rect->top -= insets.top + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    if (!IsWindow(hwnd) || !point) return FALSE;
    const POINT origin = screenOrigin(hwnd);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    if (!IsWindow(hwnd) || !point) return FALSE;
    const POINT origin = screenOrigin(hwnd);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// Each point moves by the difference of the two origins: from a window at 100,50 to one at 30,20,
// that is 70,30. The same shift is returned, x in the low word, even when there are no points.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    const POINT a = screenOrigin(from), b = screenOrigin(to);
    const int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// The request is gathered in a WINDOWPOS, offered to the window, reduced to what really changes,
// applied, and then reported. After the offer only pos counts, not the parameters, because the
// handler may have edited it.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = LookupWindow(hwnd);
    if (!w || hwnd == GetDesktopWindow()) return FALSE;
    // Parts the caller did not ask to change carry the current values, so the handler sees a
    // complete position.
    WINDOWPOS pos{hwnd,
                  insertAfter,
                  flags & SWP_NOMOVE ? static_cast<int>(w->rect.left) : x,
                  flags & SWP_NOMOVE ? static_cast<int>(w->rect.top) : y,
                  flags & SWP_NOSIZE ? static_cast<int>(width(w->rect)) : cx,
                  flags & SWP_NOSIZE ? static_cast<int>(height(w->rect)) : cy,
                  flags};
    if (!(flags & SWP_NOSENDCHANGING))
        SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = LookupWindow(hwnd))) return FALSE;

    // What did not change is reported as not asked for, so that no WM_MOVE or WM_SIZE follows.
    if (pos.x == w->rect.left && pos.y == w->rect.top) pos.flags |= SWP_NOMOVE;
    if (pos.cx == width(w->rect) && pos.cy == height(w->rect)) pos.flags |= SWP_NOSIZE;
    // A changed frame counts even if the rectangle stays the same, so the window still gets
    // WM_WINDOWPOSCHANGED.
    bool changed =
        !(pos.flags & SWP_NOMOVE) || !(pos.flags & SWP_NOSIZE) || (pos.flags & SWP_FRAMECHANGED);
    // Shifts all four edges and so keeps the size. It must precede the resize, which measures from
    // the new left and top.
    if (!(pos.flags & SWP_NOMOVE)) OffsetRect(&w->rect, pos.x - w->rect.left, pos.y - w->rect.top);
    if (!(pos.flags & SWP_NOSIZE)) {
        w->rect.right = w->rect.left + pos.cx;
        w->rect.bottom = w->rect.top + pos.cy;
    }
    // The order is tried only when asked for, and a window already in place does not count as a
    // change.
    if (!(pos.flags & SWP_NOZORDER) && placeInZOrder(*w, pos.hwndInsertAfter)) changed = true;
    if ((pos.flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
        w->style |= WS_VISIBLE;
        changed = true;
        // A window that appears needs painting, whether or not anyone asked for it.
        GetClientRect(hwnd, &w->invalidRect);
        w->redraw.pending = true;
        w->eraseRequested = true;
    }
    if ((pos.flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
        w->style &= ~WS_VISIBLE;
        changed = true;
    }
    // Sent last and only after a change. The handler may destroy the window, so w must not be used
    // afterwards.
    if (changed) SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

// The parameters hide the width and height helpers inside this function. The null insert-after
// handle has no effect because of SWP_NOZORDER.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = LookupWindow(hwnd);
    if (!w) return FALSE;
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    // Commands not listed below keep the current state, so a maximized window that is hidden and
    // then shown with SW_SHOW is still maximized.
    DWORD state = w->style & (WS_MINIMIZE | WS_MAXIMIZE);
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE)
        state = WS_MINIMIZE;
    else if (command == SW_MAXIMIZE)
        state = WS_MAXIMIZE;
    else if (command == SW_RESTORE || command == SW_SHOWNORMAL)
        state = 0;
    w->style = (w->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | state;
    const bool show = command != SW_HIDE;
    if (show != wasVisible) {
        // WM_SHOWWINDOW goes out before the visible bit changes; SetWindowPos then flips the bit.
        SendMessageA(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                         (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
    // The messages above may have destroyed the window, so it is checked again and its styles are
    // read through the handle, not through w. This also runs for a window that was already
    // visible.
    if (activates(command) && IsWindow(hwnd) && !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) &&
        !(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE))
        SetActiveWindow(hwnd);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    if (!w) return FALSE;
    // A child is visible only if its whole chain of parents is. The walk ends at the first window
    // without WS_CHILD, so an owner's visibility plays no part.
    for (; w; w = (w->style & WS_CHILD) ? LookupWindow(w->parent) : nullptr)
        if (!(w->style & WS_VISIBLE)) return FALSE;
    return TRUE;
}

// Returns whether the window was disabled before. A call that changes nothing sends no message.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = LookupWindow(hwnd);
    if (!w) return FALSE;
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessageA(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        // The bit is set before focus and capture are given up, so handlers that run meanwhile
        // already see a disabled window.
        w->style |= WS_DISABLED;
        DropFocusWithin(hwnd);
        if (GetCapture() == hwnd) ReleaseCapture();
        SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    // Looks at the window's own bit only; a disabled parent does not count.
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}
}
