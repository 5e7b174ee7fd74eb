// Tab controls: items with a text, an image index and item data, and the selected item. Tabs
// stand left to right, each as wide as its text in the control's font plus padding; a
// multi-line control starts a new row where a tab would overflow its width. The first item
// inserted into an empty control is selected. TCM_SETCURSEL raises nothing; a click raises
// TCN_SELCHANGING (which the parent may refuse) and TCN_SELCHANGE.
#include <vector>

#include "../gdi/text_metrics.h"
#include "controls.h"
#include "win32sim/controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

constexpr int kTextPaddingX = 6;  // each side of a tab's text
constexpr int kTextPaddingY = 3;
constexpr int kTabsInset = 2;  // tabs stand inside the control's frame
constexpr int kButtonGap = 3;  // between tabs drawn as buttons

struct TabItem {
    std::string text;
    int image = -1;
    LPARAM data = 0;
};

// `selected` is -1 or an index into `items`. Inserting and deleting shift it so that it stays with
// the same tab, not with the same number.
struct TabState : ClassState {
    std::vector<TabItem> items;
    int selected = -1;
};

// The font is asked for by message. With no font set, or a handle that GetObjectA can't describe,
// the default height is used.
int fontHeight(HWND hwnd) {
    LOGFONTA font;
    const auto handle = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    return handle && GetObjectA(handle, sizeof font, &font) ? CellHeight(font) : kDefaultFontHeight;
}

// Every tab's rectangle in the control's client coordinates.
std::vector<RECT> layout(HWND hwnd, const TabState& s) {
    // Positions are computed afresh on each call from the items, font, style and client size.
    // Nothing is cached, so a change to one of them needs no invalidation of stored rectangles.
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    const bool buttons = style & TCS_BUTTONS;
    const int inset = buttons ? 0 : kTabsInset;
    const int gap = buttons ? kButtonGap : 0;
    const int cell = fontHeight(hwnd);
    const int height = cell + 2 * kTextPaddingY;
    RECT client;
    GetClientRect(hwnd, &client);
    std::vector<RECT> rects;
    int x = inset;
    int y = inset;
    for (const TabItem& item : s.items) {
        const int width = MeasureLine(cell, item.text).cx + 2 * kTextPaddingX;
        // The test x > inset keeps the first tab of a row in place, so a tab wider than the
        // control gets a row of its own instead of leaving an empty one. With a client width of
        // 100, an inset of 2 and tabs 40 wide, the first two span 2 to 82; the third would end at
        // 122, past 98, and starts the next row at x = 2.
        if ((style & TCS_MULTILINE) && x > inset && x + width > client.right - inset) {
            x = inset;
            y += height + (buttons ? kButtonGap : 0);
        }
        rects.push_back(RECT{x, y, x + width, y + height});
        x += width + gap;
    }
    return rects;
}

// Without a buffer, or with a size of zero or less, nothing is written. The size must be checked
// before the cast, since a negative one would turn into a huge unsigned limit.
void copyText(const std::string& text, TCITEMA& item) {
    if (!item.pszText || item.cchTextMax <= 0) return;
    CopyTextOut(text, static_cast<WPARAM>(item.cchTextMax), reinterpret_cast<LPARAM>(item.pszText));
}

// Only the fields named in the mask are taken. A new tab therefore keeps image -1 and data 0 where
// the caller gives none, and TCM_SETITEMA can change one field without touching the others.
void assign(TabItem& item, const TCITEMA& from) {
    if ((from.mask & TCIF_TEXT) && from.pszText) item.text = from.pszText;
    if (from.mask & TCIF_IMAGE) item.image = from.iImage;
    if (from.mask & TCIF_PARAM) item.data = from.lParam;
}

// The cast to int turns a -1 sent as WPARAM back into a negative number, so it is refused.
bool valid(const TabState& s, WPARAM index) {
    return static_cast<int>(index) >= 0 &&
           static_cast<int>(index) < static_cast<int>(s.items.size());
}

// An index past the end appends, and the position actually used is returned. A negative index or a
// null item gives -1 and changes nothing.
LRESULT insert(HWND hwnd, TabState& s, int index, const TCITEMA* from) {
    if (!from || index < 0) return -1;
    const int at = std::min(index, static_cast<int>(s.items.size()));
    TabItem item;
    assign(item, *from);
    s.items.insert(s.items.begin() + at, item);
    // With tab 1 selected, inserting at 0 or 1 moves the selection to 2, while inserting at 2
    // leaves it. If nothing is selected, only the first tab of an empty control becomes selected.
    if (s.selected >= at)
        ++s.selected;
    else if (s.items.size() == 1)
        s.selected = 0;
    InvalidateRect(hwnd, nullptr, TRUE);
    return at;
}

// The path of a click, unlike TCM_SETCURSEL. A miss (-1) or a click on the selected tab ends here
// without notifying the parent.
void userSelects(HWND hwnd, int index) {
    TabState* s = StateOf<TabState>(hwnd);
    if (!s || !valid(*s, static_cast<WPARAM>(index)) || index == s->selected) return;
    NMHDR header{};
    // A nonzero answer from the parent refuses the change, and the old tab stays selected.
    if (NotifyParentOf(hwnd, TCN_SELCHANGING, &header)) return;
    // The parent's handler runs program code that may destroy the control, so the state is looked
    // up again rather than used through the old pointer.
    if (!(s = StateOf<TabState>(hwnd))) return;
    s->selected = index;
    InvalidateRect(hwnd, nullptr, TRUE);
    // Sent after the selection is stored, so a handler that asks for TCM_GETCURSEL gets the new
    // tab.
    NotifyParentOf(hwnd, TCN_SELCHANGE, &header);
}

// Returns -1 for a point on no tab, such as the gap between buttons.
int hitTest(HWND hwnd, const TabState& s, POINT p) {
    const std::vector<RECT> rects = layout(hwnd, s);
    for (size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], p)) return static_cast<int>(i);
    return -1;
}

}  // namespace

LRESULT CALLBACK TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TabState* s = StateOf<TabState>(hwnd);
    // This cast is meaningful only for the item messages; for others lParam holds something else
    // and `item` must not be read.
    auto* item = reinterpret_cast<TCITEMA*>(lParam);
    switch (message) {
        case WM_NCCREATE:
            if (Window* w = LookupWindow(hwnd)) w->state = std::make_unique<TabState>();
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN: {
            if (!s) return 0;
            // The hit is worked out before SetFocus, whose handlers may run program code. After it
            // `s` is not used again: userSelects fetches the state itself.
            const int hit = hitTest(hwnd, *s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (!(GetWindowLongA(hwnd, GWL_STYLE) & TCS_FOCUSNEVER)) SetFocus(hwnd);
            userSelects(hwnd, hit);
            return 0;
        }
        case TCM_GETITEMCOUNT:
            return s ? static_cast<LRESULT>(s->items.size()) : 0;
        case TCM_INSERTITEMA:
            return s ? insert(hwnd, *s, static_cast<int>(wParam), item) : -1;
        case TCM_GETITEMA:
        case TCM_SETITEMA: {
            if (!s || !item || !valid(*s, wParam)) return FALSE;
            TabItem& it = s->items[wParam];
            if (message == TCM_SETITEMA) {
                assign(it, *item);
                InvalidateRect(hwnd, nullptr, TRUE);
                return TRUE;
            }
            if (item->mask & TCIF_TEXT) copyText(it.text, *item);
            if (item->mask & TCIF_IMAGE) item->iImage = it.image;
            if (item->mask & TCIF_PARAM) item->lParam = it.data;
            return TRUE;
        }
        case TCM_DELETEITEM:
            if (!s || !valid(*s, wParam)) return FALSE;
            s->items.erase(s->items.begin() + static_cast<int>(wParam));
            // Deleting the selected tab leaves none selected and picks no neighbour. With tab 3
            // selected, deleting tab 1 makes the selection 2.
            if (s->selected == static_cast<int>(wParam))
                s->selected = -1;
            else if (s->selected > static_cast<int>(wParam))
                --s->selected;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case TCM_DELETEALLITEMS:
            if (!s) return FALSE;
            s->items.clear();
            s->selected = -1;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case TCM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!s || !rect || !valid(*s, wParam)) return FALSE;
            *rect = layout(hwnd, *s)[wParam];
            return TRUE;
        }
        case TCM_GETROWCOUNT: {
            if (!s || s->items.empty()) return 0;
            const std::vector<RECT> rects = layout(hwnd, *s);
            int rows = 1;
            // Tabs of one row share their top and rows follow in item order, so each change of top
            // starts a row. The count begins at 1 because the empty control has already returned.
            for (size_t i = 1; i < rects.size(); ++i)
                if (rects[i].top != rects[i - 1].top) ++rows;
            return rows;
        }
        case TCM_GETCURSEL:
            return s ? s->selected : -1;
        case TCM_SETCURSEL: {
            // An invalid index keeps the current selection. The result -1 can thus mean a refused
            // index or that no tab was selected before.
            if (!s || !valid(*s, wParam)) return -1;
            const int previous = s->selected;
            s->selected = static_cast<int>(wParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return previous;
        }
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim::ui {

// Clicks the middle of the tab through the ordinary mouse path, so the parent gets its
// notifications and may refuse. True means that the click was delivered, not that the selection
// changed.
bool ClickTab(HWND tab, int index) {
    RECT rect;
    if (!IsClass(tab, WC_TABCONTROLA) ||
        !SendMessageA(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&rect)))
        return false;
    return ClickAt(tab, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

}  // namespace win32sim::ui
