/*
 * Searches a folder by wildcard for the Win32 find calls. FindFirstFileA reads the whole folder at
 * once, sorts the matches and builds an entry for each, then hands out the first and keeps the
 * list behind a handle. FindNextFileA steps through that stored list without asking the host
 * again, so files made or removed later don't change a running search. FindClose gives the handle
 * up.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ansi_text.h"
#include "file_attributes.h"
#include "file_time.h"
#include "kernel_objects.h"
#include "path_mapping.h"
#include "wildcard.h"

namespace {

// The matches of one search and the place reached in them. next_ is the index of the entry to hand
// out next and never passes entries_.size().
class FileSearch : public win32internal::KernelObject {
public:
    explicit FileSearch(std::vector<WIN32_FIND_DATAA> entries) : entries_(std::move(entries)) {}

    bool Next(LPWIN32_FIND_DATAA data) {
        if (next_ == entries_.size()) return false;
        *data = entries_[next_++];
        return true;
    }

private:
    std::vector<WIN32_FIND_DATAA> entries_;
    size_t next_ = 0;
};

WIN32_FIND_DATAA entryOf(const std::string& name, const std::string& hostPath) {
    // Zeroed first, so an entry whose status can't be read, such as a dangling link, keeps
    // attributes and size 0.
    WIN32_FIND_DATAA data{};
    struct stat st;
    if (stat(hostPath.c_str(), &st) == 0) {
        data.dwFileAttributes = win32internal::AttributesOf(st);
        if (!S_ISDIR(st.st_mode)) {
            // The size is split into 32-bit halves: 0x140000000 bytes give high 1 and low
            // 0x40000000. Folders keep 0.
            data.nFileSizeHigh = static_cast<DWORD>(static_cast<uint64_t>(st.st_size) >> 32);
            data.nFileSizeLow = static_cast<DWORD>(st.st_size);
        }
    }
    const win32internal::FileTimes times = win32internal::FileTimesOfPath(hostPath);
    data.ftCreationTime = times.creation;
    data.ftLastAccessTime = times.lastAccess;
    data.ftLastWriteTime = times.lastWrite;
    // A longer name is cut; the last byte, still zero, ends it.
    std::strncpy(data.cFileName, name.c_str(), MAX_PATH - 1);
    return data;
}

bool listedFirst(const std::string& name) {
    return name == "." || name == "..";
}

HANDLE failSearch(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

extern "C" {

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    using win32internal::PathUse;
    const size_t length = pattern ? std::strlen(pattern) : 0;
    if (length && (pattern[length - 1] == '\\' || pattern[length - 1] == '/'))
        return failSearch(ERROR_FILE_NOT_FOUND);
    auto path = win32internal::ParseWindowsPath(pattern, PathUse::kPattern);
    if (!path) return INVALID_HANDLE_VALUE;
    if (path->segments.empty()) return failSearch(ERROR_FILE_NOT_FOUND);
    // The last segment is the pattern and those before it name the folder: C:\a\*.txt looks in
    // C:\a for *.txt. It has to come off before MapPath and IsDriveRoot, which are asked about the
    // folder alone.
    const std::string namePattern = path->segments.back();
    path->segments.pop_back();
    const auto folder = win32internal::MapPath(*path);
    if (!folder) return INVALID_HANDLE_VALUE;

    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder->c_str()), closedir);
    if (!dir) return failSearch(ERROR_PATH_NOT_FOUND);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        // The host lists . and .. in every folder, but a drive root must not show them.
        if (listedFirst(name) && path->IsDriveRoot()) continue;
        if (win32internal::MatchesFilePattern(namePattern, name)) names.push_back(name);
    }
    if (names.empty()) return failSearch(ERROR_FILE_NOT_FOUND);
    // readdir promises no order. Comparing upper-cased names puts b.txt between A.txt and C.txt.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if (listedFirst(a) != listedFirst(b)) return listedFirst(a);
        return win32internal::UpperAscii(a) < win32internal::UpperAscii(b);
    });
    std::vector<WIN32_FIND_DATAA> entries;
    for (const std::string& name : names) entries.push_back(entryOf(name, *folder + "/" + name));
    auto search = std::make_shared<FileSearch>(std::move(entries));
    // Can't fail, as names was not empty.
    search->Next(data);
    SetLastError(ERROR_SUCCESS);
    return win32internal::InsertObject(std::move(search));
}

BOOL FindNextFileA(HANDLE handle, LPWIN32_FIND_DATAA data) {
    auto search = win32internal::FindObjectOf<FileSearch>(handle);
    if (!search) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!search->Next(data)) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

BOOL FindClose(HANDLE handle) {
    // The type check keeps a handle of another kind, such as an open file, from being removed
    // here.
    if (!win32internal::FindObjectOf<FileSearch>(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return win32internal::RemoveObject(handle);
}
}
