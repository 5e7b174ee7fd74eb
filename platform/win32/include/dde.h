// The dynamic data exchange messages (WM_DDE_*); the stand-in declares them with the other
// window messages.
#pragma once

#include "windows.h"
