// The name the system's current keyboard layout gives a virtual key ("F5", "Num 7"), which
// may differ from the hot-key parser's own key names.
#pragma once

#include "windows.h"

// Returns the length of the name stored (terminated, cut to nSize - 1), 0 when the key has
// no name.
int SystemKeyName(UINT nVirtualKey, char* lpszName, int nSize);
