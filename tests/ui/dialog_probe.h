// Reading a running dialog's items as its user sees them: texts, visibility, enabled state
// and places in the dialog's client coordinates.
#pragma once

#include <string>

#include "windows.h"

namespace qvtest {

inline HWND Item(HWND dialog, int id) {
    return GetDlgItem(dialog, id);
}

inline std::string TextOf(HWND hwnd) {
    char buffer[512] = "";
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

inline std::string ItemText(HWND dialog, int id) {
    return TextOf(Item(dialog, id));
}

inline bool Shown(HWND dialog, int id) {
    return IsWindowVisible(Item(dialog, id));
}

inline bool Enabled(HWND dialog, int id) {
    return IsWindowEnabled(Item(dialog, id));
}

// A button's caption, "" while it is hidden.
inline std::string ShownCaption(HWND dialog, int id) {
    return Shown(dialog, id) ? ItemText(dialog, id) : "";
}

inline RECT RectIn(HWND dialog, int id) {
    RECT r;
    GetWindowRect(Item(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The window's outer edges in its client coordinates.
inline RECT OuterEdgesOf(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace qvtest
