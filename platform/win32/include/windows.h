// The Win32 stand-in: what the module includes in place of the system header.
#pragma once

#include "win32/types.h"
#include "win32/kernel.h"
#include "win32/resource_table.h"
// Areas of the stand-in that are still being built join as they land.
#if __has_include("win32/errors.h")
#include "win32/errors.h"
#endif
#if __has_include("win32/sync.h")
#include "win32/sync.h"
#endif
#if __has_include("win32/files.h")
#include "win32/files.h"
#endif
#if __has_include("win32/profile.h")
#include "win32/profile.h"
#endif
#if __has_include("win32/modules.h")
#include "win32/modules.h"
#endif
#if __has_include("win32/system.h")
#include "win32/system.h"
#endif
#if __has_include("win32/codepage.h")
#include "win32/codepage.h"
#endif
#if __has_include("win32/resources.h")
#include "win32/resources.h"
#endif
#if __has_include("win32/user.h")
#include "win32/user.h"
#endif
#if __has_include("win32/gdi.h")
#include "win32/gdi.h"
#endif
#if __has_include("win32/com.h")
#include "win32/com.h"
#endif
