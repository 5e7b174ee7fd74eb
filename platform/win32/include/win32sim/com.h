// Control of the stand-in's COM class registry: what the host's installation has registered.
// win32sim::Reset empties it.
#pragma once

#include <functional>

#include "windows.h"

namespace win32sim {

// Makes one new object with one reference held by the caller, or null.
using ComFactory = std::function<IUnknown*()>;

// Registers the class (replacing an earlier registration of it).
WIN32_API void RegisterComClass(REFCLSID clsid, ComFactory factory);
WIN32_API void UnregisterComClass(REFCLSID clsid);

}  // namespace win32sim
