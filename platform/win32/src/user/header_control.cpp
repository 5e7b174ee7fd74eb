// Header controls: items (width, text, format, bitmap, image, item data) standing left to
// right in display order, an image list, and the layout a list view asks for. A user can drag
// a divider (HDN_BEGINTRACK, HDN_TRACK, HDN_ENDTRACK to the parent, then the width is set). Nothing
// is painted by default but the background.
#include <algorithm>
#include <vector>

#include "../gdi/text_metrics.h"
#include "controls.h"
#include "win32sim/controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

constexpr int kTextPaddingY = 4;  // above and below the titles

struct HeaderItem {
    int width = 0;
    std::string text;
    int format = 0;
    HBITMAP bitmap = nullptr;
    LPARAM data = 0;
    int image = -1;
};

// The order vector holds each item index exactly once, so it is as long as items; insert and
// remove must change both together. Bitmap and image list handles are only kept here, not freed.
struct HeaderState : ClassState {
    std::vector<HeaderItem> items;
    std::vector<int> order;  // display position -> item index
    HIMAGELIST images = nullptr;
};

// The casts to int let an index of -1, which arrives as a huge WPARAM, be refused as negative.
bool valid(const HeaderState& s, WPARAM index) {
    return static_cast<int>(index) >= 0 &&
           static_cast<int>(index) < static_cast<int>(s.items.size());
}

// Only the fields named in the mask change, so the same code fills a new item and updates an
// existing one. Position is not handled here; insert reads iOrder itself.
void assign(HeaderItem& item, const HDITEMA& from) {
    if (from.mask & HDI_WIDTH) item.width = from.cxy;
    if ((from.mask & HDI_TEXT) && from.pszText) item.text = from.pszText;
    if (from.mask & HDI_FORMAT) item.format = from.fmt;
    if (from.mask & HDI_BITMAP) item.bitmap = from.hbm;
    if (from.mask & HDI_LPARAM) item.data = from.lParam;
    if (from.mask & HDI_IMAGE) item.image = from.iImage;
}

// The caller's mask says which fields to fill. The index must be valid, and text is copied only
// into a buffer with room. The display position is found by searching the order for the item's
// index.
void describe(const HeaderState& s, int index, HDITEMA& to) {
    const HeaderItem& item = s.items[static_cast<size_t>(index)];
    if (to.mask & HDI_WIDTH) to.cxy = item.width;
    if ((to.mask & HDI_TEXT) && to.pszText && to.cchTextMax > 0)
        CopyTextOut(item.text, static_cast<WPARAM>(to.cchTextMax),
                    reinterpret_cast<LPARAM>(to.pszText));
    if (to.mask & HDI_FORMAT) to.fmt = item.format;
    if (to.mask & HDI_BITMAP) to.hbm = item.bitmap;
    if (to.mask & HDI_LPARAM) to.lParam = item.data;
    if (to.mask & HDI_IMAGE) to.iImage = item.image;
    if (to.mask & HDI_ORDER) {
        const auto at = std::find(s.order.begin(), s.order.end(), index);
        to.iOrder = static_cast<int>(at - s.order.begin());
    }
}

LRESULT insert(HWND hwnd, HeaderState& s, int index, const HDITEMA* from) {
    if (!from || index < 0) return -1;
    const int at = std::min(index, static_cast<int>(s.items.size()));
    HeaderItem item;
    assign(item, *from);
    s.items.insert(s.items.begin() + at, item);
    // Items from the insertion point on have moved up by one, so their entries in the order must
    // follow before the new index is added, or it would be raised too. Inserting at 1 with order
    // {1, 0} and no HDI_ORDER first gives {2, 0}, then {2, 1, 0}.
    for (int& i : s.order)
        if (i >= at) ++i;
    const int position = (from->mask & HDI_ORDER)
                             ? std::clamp(from->iOrder, 0, static_cast<int>(s.order.size()))
                             : std::min(at, static_cast<int>(s.order.size()));
    s.order.insert(s.order.begin() + position, at);
    InvalidateRect(hwnd, nullptr, TRUE);
    return at;
}

bool remove(HWND hwnd, HeaderState& s, WPARAM index) {
    if (!valid(s, index)) return false;
    const int at = static_cast<int>(index);
    s.items.erase(s.items.begin() + at);
    // The item's own entry must go before the higher ones are lowered, or two entries could be
    // equal. Removing item 0 from order {2, 0, 1} leaves {2, 1}, which becomes {1, 0}.
    s.order.erase(std::find(s.order.begin(), s.order.end(), at));
    for (int& i : s.order)
        if (i > at) --i;
    InvalidateRect(hwnd, nullptr, TRUE);
    return true;
}

// Adds up widths in display order until it reaches the item. With widths 50, 80 and 30 and order
// {2, 0, 1}, item 0 spans 30 to 80. An index not in the order gives an empty rectangle.
RECT itemRect(HWND hwnd, const HeaderState& s, int index) {
    RECT client;
    GetClientRect(hwnd, &client);
    int x = 0;
    for (int i : s.order) {
        const int width = s.items[static_cast<size_t>(i)].width;
        if (i == index) return RECT{x, 0, x + width, client.bottom};
        x += width;
    }
    return RECT{};
}

int cellHeight(HWND hwnd) {
    LOGFONTA font;
    const auto handle = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    return handle && GetObjectA(handle, sizeof font, &font) ? CellHeight(font) : kDefaultFontHeight;
}

// Answers where the header should go inside the caller's area and takes its height off the top of
// that area, leaving the rest for the list. A 12 px cell gives a header of 12 + 2 * 4 = 20 px. A
// hidden header gets height 0 and leaves the area whole.
void layout(HWND hwnd, HDLAYOUT* request) {
    if (!request || !request->prc || !request->pwpos) return;
    RECT& area = *request->prc;
    const int height = cellHeight(hwnd) + 2 * kTextPaddingY;
    const bool hidden = GetWindowLongA(hwnd, GWL_STYLE) & HDS_HIDDEN;
    *request->pwpos = WINDOWPOS{hwnd,
                                nullptr,
                                area.left,
                                area.top,
                                area.right - area.left,
                                hidden ? 0 : height,
                                SWP_NOZORDER | SWP_NOACTIVATE};
    if (!hidden) area.top += height;
}

LRESULT hitTest(HWND hwnd, const HeaderState& s, HDHITTESTINFO* info) {
    if (!info) return -1;
    info->flags = HHT_NOWHERE;
    info->iItem = -1;
    // PtInRect leaves out the right and bottom edges, so a point on a divider belongs to the item
    // on its right, and an item of zero width is never hit.
    for (size_t i = 0; i < s.items.size(); ++i) {
        const RECT r = itemRect(hwnd, s, static_cast<int>(i));
        if (PtInRect(&r, info->pt)) {
            info->iItem = static_cast<int>(i);
            info->flags = HHT_ONHEADER;
        }
    }
    return info->iItem;
}

// The item and header structures live on this stack frame, so the parent may use them only while
// it handles the notification. Its answer is returned for the caller to act on.
LRESULT notifyTrack(HWND hwnd, UINT code, int index, int width) {
    HDITEMA item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    NMHEADERA header{};
    header.iItem = index;
    header.pitem = &item;
    return NotifyParentOf(hwnd, code, &header.hdr);
}

}  // namespace

LRESULT CALLBACK HeaderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    HeaderState* s = StateOf<HeaderState>(hwnd);
    // Has meaning only for the messages that pass an HDITEMA; the other cases cast lParam again to
    // their own type.
    auto* item = reinterpret_cast<HDITEMA*>(lParam);
    switch (message) {
        case WM_NCCREATE:
            if (Window* w = LookupWindow(hwnd)) w->state = std::make_unique<HeaderState>();
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_PAINT: {
            PAINTSTRUCT ps;
            if (const HDC dc = BeginPaint(hwnd, &ps)) {
                RECT client;
                GetClientRect(hwnd, &client);
                FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
                EndPaint(hwnd, &ps);
            }
            return 0;
        }
        case HDM_GETITEMCOUNT:
            return s ? static_cast<LRESULT>(s->items.size()) : -1;
        case HDM_INSERTITEMA:
            return s ? insert(hwnd, *s, static_cast<int>(wParam), item) : -1;
        case HDM_DELETEITEM:
            return s && remove(hwnd, *s, wParam);
        case HDM_GETITEMA:
            if (!s || !item || !valid(*s, wParam)) return FALSE;
            describe(*s, static_cast<int>(wParam), *item);
            return TRUE;
        case HDM_SETITEMA:
            if (!s || !item || !valid(*s, wParam)) return FALSE;
            assign(s->items[wParam], *item);
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case HDM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!s || !rect || !valid(*s, wParam)) return FALSE;
            *rect = itemRect(hwnd, *s, static_cast<int>(wParam));
            return TRUE;
        }
        case HDM_ORDERTOINDEX:
            // A position outside the order comes back unchanged.
            return s && wParam < s->order.size() ? s->order[wParam] : static_cast<LRESULT>(wParam);
        case HDM_LAYOUT:
            layout(hwnd, reinterpret_cast<HDLAYOUT*>(lParam));
            return TRUE;
        case HDM_HITTEST:
            return s ? hitTest(hwnd, *s, reinterpret_cast<HDHITTESTINFO*>(lParam)) : -1;
        case HDM_SETIMAGELIST: {
            if (!s) return 0;
            // The previous list is handed back to the caller and not destroyed.
            const HIMAGELIST previous = s->images;
            s->images = reinterpret_cast<HIMAGELIST>(lParam);
            return reinterpret_cast<LRESULT>(previous);
        }
        case HDM_GETIMAGELIST:
            return s ? reinterpret_cast<LRESULT>(s->images) : 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim::ui {

// Asks the control for the item's rectangle and double-clicks its centre. A wrong window class or
// an invalid index gives false before any click.
bool DoubleClickHeaderItem(HWND header, int index) {
    RECT r;
    if (!IsClass(header, WC_HEADERA) ||
        !SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&r)))
        return false;
    return DoubleClickAt(header, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

bool DragHeaderDivider(HWND header, int index, int width) {
    HeaderState* s = StateOf<HeaderState>(header);
    if (!s || !valid(*s, static_cast<WPARAM>(index)) || !UserCanReach(header)) return false;
    // A nonzero answer to HDN_BEGINTRACK is the parent's refusal; the width then stays and no
    // further notification goes out.
    if (notifyTrack(header, HDN_BEGINTRACKA, index, s->items[index].width)) return false;
    notifyTrack(header, HDN_TRACKA, index, width);
    notifyTrack(header, HDN_ENDTRACKA, index, width);
    // The parent's handlers may have destroyed the header or deleted the item, so the state and
    // index are checked again before the width is set. The width changes only after HDN_ENDTRACK,
    // so handlers that query the header still read the old one.
    if ((s = StateOf<HeaderState>(header)) && valid(*s, static_cast<WPARAM>(index))) {
        s->items[index].width = width;
        InvalidateRect(header, nullptr, TRUE);
    }
    return true;
}

}  // namespace win32sim::ui
