// The Win32 stand-in: what the module includes in place of the system header.
#pragma once

#include "win32/types.h"
#include "win32/kernel.h"
