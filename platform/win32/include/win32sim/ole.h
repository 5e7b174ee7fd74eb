// What OLE keeps for windows, as a test sees it.
#pragma once

#include "windows.h"

namespace win32sim {

// The drop target registered for the window (no reference added), or null.
WIN32_API IDropTarget* DropTargetOf(HWND window);

}  // namespace win32sim
