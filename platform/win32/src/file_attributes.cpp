/*
 * Gives host files Windows attributes, split between the mode bits on disk and a table in memory.
 * SetAttributes stores a file's read-only state as missing write permission and puts the other
 * kept bits in the table; AttributesOf merges the two. The reset hook empties the table but leaves
 * permissions on disk alone.
 */
#include <map>
#include <mutex>
#include <utility>

#include "file_attributes.h"
#include "path_mapping.h"
#include "win32sim/win32sim.h"

namespace {

constexpr DWORD kKeptBits = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                            FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

using FileId = std::pair<dev_t, ino_t>;

struct AttributeTable {
    std::mutex lock;
    std::map<FileId, DWORD> bits;  // only for entries whose attributes were set
};

AttributeTable& table() {
    static auto* t = new AttributeTable;
    return *t;
}

const bool resetRegistered = (win32sim::AddResetHook([] {
                                  std::lock_guard<std::mutex> g(table().lock);
                                  table().bits.clear();
                              }),
                              true);

// Device and inode identify the file itself, so its bits survive a rename within the file system
// and are shared by hard links.
FileId idOf(const struct stat& st) {
    return {st.st_dev, st.st_ino};
}

}  // namespace

namespace win32internal {

// Folders do not count as read-only by mode; their read-only bit lives in the table alone.
bool IsReadOnlyFile(const struct stat& st) {
    return !S_ISDIR(st.st_mode) && !(st.st_mode & S_IWUSR);
}

DWORD AttributesOf(const struct stat& st) {
    const bool folder = S_ISDIR(st.st_mode);
    DWORD attributes = folder ? 0 : FILE_ATTRIBUTE_ARCHIVE;  // new files carry the archive bit
    {
        std::lock_guard<std::mutex> g(table().lock);
        auto it = table().bits.find(idOf(st));
        // A stored value replaces the default, so a file whose archive bit was cleared does not
        // get it back.
        if (it != table().bits.end()) attributes = it->second;
    }
    if (folder) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (IsReadOnlyFile(st)) attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL is valid only on its own, so it is returned just when no other bit is
    // set.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

DWORD AttributesOf(const std::string& hostPath) {
    struct stat st;
    if (stat(hostPath.c_str(), &st) != 0) {
        FailFromErrno(hostPath);
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(st);
}

BOOL SetAttributes(const std::string& hostPath, DWORD attributes) {
    struct stat st;
    if (stat(hostPath.c_str(), &st) != 0) return FailFromErrno(hostPath);
    DWORD kept = attributes & kKeptBits;
    if (!S_ISDIR(st.st_mode)) {
        // Read-only removes write permission for everyone, but clearing it restores only the
        // owner's: 0664 becomes 0444, then 0644.
        const mode_t mode = kept & FILE_ATTRIBUTE_READONLY
                                ? st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)
                                : st.st_mode | S_IWUSR;
        if (chmod(hostPath.c_str(), mode & 07777) != 0) return FailFromErrno(hostPath);
        // The mode now carries this bit; a copy in the table would still report read-only after
        // the permission had been changed directly.
        kept &= ~FILE_ATTRIBUTE_READONLY;
    }
    std::lock_guard<std::mutex> g(table().lock);
    table().bits[idOf(st)] = kept;
    return TRUE;
}

// The file system may reuse the inode number of a deleted file, and the new file would inherit
// bits left here.
void ForgetAttributes(const struct stat& st) {
    std::lock_guard<std::mutex> g(table().lock);
    table().bits.erase(idOf(st));
}

// Works only while the path still exists, because stat supplies the key; if it fails, nothing is
// erased.
void ForgetAttributes(const std::string& hostPath) {
    struct stat st;
    if (stat(hostPath.c_str(), &st) == 0) ForgetAttributes(st);
}

}  // namespace win32internal
