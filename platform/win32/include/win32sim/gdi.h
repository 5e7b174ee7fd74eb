// What was drawn, as recorded by the device contexts, and the GDI objects alive.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace win32sim {

struct DrawRecord {
    enum Kind { kText, kFillRect, kFrameRect, kRectangle, kLine, kFocusRect, kBlit };
    Kind kind;
    HWND window;  // nullptr for a memory device context
    HDC dc;
    RECT rect;         // the shape, or where the text went (DrawText's rectangle)
    std::string text;  // GBK
    UINT format;       // DrawText format or ExtTextOut options
    COLORREF textColor;
    COLORREF backColor;
    int backMode;
    COLORREF brushColor;  // the brush that filled the shape
    COLORREF penColor;    // the pen that drew the line or outline
    LOGFONTA font;
    int page;  // on a printer: the page of the document being drawn (from 1); else 0
};
WIN32_API const std::vector<DrawRecord>& Drawing();
WIN32_API std::vector<DrawRecord> DrawingOn(HWND window);
WIN32_API void ClearDrawing();

// --- Printing ------------------------------------------------------------------------------
// A printer's context: dots per inch across and down, and the printable area in pixels
// (HORZRES x VERTRES). Deleted with DeleteDC.
WIN32_API HDC CreatePrinterDC(int dpiX, int dpiY, SIZE printable);
struct PrintRecord {
    enum Kind { kStartDoc, kStartPage, kEndPage, kEndDoc, kAbortDoc };
    Kind kind;
    HDC dc;
    std::string docName;  // of kStartDoc
    bool succeeded;
};
// Every document and page call on a printer's context, in order. Cleared by Reset.
WIN32_API const std::vector<PrintRecord>& PrintLog();
// The next call of that kind fails (and is recorded as failed), as when the printer is gone.
WIN32_API void FailNextPrintCall(PrintRecord::Kind kind);

// Fonts, brushes, pens, bitmaps, regions and device contexts created and not yet deleted
// (stock objects aside).
WIN32_API size_t LiveGdiObjects();

// What the screen shows, from its top-left corner, row by row; the rest of it is black.
// Cleared by Reset.
WIN32_API void SetScreenImage(int width, int height, const std::vector<COLORREF>& pixels);

struct GradientFillRecord {
    HDC dc;
    std::vector<TRIVERTEX> vertices;
    std::vector<GRADIENT_RECT> rects;
    ULONG mode;
};
WIN32_API const std::vector<GradientFillRecord>& GradientFills();

// The header of the data each region was made from by ExtCreateRegion (the bounds the caller
// gave, which the region itself does not keep); nullptr for another region.
WIN32_API const RGNDATAHEADER* RegionSource(HRGN region);

}  // namespace win32sim
