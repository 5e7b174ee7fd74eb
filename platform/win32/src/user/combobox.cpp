// Combo boxes: a list of items with item data, a selection, and for the drop-down kinds an
// edit field. The closed box is its selection field + 6 px high; the height it was made or
// later sized with is the height of the dropped list.
#include <algorithm>
#include <cstring>
#include <vector>

#include "../gdi/text_metrics.h"
#include "controls.h"
#include "text_field.h"
#include "window_store.h"

namespace win32impl {
namespace {

// Implements the combo box window procedure over one state object per window. ComboBoxProc handles
// window and edit messages itself and passes list messages to itemMessage and size or drop-down
// messages to geometryMessage. Selection changes go through select, and userSelects adds the
// parent notification for those made by the user. Opening and closing go through showList, which
// only flips a flag and notifies, as there is no separate list window. Handlers in the parent may
// run during a notification, so some paths look the state up again afterwards.
constexpr int kFieldPadding = 4;  // selection field = font height + this
constexpr int kFrameHeight = 6;   // closed box = selection field + this

struct Item {
    std::string text;
    LONG_PTR data = 0;
};

// The selection is an index into items, or CB_ERR for none, and must be adjusted whenever items
// are inserted or removed. field edits editText through a pointer set on WM_NCCREATE, so the two
// must live together. A droppedWidth of 0 means as wide as the box.
struct ComboState : ClassState {
    std::vector<Item> items;
    int selection = CB_ERR;
    std::string editText;
    TextField field;
    bool dropped = false;
    int fieldHeight = kDefaultFontHeight + kFieldPadding;
    int itemHeight = kDefaultFontHeight;
    int droppedHeight = 0;
    int droppedWidth = 0;
    bool extendedUi = false;
    int topIndex = 0;
    UINT horizontalExtent = 0;
};

// The low two style bits hold the kind as a number, not as separate flags, so they are compared
// whole.
DWORD kindOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & 0x3;
}

bool hasEdit(HWND hwnd) {
    return kindOf(hwnd) != CBS_DROPDOWNLIST;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Item comparisons ignore ASCII case, as the list's own do.
int compareText(const std::string& a, const char* b) {
    const size_t n = std::strlen(b);
    for (size_t i = 0; i < a.size() && i < n; ++i) {
        const auto x = static_cast<unsigned char>(lower(a[i]));
        const auto y = static_cast<unsigned char>(lower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == n ? 0 : (a.size() < n ? -1 : 1);
}

// An empty prefix matches every text.
bool startsWith(const std::string& text, const char* prefix) {
    const size_t n = std::strlen(prefix);
    return n <= text.size() && compareText(text.substr(0, n), prefix) == 0;
}

// Searches after `start` and wraps around, as CB_FINDSTRING does.
int find(const ComboState& s, WPARAM start, const char* text, bool exact) {
    if (!text) return CB_ERR;
    const int count = static_cast<int>(s.items.size());
    const int from = static_cast<int>(start);
    for (int k = 1; k <= count; ++k) {
        // With 3 items and start 1 the order is 2, 0, 1, so the start item is tried last. A start
        // of -1 or past the end begins at item 0.
        const int i = ((from < 0 || from >= count ? -1 : from) + k) % count;
        const std::string& item = s.items[static_cast<size_t>(i)].text;
        if (exact ? compareText(item, text) == 0 : startsWith(item, text)) return i;
    }
    return CB_ERR;
}

void resizeToField(HWND hwnd, const ComboState& s) {
    // A simple combo box has its list always in view, so its height is left alone.
    if (kindOf(hwnd) == CBS_SIMPLE) return;
    RECT r;
    GetWindowRect(hwnd, &r);
    // Not offered as a change: the list keeps its height.
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, s.fieldHeight + kFrameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
}

// Sets the selection without telling the parent; CB_SETCURSEL relies on that. An index out of
// range clears the selection and the edit text and returns CB_ERR, which is also how a caller
// deselects with -1.
int select(HWND hwnd, ComboState& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.items.size())) {
        s.selection = CB_ERR;
        if (hasEdit(hwnd)) s.editText.clear();
        s.field.CaretTo(0);
        InvalidateRect(hwnd, nullptr, TRUE);
        return CB_ERR;
    }
    s.selection = index;
    if (hasEdit(hwnd)) {
        s.editText = s.items[static_cast<size_t>(index)].text;
        // The range 0 to -1 stands for the whole text, so the next typed character replaces it.
        s.field.Select(0, -1);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    return index;
}

// Does nothing when the list is already in the wanted state or the kind is simple, so callers need
// not check first. accepted matters only on closing, where it picks the last notification.
void showList(HWND hwnd, bool show, bool accepted) {
    ComboState* s = StateOf<ComboState>(hwnd);
    if (!s || s->dropped == show || kindOf(hwnd) == CBS_SIMPLE) return;
    if (show) {
        NotifyParent(hwnd, CBN_DROPDOWN);
        // The parent may destroy the box while handling CBN_DROPDOWN, so the state is fetched
        // again before it is written.
        if ((s = StateOf<ComboState>(hwnd))) s->dropped = true;
        return;
    }
    // Cleared before the notifications, so a handler that asks sees the list closed and a nested
    // close does nothing.
    s->dropped = false;
    NotifyParent(hwnd, CBN_CLOSEUP);
    NotifyParent(hwnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
}

// The parent hears of the change after the selection and edit text are in place, so its handler
// can read them.
void userSelects(HWND hwnd, ComboState& s, int index) {
    select(hwnd, s, index);
    NotifyParent(hwnd, CBN_SELCHANGE);
}

void editChanged(HWND hwnd) {
    NotifyParent(hwnd, CBN_EDITUPDATE);
    NotifyParent(hwnd, CBN_EDITCHANGE);
}

void typeCharacter(HWND hwnd, ComboState& s, unsigned char byte) {
    if (!hasEdit(hwnd)) {
        // A drop-down list jumps to the next item starting with the character.
        const char prefix[2] = {static_cast<char>(byte), '\0'};
        // Searching from the current selection makes repeated keys cycle: in Alpha, Beta, Avocado
        // with Alpha selected, "a" goes to Avocado and then back to Alpha.
        const int found =
            byte >= 0x20 ? find(s, static_cast<WPARAM>(s.selection), prefix, false) : CB_ERR;
        // When the only match is the selected item, nothing changes and no notification is sent.
        if (found != CB_ERR && found != s.selection) userSelects(hwnd, s, found);
        return;
    }
    if (byte == 0x08) {
        if (s.field.Backspace()) editChanged(hwnd);
        return;
    }
    if (byte < 0x20) return;
    // A byte may not complete a character yet; then nothing is inserted and the parent hears
    // nothing. A refused insertion beeps instead.
    if (auto character = s.field.Assemble(byte)) {
        if (s.field.ReplaceSelection(*character, true))
            editChanged(hwnd);
        else
            MessageBeep(0);
    }
}

void pressKey(HWND hwnd, ComboState& s, WPARAM key) {
    // GetKeyState sets the high bit for a key that is down, which makes the SHORT negative.
    const bool alt = GetKeyState(VK_MENU) < 0;
    // F4, or Alt with an arrow, toggles the list, and closing it this way counts as accepting.
    // This is tested before the plain arrows, which move the selection.
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        showList(hwnd, !s.dropped, true);
        return;
    }
    // Enter accepts and Escape cancels, but only while the list is dropped.
    if (s.dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        showList(hwnd, false, key == VK_RETURN);
        return;
    }
    if (key == VK_DOWN || key == VK_UP) {
        const int last = static_cast<int>(s.items.size()) - 1;
        const int next = std::clamp(s.selection + (key == VK_DOWN ? 1 : -1), 0, last);
        if (last >= 0 && next != s.selection) userSelects(hwnd, s, next);
        return;
    }
    if (key == VK_DELETE && hasEdit(hwnd) && s.field.DeleteForward()) editChanged(hwnd);
}

// Gives WM_GETTEXT, WM_GETTEXTLENGTH and painting the same text. A drop-down list shows its
// selected item, or nothing when none is selected.
std::string shownText(HWND hwnd, const ComboState& s) {
    if (hasEdit(hwnd)) return s.editText;
    return s.selection >= 0 ? s.items[static_cast<size_t>(s.selection)].text : std::string();
}

LRESULT itemMessage(HWND hwnd, ComboState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const int count = static_cast<int>(s.items.size());
    const int index = static_cast<int>(wParam);
    // Computed once for all messages; those whose wParam is not an item index simply do not use
    // it.
    const bool valid = index >= 0 && index < count;
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
        case CB_ADDSTRING: {
            Item item{text ? text : ""};
            auto at = s.items.end();
            if (GetWindowLongA(hwnd, GWL_STYLE) & CBS_SORT)
                at = std::upper_bound(s.items.begin(), s.items.end(), item,
                                      [](const Item& a, const Item& b) {
                                          return compareText(a.text, b.text.c_str()) < 0;
                                      });
            const int added = static_cast<int>(at - s.items.begin());
            s.items.insert(at, std::move(item));
            // Keeps the same item selected: with selection 2, inserting at 1 makes it 3. CB_ERR is
            // -1, below every position, so it never shifts.
            if (s.selection >= added) ++s.selection;
            return added;
        }
        case CB_INSERTSTRING: {
            // Position -1 appends, even in a sorted box; CBS_SORT is not consulted here.
            const int at = index == -1 ? count : index;
            if (at < 0 || at > count) return CB_ERR;
            s.items.insert(s.items.begin() + at, Item{text ? text : ""});
            if (s.selection >= at) ++s.selection;
            return at;
        }
        case CB_DELETESTRING:
            if (!valid) return CB_ERR;
            s.items.erase(s.items.begin() + index);
            // Deleting the selected item leaves none selected; deleting an earlier one moves the
            // selection down by one. Neither sends a notification.
            if (s.selection == index)
                s.selection = CB_ERR;
            else if (s.selection > index)
                --s.selection;
            // count was taken before the erase, so this is the number of items left.
            return count - 1;
        case CB_RESETCONTENT:
            s.items.clear();
            s.selection = CB_ERR;
            s.editText.clear();
            s.field.CaretTo(0);
            InvalidateRect(hwnd, nullptr, TRUE);
            return CB_OKAY;
        case CB_GETCOUNT:
            return count;
        case CB_GETCURSEL:
            return s.selection;
        case CB_SETCURSEL:
            return select(hwnd, s, index);
        case CB_GETLBTEXT:
            if (!valid || !text) return CB_ERR;
            // The caller's buffer must hold the text and its terminator, one byte more than
            // CB_GETLBTEXTLEN reports.
            std::strcpy(reinterpret_cast<char*>(lParam), s.items[wParam].text.c_str());
            return static_cast<LRESULT>(s.items[wParam].text.size());
        case CB_GETLBTEXTLEN:
            return valid ? static_cast<LRESULT>(s.items[wParam].text.size()) : CB_ERR;
        case CB_FINDSTRING:
            return find(s, wParam, text, false);
        case CB_FINDSTRINGEXACT:
            return find(s, wParam, text, true);
        case CB_SELECTSTRING: {
            const int found = find(s, wParam, text, false);
            // A failed search leaves the current selection alone instead of clearing it.
            return found == CB_ERR ? CB_ERR : select(hwnd, s, found);
        }
        case CB_GETITEMDATA:
            return valid ? s.items[wParam].data : CB_ERR;
        case CB_SETITEMDATA:
            if (!valid) return CB_ERR;
            s.items[wParam].data = lParam;
            return CB_OKAY;
        case CB_GETTOPINDEX:
            return s.topIndex;
        case CB_SETTOPINDEX:
            if (!valid) return CB_ERR;
            s.topIndex = index;
            return CB_OKAY;
        case CB_INITSTORAGE:
            // Reserves nothing; it only reports the room asked for plus the items present.
            return static_cast<LRESULT>(wParam) + count;
        default:
            return 0;
    }
}

LRESULT geometryMessage(HWND hwnd, ComboState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case CB_SETITEMHEIGHT:
            // Heights from 1 to 255 are accepted; others fail and change nothing.
            if (lParam <= 0 || lParam > 255) return CB_ERR;
            // Index -1 means the selection field, which resizes the closed box. Any other index
            // sets the single height shared by all items.
            if (static_cast<int>(wParam) == -1) {
                s.fieldHeight = static_cast<int>(lParam);
                resizeToField(hwnd, s);
            } else {
                s.itemHeight = static_cast<int>(lParam);
            }
            return CB_OKAY;
        case CB_GETITEMHEIGHT:
            return static_cast<int>(wParam) == -1 ? s.fieldHeight : s.itemHeight;
        case CB_SETDROPPEDWIDTH:
            s.droppedWidth = static_cast<int>(wParam);
            // Setting the width answers with the width now in effect, as the getter does.
            [[fallthrough]];
        case CB_GETDROPPEDWIDTH: {
            RECT r;
            GetWindowRect(hwnd, &r);
            // The list is never narrower than the box: 50 stored with a box 120 px wide gives 120.
            return std::max<LRESULT>(s.droppedWidth, r.right - r.left);
        }
        case CB_GETDROPPEDCONTROLRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!rect) return CB_ERR;
            GetWindowRect(hwnd, rect);
            rect->right = rect->left + std::max<LONG>(s.droppedWidth, rect->right - rect->left);
            // The rectangle covers box and list together and is at least as high as the closed
            // box.
            rect->bottom = rect->top + std::max(s.droppedHeight, s.fieldHeight + kFrameHeight);
            return CB_OKAY;
        }
        case CB_SHOWDROPDOWN:
            showList(hwnd, wParam != 0, true);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return s.dropped ? TRUE : FALSE;
        case CB_SETEXTENDEDUI:
            s.extendedUi = wParam != 0;
            return CB_OKAY;
        case CB_GETEXTENDEDUI:
            return s.extendedUi ? TRUE : FALSE;
        case CB_GETHORIZONTALEXTENT:
            return s.horizontalExtent;
        case CB_SETHORIZONTALEXTENT:
            s.horizontalExtent = static_cast<UINT>(wParam);
            return 0;
        default:
            return 0;
    }
}

// Serves both GetComboBoxInfo and CB_GETCOMBOBOXINFO. In a client area 120 by 26 with a scroll bar
// 17 px wide, the item spans x 3 to 101 and the button 101 to 118, so they meet without
// overlapping.
void fillInfo(HWND hwnd, COMBOBOXINFO& info) {
    RECT client;
    GetClientRect(hwnd, &client);
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    info.rcItem =
        RECT{client.left + 3, client.top + 3, client.right - button - 2, client.bottom - 3};
    info.rcButton =
        RECT{client.right - button - 2, client.top + 2, client.right - 2, client.bottom - 2};
    ComboState* s = StateOf<ComboState>(hwnd);
    info.stateButton = s && s->dropped ? 0x00000008 /* pressed */ : 0;
    info.hwndCombo = hwnd;
    info.hwndItem = nullptr;  // the edit field is part of the combo box here
    info.hwndList = nullptr;
}

}  // namespace

// Acts as the user picking an item. The parent gets CBN_SELCHANGE first and then, if the list was
// dropped, CBN_CLOSEUP and CBN_SELENDOK. A bad index closes the list as cancelled and returns
// false.
bool ChooseComboItem(HWND combo, int index) {
    ComboState* s = StateOf<ComboState>(combo);
    if (!s || index < 0 || index >= static_cast<int>(s->items.size())) {
        showList(combo, false, false);
        return false;
    }
    userSelects(combo, *s, index);
    showList(combo, false, true);
    return true;
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboState* s = StateOf<ComboState>(hwnd);
    // From here on every case but WM_NCCREATE can use the state without a null check.
    if (!s && message != WM_NCCREATE) return DefWindowProcA(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCCREATE: {
            Window* w = LookupWindow(hwnd);
            if (!w) return FALSE;
            auto state = std::make_unique<ComboState>();
            // The height asked for is kept for the list before the box is shrunk below. Asking for
            // 200 gives a 200 px list and a box of field height + 6.
            state->droppedHeight = w->rect.bottom - w->rect.top;
            state->editText = (w->style & 0x3) == CBS_DROPDOWNLIST ? "" : w->text;
            // The pointer stays valid when the state moves into the window, since only the owning
            // pointer moves and not the object.
            state->field.text = &state->editText;
            w->state = std::move(state);
            if ((w->style & 0x3) != CBS_SIMPLE)
                w->rect.bottom =
                    w->rect.top + StateOf<ComboState>(hwnd)->fieldHeight + kFrameHeight;
            return DefWindowProcA(hwnd, message, wParam, lParam);
        }
        case WM_SETFONT: {
            DefWindowProcA(hwnd, message, wParam, lParam);
            LOGFONTA font{};
            if (!GetObjectA(reinterpret_cast<HFONT>(wParam), sizeof font, &font)) return 0;
            // A font with cells 16 px high gives items of 16, a field of 20 and a closed box of
            // 26.
            const int height = CellHeight(font);
            s->itemHeight = height;
            s->fieldHeight = height + kFieldPadding;
            resizeToField(hwnd, *s);
            return 0;
        }
        case WM_WINDOWPOSCHANGING: {
            auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
            // A size from outside is taken as the list's height, and the box keeps its closed
            // height. resizeToField suppresses this message, or the closed height would overwrite
            // the list's.
            if (kindOf(hwnd) != CBS_SIMPLE && !(pos->flags & SWP_NOSIZE)) {
                s->droppedHeight = pos->cy;
                pos->cy = s->fieldHeight + kFrameHeight;
            }
            return DefWindowProcA(hwnd, message, wParam, lParam);
        }
        case WM_GETDLGCODE:
            // While the list is dropped all keys are claimed, so a dialog does not take the Enter
            // and Escape that close it.
            return DLGC_WANTCHARS | DLGC_WANTARROWS | (hasEdit(hwnd) ? DLGC_HASSETSEL : 0) |
                   (s->dropped ? DLGC_WANTALLKEYS : 0);
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            if (!hasEdit(hwnd)) {
                // Without an edit field, setting the text selects the first item equal to it,
                // ignoring case. With no match the call fails and the selection stays.
                const int found = find(*s, static_cast<WPARAM>(-1), text ? text : "", true);
                return found == CB_ERR ? CB_ERR : (select(hwnd, *s, found), TRUE);
            }
            s->editText = text ? text : "";
            s->field.CaretTo(0);
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        }
        case WM_GETTEXT:
            return CopyTextOut(shownText(hwnd, *s), wParam, lParam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(shownText(hwnd, *s).size());
        case WM_CHAR:
            typeCharacter(hwnd, *s, static_cast<unsigned char>(wParam));
            return 0;
        case WM_KEYDOWN:
            pressKey(hwnd, *s, wParam);
            return 0;
        case WM_LBUTTONDOWN:
            if (GetFocus() != hwnd) SetFocus(hwnd);
            // Taking focus can run other handlers, so the state is read again before toggling.
            // Closing by a click counts as cancelling.
            showList(hwnd, !(s = StateOf<ComboState>(hwnd)) || !s->dropped, false);
            return 0;
        case WM_SETFOCUS:
            NotifyParent(hwnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            // The list closes as cancelled before the parent hears that focus is gone.
            showList(hwnd, false, false);
            NotifyParent(hwnd, CBN_KILLFOCUS);
            return 0;
        case WM_PAINT:
            PaintControlText(hwnd, WM_CTLCOLOREDIT, shownText(hwnd, *s),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            return 0;
        case CB_LIMITTEXT:
            if (!hasEdit(hwnd)) return CB_ERR;
            // Zero lifts the limit to the largest one supported.
            s->field.limit = wParam ? static_cast<size_t>(wParam) : kLargestTextLimit;
            return TRUE;
        case CB_GETEDITSEL: {
            if (!hasEdit(hwnd)) return CB_ERR;
            const auto start = static_cast<DWORD>(s->field.selectionStart);
            const auto end = static_cast<DWORD>(s->field.selectionEnd);
            // Either pointer may be null; the return value carries both ends as 16-bit halves.
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
            return MAKELRESULT(start, end);
        }
        case CB_SETEDITSEL:
            if (!hasEdit(hwnd)) return CB_ERR;
            // The halves are sign-extended, so 0xFFFF arrives as -1, and 0 with -1 selects
            // everything.
            s->field.Select(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
            return TRUE;
        case CB_GETCOMBOBOXINFO:
            if (!lParam) return FALSE;
            fillInfo(hwnd, *reinterpret_cast<COMBOBOXINFO*>(lParam));
            return TRUE;
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_DELETESTRING:
        case CB_RESETCONTENT:
        case CB_GETCOUNT:
        case CB_GETCURSEL:
        case CB_SETCURSEL:
        case CB_GETLBTEXT:
        case CB_GETLBTEXTLEN:
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
        case CB_SELECTSTRING:
        case CB_GETITEMDATA:
        case CB_SETITEMDATA:
        case CB_GETTOPINDEX:
        case CB_SETTOPINDEX:
        case CB_INITSTORAGE:
            return itemMessage(hwnd, *s, message, wParam, lParam);
        case CB_SETITEMHEIGHT:
        case CB_GETITEMHEIGHT:
        case CB_SETDROPPEDWIDTH:
        case CB_GETDROPPEDWIDTH:
        case CB_GETDROPPEDCONTROLRECT:
        case CB_SHOWDROPDOWN:
        case CB_GETDROPPEDSTATE:
        case CB_SETEXTENDEDUI:
        case CB_GETEXTENDEDUI:
        case CB_GETHORIZONTALEXTENT:
        case CB_SETHORIZONTALEXTENT:
            return geometryMessage(hwnd, *s, message, wParam, lParam);
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
    // Windows without combo box state are refused before anything is written to info.
    if (!info || !StateOf<ComboState>(combo)) return FALSE;
    fillInfo(combo, *info);
    return TRUE;
}
}
