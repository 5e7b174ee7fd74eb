// Windows attributes of host files and folders (see win32/files.h for what is kept where).
#pragma once

#include <sys/stat.h>

#include <string>

#include "windows.h"

namespace win32internal {

DWORD AttributesOf(const struct stat& st);
// Sets the last error and returns INVALID_FILE_ATTRIBUTES when the path does not exist.
DWORD AttributesOf(const std::string& hostPath);
BOOL SetAttributes(const std::string& hostPath, DWORD attributes);
bool IsReadOnlyFile(const struct stat& st);
// A file or folder that was just created, or is about to be removed, starts afresh (the host
// may reuse its inode).
void ForgetAttributes(const struct stat& st);
void ForgetAttributes(const std::string& hostPath);

}  // namespace win32internal
