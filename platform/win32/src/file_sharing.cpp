/*
 * Keeps a process-wide list of the live SharedOpen objects and answers from it whether a new open
 * or a deletion would break the sharing rules. The constructor enters an open and the destructor
 * takes it out, so it counts for as long as its object lives. One mutex guards the list.
 */
#include "file_sharing.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace win32internal {
namespace {

struct Opens {
    std::mutex lock;
    // Borrowed pointers: a SharedOpen can't be copied and erases its own address when it dies.
    std::vector<const SharedOpen*> all;
};

Opens& opens() {
    static auto* o = new Opens;  // handles may close from static destructors elsewhere
    return *o;
}

bool SameFile(const SharedOpen& open, const struct stat& file) {
    return open.device == file.st_dev && open.inode == file.st_ino;
}

bool HasDataAccess(FileAccess access) {
    return access.read || access.write;
}

// Opens without data access take no part in sharing.
template <typename Refuses>
bool AnyOpenRefuses(const struct stat& file, Refuses refuses) {
    Opens& o = opens();
    std::lock_guard<std::mutex> g(o.lock);
    return std::any_of(o.all.begin(), o.all.end(), [&](const SharedOpen* open) {
        return SameFile(*open, file) && HasDataAccess(open->access) && refuses(*open);
    });
}

}  // namespace

bool ViolatesSharing(const struct stat& file, FileAccess access, DWORD shareMode) {
    // The rules run both ways. With a file open for reading under FILE_SHARE_READ, a new write
    // open fails the second test, and a new read open with share mode 0 fails the third.
    return HasDataAccess(access) && AnyOpenRefuses(file, [&](const SharedOpen& open) {
               return (access.read && !(open.shareMode & FILE_SHARE_READ)) ||
                      (access.write && !(open.shareMode & FILE_SHARE_WRITE)) ||
                      (open.access.read && !(shareMode & FILE_SHARE_READ)) ||
                      (open.access.write && !(shareMode & FILE_SHARE_WRITE));
           });
}

bool RefusesDeletion(const struct stat& file) {
    return AnyOpenRefuses(
        file, [](const SharedOpen& open) { return !(open.shareMode & FILE_SHARE_DELETE); });
}

SharedOpen::SharedOpen(const struct stat& file, FileAccess access, DWORD shareMode)
    : device(file.st_dev), inode(file.st_ino), access(access), shareMode(shareMode) {
    Opens& o = opens();
    std::lock_guard<std::mutex> g(o.lock);
    o.all.push_back(this);
}

SharedOpen::~SharedOpen() {
    Opens& o = opens();
    std::lock_guard<std::mutex> g(o.lock);
    std::erase(o.all, this);
}

}  // namespace win32internal
