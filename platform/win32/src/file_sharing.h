// Sharing between opens of one file, as Windows keeps it: a file opens again only when every
// open of it shares the access the new one asks for, and the new one shares the access every
// open holds. A share mode of 0 keeps the file to its one open.
#pragma once

#include <sys/stat.h>

#include "windows.h"

namespace win32internal {

struct FileAccess {
    bool read = false;
    bool write = false;
};

// Whether an open of the file (given by its status) with this access and share mode must fail
// with ERROR_SHARING_VIOLATION.
bool ViolatesSharing(const struct stat& file, FileAccess access, DWORD shareMode);
// Whether the file may not be deleted: an open of it does not share deletion.
bool RefusesDeletion(const struct stat& file);

// One open of a file, known to the checks above while it lives.
class SharedOpen {
public:
    SharedOpen(const struct stat& file, FileAccess access, DWORD shareMode);
    ~SharedOpen();
    SharedOpen(const SharedOpen&) = delete;
    SharedOpen& operator=(const SharedOpen&) = delete;

    dev_t device;
    ino_t inode;
    FileAccess access;
    DWORD shareMode;
};

}  // namespace win32internal
