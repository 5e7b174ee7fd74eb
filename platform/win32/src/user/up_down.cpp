// Up-down controls without a buddy: a range (by default 100 below and 0 above, so the up arrow
// lowers the position) and a position. A click on an arrow offers the step to the parent
// (UDN_DELTAPOS, whose handler may change the delta or refuse with a nonzero result), moves the
// position within the range (wrapping with UDS_WRAP) and reports it with WM_VSCROLL (WM_HSCROLL
// for UDS_HORZ); the release ends with SB_ENDSCROLL. The program's own settings raise nothing.
#include <algorithm>

#include "controls.h"
#include "win32sim/controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

struct UpDownState : ClassState {
    int lower = 100;
    int upper = 0;
    int position = 0;
    bool pressed = false;
};

bool horizontal(HWND hwnd) {
    return GetWindowLongA(hwnd, GWL_STYLE) & UDS_HORZ;
}

int clampToRange(const UpDownState& s, int value) {
    return std::clamp(value, std::min(s.lower, s.upper), std::max(s.lower, s.upper));
}

void offset(HWND hwnd, UpDownState& s, int delta) {
    const int low = std::min(s.lower, s.upper);
    const int high = std::max(s.lower, s.upper);
    int value = s.position + delta;
    if (value < low || value > high) {
        if (GetWindowLongA(hwnd, GWL_STYLE) & UDS_WRAP)
            value = value < low ? high : low;
        else
            value = std::clamp(value, low, high);
    }
    s.position = value;
}

void reportPosition(HWND hwnd, WORD code, int position) {
    SendMessageA(GetParent(hwnd), horizontal(hwnd) ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(code, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(hwnd));
}

// The arrow under a point: the upper (or, horizontal, right) half steps up.
bool upperHalf(HWND hwnd, POINT p) {
    RECT client;
    GetClientRect(hwnd, &client);
    return horizontal(hwnd) ? p.x >= client.right / 2 : p.y < client.bottom / 2;
}

void step(HWND hwnd, bool up) {
    UpDownState* s = StateOf<UpDownState>(hwnd);
    if (!s) return;
    // "Up" moves toward the upper end of the range, whichever way the range runs.
    NMUPDOWN change{};
    change.iPos = s->position;
    change.iDelta = (up ? 1 : -1) * (s->upper < s->lower ? -1 : 1);
    const bool refused = NotifyParentOf(hwnd, UDN_DELTAPOS, &change.hdr) != 0;
    if (!(s = StateOf<UpDownState>(hwnd))) return;
    if (!refused) offset(hwnd, *s, change.iDelta);
    reportPosition(hwnd, SB_THUMBPOSITION, s->position);
}

}  // namespace

LRESULT CALLBACK UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    UpDownState* s = StateOf<UpDownState>(hwnd);
    switch (message) {
        case WM_NCCREATE:
            if (Window* w = LookupWindow(hwnd)) w->state = std::make_unique<UpDownState>();
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            if (!s) return 0;
            s->pressed = true;
            step(hwnd, upperHalf(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            return 0;
        case WM_LBUTTONUP:
            if (s && s->pressed) {
                s->pressed = false;
                reportPosition(hwnd, SB_ENDSCROLL, s->position);
            }
            return 0;
        case UDM_SETRANGE:
            if (!s) return 0;
            s->upper = static_cast<short>(LOWORD(lParam));
            s->lower = static_cast<short>(HIWORD(lParam));
            return 0;
        case UDM_GETRANGE:
            return s ? MAKELONG(static_cast<WORD>(s->upper), static_cast<WORD>(s->lower)) : 0;
        case UDM_SETRANGE32:
            if (!s) return 0;
            s->lower = static_cast<int>(wParam);
            s->upper = static_cast<int>(lParam);
            return 0;
        case UDM_GETRANGE32:
            if (!s) return 0;
            if (auto* lower = reinterpret_cast<int*>(wParam)) *lower = s->lower;
            if (auto* upper = reinterpret_cast<int*>(lParam)) *upper = s->upper;
            return 0;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            if (!s) return 0;
            const int previous = s->position;
            const int wanted = message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam))
                                                     : static_cast<int>(lParam);
            s->position = clampToRange(*s, wanted);
            return previous;
        }
        case UDM_GETPOS:
            return s ? MAKELONG(static_cast<WORD>(s->position), 0) : MAKELONG(0, 1);
        case UDM_GETPOS32:
            if (auto* error = reinterpret_cast<BOOL*>(lParam)) *error = s ? FALSE : TRUE;
            return s ? s->position : 0;
        case UDM_GETBUDDY:
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim::ui {

bool ClickSpin(HWND spin, bool up) {
    if (!IsClass(spin, UPDOWN_CLASSA)) return false;
    RECT client;
    GetClientRect(spin, &client);
    const bool across = horizontal(spin);
    POINT p{client.right / 2, client.bottom / 2};
    if (across)
        p.x = up ? client.right * 3 / 4 : client.right / 4;
    else
        p.y = up ? client.bottom / 4 : client.bottom * 3 / 4;
    return ClickAt(spin, p);
}

}  // namespace win32sim::ui
