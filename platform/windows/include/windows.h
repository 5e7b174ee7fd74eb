// The system's header, with COM and OLE automation, which a windows.h without
// WIN32_LEAN_AND_MEAN brings (as the stand-in's does); lean, it keeps winsock.h out of the way
// of winsock2.h.
#pragma once

#include_next <windows.h>
#include <ole2.h>
#include <olectl.h>
// The common dialogs' flags (FR_DOWN, ...), which rich edit searches take.
#include <commdlg.h>

// The coordinates of a mouse message, signed (windowsx.h has them among macros that would
// shadow the framework's members).
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif
