// GDI objects behind their handles: fonts, brushes, pens, bitmaps, regions and device
// contexts.
#pragma once

#include <variant>
#include <vector>

#include "../last_found.h"
#include "windows.h"

namespace win32impl {
// The library's own: its calls bind within it, with no look-up through the symbol table.
#pragma GCC visibility push(hidden)

struct Font {
    LOGFONTA logFont;
};
struct Brush {
    LOGBRUSH logBrush;
};
struct Pen {
    LOGPEN logPen;
};
// Pixels from the top-left, row by row: COLORREF values, black or white in a monochrome one.
struct Bitmap {
    int width = 0;
    int height = 0;
    bool monochrome = false;
    std::vector<COLORREF> pixels;
    HDC selectedInto = nullptr;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    COLORREF& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};
// Rectangles in Windows' banded order (see win32/gdi.h).
struct Region {
    std::vector<RECT> rects;
    bool fromData = false;  // made by ExtCreateRegion from the header below
    RGNDATAHEADER source{};
};

struct DcState {
    HFONT font;
    HBRUSH brush;
    HPEN pen;
    HBITMAP bitmap = nullptr;  // of a memory context
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backColor = RGB(255, 255, 255);
    int backMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    int stretchMode = BLACKONWHITE;
    POINT position{0, 0};
    POINT origin{0, 0};  // the window origin: logical (origin) is device (0, 0)
};

// What a printer's context knows of its device and of the document being printed.
struct PrinterState {
    int dpiX = 0;
    int dpiY = 0;
    SIZE printable{};  // HORZRES x VERTRES
    bool docOpen = false;
    int pagesStarted = 0;  // of the open document
    bool pageOpen = false;
};

struct DeviceContext {
    HWND window = nullptr;  // none for a memory or screen context
    bool memory = false;
    bool screen = false;  // paints into the screen image
    bool printer = false;
    PrinterState print;
    DcState state;
    std::vector<DcState> saved;
};

using GdiObject = std::variant<Font, Brush, Pen, Bitmap, Region, DeviceContext>;

HGDIOBJ AddGdiObject(GdiObject object, bool permanent = false);

// Drawing looks up the same context and font again and again: the last one found of each kind
// is kept while no entry is erased (the count below stands). The table is one thread's, as its
// map is.
extern unsigned g_gdiErasures;
template <class T>
inline LastFound<HGDIOBJ, T*> g_lastGdiObjectFound;
template <class T>
T* FindGdiObject(HGDIOBJ handle);  // in the table, kept when found
template <class T>
T* GdiObjectAs(HGDIOBJ handle) {
    const auto& last = g_lastGdiObjectFound<T>;
    return last.Holds(handle, g_gdiErasures) ? last.Get() : FindGdiObject<T>(handle);
}
inline DeviceContext* LookupDc(HDC dc) {
    return GdiObjectAs<DeviceContext>(dc);
}
void RemoveDeviceContext(HDC dc);  // bitmaps selected into it are free again
// The 1 x 1 monochrome bitmap of a new memory context.
HBITMAP DefaultBitmap();
BITMAP DescribeBitmap(const Bitmap& bitmap);
const LOGFONTA& FontOf(HFONT font);  // the default font for an unknown handle
// CellHeight(FontOf(font)); text is measured in one font for long stretches, so the height of
// the last font found is kept as the objects are.
inline LastFound<HFONT, int> g_lastFontHeight;
int FindFontCellHeight(HFONT font);
inline int FontCellHeight(HFONT font) {
    return g_lastFontHeight.Holds(font, g_gdiErasures) ? g_lastFontHeight.Get()
                                                       : FindFontCellHeight(font);
}
// A brush's colour; a system colour index + 1 stands for that colour, as on the real system.
COLORREF BrushColor(HBRUSH brush);

// The pixels a context paints into: the bitmap selected into a memory context, the screen
// image for a screen context, none for a window's.
Bitmap* SurfaceOf(HDC dc);
Bitmap& ScreenImage();
// A colour as a monochrome surface keeps it: the nearer of black and white.
COLORREF ToMonochrome(COLORREF color);
// Paints a rectangle (logical coordinates) of the context's surface in one colour, clipped.
void FillSurface(HDC dc, const RECT& rect, COLORREF color);
// Adds a shape to the drawing log with the context's state; false for no context.
bool RecordDrawing(HDC dc, int kind, const RECT& rect, HBRUSH brush = nullptr);

#pragma GCC visibility pop
}  // namespace win32impl
