// Drawing: each call is recorded with the device context's state; fills also paint the
// context's pixels, when it has any.
#include <cstring>

#include "gdi_objects.h"
#include "text_metrics.h"
#include "win32sim/gdi.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

// One log serves all contexts, in call order; the records outlive the contexts and windows they
// name.
struct DrawingLog {
    std::vector<win32sim::DrawRecord> records;
};

// Made on first use and not destroyed, so it can be reached during static initialisation and at
// exit, whatever order the files are set up in.
DrawingLog& drawingLog() {
    static DrawingLog* log = new DrawingLog;
    return *log;
}

// The comma expression registers the hook as a side effect of initialising the constant, so a
// reset empties the log without this file being called.
const bool kResetRegistered = (win32sim::AddResetHook([] { drawingLog().records.clear(); }), true);

// A pen handle that no longer names a pen gives CLR_INVALID, not a default colour.
COLORREF penColor(const DcState& state) {
    Pen* pen = GdiObjectAs<Pen>(state.pen);
    return pen ? pen->logPen.lopnColor : CLR_INVALID;
}

// The single way into the log. Colours and font are stored by value, so changing or deleting the
// objects afterwards does not alter what was recorded. A null brush means the context's own. The
// last field is the page number while a page is open, such as 3 on the third, and 0 otherwise.
bool record(HDC dc, win32sim::DrawRecord::Kind kind, const RECT& rect, std::string text = {},
            UINT format = 0, HBRUSH brush = nullptr) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return false;
    const DcState& s = context->state;
    drawingLog().records.push_back(win32sim::DrawRecord{
        kind, context->window, dc, rect, std::move(text), format, s.textColor, s.backColor,
        s.backMode, BrushColor(brush ? brush : s.brush), penColor(s), FontOf(s.font),
        context->print.pageOpen ? context->print.pagesStarted : 0});
    return true;
}

}  // namespace

// Gives other files a way to record shapes. The kind is a plain int and must be the value of a
// DrawRecord::Kind.
bool RecordDrawing(HDC dc, int kind, const RECT& rect, HBRUSH brush) {
    return record(dc, static_cast<win32sim::DrawRecord::Kind>(kind), rect, {}, 0, brush);
}

namespace {

// Null gives an empty view whatever the length, and a negative length runs to the terminator.
// Nothing is copied, so the caller's text must outlive the view; record is given a string of its
// own.
std::string_view textOf(LPCSTR text, int length) {
    if (!text) return {};
    return length < 0 ? std::string_view(text)
                      : std::string_view(text, static_cast<size_t>(length));
}

// The fallback lets callers measure before record has checked the context; the call then fails in
// record.
int cellHeightOf(HDC dc) {
    DeviceContext* context = LookupDc(dc);
    return context ? FontCellHeight(context->state.font) : kDefaultFontHeight;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

// A live reference: further drawing adds to it and may move its elements. DrawingOn returns copies
// instead.
const std::vector<DrawRecord>& Drawing() {
    return drawingLog().records;
}

std::vector<DrawRecord> DrawingOn(HWND window) {
    std::vector<DrawRecord> on;
    for (const DrawRecord& r : drawingLog().records)
        if (r.window == window) on.push_back(r);
    return on;
}

void ClearDrawing() {
    drawingLog().records.clear();
}

}  // namespace win32sim

extern "C" {

// The point is the top left of the recorded rectangle: text measuring 40 x 16 at (10, 20) gives
// {10, 20, 50, 36}.
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    const std::string_view s = textOf(text, length);
    const SIZE size = MeasureLine(cellHeightOf(dc), s);
    return record(dc, win32sim::DrawRecord::kText, RECT{x, y, x + size.cx, y + size.cy},
                  std::string(s));
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                 const INT*) {
    // The cast turns a length of 0xFFFFFFFF into -1, which textOf reads as text up to its
    // terminator.
    const std::string_view s = textOf(text, static_cast<int>(length));
    const SIZE size = MeasureLine(cellHeightOf(dc), s);
    // The caller's rectangle counts only when an option makes use of it; otherwise the measured
    // text decides.
    const RECT where = rect && (options & (ETO_OPAQUE | ETO_CLIPPED))
                           ? *rect
                           : RECT{x, y, x + size.cx, y + size.cy};
    // For an unknown context GetBkColor gives CLR_INVALID, with which FillSurface paints nothing,
    // and record then reports the failure.
    if (rect && (options & ETO_OPAQUE)) FillSurface(dc, *rect, GetBkColor(dc));
    return record(dc, win32sim::DrawRecord::kText, where, std::string(s), options);
}

// Returns the height of the laid-out lines, so three lines in cells of 16 give 48, whether the
// text is drawn or only measured.
int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
    if (!rect || !LookupDc(dc)) return 0;
    const std::string_view s = textOf(text, length);
    const int h = cellHeightOf(dc);
    const auto lines = LayoutLines(h, s, format, rect->right - rect->left);
    const int height = static_cast<int>(lines.size()) * h;
    // Measuring leaves the log alone. It keeps the top left corner and moves the other two sides
    // to fit the widest line and the full height.
    if (format & DT_CALCRECT) {
        LONG width = 0;
        for (std::string_view line : lines) width = std::max(width, MeasureLine(h, line).cx);
        rect->right = rect->left + width;
        rect->bottom = rect->top + height;
        return height;
    }
    record(dc, win32sim::DrawRecord::kText, *rect, std::string(s), format);
    return height;
}

// Logged first, so a fill on a context without pixels still counts as drawn.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!rect || !record(dc, win32sim::DrawRecord::kFillRect, *rect, {}, 0, brush)) return 0;
    const Brush* b = GdiObjectAs<Brush>(brush);
    // b is null for a system colour index + 1, which is no table entry but still has a colour. A
    // BS_NULL brush is logged and leaves the pixels as they are.
    if (!b || b->logBrush.lbStyle != BS_NULL) FillSurface(dc, *rect, BrushColor(brush));
    return 1;
}

// Outlines are logged only; the pixels stay untouched.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    return rect && record(dc, win32sim::DrawRecord::kFrameRect, *rect, {}, 0, brush);
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return record(dc, win32sim::DrawRecord::kRectangle, RECT{left, top, right, bottom});
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    return rect && record(dc, win32sim::DrawRecord::kFocusRect, *rect);
}

// The position belongs to the context's state, so SaveDC and RestoreDC carry it too.
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return FALSE;
    if (previous) *previous = context->state.position;
    context->state.position = POINT{x, y};
    return TRUE;
}

// A line's rectangle runs from its start (left, top) to its end (right, bottom).
BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return FALSE;
    // Read before the position moves on to the end point, where the next line starts. The corners
    // are not sorted: (50, 10) to (20, 40) is recorded with left 50 and right 20.
    const POINT from = context->state.position;
    context->state.position = POINT{x, y};
    return record(dc, win32sim::DrawRecord::kLine, RECT{from.x, from.y, x, y});
}
}
