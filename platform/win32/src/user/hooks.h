// The CBT hook chain: a framework attaches its objects to windows as they are created.
#pragma once

#include "windows.h"

namespace win32impl {

// Runs the newest WH_CBT hook; a non-zero answer vetoes the creation or destruction.
LRESULT RunCbtHooks(int code, WPARAM wParam, LPARAM lParam);

}  // namespace win32impl
