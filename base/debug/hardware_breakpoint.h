// Processor breakpoints of a thread, through its debug registers: four slots, each an address
// in Dr0 to Dr3 with its enable, condition and length bits in the control register Dr7.
#pragma once

#include <cstdint>

#include "windows.h"

enum BreakpointKind {
    kBreakOnExecute = 0,  // also any kind other than the two below
    kBreakOnReadWrite = 1,
    kBreakOnWrite = 2,
};

// The control register with the slot set: its local-enable bit and the local-exact bit on, its
// condition from the kind and its length 2 or 4 when the address is aligned to it (else one
// byte; an execution breakpoint always has length bits 0).
DWORD64 DebugControlWithBreakpoint(DWORD64 nControl, int nSlot, int nKind, int nLength,
                                   uintptr_t nAddress);

// Sets slot 0 to 3 of the thread; 1 on success, 0 for another slot or when the thread's
// context cannot be read or written.
int SetHardwareBreakpoint(HANDLE hThread, const void* pAddress, int nSlot, int nKind, int nLength);
