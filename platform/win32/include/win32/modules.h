// Modules: stand-in modules that the simulated host registers by name (win32sim/modules.h), and
// real shared objects on the host, which LoadLibrary finds through the path mapping.
#pragma once

#include "win32/types.h"

typedef INT_PTR(WINAPI* FARPROC)();

extern "C" {
// A name without a folder is looked for among the loaded and registered modules, then in the
// program's folder, the current directory and the folders of PATH; a name without an extension
// gets ".dll". A registered module matches by its file name, ignoring case.
WIN32_API HMODULE LoadLibraryA(LPCSTR name);
WIN32_API BOOL FreeLibrary(HMODULE module);
WIN32_API FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
WIN32_API HMODULE GetModuleHandleA(LPCSTR name);
// A shared object the stand-in was not told about lies in the program's folder under its own
// file name, ".so" read as ".dll" (AddinQVRZKL.so is "C:\app\AddinQVRZKL.dll").
WIN32_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
}

#define LoadLibrary LoadLibraryA
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA
