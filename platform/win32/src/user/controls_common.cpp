/*
 * Carries messages between a control and its parent, and holds the painting steps that text
 * controls share. Notifications go up with SendMessageA, so the parent's handler has finished by
 * the time a helper returns, and it may have changed the control. Painting takes the font from the
 * control and the colours from the parent before it draws.
 */
#include "controls.h"

#include <algorithm>
#include <cstring>

#include "window_store.h"

namespace win32impl {

LRESULT CopyTextOut(std::string_view text, WPARAM bufferSize, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    // A zero size has to leave here, because the subtraction below would wrap to a huge count.
    // With "hello" and a size of 4, three bytes and the terminator are written and 3 is returned.
    if (!out || bufferSize == 0) return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(bufferSize) - 1);
    if (n) std::memcpy(out, text.data(), n);  // an empty view may have no data at all
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

void NotifyParent(HWND control, WORD code) {
    Window* w = LookupWindow(control);
    if (!w || !(w->style & WS_CHILD)) return;
    SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParentOf(HWND control, UINT code, NMHDR* header) {
    Window* w = LookupWindow(control);
    if (!w || !w->parent) return 0;
    // The header is filled in here, so callers set just the fields that follow it in a larger
    // record.
    header->hwndFrom = control;
    header->idFrom = w->id;
    header->code = code;
    return SendMessageA(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id),
                        reinterpret_cast<LPARAM>(header));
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
    // This comes after ControlColors, so the grey replaces whatever text colour the parent set on
    // the device context.
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client, format);
    EndPaint(control, &ps);
}

}  // namespace win32impl
