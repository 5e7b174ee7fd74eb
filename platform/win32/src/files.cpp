/*
 * Opens, reads, writes and seeks in files through Win32 handles backed by host descriptors.
 * CreateFileA checks the arguments, the file's status and attributes and the sharing rules, then
 * opens the host file and puts an OpenFile behind the handle. The other calls get that object back
 * through fileOf and work on its descriptor. The file position is the host's own, so ReadFile,
 * WriteFile and SetFilePointer on one handle share it.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "file_attributes.h"
#include "file_sharing.h"
#include "file_time.h"
#include "host_io.h"
#include "kernel_objects.h"
#include "path_mapping.h"

namespace {

using win32internal::Fail;

// One open of a file, owning both the descriptor and its entry in the sharing list. Calls hold a
// shared_ptr while they work, so the descriptor can't be closed, and its number reused, in the
// middle of a read.
class OpenFile : public win32internal::KernelObject {
public:
    OpenFile(int fd, const struct stat& file, win32internal::FileAccess access, DWORD shareMode)
        : fd(fd), canRead(access.read), canWrite(access.write), sharing(file, access, shareMode) {}
    // Members are destroyed after this body, so the file counts as open for sharing until its
    // descriptor is closed.
    ~OpenFile() override { close(fd); }

    const int fd;
    // The access asked for, which can be narrower than the host mode: a GENERIC_WRITE open has an
    // O_RDWR descriptor, so only this flag makes ReadFile refuse it.
    const bool canRead;
    const bool canWrite;
    const win32internal::SharedOpen sharing;
};

// The open file of a handle, or null with the last error set.
std::shared_ptr<OpenFile> fileOf(HANDLE handle) {
    auto file = win32internal::FindObjectOf<OpenFile>(handle);
    if (!file) SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

// The host flags that carry out a disposition. OPEN_EXISTING falls to the default, as it neither
// creates nor truncates.
int openFlagsFor(DWORD disposition) {
    switch (disposition) {
        case CREATE_NEW:
            return O_CREAT | O_EXCL;
        case CREATE_ALWAYS:
            return O_CREAT | O_TRUNC;
        case OPEN_ALWAYS:
            return O_CREAT;
        case TRUNCATE_EXISTING:
            return O_TRUNC;
        default:
            return 0;
    }
}

HANDLE failOpen(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

extern "C" {

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES,
                   DWORD disposition, DWORD flagsAndAttributes, HANDLE) {
    const bool canRead = access & GENERIC_READ;
    const bool canWrite = access & GENERIC_WRITE;
    // The range test relies on the five dispositions being consecutive numbers.
    if (disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING ||
        (disposition == TRUNCATE_EXISTING && !canWrite))
        return failOpen(ERROR_INVALID_PARAMETER);
    const auto host = win32internal::MapPath(name);
    if (!host) return INVALID_HANDLE_VALUE;

    struct stat st;
    const bool existed = stat(host->c_str(), &st) == 0;
    // These two discard the old contents, so they count as writing in the checks and in the host
    // mode, even without GENERIC_WRITE.
    const bool replaces = disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING;
    // All refusals must come before open, because O_TRUNC empties the file at once.
    if (existed) {
        if (S_ISDIR(st.st_mode)) return failOpen(ERROR_ACCESS_DENIED);
        if (disposition == CREATE_NEW) return failOpen(ERROR_FILE_EXISTS);
        if (win32internal::IsReadOnlyFile(st) && (canWrite || replaces))
            return failOpen(ERROR_ACCESS_DENIED);
        if (win32internal::ViolatesSharing(st, {canRead, canWrite || replaces}, shareMode))
            return failOpen(ERROR_SHARING_VIOLATION);
    } else if (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING) {
        return failOpen(win32internal::ErrorFromErrno(ENOENT, *host));
    }

    const int mode = canWrite || replaces ? O_RDWR : O_RDONLY;
    // A file that appears after the stat above still makes CREATE_NEW fail, through O_EXCL.
    // O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = open(host->c_str(), mode | openFlagsFor(disposition) | O_CLOEXEC, 0666);
    if (fd < 0) return failOpen(win32internal::ErrorFromErrno(errno, *host));
    // A new file had no status before, and the sharing entry needs its device and inode.
    fstat(fd, &st);
    // Only a new or replaced file takes the caller's attributes; a plain open leaves them alone.
    // Creating with READONLY sets READONLY and ARCHIVE, and the creator can still write because
    // its descriptor is already open.
    if (!existed || disposition == CREATE_ALWAYS) {
        win32internal::ForgetAttributes(*host);
        const DWORD given = flagsAndAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                                  FILE_ATTRIBUTE_SYSTEM);
        win32internal::SetAttributes(*host, given | FILE_ATTRIBUTE_ARCHIVE);
    }
    // The last error is set on success too: it is how a caller of CREATE_ALWAYS or OPEN_ALWAYS
    // learns that the file was already there.
    SetLastError(existed && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS)
                     ? ERROR_ALREADY_EXISTS
                     : ERROR_SUCCESS);
    return win32internal::InsertObject(std::make_shared<OpenFile>(
        fd, st, win32internal::FileAccess{canRead, canWrite}, shareMode));
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED overlapped) {
    if (overlapped) return Fail(ERROR_INVALID_PARAMETER);
    auto file = fileOf(handle);
    if (!file) return FALSE;
    if (!file->canRead) return Fail(ERROR_ACCESS_DENIED);
    DWORD total = 0;
    // read may return less than was asked, so this goes on until the count is met or the file
    // ends. Asking for 100 bytes with 30 left reads 30, then 0, and reports 30 as a success.
    while (total < toRead) {
        const ssize_t n = ::read(file->fd, static_cast<char*>(buffer) + total, toRead - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(win32internal::ErrorFromErrno(errno, ""));
        if (n == 0) break;  // the end of the file is a successful read of what was there
        total += static_cast<DWORD>(n);
    }
    if (read) *read = total;
    return TRUE;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD toWrite, LPDWORD written,
               LPOVERLAPPED overlapped) {
    if (overlapped) return Fail(ERROR_INVALID_PARAMETER);
    auto file = fileOf(handle);
    if (!file) return FALSE;
    if (!file->canWrite) return Fail(ERROR_ACCESS_DENIED);
    size_t total = 0;
    const bool ok =
        win32internal::WriteAll(file->fd, static_cast<const char*>(buffer), toWrite, total);
    // Stored before the result is looked at, so the caller gets a count on failure as well.
    if (written) *written = static_cast<DWORD>(total);
    return ok ? TRUE : Fail(win32internal::ErrorFromErrno(errno, ""));
}

DWORD SetFilePointer(HANDLE handle, LONG distance, PLONG distanceHigh, DWORD method) {
    auto file = fileOf(handle);
    if (!file) return INVALID_SET_FILE_POINTER;
    // With distanceHigh the halves form one signed 64-bit offset. The low half goes through
    // uint32_t so that its sign doesn't spill into the high one: high 0 and low -1 mean
    // 4294967295. Without distanceHigh, -1 is one byte back.
    const int64_t offset =
        distanceHigh ? static_cast<int64_t>(
                           (static_cast<uint64_t>(static_cast<uint32_t>(*distanceHigh)) << 32) |
                           static_cast<uint32_t>(distance))
                     : distance;
    int64_t base;
    switch (method) {
        case FILE_BEGIN:
            base = 0;
            break;
        case FILE_CURRENT:
            base = lseek(file->fd, 0, SEEK_CUR);
            break;
        case FILE_END:
            base = lseek(file->fd, 0, SEEK_END);
            break;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_SET_FILE_POINTER;
    }
    const int64_t position = base + offset;
    // Only a position before the start is refused. One past the end is allowed, and the file
    // doesn't grow until something is written there.
    if (position < 0) {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    lseek(file->fd, position, SEEK_SET);
    // Position 0x100000005 stores 1 here and returns 5.
    if (distanceHigh) *distanceHigh = static_cast<LONG>(position >> 32);
    SetLastError(NO_ERROR);  // tells a position whose low part is 0xFFFFFFFF from a failure
    return static_cast<DWORD>(position);
}

DWORD GetFileSize(HANDLE handle, LPDWORD sizeHigh) {
    auto file = fileOf(handle);
    struct stat st;
    if (!file) return INVALID_FILE_SIZE;
    if (fstat(file->fd, &st) != 0) {
        SetLastError(win32internal::ErrorFromErrno(errno, ""));
        return INVALID_FILE_SIZE;
    }
    if (sizeHigh) *sizeHigh = static_cast<DWORD>(static_cast<uint64_t>(st.st_size) >> 32);
    // A size whose low half is 0xFFFFFFFF looks like INVALID_FILE_SIZE, so the caller needs a
    // cleared error to tell them apart.
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(st.st_size);
}

BOOL FlushFileBuffers(HANDLE handle) {
    auto file = fileOf(handle);
    if (!file) return FALSE;
    return file->canWrite ? TRUE : Fail(ERROR_ACCESS_DENIED);
}

BOOL GetFileTime(HANDLE handle, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite) {
    auto file = fileOf(handle);
    if (!file) return FALSE;
    const win32internal::FileTimes times = win32internal::FileTimesOfDescriptor(file->fd);
    // Each pointer may be null when the caller doesn't want that time.
    if (creation) *creation = times.creation;
    if (lastAccess) *lastAccess = times.lastAccess;
    if (lastWrite) *lastWrite = times.lastWrite;
    return TRUE;
}

// The creation time is ignored, since futimens sets only the access and write times.
BOOL SetFileTime(HANDLE handle, const FILETIME*, const FILETIME* lastAccess,
                 const FILETIME* lastWrite) {
    auto file = fileOf(handle);
    if (!file) return FALSE;
    if (!file->canWrite) return Fail(ERROR_ACCESS_DENIED);
    // A missing or all-zero time leaves that time as it is.
    const auto hostTime = [](const FILETIME* t) {
        // UTIME_OMIT tells futimens to skip that entry.
        return t && (t->dwLowDateTime || t->dwHighDateTime)
                   ? win32internal::TimespecFromFileTime(*t)
                   : timespec{0, UTIME_OMIT};
    };
    const struct timespec times[2] = {hostTime(lastAccess), hostTime(lastWrite)};
    if (futimens(file->fd, times) != 0) return Fail(win32internal::ErrorFromErrno(errno, ""));
    return TRUE;
}
}
