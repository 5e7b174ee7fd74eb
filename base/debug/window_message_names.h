// Names of the standard window messages, for traces.
#pragma once

#include "win32/types.h"

// "WM_CREATE" for 0x0001; null for a message the table does not know (user-defined ones).
const char* WindowMessageName(UINT nMessage);
