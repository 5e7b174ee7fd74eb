// Windows paths to host paths (see win32/files.h), and host errors to Windows error codes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "windows.h"

namespace win32internal {

// A path in its full Windows form: the drive and the segments, "." and ".." resolved.
struct WindowsPath {
    char drive = 0;  // upper case; 0 for a host path
    std::vector<std::string> segments;
    std::string hostPath;  // set for a path that was a host path already

    std::string Text() const;  // "C:\a\b"; "C:\" for a drive root
    bool IsDriveRoot() const { return drive && segments.empty(); }
};

enum class PathUse {
    kName,     // names a file or folder, matched case-insensitively
    kNewName,  // as kName, but the last segment is kept as written (the target of a rename)
    kPattern,  // as kNewName, and the last segment may hold the wildcards * and ?
};

// Each sets the last error and returns nothing when the path is malformed or its drive unknown.
std::optional<WindowsPath> ParseWindowsPath(const char* path, PathUse use = PathUse::kName);
std::optional<std::string> MapPath(const char* path, PathUse use = PathUse::kName);
std::optional<std::string> MapPath(const WindowsPath& path, PathUse use = PathUse::kName);

// The Windows code for a failed host call on the given host path.
DWORD ErrorFromErrno(int error, const std::string& hostPath);
// For the failure paths of BOOL functions: set the last error (given, or from errno) and
// return FALSE.
BOOL Fail(DWORD error);
BOOL FailFromErrno(const std::string& hostPath);

}  // namespace win32internal
