// What was drawn, as recorded by the device contexts, and the GDI objects alive.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace win32sim {

struct DrawRecord {
    enum Kind { kText, kFillRect, kFrameRect, kRectangle, kLine, kFocusRect };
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
};
WIN32_API const std::vector<DrawRecord>& Drawing();
WIN32_API std::vector<DrawRecord> DrawingOn(HWND window);
WIN32_API void ClearDrawing();

// Fonts, brushes, pens and device contexts created and not yet deleted (stock objects aside).
WIN32_API size_t LiveGdiObjects();

}  // namespace win32sim
