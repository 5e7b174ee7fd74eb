// Push buttons, check boxes, radio buttons and group boxes.
#include "controls.h"
#include "dialogs.h"

namespace win32impl {
namespace {

// Implements the button window procedure, with one heap-allocated state per window created on
// WM_NCCREATE. The mouse, the space bar and BM_CLICK share one path: press takes focus and
// capture, and release ends the press and calls click if it counts. click updates automatic kinds
// through BM_SETCHECK and then sends BN_CLICKED to the parent. The kind is read from the window
// style each time, so BM_SETSTYLE takes effect at once.
struct ButtonState : ClassState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool focused = false;
    HANDLE image = nullptr;
};

DWORD typeOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

bool isRadio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool isCheckable(DWORD type) {
    return isRadio(type) || type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}

// Besides serving the dialog code, this answer is how click recognises the other radio buttons of
// a group.
LRESULT dialogCode(DWORD type) {
    switch (type) {
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON:
        case BS_OWNERDRAW:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
    }
}

bool notifiesFocus(HWND hwnd) {
    return GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY;
}

// An automatic button changes its own state before the parent hears of the click.
void click(HWND hwnd) {
    ButtonState* s = StateOf<ButtonState>(hwnd);
    if (!s) return;
    switch (typeOf(hwnd)) {
        case BS_AUTOCHECKBOX:
            // Going through BM_SETCHECK rather than writing the field also repaints the box.
            SendMessageA(hwnd, BM_SETCHECK, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED,
                         0);
            break;
        case BS_AUTO3STATE:
            // Cycles unchecked 0, checked 1, indeterminate 2, then (2 + 1) % 3 = 0 again.
            SendMessageA(hwnd, BM_SETCHECK, (s->check + 1) % 3, 0);
            break;
        case BS_AUTORADIOBUTTON:
            // The rest of the group is cleared before this button is set. Group members that do
            // not report themselves as radio buttons are skipped.
            for (HWND other : GroupOf(hwnd))
                if (other != hwnd && (SendMessageA(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                    SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
            SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
            break;
        default:
            break;
    }
    // For kinds that are not automatic this is the only effect, so the parent must set the check
    // itself.
    NotifyParent(hwnd, BN_CLICKED);
}

// Capture makes the button-up arrive here even when the pointer has left the button.
void press(HWND hwnd, ButtonState& s) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    s.pushed = true;
    SetCapture(hwnd);
}

// Does nothing unless a press is under way, so a stray button-up or key-up never clicks. The
// pushed flag is cleared before click runs, so a focus change made by the parent's handler finds
// no press left to end.
void release(HWND hwnd, bool clicked) {
    ButtonState* s = StateOf<ButtonState>(hwnd);
    if (!s || !s->pushed) return;
    s->pushed = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    if (clicked) click(hwnd);
}

void paint(HWND hwnd) {
    char text[512] = "";
    GetWindowTextA(hwnd, text, sizeof text);
    const DWORD type = typeOf(hwnd);
    const bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
    PaintControlText(hwnd, push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, text,
                     (push ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState* s = StateOf<ButtonState>(hwnd);
    switch (message) {
        case WM_NCCREATE:
            if (Window* w = LookupWindow(hwnd)) w->state = std::make_unique<ButtonState>();
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE:
            return dialogCode(typeOf(hwnd));
        case WM_NCHITTEST:
            // A group box lets the mouse through to the windows it surrounds.
            return typeOf(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
        case BM_GETCHECK:
            return s && isCheckable(typeOf(hwnd)) ? s->check : BST_UNCHECKED;
        case BM_SETCHECK: {
            const DWORD type = typeOf(hwnd);
            if (!s || !isCheckable(type)) return 0;
            const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
            // Any nonzero value other than a permitted indeterminate means checked: 2 sent to a
            // two-state box stores 1.
            const UINT check = wParam == BST_INDETERMINATE && threeState ? BST_INDETERMINATE
                               : wParam                                  ? BST_CHECKED
                                                                         : BST_UNCHECKED;
            if (check != s->check) {
                s->check = check;
                InvalidateRect(hwnd, nullptr, TRUE);
            }
            return 0;
        }
        case BM_GETSTATE:
            // The flags are combined with the check value: checked 1, pushed 4 and focused 8 give
            // 13.
            return s ? (s->check | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0)) : 0;
        case BM_SETSTATE:
            if (s) s->pushed = wParam != 0;
            return 0;
        case BM_SETSTYLE: {
            const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
            // The low 16 bits hold the button's own styles; the window styles above them are kept.
            SetWindowLongA(hwnd, GWL_STYLE, (style & ~0xFFFF) | LOWORD(wParam));
            if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        case BM_CLICK:
            // Disabled buttons and group boxes ignore the message; others take focus and capture
            // as for a real click.
            if (s && IsWindowEnabled(hwnd) && typeOf(hwnd) != BS_GROUPBOX) {
                press(hwnd, *s);
                release(hwnd, true);
            }
            return 0;
        case BM_SETIMAGE: {
            if (!s) return 0;
            // The previous image goes back to the caller, and the button never deletes either one.
            const HANDLE old = s->image;
            s->image = reinterpret_cast<HANDLE>(lParam);
            return reinterpret_cast<LRESULT>(old);
        }
        case BM_GETIMAGE:
            return s ? reinterpret_cast<LRESULT>(s->image) : 0;
        case WM_LBUTTONDBLCLK:
            // The notification is extra: the second press still falls through and can produce its
            // own click.
            if (s && typeOf(hwnd) != BS_GROUPBOX && (notifiesFocus(hwnd) || isRadio(typeOf(hwnd))))
                NotifyParent(hwnd, BN_DOUBLECLICKED);
            [[fallthrough]];
        case WM_LBUTTONDOWN:
            if (s && typeOf(hwnd) != BS_GROUPBOX) press(hwnd, *s);
            return 0;
        case WM_LBUTTONUP: {
            RECT client;
            GetClientRect(hwnd, &client);
            // Letting go outside the client area ends the press without a click.
            release(hwnd, PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            return 0;
        }
        case WM_KEYDOWN:
            // Key repeat sends more key-downs while space is held; the pushed test ignores them.
            if (s && wParam == VK_SPACE && !s->pushed) press(hwnd, *s);
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE) release(hwnd, true);
            return 0;
        case WM_CHAR:
            return 0;
        case WM_SETFOCUS:
            if (s) s->focused = true;
            if (notifiesFocus(hwnd)) NotifyParent(hwnd, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            if (s) s->focused = false;
            // Losing focus in the middle of a press cancels it, with no click.
            release(hwnd, false);
            if (notifiesFocus(hwnd)) NotifyParent(hwnd, BN_KILLFOCUS);
            return 0;
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default handling runs first, so the repaint shows the new text or enabled state.
            const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        }
        case WM_PAINT:
            paint(hwnd);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl
