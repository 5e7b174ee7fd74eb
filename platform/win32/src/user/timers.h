/*
 * Declares the removal of every timer set for one window.
 */
#pragma once

#include "windows.h"

namespace win32impl {

void KillTimersOf(HWND hwnd);

}  // namespace win32impl
