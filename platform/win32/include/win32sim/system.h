// Control of the simulated machine's user and observation of the shell.
#pragma once

#include <string>
#include <vector>

#include "win32/types.h"

namespace win32sim {

// The signed-in user: "trader" by default. The environment (USERNAME, USERPROFILE, ...) is set
// apart, with SetEnvironmentVariableA.
WIN32_API void SetUserName(const std::string& name);
// The user's security identifier in its text form; false when the text is not one.
WIN32_API bool SetUserSid(const std::string& text);

// The version GetVersion and GetVersionEx answer (VER_PLATFORM_WIN32_NT, _WINDOWS or
// _WIN32s), until Reset brings back Windows 7 Service Pack 1.
WIN32_API void SetWindowsVersion(DWORD major, DWORD minor, DWORD build, DWORD platformId,
                                 const std::string& servicePack = "");

struct ShellExecuteRecord {
    HWND owner;
    std::string verb;  // "" for a null verb
    std::string file;
    std::string parameters;
    std::string directory;
    int show;
};
WIN32_API const std::vector<ShellExecuteRecord>& ShellExecutions();

}  // namespace win32sim
