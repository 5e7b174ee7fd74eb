// Hot-key texts such as "Ctrl+Alt+F5". The value holds the virtual-key code in bits 0-15 and
// the modifiers in bits 16-18; 0 is no hot key.
#pragma once

#include "windows.h"

constexpr DWORD HOTKEY_SHIFT = 0x10000;
constexpr DWORD HOTKEY_CTRL = 0x20000;
constexpr DWORD HOTKEY_ALT = 0x40000;

// At most three "+"-separated parts: "Shift", "Ctrl", "Alt" and one key name of the parser's
// table (case ignored; a later key replaces an earlier one). Without a known key, or with more
// parts, the result is 0. Names that hold a "+" ("Ctrl+Break", "Num +") cannot be matched.
DWORD ParseHotKey(const char* lpszText);

// "Shift+", "Ctrl+", "Alt+" as set, then the key's name as the current keyboard layout gives
// it, which need not read back through ParseHotKey. 0 gives the empty text.
char* HotKeyText(DWORD nHotKey, char* lpszDest, int nSize);
