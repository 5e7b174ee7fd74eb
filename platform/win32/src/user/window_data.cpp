// What a window holds for its owner: styles, id, procedure, user data, extra bytes,
// properties and its text.
#include <cstring>

#include "../ansi_text.h"
#include "window_store.h"

namespace win32impl {
namespace {

// Property names are atoms on the real system: case-insensitive, or a number.
std::string propertyKey(LPCSTR name) {
    // The number 5 becomes "#5", while "Tip" and "TIP" both become "TIP". The number must be
    // caught first, because it cannot be read as a string.
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<UINT_PTR>(name));
    return win32internal::UpperAscii(name);
}

// The window must exist: the first look-up is not checked, and SetWindowLongPtrA has already made
// sure of it.
void setStyle(HWND hwnd, int index, DWORD value) {
    Window* w = LookupWindow(hwnd);
    STYLESTRUCT change{index == GWL_STYLE ? w->style : w->exStyle, value};
    // The procedure may edit styleNew in this message, and the edited value is the one stored.
    SendMessageA(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&change));
    // The handler may have destroyed the window, so the earlier pointer cannot be used again.
    if (!(w = LookupWindow(hwnd))) return;
    (index == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
    SendMessageA(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&change));
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

extern "C" {

// Named fields have negative indexes; an index from 0 up is a byte offset into the window's extra
// bytes.
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    Window* w = LookupWindow(hwnd);
    if (!w) return 0;
    switch (index) {
        case GWL_STYLE:
            // Going through the signed LONG makes a style with the top bit set, such as WS_POPUP,
            // come back negative.
            return static_cast<LONG>(w->style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w->exStyle);
        case GWLP_ID:
            return static_cast<LONG_PTR>(w->id);
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w->instance);
        case GWLP_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
        case GWLP_USERDATA:
            return w->userData;
    }
    // The whole value must fit: with 8-byte pointers and 16 extra bytes, index 8 is the last
    // accepted, since 9 + 8 is 17. Negative indexes go first because the cast would make them
    // huge.
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extraBytes.size()) return 0;
    LONG_PTR value;
    // Copied bytewise because the offset need not be aligned for a LONG_PTR.
    std::memcpy(&value, w->extraBytes.data() + index, sizeof value);
    return value;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    Window* w = LookupWindow(hwnd);
    if (!w) return 0;
    // Taken before any change, because a style handler may destroy the window and the old value
    // must still be returned.
    const LONG_PTR old = GetWindowLongPtrA(hwnd, index);
    switch (index) {
        case GWL_STYLE:
        case GWL_EXSTYLE:
            setStyle(hwnd, index, static_cast<DWORD>(value));
            return old;
        case GWLP_ID:
            w->id = static_cast<UINT_PTR>(value);
            return old;
        case GWLP_WNDPROC:
            w->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        case GWLP_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        case GWLP_HWNDPARENT:
            // Only a window without WS_CHILD gets a new owner here; a child's place in the window
            // tree is left as it was.
            if (!(w->style & WS_CHILD)) w->owner = reinterpret_cast<HWND>(value);
            return old;
        case GWLP_USERDATA:
            w->userData = value;
            return old;
    }
    if (index < 0 || static_cast<size_t>(index) + sizeof(LONG_PTR) > w->extraBytes.size()) return 0;
    std::memcpy(w->extraBytes.data() + index, &value, sizeof value);
    return old;
}

// On a 64-bit build this keeps only the low half, so pointers need the LONG_PTR form.
LONG GetWindowLongA(HWND hwnd, int index) {
    return static_cast<LONG>(GetWindowLongPtrA(hwnd, index));
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrA(hwnd, index, value));
}

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = LookupWindow(hwnd);
    if (!w || !name) return FALSE;
    // A second call with the same key replaces the handle without releasing the old one.
    w->properties[propertyKey(name)] = data;
    return TRUE;
}

HANDLE GetPropA(HWND hwnd, LPCSTR name) {
    Window* w = LookupWindow(hwnd);
    if (!w || !name) return nullptr;
    auto it = w->properties.find(propertyKey(name));
    // A property stored as null looks the same to the caller as one that is absent.
    return it == w->properties.end() ? nullptr : it->second;
}

HANDLE RemovePropA(HWND hwnd, LPCSTR name) {
    Window* w = LookupWindow(hwnd);
    if (!w || !name) return nullptr;
    auto it = w->properties.find(propertyKey(name));
    if (it == w->properties.end()) return nullptr;
    // Saved first, since the erase destroys the entry. The handle itself is not released, only
    // returned.
    HANDLE data = it->second;
    w->properties.erase(it);
    return data;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0) return 0;
    // Emptied beforehand, so a procedure that writes nothing leaves a valid empty string.
    buffer[0] = '\0';
    // Asking by message lets a control's own procedure supply the text.
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(bufferSize),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
    // Tells a dead handle apart before sending; otherwise the result is whatever the procedure
    // answers to WM_SETTEXT.
    if (!IsWindow(hwnd)) return FALSE;
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

// Nothing is composed here, so only the call's validity matters.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF, BYTE, DWORD) {
    Window* w = LookupWindow(hwnd);
    return w && (w->exStyle & WS_EX_LAYERED) ? TRUE : FALSE;
}
}
