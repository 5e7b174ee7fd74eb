// What every window does with a message its own procedure leaves alone.

#include <vector>

#include "controls.h"
#include "window_store.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

// The high word of a key message's lParam: Alt was held.
constexpr WORD kAltDown = 0x2000;

// Allocated once and never freed, so the list exists on first use from any static initialiser and
// is not torn down at exit. Repeated presses on one window add repeated entries.
std::vector<HWND>& captionDrags() {
    static auto* drags = new std::vector<HWND>;
    return *drags;
}

// The variable exists for its initialiser: the comma expression registers the hook during static
// initialisation and then yields true.
const bool kResetRegistered = (win32sim::AddResetHook([] { captionDrags().clear(); }), true);

// Turns one position change into WM_MOVE followed by WM_SIZE, leaving out whichever the flags say
// did not happen.
void reportPositionChange(HWND hwnd, const WINDOWPOS& pos) {
    Window* w = LookupWindow(hwnd);
    if (!w) return;
    if (!(pos.flags & SWP_NOMOVE)) {
        // WM_MOVE carries the client area's corner, not the window's: a window at x = 100 with a
        // left inset of 4 reports 104.
        const RECT insets = NonClientInsets(w->style, w->exStyle);
        SendMessageA(hwnd, WM_MOVE, 0,
                     MAKELPARAM(w->rect.left + insets.left, w->rect.top + insets.top));
    }
    // The WM_MOVE handler may have destroyed the window, so it is looked up again before its style
    // is read.
    if (!(pos.flags & SWP_NOSIZE) && (w = LookupWindow(hwnd))) {
        RECT client;
        GetClientRect(hwnd, &client);
        const WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                            : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
        SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
    }
}

// The system's colours for a control that its parent leaves alone: edits on the window colour,
// everything else on the dialog face.
LRESULT defaultControlColors(UINT message, HDC dc) {
    const bool onWindowColor = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const int background = onWindowColor ? COLOR_WINDOW : COLOR_BTNFACE;
    // The text and background colours are set on the device context itself; the returned brush
    // covers only the area the control fills.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

extern "C" {

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The pointer is not used again after a case sends a message or destroys the window, since
    // either may end its life. New cases must keep to that.
    Window* w = LookupWindow(hwnd);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_SETTEXT:
            // A null pointer empties the text. Nothing is invalidated here, so a control that
            // shows its text has to repaint by itself.
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            return TRUE;
        case WM_GETTEXT:
            return CopyTextOut(w->text, wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_SETFONT:
            w->font = reinterpret_cast<HFONT>(wParam);
            // The low word of lParam is the caller's request to redraw at once.
            if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(w->font);
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are reserved for the system, so they are
            // masked off: 0xF060 and 0xF062 both count as SC_CLOSE.
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 closes the top-level window the key came to.
            if (wParam == VK_F4 && (HIWORD(lParam) & kAltDown)) {
                const HWND top = GetAncestor(hwnd, GA_ROOT);
                // Posted, so the key's handling finishes before the window closes. The command
                // then becomes WM_CLOSE and that becomes DestroyWindow, and the window's procedure
                // can step in at each stage. A disabled window, such as the owner of a modal
                // dialog, ignores the key.
                if (top && IsWindowEnabled(top)) PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        case WM_WINDOWPOSCHANGED:
            // A procedure that handles WM_WINDOWPOSCHANGED without passing it on gets no WM_MOVE
            // or WM_SIZE from here.
            reportPositionChange(hwnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The pair draws nothing but validates the window; without it the update region would
            // stay and WM_PAINT would keep coming.
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            // Zero tells the sender that the background has not been erased.
            if (!w->windowClass->background) return 0;
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, w->windowClass->background);
            return 1;
        }
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            return defaultControlColors(message, reinterpret_cast<HDC>(wParam));
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT && w->windowClass->cursor) {
                SetCursor(w->windowClass->cursor);
                return TRUE;
            }
            return FALSE;
        case WM_CONTEXTMENU:
            // Each child passes the message up, so it climbs until some procedure handles it or it
            // reaches a window that is not a child.
            if (w->style & WS_CHILD) return SendMessageA(w->parent, message, wParam, lParam);
            return 0;
        case WM_NCHITTEST:
            return HTCLIENT;
        case WM_NCLBUTTONDOWN:
            // A press on the caption starts the system's move loop; the mouse never moves here.
            if (wParam == HTCAPTION) captionDrags().push_back(hwnd);
            return 0;
        case WM_SETICON: {
            // wParam indexes the icons array. It is unsigned, so this one comparison bounds it on
            // both sides.
            if (wParam > ICON_BIG) return 0;
            const HICON old = w->icons[wParam];
            w->icons[wParam] = reinterpret_cast<HICON>(lParam);
            // The previous icon is handed back and not destroyed here.
            return reinterpret_cast<LRESULT>(old);
        }
        case WM_GETICON:
            return wParam <= ICON_BIG ? reinterpret_cast<LRESULT>(w->icons[wParam]) : 0;
        case WM_MOUSEACTIVATE:
            return MA_ACTIVATE;
        default:
            return 0;
    }
}
}

// A reference to the live list: later caption presses add to it and a reset empties it, so copy it
// to keep a snapshot.
const std::vector<HWND>& win32sim::CaptionDrags() {
    return captionDrags();
}
