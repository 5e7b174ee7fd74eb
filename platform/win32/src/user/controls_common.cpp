#include "controls.h"

#include "window_store.h"

namespace win32impl {

void NotifyParent(HWND control, WORD code) {
    Window* w = LookupWindow(control);
    if (!w || !(w->style & WS_CHILD)) return;
    SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

HBRUSH ControlColors(HWND control, HDC dc, UINT ctlColorMessage) {
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(control), ctlColorMessage,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(control)));
    if (brush) return brush;
    return reinterpret_cast<HBRUSH>(DefWindowProcA(
        control, ctlColorMessage, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
}

void PaintControlText(HWND control, UINT ctlColorMessage, const std::string& text, UINT format) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(control, &ps);
    if (!dc) return;
    const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    if (font) SelectObject(dc, font);
    const HBRUSH background = ControlColors(control, dc, ctlColorMessage);
    RECT client;
    GetClientRect(control, &client);
    FillRect(dc, &client, background);
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client, format);
    EndPaint(control, &ps);
}

}  // namespace win32impl
