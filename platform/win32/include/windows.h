// The Win32 stand-in: what the module includes in place of the system header. The C runtime's
// pieces (crt.h, crt_format.h, mbstring.h) and OLE automation (oleauto.h) are included apart,
// as on the original platform.
#pragma once

#include "win32/types.h"
#include "win32/kernel.h"
#include "win32/errors.h"
#include "win32/sync.h"
#include "win32/threads.h"
#include "win32/exceptions.h"
#include "win32/files.h"
#include "win32/profile.h"
#include "win32/modules.h"
#include "win32/system.h"
#include "win32/codepage.h"
#include "win32/resource_table.h"
#include "win32/resources.h"
#include "win32/user.h"
#include "win32/gdi.h"
#include "win32/owner_draw.h"
#include "win32/com.h"
#include "win32/ole.h"
#include "win32/winsock.h"
