// Keyboard focus, activation, capture, key states and the mouse position.
#pragma once

#include "windows.h"

namespace win32impl {

// The focus is inside a window that is going away (destroyed or disabled): it loses the
// focus (WM_KILLFOCUS) and nothing has it afterwards.
void DropFocusWithin(HWND root);
void SetKeyDown(int virtualKey, bool down);
void SetCursorPosition(POINT screenPoint);

}  // namespace win32impl
