// Device contexts: what is selected into them and the state drawing uses.
#include <cctype>

#include "../user/window_store.h"
#include "gdi_objects.h"
#include "text_metrics.h"

namespace win32impl {
namespace {

// Selects the flag makeDc sets. A window's context sets none of the three and is known by its
// window handle alone.
enum class DcKind { kWindow, kMemory, kScreen, kPrinter };

// Every context starts here with the stock font, brush and pen, and DcState's own defaults for the
// rest. The handle returned names a table entry that stays until RemoveDeviceContext erases it.
HDC makeDc(HWND window, DcKind kind, PrinterState print = {}) {
    DeviceContext dc;
    dc.window = window;
    dc.memory = kind == DcKind::kMemory;
    dc.screen = kind == DcKind::kScreen;
    dc.printer = kind == DcKind::kPrinter;
    dc.print = print;
    // The other kinds keep a null bitmap, which SurfaceOf does not consult for them.
    if (dc.memory) dc.state.bitmap = DefaultBitmap();
    dc.state.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    dc.state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    dc.state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    return static_cast<HDC>(AddGdiObject(std::move(dc)));
}

// Hands back the value it replaces, which is what the Win32 setters below must return.
template <class T>
T swap(T& slot, T value) {
    T old = slot;
    slot = value;
    return old;
}

// A bitmap is selected into one memory context at a time.
HBITMAP selectBitmap(HDC dc, DeviceContext& context, HBITMAP bitmap) {
    Bitmap* incoming = GdiObjectAs<Bitmap>(bitmap);
    // A bitmap already marked with this same context passes, so selecting it again succeeds. One
    // held by another context is refused with nothing changed.
    if (!context.memory || (incoming->selectedInto && incoming->selectedInto != dc)) return nullptr;
    const HBITMAP old = swap(context.state.bitmap, bitmap);
    // Cleared before the new mark is set: when the same bitmap is selected again, old and incoming
    // are one object, and the reverse order would leave it marked as free.
    if (Bitmap* outgoing = GdiObjectAs<Bitmap>(old)) outgoing->selectedInto = nullptr;
    // The default bitmap is shared by the memory contexts that have no other, so it stays
    // unmarked; a mark would shut the others out.
    if (bitmap != DefaultBitmap()) incoming->selectedInto = dc;
    return old;
}

bool equalsIgnoreCase(const char* a, const char* b) {
    // The casts keep bytes above 0x7F from reaching toupper as negative values, which it does not
    // accept.
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b)))
            return false;
    // True only if both strings ended together: "DISP" against "DISPLAY" stops at a terminator and
    // an 'L', which differ.
    return *a == *b;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

// GetDeviceCaps reads the resolution and printable area back from here. The context has neither
// window nor surface, so drawing on it is logged but paints no pixels.
HDC CreatePrinterDC(int dpiX, int dpiY, SIZE printable) {
    PrinterState print;
    print.dpiX = dpiX;
    print.dpiY = dpiY;
    print.printable = printable;
    return makeDc(nullptr, DcKind::kPrinter, print);
}

}  // namespace win32sim

extern "C" {

// Null asks for the screen, whose context paints into the screen image. Each successful call adds
// a new context to the table, to be given back through ReleaseDC.
HDC GetDC(HWND hwnd) {
    if (hwnd && !IsWindow(hwnd)) return nullptr;
    return makeDc(hwnd, hwnd ? DcKind::kWindow : DcKind::kScreen);
}

HDC GetWindowDC(HWND hwnd) {
    return GetDC(hwnd);
}

// The window is not consulted. Memory contexts are refused with 0, since DeleteDC is the call that
// ends them.
int ReleaseDC(HWND, HDC dc) {
    DeviceContext* context = LookupDc(dc);
    if (!context || context->memory) return 0;
    RemoveDeviceContext(dc);
    return 1;
}

// The context to match is not consulted, so null will do. Until a bitmap is selected, drawing goes
// to the 1 x 1 default one.
HDC CreateCompatibleDC(HDC) {
    return makeDc(nullptr, DcKind::kMemory);
}

HDC CreateDCA(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
    if (!driver || !equalsIgnoreCase(driver, "DISPLAY")) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return makeDc(nullptr, DcKind::kScreen);
}

BOOL DeleteDC(HDC dc) {
    if (!LookupDc(dc)) return FALSE;
    RemoveDeviceContext(dc);
    return TRUE;
}

HWND WindowFromDC(HDC dc) {
    DeviceContext* context = LookupDc(dc);
    return context ? context->window : nullptr;
}

// The context made here is removed by EndPaint through paint->hdc, so the caller has to pass the
// same structure to both.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    Window* w = LookupWindow(hwnd);
    if (!w || !paint) return nullptr;
    *paint = PAINTSTRUCT{};
    paint->hdc = GetDC(hwnd);
    // With no update pending, the whole client area is offered for painting. The rectangle is
    // copied before ValidateRect, which ends the update.
    if (w->redraw.pending)
        paint->rcPaint = w->invalidRect;
    else
        GetClientRect(hwnd, &paint->rcPaint);
    // Copied ahead of ValidateRect, so the request is still known below whatever validation does
    // to the window's flag.
    const bool erase = w->eraseRequested;
    ValidateRect(hwnd, nullptr);
    // The window procedure erases with the new context. A nonzero answer says the background is
    // done, so fErase is FALSE; zero leaves the erasing to the caller.
    if (erase)
        paint->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0)
                            ? FALSE
                            : TRUE;
    return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    ReleaseDC(hwnd, paint->hdc);
    return TRUE;
}

// The origin is subtracted on the way to pixels: with origin (10, 20), logical (15, 25) is pixel
// (5, 5).
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return FALSE;
    if (previous) *previous = context->state.origin;
    context->state.origin = POINT{x, y};
    return TRUE;
}

BOOL GetWindowOrgEx(HDC dc, LPPOINT origin) {
    DeviceContext* context = LookupDc(dc);
    if (!context || !origin) return FALSE;
    *origin = context->state.origin;
    return TRUE;
}

// A window's context is clipped to its client area, a memory context to its bitmap, in
// logical coordinates.
int GetClipBox(HDC dc, LPRECT rect) {
    DeviceContext* context = LookupDc(dc);
    if (!context || !rect) return ERROR;
    *rect = RECT{};
    if (context->window) {
        GetClientRect(context->window, rect);
    } else if (const Bitmap* surface = SurfaceOf(dc)) {
        *rect = RECT{0, 0, surface->width, surface->height};
    }
    // Turns device coordinates into logical ones by adding the origin: a 100 x 50 bitmap with
    // origin (10, 20) gives {10, 20, 110, 70}.
    OffsetRect(rect, context->state.origin.x, context->state.origin.y);
    return IsRectEmpty(rect) ? NULLREGION : SIMPLEREGION;
}

// The level returned is the new depth of the stack, so the first save is 1 and 0 is free to mean
// failure. Only handles are saved, not the objects behind them.
int SaveDC(HDC dc) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return 0;
    context->saved.push_back(context->state);
    return static_cast<int>(context->saved.size());
}

// A positive level names a saved state; a negative one counts back from the latest.
BOOL RestoreDC(HDC dc, int savedDc) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return FALSE;
    const int count = static_cast<int>(context->saved.size());
    // With three saved states, -1 gives 3 - 1 + 1 = 3, the latest, and -3 gives 1. -4 gives 0 and
    // is refused below, as is a plain 0.
    const int level = savedDc < 0 ? count + savedDc + 1 : savedDc;
    if (level < 1 || level > count) return FALSE;
    // A copy, because the resize below destroys the entry it comes from.
    const DcState restored = context->saved[static_cast<size_t>(level - 1)];
    // Done before the plain assignment, which would change the handle but not the selectedInto
    // marks of the two bitmaps.
    if (restored.bitmap != context->state.bitmap) selectBitmap(dc, *context, restored.bitmap);
    context->state = restored;
    // The restored level goes along with those above it: restoring level 2 of 3 leaves one.
    context->saved.resize(static_cast<size_t>(level - 1));
    return TRUE;
}

// A handle holds one type of object, so at most one test matches and their order does not change
// the result. The object replaced is returned so that the caller can select it back.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return nullptr;
    if (GdiObjectAs<Font>(object)) return swap(context->state.font, static_cast<HFONT>(object));
    if (GdiObjectAs<Brush>(object)) return swap(context->state.brush, static_cast<HBRUSH>(object));
    if (GdiObjectAs<Pen>(object)) return swap(context->state.pen, static_cast<HPEN>(object));
    if (GdiObjectAs<Bitmap>(object))
        return selectBitmap(dc, *context, static_cast<HBITMAP>(object));
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return nullptr;
    switch (type) {
        case OBJ_FONT:
            return context->state.font;
        case OBJ_BRUSH:
            return context->state.brush;
        case OBJ_PEN:
            return context->state.pen;
        case OBJ_BITMAP:
            return context->state.bitmap;
        default:
            return nullptr;
    }
}

// A handle that names no context gets the screen's figures rather than a failure.
int GetDeviceCaps(HDC dc, int index) {
    const DeviceContext* context = LookupDc(dc);
    const PrinterState* printer = context && context->printer ? &context->print : nullptr;
    switch (index) {
        case LOGPIXELSX:
            return printer ? printer->dpiX : kScreenDpi;
        case LOGPIXELSY:
            return printer ? printer->dpiY : kScreenDpi;
        case HORZRES:
            return printer ? printer->printable.cx : win32sim::kScreenSize.cx;
        case VERTRES:
            return printer ? printer->printable.cy : win32sim::kScreenSize.cy;
        case BITSPIXEL: {
            // A window's context has no surface and counts as 32 bits, as a colour bitmap does.
            const Bitmap* surface = SurfaceOf(dc);
            return surface && surface->monochrome ? 1 : 32;
        }
        case PLANES:
            return 1;
        default:
            return 0;
    }
}

// Affects later drawing only, since each drawing record holds its own copy of the colours.
COLORREF SetTextColor(HDC dc, COLORREF color) {
    DeviceContext* context = LookupDc(dc);
    return context ? swap(context->state.textColor, color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc) {
    DeviceContext* context = LookupDc(dc);
    return context ? context->state.textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    DeviceContext* context = LookupDc(dc);
    return context ? swap(context->state.backColor, color) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) {
    DeviceContext* context = LookupDc(dc);
    return context ? context->state.backColor : CLR_INVALID;
}

// 0 is neither TRANSPARENT nor OPAQUE, so a refusal can be told from a previous mode.
int SetBkMode(HDC dc, int mode) {
    DeviceContext* context = LookupDc(dc);
    if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return swap(context->state.backMode, mode);
}

int GetBkMode(HDC dc) {
    DeviceContext* context = LookupDc(dc);
    return context ? context->state.backMode : 0;
}

UINT SetTextAlign(HDC dc, UINT align) {
    DeviceContext* context = LookupDc(dc);
    return context ? swap(context->state.textAlign, align) : 0xFFFFFFFF;
}

// Exactly length bytes are measured, with no search for a terminator. Null text is accepted only
// with length 0, as an empty line.
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    DeviceContext* context = LookupDc(dc);
    if (!context || !size || (!text && length > 0) || length < 0) return FALSE;
    *size = MeasureLine(FontCellHeight(context->state.font),
                        std::string_view(text ? text : "", static_cast<size_t>(length)));
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) {
    DeviceContext* context = LookupDc(dc);
    if (!context || !metrics) return FALSE;
    // FontOf falls back to the system font for a handle that is no longer a font, so there is a
    // LOGFONT to describe in either case.
    const LOGFONTA& font = FontOf(context->state.font);
    const LONG h = CellHeight(font);
    *metrics = TEXTMETRICA{};
    metrics->tmHeight = h;
    // The division rounds down and the ascent takes the rest, so the two add up to the height: 16
    // gives 2 and 14.
    metrics->tmDescent = h / 6;
    metrics->tmAscent = h - metrics->tmDescent;
    metrics->tmAveCharWidth = NarrowCharWidth(h);
    metrics->tmMaxCharWidth = h;
    // A LOGFONT weight of 0 means no preference, so the normal weight is reported in its place.
    metrics->tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
    metrics->tmDigitizedAspectX = kScreenDpi;
    metrics->tmDigitizedAspectY = kScreenDpi;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = '?';
    metrics->tmBreakChar = ' ';
    metrics->tmItalic = font.lfItalic;
    metrics->tmUnderlined = font.lfUnderline;
    metrics->tmStruckOut = font.lfStrikeOut;
    metrics->tmPitchAndFamily = font.lfPitchAndFamily;
    metrics->tmCharSet = font.lfCharSet;
    return TRUE;
}
}
