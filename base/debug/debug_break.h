// An armed break: code arms the process-wide flag where a condition of interest arises, and a
// later CatchDebugBreak at a place worth stopping breaks into the debugger once.
#pragma once

#include "win32/types.h"

// Exchanges the flag with the value; traces a line when the flag was 0 before.
void SetDebugBreak(LONG nValue);
// When the flag is armed: disarms it, traces a line and raises a breakpoint exception, which
// stops a debugger and, with neither a debugger nor an exception filter, ends the process.
void CatchDebugBreak();
