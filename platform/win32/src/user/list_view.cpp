// List views in report view: the columns are the items of the list's own header control
// (width, title, format live there), the rows keep a text per sub-item, item data and states.
// Rows stand below the header, each as high as the font's cell plus padding; the list does not
// scroll. Painting raises NM_CUSTOMDRAW through its stages (pre-paint, item, sub-item, post-
// paint) and draws by default only what the parent leaves to it. A click selects the row hit
// (NM_CLICK), a right click too (NM_RCLICK), and a double click's second press tells NM_DBLCLK. The
// built-in check boxes are not drawn or toggled. While its redrawing is off (WM_SETREDRAW) the
// list does not invalidate itself.
#include <algorithm>
#include <vector>

#include "../gdi/text_metrics.h"
#include "controls.h"
#include "list_view_texts.h"
#include "win32/commctrl.h"
#include "window_store.h"

namespace win32impl {
namespace {

constexpr int kRowPadding = 4;  // added to the font's cell height
constexpr int kTextInset = 2;   // a cell's text from its edges

// The texts are slots served by the list's shared ListTexts, so a single row is released there
// before it is erased.
struct Row {
    ListTexts::Row texts;
    LPARAM data = 0;
    UINT state = 0;
};

// A row as it stood, for drawing it while its parent may change the list.
struct RowCopy {
    // The characters are copied into strings of its own, so the copy stays readable after the
    // list's rows or text store change.
    explicit RowCopy(const Row& r) : data(r.data), state(r.state) {
        for (const ListTexts::Slot& slot : r.texts)
            texts.emplace_back(slot.subItem, std::string(slot.text(), slot.length));
    }
    // The view points into this copy and lasts as long as it does. A sub-item without a text gives
    // an empty view.
    std::string_view at(int subItem) const {
        for (const auto& [s, text] : texts)
            if (s == subItem) return text;
        return {};
    }

    LPARAM data;
    UINT state;
    std::vector<std::pair<int, std::string>> texts;
};

// What the list keeps for itself about a column. The entry at an index belongs to the header item
// at the same index, so inserts and deletions have to be made in both.
struct Column {
    int format = LVCFMT_LEFT;
    int subItem = 0;
};

// The state hangs on the window from WM_NCCREATE on. A message or notice sent from here can run
// code that destroys the window or changes the rows, so a pointer to this state has to be fetched
// again with StateOf before it is used after such a call.
struct ListState : ClassState {
    HWND header = nullptr;
    std::vector<Column> columns;
    std::vector<Row> rows;
    ListTexts texts;  // the rows'
    COLORREF backColor = GetSysColor(COLOR_WINDOW);
    COLORREF textColor = GetSysColor(COLOR_WINDOWTEXT);
    DWORD exStyle = 0;
    HIMAGELIST images[3] = {};
    bool redraw = true;  // off between WM_SETREDRAW FALSE and TRUE
};

// While its redrawing is off the list leaves its window as it is; turned back on, it is
// invalidated whole.
void invalidate(HWND hwnd, const ListState* s) {
    // With no state there is no redraw flag to obey, so the window is invalidated.
    if (!s || s->redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

// The rows hold the slots, so the store is given the rows and a way to reach the texts in them.
// Called once a text may have been replaced or a row has been released.
void reclaimTexts(ListState& s) {
    s.texts.Reclaim(s.rows, [](Row& r) -> ListTexts::Row& { return r.texts; });
}

// The message parameter is narrowed to int first, so a -1 passed as WPARAM is seen as negative and
// refused instead of as a huge index.
bool validRow(const ListState& s, WPARAM row) {
    return static_cast<int>(row) >= 0 && static_cast<int>(row) < static_cast<int>(s.rows.size());
}

// Asks the window for its font at the time of the call, so row heights follow a font change.
// Without a font, or if its description can't be read, the default height is used.
int cellHeight(HWND hwnd) {
    LOGFONTA font;
    const auto handle = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    return handle && GetObjectA(handle, sizeof font, &font) ? CellHeight(font) : kDefaultFontHeight;
}

int rowHeight(HWND hwnd) {
    return cellHeight(hwnd) + kRowPadding;
}

// A missing or invisible header leaves the rectangle zeroed, which gives height 0 and starts the
// rows at the top of the client area.
int headerHeight(const ListState& s) {
    RECT r{};
    if (s.header && IsWindowVisible(s.header)) GetWindowRect(s.header, &r);
    return r.bottom - r.top;
}

// The header works out its own place: HDM_LAYOUT hands it the client rectangle and it fills in the
// position that is then applied.
void layoutHeader(HWND hwnd, const ListState& s) {
    if (!s.header) return;
    RECT client;
    GetClientRect(hwnd, &client);
    WINDOWPOS pos{};
    HDLAYOUT request{&client, &pos};
    SendMessageA(s.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&request));
    // The null insert-after window means the top of the z-order, so SWP_NOZORDER is added to leave
    // the order alone.
    SetWindowPos(s.header, nullptr, pos.x, pos.y, pos.cx, pos.cy, pos.flags | SWP_NOZORDER);
}

int columnCount(const ListState& s) {
    return static_cast<int>(s.columns.size());
}

// The header's item rectangle serves directly as the column's horizontal span in the list, which
// holds because the list does not scroll sideways. If the header writes nothing, the span is
// empty.
RECT columnSpan(const ListState& s, int column) {
    RECT r{};
    SendMessageA(s.header, HDM_GETITEMRECT, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&r));
    return r;
}

// Takes the furthest right edge, not a sum of widths: columns at 0 to 60 and 60 to 100 give 100.
// Without columns the width is 0, so the rows have empty bounds and can't be hit.
int totalWidth(const ListState& s) {
    int width = 0;
    for (int c = 0; c < columnCount(s); ++c) width = std::max<int>(width, columnSpan(s, c).right);
    return width;
}

// With a header 20 high and rows 17 high, row 2 stands from 20 + 2 * 17 = 54 to 71.
RECT rowBounds(HWND hwnd, const ListState& s, int row) {
    const int h = rowHeight(hwnd);
    const int top = headerHeight(s) + row * h;
    return RECT{0, top, totalWidth(s), top + h};
}

// Sub-item 0's bounds span the whole row, as the real control gives them.
RECT subItemBounds(HWND hwnd, const ListState& s, int row, int column) {
    RECT r = rowBounds(hwnd, s, row);
    if (column > 0) {
        const RECT span = columnSpan(s, column);
        r.left = span.left;
        r.right = span.right;
    }
    return r;
}

// Turns a column position into the sub-item whose text it shows. The two differ when a column was
// given its own iSubItem. A position outside the columns is returned unchanged.
int subItemOf(const ListState& s, int column) {
    return column >= 0 && column < columnCount(s) ? s.columns[static_cast<size_t>(column)].subItem
                                                  : column;
}

// Returns the row under the point and fills in info, or returns -1 with LVHT_NOWHERE. With
// subItems set, iSubItem receives the column's position, not the sub-item number stored in Column;
// without it, the field is left untouched.
int hitTest(HWND hwnd, const ListState& s, LVHITTESTINFO* info, bool subItems) {
    if (!info) return -1;
    info->flags = LVHT_NOWHERE;
    info->iItem = -1;
    if (subItems) info->iSubItem = 0;
    for (int row = 0; row < static_cast<int>(s.rows.size()); ++row) {
        const RECT bounds = rowBounds(hwnd, s, row);
        // PtInRect leaves out the right and bottom edges, so the pixel where two rows meet belongs
        // to the lower one.
        if (!PtInRect(&bounds, info->pt)) continue;
        info->iItem = row;
        info->flags = LVHT_ONITEMLABEL;
        if (subItems)
            for (int c = 0; c < columnCount(s); ++c) {
                const RECT span = columnSpan(s, c);
                // The right edge is left out here too: with spans 0 to 60 and 60 to 100, x = 60 is
                // in the second column.
                if (info->pt.x >= span.left && info->pt.x < span.right) info->iSubItem = c;
            }
        return row;
    }
    return -1;
}

// Changes just the bits named in mask, on one row or, for row -1, on the whole list. A row that is
// focused and selected (3) given state 0 with mask LVIS_SELECTED (2) keeps its focus (1).
void setState(HWND hwnd, ListState& s, int row, UINT state, UINT mask) {
    auto apply = [&](Row& r) { r.state = (r.state & ~mask) | (state & mask); };
    // Giving one row the focus takes it from the others. Selection is taken from the others only
    // in a list with LVS_SINGLESEL. For row -1 these flags have no effect, since the loop then
    // applies the new state to the rows directly.
    const bool exclusiveFocus = (mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED);
    const bool exclusiveSelection = (mask & LVIS_SELECTED) && (state & LVIS_SELECTED) &&
                                    (GetWindowLongA(hwnd, GWL_STYLE) & LVS_SINGLESEL);
    for (size_t i = 0; i < s.rows.size(); ++i) {
        Row& r = s.rows[i];
        if (row == -1 || static_cast<int>(i) == row) {
            apply(r);
            continue;
        }
        if (exclusiveFocus) r.state &= ~static_cast<UINT>(LVIS_FOCUSED);
        if (exclusiveSelection) r.state &= ~static_cast<UINT>(LVIS_SELECTED);
    }
    invalidate(hwnd, &s);
}

// Searches after start, so -1 begins at row 0 and a caller can pass the last answer to get the
// next. With neither flag set, wanted is 0 and the next row matches, which makes this a plain walk
// through the rows.
LRESULT nextItem(const ListState& s, int start, UINT flags) {
    UINT wanted = 0;
    if (flags & LVNI_SELECTED) wanted |= LVIS_SELECTED;
    if (flags & LVNI_FOCUSED) wanted |= LVIS_FOCUSED;
    for (int i = std::max(start + 1, 0); i < static_cast<int>(s.rows.size()); ++i)
        if ((s.rows[static_cast<size_t>(i)].state & wanted) == wanted) return i;
    return -1;
}

// Without a buffer or with no room in it nothing is written.
void copyText(std::string_view text, LVITEMA& item) {
    if (item.pszText && item.cchTextMax > 0)
        CopyTextOut(text, static_cast<WPARAM>(item.cchTextMax),
                    reinterpret_cast<LPARAM>(item.pszText));
}

// The view refers to text held for the row, so it has to be used before the row's texts change.
std::string_view textOf(const Row& r, int subItem) {
    return ListTexts::At(r.texts, subItem);
}

// Takes over only the fields the mask names, for both a new row and an existing one.
void assignRow(ListState& s, Row& r, const LVITEMA& item) {
    // LPSTR_TEXTCALLBACKA is a marker value and not the address of a string, so it must be ruled
    // out before the text is read.
    if ((item.mask & LVIF_TEXT) && item.pszText && item.pszText != LPSTR_TEXTCALLBACKA)
        s.texts.Set(r.texts, item.iSubItem, item.pszText);
    // Item data and state belong to the row as a whole, so they are accepted through sub-item 0
    // alone.
    if ((item.mask & LVIF_PARAM) && item.iSubItem == 0) r.data = item.lParam;
    if ((item.mask & LVIF_STATE) && item.iSubItem == 0)
        r.state = (r.state & ~item.stateMask) | (item.state & item.stateMask);
}

// A new row starts from sub-item 0; its other texts are set afterwards. A position past the end
// appends: 99 in a list of 3 rows inserts at 3, and 3 is returned.
LRESULT insertRow(HWND hwnd, ListState& s, const LVITEMA* item) {
    if (!item || item->iItem < 0 || item->iSubItem != 0) return -1;
    const int at = std::min(item->iItem, static_cast<int>(s.rows.size()));
    Row r;
    // Room for one text per column is asked for now, because the remaining cells of a row arrive
    // in separate messages.
    s.texts.Reserve(r.texts, s.columns.size());
    assignRow(s, r, *item);
    s.rows.insert(s.rows.begin() + at, std::move(r));
    invalidate(hwnd, &s);
    return at;
}

// The header gets the title, width and alignment first and decides the index; the list's own
// Column entry follows only if the header accepted the item.
LRESULT insertColumn(HWND hwnd, ListState& s, int index, const LVCOLUMNA* column) {
    if (!column || index < 0 || !s.header) return -1;
    const int at = std::min(index, columnCount(s));
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    // Of the caller's format only the alignment bits are passed on; the full value is kept in
    // Column.
    item.fmt = HDF_STRING | (column->mask & LVCF_FMT ? column->fmt & HDF_JUSTIFYMASK : 0);
    if (column->mask & LVCF_WIDTH) {
        item.mask |= HDI_WIDTH;
        item.cxy = column->cx;
    }
    if ((column->mask & LVCF_TEXT) && column->pszText) {
        item.mask |= HDI_TEXT;
        item.pszText = column->pszText;
    }
    const LRESULT inserted = SendMessageA(s.header, HDM_INSERTITEMA, static_cast<WPARAM>(at),
                                          reinterpret_cast<LPARAM>(&item));
    if (inserted < 0) return -1;
    // Sending to the header can run other code, so the state is looked up again and s is not used
    // from here on.
    ListState* now = StateOf<ListState>(hwnd);
    if (!now) return -1;
    Column c;
    c.format = column->mask & LVCF_FMT ? column->fmt : LVCFMT_LEFT;
    // Without LVCF_SUBITEM the column shows the sub-item with the number of the requested
    // position, after that was limited to the column count.
    c.subItem = column->mask & LVCF_SUBITEM ? column->iSubItem : at;
    // Uses the index the header answered, not the one requested, to keep both sequences aligned.
    now->columns.insert(now->columns.begin() + inserted, c);
    invalidate(hwnd, now);
    return inserted;
}

// Reads or changes one column. Width and title pass through the header, while format and sub-item
// come from the list's own Column.
LRESULT columnInfo(ListState& s, int index, LVCOLUMNA* column, bool set) {
    if (!column || index < 0 || index >= columnCount(s)) return FALSE;
    Column& c = s.columns[static_cast<size_t>(index)];
    HDITEMA item{};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    char text[260] = "";
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(s.header, HDM_GETITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    if (set) {
        if (column->mask & LVCF_FMT) c.format = column->fmt;
        if (column->mask & LVCF_SUBITEM) c.subItem = column->iSubItem;
        // The mask still names the fields read above. It is cleared so that only what the caller
        // supplied is written to the header, and the rest keeps its value.
        item.mask = 0;
        if (column->mask & LVCF_WIDTH) item.mask |= HDI_WIDTH, item.cxy = column->cx;
        if ((column->mask & LVCF_TEXT) && column->pszText)
            item.mask |= HDI_TEXT, item.pszText = column->pszText;
        return SendMessageA(s.header, HDM_SETITEMA, static_cast<WPARAM>(index),
                            reinterpret_cast<LPARAM>(&item));
    }
    if (column->mask & LVCF_FMT) column->fmt = c.format;
    if (column->mask & LVCF_WIDTH) column->cx = item.cxy;
    if (column->mask & LVCF_SUBITEM) column->iSubItem = c.subItem;
    // The title goes from the local buffer to the caller's, whose size may be smaller.
    if ((column->mask & LVCF_TEXT) && column->pszText && column->cchTextMax > 0)
        CopyTextOut(text, static_cast<WPARAM>(column->cchTextMax),
                    reinterpret_cast<LPARAM>(column->pszText));
    return TRUE;
}

int columnWidth(const ListState& s, int column) {
    const RECT r = columnSpan(s, column);
    return r.right - r.left;
}

// A negative width is refused, and that includes the special values LVSCW_AUTOSIZE (-1) and
// LVSCW_AUTOSIZE_USEHEADER (-2).
LRESULT setColumnWidth(HWND hwnd, ListState& s, int column, int width) {
    if (column < 0 || column >= columnCount(s) || width < 0) return FALSE;
    HDITEMA item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    const LRESULT done = SendMessageA(s.header, HDM_SETITEMA, static_cast<WPARAM>(column),
                                      reinterpret_cast<LPARAM>(&item));
    invalidate(hwnd, &s);
    return done;
}

LRESULT sortRows(HWND hwnd, ListState& s, LPARAM parameter, PFNLVCOMPARE compare) {
    if (!compare) return FALSE;
    // The callback sees only item data, so the order is found over the data alone and the
    // rows are moved once it is known.
    std::vector<std::pair<LPARAM, size_t>> order(s.rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = {s.rows[i].data, i};
    // The sort is stable, so rows the callback calls equal keep their present order.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return compare(a.first, b.first, parameter) < 0;
    });
    // The callback may have destroyed the list or added or removed rows. The saved indices are
    // used only if the list still exists with the same number of rows; otherwise it is left as it
    // is.
    ListState* now = StateOf<ListState>(hwnd);
    if (!now || now->rows.size() != order.size()) return FALSE;
    std::vector<Row> rows;
    rows.reserve(order.size());
    // The index tells where a row stood before. Data 30, 10, 20 sorts to the pairs (10, 1), (20,
    // 2), (30, 0), so the old rows 1, 2 and 0 are moved in that order.
    for (const auto& [data, index] : order) rows.push_back(std::move(now->rows[index]));
    now->rows = std::move(rows);
    invalidate(hwnd, now);
    return TRUE;
}

// One stage of NM_CUSTOMDRAW to the parent (the framework reflects it to the list's object).
LRESULT customDraw(HWND hwnd, HDC dc, DWORD stage, RECT rect, int row, int subItem,
                   const RowCopy* r, COLORREF& text, COLORREF& back) {
    NMLVCUSTOMDRAW cd{};
    cd.nmcd.dwDrawStage = stage;
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = rect;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row < 0 ? 0 : row);
    if (r) {
        cd.nmcd.uItemState = r->state & LVIS_SELECTED ? CDIS_SELECTED : 0;
        cd.nmcd.lItemlParam = r->data;
    }
    cd.clrText = text;
    cd.clrTextBk = back;
    cd.iSubItem = subItem;
    const LRESULT result = NotifyParentOf(hwnd, NM_CUSTOMDRAW, &cd.nmcd.hdr);
    text = cd.clrText;
    back = cd.clrTextBk;
    return result;
}

// The background is filled even for an empty text, so a cell's colour shows without one.
void drawCell(HDC dc, RECT cell, std::string_view text, int format, COLORREF textColor,
              COLORREF backColor) {
    const HBRUSH brush = CreateSolidBrush(backColor);
    FillRect(dc, &cell, brush);
    DeleteObject(brush);
    if (text.empty()) return;
    SetTextColor(dc, textColor);
    SetBkMode(dc, TRANSPARENT);
    // A negative amount shrinks the rectangle: a cell from 0 to 60 has its text between 2 and 58,
    // while the fill above covers the full width.
    InflateRect(&cell, -kTextInset, 0);
    const UINT align = format & LVCFMT_RIGHT    ? DT_RIGHT
                       : format & LVCFMT_CENTER ? DT_CENTER
                                                : DT_LEFT;
    // The length is passed because a string_view need not end in a zero.
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &cell,
              align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

// Asks the parent at each stage and draws what it leaves over. The parent's handler may change or
// destroy the list in between, which is why the state is fetched again around the notices and the
// row is drawn from a copy.
void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    const auto font = reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    if (font) SelectObject(dc, font);
    RECT client;
    GetClientRect(hwnd, &client);
    ListState* s = StateOf<ListState>(hwnd);
    COLORREF text = s ? s->textColor : 0;
    COLORREF back = s ? s->backColor : 0;
    // The answer governs the rest: whether the rows are drawn at all, whether items are announced,
    // and whether a post-paint notice follows.
    const LRESULT pre = customDraw(hwnd, dc, CDDS_PREPAINT, client, -1, 0, nullptr, text, back);
    // The state and the row count are checked on each pass, so the loop ends cleanly if a handler
    // destroyed the list or deleted rows.
    for (size_t row = 0;
         !(pre & CDRF_SKIPDEFAULT) && (s = StateOf<ListState>(hwnd)) && row < s->rows.size();
         ++row) {
        const RowCopy r(s->rows[row]);
        const int i = static_cast<int>(row);
        // Each row starts again from the list's colours, so what the parent chose for one row does
        // not spread to the next. Colours changed at the pre-paint stage are not used for rows
        // either.
        COLORREF rowText = s->textColor;
        COLORREF rowBack = s->backColor;
        LRESULT item = CDRF_DODEFAULT;
        if (pre & CDRF_NOTIFYITEMDRAW)
            item = customDraw(hwnd, dc, CDDS_ITEMPREPAINT, rowBounds(hwnd, *s, i), i, 0, &r,
                              rowText, rowBack);
        // Skipping an item also skips its sub-item notices and its cells.
        if (item & CDRF_SKIPDEFAULT) continue;
        for (int c = 0; (s = StateOf<ListState>(hwnd)) && c < columnCount(*s); ++c) {
            // Cells start from the row's colours, including those the parent set at the item
            // stage, and a change made for one cell ends with it.
            COLORREF cellText = rowText;
            COLORREF cellBack = rowBack;
            const RECT bounds = subItemBounds(hwnd, *s, i, c);
            if ((item & CDRF_NOTIFYSUBITEMDRAW) &&
                (customDraw(hwnd, dc, CDDS_ITEMPREPAINT | CDDS_SUBITEM, bounds, i, c, &r, cellText,
                            cellBack) &
                 CDRF_SKIPDEFAULT))
                continue;
            // The notice just sent may have destroyed the list.
            if (!(s = StateOf<ListState>(hwnd))) break;
            // The bounds of column 0 cover the whole row, which is right for the notice but too
            // wide for the cell. Its left and right edges come from the column, its top and bottom
            // from the row.
            RECT cell = c == 0 && columnCount(*s) > 0 ? columnSpan(*s, 0) : bounds;
            cell.top = bounds.top;
            cell.bottom = bounds.bottom;
            drawCell(dc, cell, r.at(subItemOf(*s, c)), s->columns[static_cast<size_t>(c)].format,
                     cellText, cellBack);
        }
    }
    if (pre & CDRF_NOTIFYPOSTPAINT)
        customDraw(hwnd, dc, CDDS_POSTPAINT, client, -1, 0, nullptr, text, back);
    // Leaving the loops early still leads here, so BeginPaint gets its EndPaint even when the
    // state is gone.
    EndPaint(hwnd, &ps);
}

// Takes the focus, updates the selection and then tells the parent, so a handler that asks for the
// selected row gets the one just clicked.
void userClicks(HWND hwnd, LPARAM lParam, UINT code) {
    ListState* s = StateOf<ListState>(hwnd);
    if (!s) return;
    SetFocus(hwnd);
    LVHITTESTINFO hit{};
    hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int row = hitTest(hwnd, *s, &hit, true);
    // A left click beside the rows clears the selection. A right click or a double click there
    // leaves it as it was.
    if (row >= 0 || code == NM_CLICK) {
        // The selection is cleared first, so one row ends up selected even in a list that allows
        // several. The focus bit is not in this mask and moves only when a row was hit.
        setState(hwnd, *s, -1, 0, LVIS_SELECTED);
        if (row >= 0)
            setState(hwnd, *s, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // The notice goes out even when no row was hit, with iItem -1. It comes last because the
    // parent may destroy the list while handling it.
    NMITEMACTIVATE note{};
    note.iItem = row;
    note.iSubItem = hit.iSubItem;
    note.ptAction = hit.pt;
    NotifyParentOf(hwnd, code, &note.hdr);
}

// Fills in the fields the mask names and leaves the others alone. The state is limited to the bits
// asked for: a row with state 3 and a stateMask of 2 answers 2.
LRESULT getItem(HWND hwnd, LVITEMA* item) {
    const ListState* s = StateOf<ListState>(hwnd);
    if (!s || !item || !validRow(*s, static_cast<WPARAM>(item->iItem))) return FALSE;
    const Row& r = s->rows[static_cast<size_t>(item->iItem)];
    if (item->mask & LVIF_TEXT) copyText(textOf(r, item->iSubItem), *item);
    if (item->mask & LVIF_PARAM) item->lParam = r.data;
    if (item->mask & LVIF_STATE) item->state = r.state & item->stateMask;
    return TRUE;
}

// The row comes from the message parameter and item->iItem is not looked at. A null text is stored
// as an empty one.
LRESULT setItemText(HWND hwnd, WPARAM row, const LVITEMA* item) {
    ListState* s = StateOf<ListState>(hwnd);
    if (!s || !item || !validRow(*s, row)) return FALSE;
    s->texts.Set(s->rows[row].texts, item->iSubItem, item->pszText ? item->pszText : "");
    reclaimTexts(*s);
    invalidate(hwnd, s);
    return TRUE;
}

// Kept out of line so that ListViewProc stays short for the frequent messages it answers itself.
// The state is null before WM_NCCREATE has attached it, so cases that need it test for that.
__attribute__((noinline)) LRESULT listMessage(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    ListState* s = StateOf<ListState>(hwnd);
    auto* item = reinterpret_cast<LVITEMA*>(lParam);
    switch (message) {
        case WM_NCCREATE:
            // The state has to exist before WM_CREATE arrives, which needs it to store the header.
            if (Window* w = LookupWindow(hwnd)) w->state = std::make_unique<ListState>();
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_CREATE: {
            // Without a state the list can't work, and -1 makes the window's creation fail.
            if (!s) return -1;
            const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
            RECT client;
            GetClientRect(hwnd, &client);
            // The header is created even with LVS_NOCOLUMNHEADER, since the columns live in it; it
            // is then just not visible. Its height of 0 is provisional until layoutHeader places
            // it.
            const HWND header = CreateWindowExA(
                0, WC_HEADERA, "",
                WS_CHILD | HDS_HORZ | (style & LVS_NOCOLUMNHEADER ? HDS_HIDDEN : WS_VISIBLE), 0, 0,
                client.right, 0, hwnd, nullptr,
                reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE)), nullptr);
            if (!(s = StateOf<ListState>(hwnd))) return -1;
            s->header = header;
            layoutHeader(hwnd, *s);
            return 0;
        }
        case WM_SIZE:
            if (s) layoutHeader(hwnd, *s);
            return 0;
        case WM_SETFONT: {
            DefWindowProcA(hwnd, message, wParam, lParam);
            if (s && s->header) {
                SendMessageA(s->header, WM_SETFONT, wParam, lParam);
                // The header is laid out again because its height may depend on the font.
                if ((s = StateOf<ListState>(hwnd))) layoutHeader(hwnd, *s);
            }
            return 0;
        }
        case WM_SETREDRAW:
            // Only a real change counts. The flag is set before invalidate is called, so turning
            // redraw off invalidates nothing and turning it on invalidates the whole list.
            if (s && s->redraw != (wParam != 0)) {
                s->redraw = wParam != 0;
                invalidate(hwnd, s);
            }
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(hwnd, &client);
            const HBRUSH brush = CreateSolidBrush(s ? s->backColor : GetSysColor(COLOR_WINDOW));
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            DeleteObject(brush);
            // A non-zero answer tells the system that the background has been erased.
            return 1;
        }
        case WM_PAINT:
            paint(hwnd);
            return 0;
        case WM_GETDLGCODE:
            // Tells a dialog to leave the arrow keys and characters to the list instead of using
            // them for navigation.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
            userClicks(hwnd, lParam, NM_CLICK);
            return 0;
        case WM_LBUTTONDBLCLK:
            userClicks(hwnd, lParam, NM_DBLCLK);
            return 0;
        case WM_RBUTTONDOWN:
            userClicks(hwnd, lParam, NM_RCLICK);
            return 0;
        case WM_NOTIFY:
            // The header's notices go on to the list's parent, as the real control passes them.
            if (s && reinterpret_cast<NMHDR*>(lParam)->hwndFrom == s->header)
                return SendMessageA(GetParent(hwnd), WM_NOTIFY, wParam, lParam);
            return 0;
        case LVM_GETHEADER:
            return s ? reinterpret_cast<LRESULT>(s->header) : 0;
        case LVM_GETBKCOLOR:
            return s ? s->backColor : CLR_NONE;
        case LVM_SETBKCOLOR:
            if (!s) return FALSE;
            s->backColor = static_cast<COLORREF>(lParam);
            invalidate(hwnd, s);
            return TRUE;
        case LVM_GETTEXTCOLOR:
            return s ? s->textColor : CLR_NONE;
        case LVM_SETTEXTCOLOR:
            if (!s) return FALSE;
            s->textColor = static_cast<COLORREF>(lParam);
            return TRUE;
        case LVM_SETEXTENDEDLISTVIEWSTYLE: {
            if (!s) return 0;
            const DWORD previous = s->exStyle;
            // A mask of 0 means that all bits are replaced. Otherwise the rest is kept: style 0x01
            // with mask 0x20 and value 0x20 becomes 0x21.
            const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
            s->exStyle = (s->exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
            return previous;
        }
        case LVM_GETEXTENDEDLISTVIEWSTYLE:
            return s ? s->exStyle : 0;
        case LVM_SETIMAGELIST: {
            if (!s || wParam > 2) return 0;
            // The list only keeps the handle and does not destroy it; the previous one goes back
            // to the caller.
            const HIMAGELIST previous = s->images[wParam];
            s->images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
            return reinterpret_cast<LRESULT>(previous);
        }
        case LVM_GETIMAGELIST:
            return s && wParam <= 2 ? reinterpret_cast<LRESULT>(s->images[wParam]) : 0;
        case LVM_GETITEMCOUNT:
            return s ? static_cast<LRESULT>(s->rows.size()) : 0;
        case LVM_GETSELECTEDCOUNT:
            return s ? std::count_if(s->rows.begin(), s->rows.end(),
                                     [](const Row& r) { return r.state & LVIS_SELECTED; })
                     : 0;
        case LVM_SETITEMA:
            // Here the row is named by item->iItem, unlike LVM_SETITEMTEXTA, which takes it from
            // wParam.
            if (!s || !item || !validRow(*s, static_cast<WPARAM>(item->iItem))) return FALSE;
            assignRow(*s, s->rows[static_cast<size_t>(item->iItem)], *item);
            reclaimTexts(*s);
            invalidate(hwnd, s);
            return TRUE;
        case LVM_DELETEITEM:
            if (!s || !validRow(*s, wParam)) return FALSE;
            // The texts are released first, because erasing the row discards the slots that refer
            // to them.
            s->texts.Release(s->rows[wParam].texts);
            s->rows.erase(s->rows.begin() + static_cast<long>(wParam));
            reclaimTexts(*s);
            invalidate(hwnd, s);
            return TRUE;
        case LVM_DELETEALLITEMS:
            if (!s) return FALSE;
            // The rows and their slots go together with the whole store, so no row is released
            // singly.
            s->rows.clear();
            s->texts.Clear();
            invalidate(hwnd, s);
            return TRUE;
        case LVM_GETITEMTEXTA:
            if (!s || !item || !validRow(*s, wParam)) return 0;
            if (!item->pszText || item->cchTextMax <= 0) return 0;
            return CopyTextOut(textOf(s->rows[wParam], item->iSubItem),
                               static_cast<WPARAM>(item->cchTextMax),
                               reinterpret_cast<LPARAM>(item->pszText));
        case LVM_SETITEMSTATE:
            // Row -1 is let through because setState takes it to mean the whole list.
            if (!s || !item || (static_cast<int>(wParam) != -1 && !validRow(*s, wParam)))
                return FALSE;
            setState(hwnd, *s, static_cast<int>(wParam), item->state, item->stateMask);
            return TRUE;
        case LVM_GETITEMSTATE:
            return s && validRow(*s, wParam) ? s->rows[wParam].state & static_cast<UINT>(lParam)
                                             : 0;
        case LVM_GETNEXTITEM:
            return s ? nextItem(*s, static_cast<int>(wParam), static_cast<UINT>(LOWORD(lParam)))
                     : -1;
        case LVM_GETITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!s || !rect || !validRow(*s, wParam)) return FALSE;
            *rect = rowBounds(hwnd, *s, static_cast<int>(wParam));
            return TRUE;
        }
        case LVM_GETSUBITEMRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            // On input rect->top holds the column's number. It is checked here and read once more
            // before the result overwrites it.
            if (!s || !rect || !validRow(*s, wParam) || rect->top < 0 ||
                rect->top >= columnCount(*s))
                return FALSE;
            *rect = subItemBounds(hwnd, *s, static_cast<int>(wParam), rect->top);
            return TRUE;
        }
        case LVM_HITTEST:
            return s ? hitTest(hwnd, *s, reinterpret_cast<LVHITTESTINFO*>(lParam), false) : -1;
        case LVM_SUBITEMHITTEST:
            return s ? hitTest(hwnd, *s, reinterpret_cast<LVHITTESTINFO*>(lParam), true) : -1;
        case LVM_ENSUREVISIBLE:
            // Nothing scrolls, so there is nothing to move and an existing row is answered with
            // success. For the same reason the top index is 0.
            return s && validRow(*s, wParam);
        case LVM_REDRAWITEMS:
            // The range in the parameters is not used; the whole list is invalidated.
            invalidate(hwnd, s);
            return TRUE;
        case LVM_GETTOPINDEX:
            return 0;
        case LVM_GETCOUNTPERPAGE: {
            RECT client;
            GetClientRect(hwnd, &client);
            // Counts the rows that fit completely: a client height of 200 less a header of 20
            // leaves 180, which holds 10 rows of 17. A header taller than the client area gives 0
            // instead of a negative count.
            return s ? std::max(0, (client.bottom - headerHeight(*s)) / rowHeight(hwnd)) : 0;
        }
        case LVM_INSERTCOLUMNA:
            return s ? insertColumn(hwnd, *s, static_cast<int>(wParam),
                                    reinterpret_cast<LVCOLUMNA*>(lParam))
                     : -1;
        case LVM_DELETECOLUMN:
            if (!s || static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= columnCount(*s))
                return FALSE;
            // The header deletes its item first. If it refuses, the list's own columns stay as
            // they are and the two remain aligned.
            if (!SendMessageA(s->header, HDM_DELETEITEM, wParam, 0)) return FALSE;
            if ((s = StateOf<ListState>(hwnd)))
                s->columns.erase(s->columns.begin() + static_cast<long>(wParam));
            invalidate(hwnd, s);
            return TRUE;
        case LVM_GETCOLUMNA:
        case LVM_SETCOLUMNA:
            return s ? columnInfo(*s, static_cast<int>(wParam),
                                  reinterpret_cast<LVCOLUMNA*>(lParam), message == LVM_SETCOLUMNA)
                     : FALSE;
        case LVM_GETCOLUMNWIDTH:
            return s && static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) < columnCount(*s)
                       ? columnWidth(*s, static_cast<int>(wParam))
                       : 0;
        case LVM_SETCOLUMNWIDTH:
            // The cast to short keeps the sign of the low word, so a negative width reaches
            // setColumnWidth as negative and is refused there.
            return s ? setColumnWidth(hwnd, *s, static_cast<int>(wParam),
                                      static_cast<short>(LOWORD(lParam)))
                     : FALSE;
        case LVM_SORTITEMS:
            // wParam is the value handed through to the callback, and lParam is the callback
            // itself.
            return s ? sortRows(hwnd, *s, static_cast<LPARAM>(wParam),
                                reinterpret_cast<PFNLVCOMPARE>(lParam))
                     : FALSE;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// A fill sends a message a cell and reads each row's data back: those are answered before the
// rest are looked at.
LRESULT CALLBACK ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast alone reads nothing. For messages outside this switch lParam may be something else,
    // and it is passed on unchanged.
    auto* item = reinterpret_cast<LVITEMA*>(lParam);
    switch (message) {
        case LVM_SETITEMTEXTA:
            return setItemText(hwnd, wParam, item);
        case LVM_INSERTITEMA: {
            ListState* s = StateOf<ListState>(hwnd);
            return s ? insertRow(hwnd, *s, item) : -1;
        }
        case LVM_GETITEMA:
            return getItem(hwnd, item);
        default:
            return listMessage(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl
