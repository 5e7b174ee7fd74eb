// Where Windows keeps itself on the simulated machine.
#pragma once

namespace win32internal {

constexpr const char* kWindowsFolder = "C:\\Windows";

}  // namespace win32internal
