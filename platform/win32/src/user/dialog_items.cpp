// Reaching a dialog's controls by id.
#include <cstdlib>
#include <string>

#include "window_store.h"

using namespace win32impl;

extern "C" {

// Looks at direct children only, not at controls nested deeper. If two share an id, the first in
// the children list wins. The stored id is compared as an int, so negative ids such as -1 can
// match.
HWND GetDlgItem(HWND dialog, int id) {
    Window* w = LookupWindow(dialog);
    if (!w) return nullptr;
    for (HWND child : w->children)
        if (Window* c = LookupWindow(child); c && static_cast<int>(c->id) == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = LookupWindow(hwnd);
    return w && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    return SetWindowTextA(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize) {
    const HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // A missing control leaves an empty string, so the caller does not read stale bytes.
        if (buffer && bufferSize > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(item, buffer, bufferSize));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The same bits read two ways: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
    const std::string text =
        isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemTextA(dialog, id, text.c_str());
}

// Leading blanks and a sign are accepted; anything else after the digits is an error.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    // Failure is assumed until the last step, so every early return reports it. A returned 0 is
    // ambiguous without this flag.
    if (translated) *translated = FALSE;
    char text[64];
    if (!GetDlgItemTextA(dialog, id, text, sizeof text)) return 0;
    const char* p = text;
    while (*p == ' ') ++p;
    const bool negative = *p == '-';
    if (negative && !isSigned) return 0;
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') return 0;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Checked after each digit, so the long long cannot overflow however many digits follow.
        // The signed bound is one above the largest int, to let the digits of -2147483648 through.
        if (value > (isSigned ? 0x80000000LL : 0xFFFFFFFFLL)) return 0;
    }
    if (*p != '\0') return 0;
    if (negative) value = -value;
    // Without the minus sign, 2147483648 passed the bound in the loop but does not fit an int.
    if (isSigned && value > 0x7FFFFFFFLL) return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    const HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    // Both ends are included and ids without a control are skipped. A checkId outside the range
    // clears the whole group.
    for (int id = firstId; id <= lastId; ++id)
        if (const HWND item = GetDlgItem(dialog, id))
            SendMessageA(item, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}
}
