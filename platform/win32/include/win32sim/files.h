// Control of the stand-in's file layer: where each drive lives on the host.
#pragma once

#include <string>

#include "win32/types.h"

namespace win32sim {

// Drive letter (either case) to a host folder; an empty folder removes the drive. No drive
// exists until one is set.
WIN32_API void SetDriveRoot(char drive, const std::string& hostFolder);
// The host path a Windows path maps to (the name matched case-insensitively where it exists), or
// "" when it cannot be mapped.
WIN32_API std::string HostPath(const std::string& windowsPath);

}  // namespace win32sim
