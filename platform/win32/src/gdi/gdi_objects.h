// GDI objects behind their handles: fonts, brushes, pens and device contexts.
#pragma once

#include <variant>
#include <vector>

#include "windows.h"

namespace win32impl {

struct Font {
    LOGFONTA logFont;
};
struct Brush {
    LOGBRUSH logBrush;
};
struct Pen {
    LOGPEN logPen;
};

struct DcState {
    HFONT font;
    HBRUSH brush;
    HPEN pen;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backColor = RGB(255, 255, 255);
    int backMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT position{0, 0};
};

struct DeviceContext {
    HWND window = nullptr;  // none for a memory or screen context
    bool memory = false;
    DcState state;
    std::vector<DcState> saved;
};

using GdiObject = std::variant<Font, Brush, Pen, DeviceContext>;

HGDIOBJ AddGdiObject(GdiObject object, bool permanent = false);
template <class T>
T* GdiObjectAs(HGDIOBJ handle);
DeviceContext* LookupDc(HDC dc);
void RemoveDeviceContext(HDC dc);
const LOGFONTA& FontOf(HFONT font);  // the default font for an unknown handle
// A brush's colour; a system colour index + 1 stands for that colour, as on the real system.
COLORREF BrushColor(HBRUSH brush);

}  // namespace win32impl
