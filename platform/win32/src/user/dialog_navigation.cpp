// The dialog keyboard interface: Tab and the arrows move the focus, Enter presses the default
// button, Esc cancels.
#include <algorithm>

#include "dialogs.h"

namespace win32impl {
namespace {

// Shown and enabled by its own styles and those of its parents inside the dialog; the dialog
// itself may still be hidden, as while it initialises.
bool reachable(HWND hwnd, HWND dialog) {
    // The walk stops before the dialog, so the dialog's own styles are not examined.
    for (HWND h = hwnd; h && h != dialog; h = GetParent(h)) {
        const DWORD style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) return false;
    }
    return true;
}

// The controls in tab order: Z order, going into child windows that hold controls of their own.
void collectControls(HWND parent, std::vector<HWND>& out) {
    // A container is replaced in the order by its own controls, at the place where it stood, and
    // is not itself a candidate.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
            collectControls(child, out);
        else
            out.push_back(child);
    }
}

bool isTabStop(HWND hwnd, HWND dialog) {
    return (GetWindowLongA(hwnd, GWL_STYLE) & WS_TABSTOP) && reachable(hwnd, dialog);
}

// Goes round the list from one control to the next that accept allows. When no other qualifies it
// returns from unchecked, even if accept would refuse it, so callers for whom that matters must
// test the result.
HWND step(const std::vector<HWND>& order, HWND from, bool previous, auto&& accept) {
    if (order.empty()) return nullptr;
    const auto n = static_cast<ptrdiff_t>(order.size());
    auto found = std::find(order.begin(), order.end(), from);
    // When from is not in the list, the start lies just outside it: -1 makes the first step
    // forward land on index 0, and n makes the first step back land on the last entry.
    ptrdiff_t start = found == order.end() ? (previous ? n : -1) : found - order.begin();
    for (ptrdiff_t k = 1; k <= n; ++k) {
        // The remainder of a negative number is negative in C++, hence the second addition. With
        // three controls, one step back from index 0 gives -1, then 2, which is the last.
        const ptrdiff_t i = ((start + (previous ? -k : k)) % n + n) % n;
        if (order[static_cast<size_t>(i)] != from && accept(order[static_cast<size_t>(i)]))
            return order[static_cast<size_t>(i)];
    }
    return from;
}

void clickButton(HWND dialog, int id) {
    const HWND button = GetDlgItem(dialog, id);
    // A disabled button beeps and sends no command. A button that does not exist still sends one,
    // with a null handle, so Esc reaches a dialog that has no cancel button.
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// True means the dialog has used up the key, even if the focus did not move. False sends it on to
// the control.
bool handleKey(HWND dialog, const MSG& msg, LRESULT code) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            if (const HWND next = GetNextDlgTabItem(dialog, GetFocus(), shift ? TRUE : FALSE))
                SetDialogFocus(next);
            return true;
        case VK_ESCAPE:
            clickButton(dialog, IDCANCEL);
            return true;
        case VK_RETURN: {
            // A focused push button answers Enter with its own id, whether or not it is the
            // default one.
            if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
                clickButton(dialog, GetDlgCtrlID(msg.hwnd));
                return true;
            }
            const LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
            // The id in the low word is valid only when the high word carries DC_HASDEFID;
            // otherwise Enter acts as IDOK.
            clickButton(dialog, HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK);
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) return false;
            const bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
            if (const HWND next = GetNextDlgGroupItem(dialog, GetFocus(), back ? TRUE : FALSE))
                SetDialogFocus(next);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// A group runs from a control with WS_GROUP up to, but not including, the next one that has it. If
// siblings 0 and 3 of five carry the style, control 1 belongs to 0, 1 and 2. Siblings before the
// first such style form a group too.
std::vector<HWND> GroupOf(HWND control) {
    std::vector<HWND> siblings;
    for (HWND h = GetWindow(control, GW_HWNDFIRST); h; h = GetWindow(h, GW_HWNDNEXT))
        siblings.push_back(h);
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end()) return {};
    const auto startsGroup = [](HWND h) { return GetWindowLongA(h, GWL_STYLE) & WS_GROUP; };
    auto first = at;
    while (first != siblings.begin() && !startsGroup(*first)) --first;
    // The search starts after the control itself, so one that carries WS_GROUP does not end its
    // own group at once.
    auto last = at + 1;
    while (last != siblings.end() && !startsGroup(*last)) ++last;
    return std::vector<HWND>(first, last);
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) return nullptr;
    std::vector<HWND> order;
    collectControls(dialog, order);
    const HWND next = step(order, control, previous, [&](HWND h) { return isTabStop(h, dialog); });
    // If step hands back the starting control, it counts only when it is a tab stop itself;
    // otherwise there is nowhere to go and the result is null.
    return next && (next != control || isTabStop(next, dialog)) ? next : nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog) || !IsWindow(control)) return nullptr;
    // Arrows wrap within the group and ignore WS_TABSTOP. A control with no other reachable member
    // gets itself back.
    return step(GroupOf(control), control, previous, [&](HWND h) { return reachable(h, dialog); });
}

// TRUE means the message is finished with, by the dialog or by the dispatch below, so the message
// loop must not dispatch it again.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) {
        // The control with the key is asked first, since its answer decides whether Tab, Enter,
        // Esc and the arrows belong to it or to the dialog.
        const LRESULT code =
            SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
        const bool wantsAll = code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        if (msg->message == WM_KEYDOWN && !wantsAll && handleKey(dialog, *msg, code)) return TRUE;
        // The characters of the keys above belong to the dialog unless the control wants them.
        if (msg->message == WM_CHAR && !wantsAll &&
            (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B))
            return TRUE;
    }
    // Translation is what makes WM_CHAR out of a key press. A key that handleKey consumed has
    // already returned, so no character follows from it.
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}
}
