// Control of the stand-in's module registry.
#pragma once

#include <map>
#include <string>

#include "win32/types.h"

namespace win32sim {

// A module that LoadLibrary finds by the file name of its Windows path ("C:\app\NCefWnd.dll"),
// with the procedures GetProcAddress answers. It is not loaded until LoadLibrary loads it.
WIN32_API HMODULE RegisterModule(const std::string& windowsPath,
                                 const std::map<std::string, void*>& procedures);
// Forgets a registered module ("msimg32.dll"), loaded or not, as if the system lacked it; false
// when none has the file name. The system's own ("msimg32.dll" with GradientFill, "USER32.dll"
// with SetLayeredWindowAttributes) come back with Reset.
WIN32_API bool UnregisterModule(const std::string& fileName);
// The Windows path of a module the host loaded itself (its handle from QvModuleHandleOf).
WIN32_API void SetModulePath(HMODULE module, const std::string& windowsPath);
// GetModuleFileName of no module: the program. By default "C:\app\hostsim.exe".
WIN32_API void SetProgramPath(const std::string& windowsPath);

}  // namespace win32sim
