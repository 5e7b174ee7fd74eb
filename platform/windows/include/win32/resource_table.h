// On Windows resources are the system's, in the module's own file; what the framework asks of
// the seam is the module an address lies in.
#pragma once

#include <windows.h>

extern "C" {
// The handle of the module (DLL or program) that holds the address; null gives the program's.
HINSTANCE QvModuleHandleOf(const void* addressInModule);
}
