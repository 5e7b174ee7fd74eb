// The calling thread's id, for trace lines. One seam, so the debug routines switch to the
// kernel stand-in's GetCurrentThreadId in one place once it is there.
#pragma once

#include "windows.h"

DWORD CurrentThreadIdForTrace();
