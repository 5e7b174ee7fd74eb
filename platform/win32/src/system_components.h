// What a Windows installation brings with it, as the stand-in's pieces offer it to each other:
// classes and modules that stay registered through win32sim::Reset.
#pragma once

#include <string>

#include "windows.h"

namespace win32internal {

// A new object of a class the system itself provides (one reference), or null.
IUnknown* CreateSystemComObject(REFCLSID clsid);

// A stand-in module of the system, known to LoadLibrary by its file name from now on; calling it
// again gives the same handle.
HMODULE RegisterSystemModule(const std::string& windowsPath);

}  // namespace win32internal
