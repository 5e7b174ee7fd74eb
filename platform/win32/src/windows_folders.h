// Where Windows keeps itself on the simulated machine, and who signs in to it by default.
#pragma once

namespace win32internal {

constexpr const char* kWindowsFolder = "C:\\Windows";
constexpr const char* kDefaultUserName = "trader";

}  // namespace win32internal
