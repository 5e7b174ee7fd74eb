/*
 * Reads a window's text and moves the focus on as the Tab key would.
 */
#include "hostsim/lib/window.h"

namespace hostsim {

std::string WindowText(HWND hwnd) {
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    text.resize(
        static_cast<size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool Window::leave(int id) {
    const HWND field = item(id);
    if (!win32sim::ui::Focus(field)) return false;
    const HWND next = GetNextDlgTabItem(m_hwnd, field, FALSE);
    // The tab search wraps round, so a sole tab stop finds itself, which counts as failure.
    return next && next != field && win32sim::ui::Focus(next);
}

}  // namespace hostsim
