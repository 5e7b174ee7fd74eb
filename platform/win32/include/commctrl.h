// The common controls, included by this name as on the original platform.
#pragma once

#include "win32/commctrl.h"
