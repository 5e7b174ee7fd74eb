/*
 * Carries out the Win32 calls that work on files and folders by name: attributes, creation,
 * removal, copying and moving. Names are mapped to host paths first, and a call ends there when
 * that fails. Calls that remove, copy or move then look at the host status and refuse what Windows
 * refuses, since the host itself would often allow it. Attributes kept for a file are dropped when
 * it is created anew or removed.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "file_attributes.h"
#include "file_sharing.h"
#include "host_io.h"
#include "path_mapping.h"

namespace {

using win32internal::Fail;
using win32internal::FailFromErrno;
using win32internal::MapPath;

// Copies the bytes, the last-write time and the attributes, as CopyFile does.
BOOL copyFile(const std::string& from, const struct stat& fromStat, const std::string& to) {
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return FailFromErrno(from);
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        close(in);
        return FailFromErrno(to);
    }
    char buffer[65536];
    bool ok = true;
    // A read interrupted by a signal leaves ok true and is tried again. Any other read error or a
    // failed write ends the loop, as does a read of 0 at the end of the file.
    for (ssize_t n; ok && (n = read(in, buffer, sizeof buffer)) != 0;) {
        size_t written;
        if (n < 0)
            ok = errno == EINTR;
        else
            ok = win32internal::WriteAll(out, buffer, static_cast<size_t>(n), written);
    }
    // Saved here because futimens and close may change errno.
    const int error = errno;
    // Set after the last write, which would otherwise move the write time on. futimens takes the
    // access time first.
    const struct timespec times[2] = {fromStat.st_atim, fromStat.st_mtim};
    futimens(out, times);
    close(in);
    close(out);
    if (!ok) {
        SetLastError(win32internal::ErrorFromErrno(error, to));
        return FALSE;
    }
    // A target that was overwritten may have attributes of its own, so they go before the source's
    // are set.
    win32internal::ForgetAttributes(to);
    return win32internal::SetAttributes(to, win32internal::AttributesOf(fromStat));
}

// Inode numbers repeat between file systems, so the device has to match too.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

extern "C" {

DWORD GetFileAttributesA(LPCSTR name) {
    const auto host = MapPath(name);
    return host ? win32internal::AttributesOf(*host) : INVALID_FILE_ATTRIBUTES;
}

BOOL SetFileAttributesA(LPCSTR name, DWORD attributes) {
    const auto host = MapPath(name);
    return host && win32internal::SetAttributes(*host, attributes);
}

BOOL CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES) {
    const auto host = MapPath(name);
    if (!host) return FALSE;
    if (mkdir(host->c_str(), 0777) != 0)
        return errno == EEXIST ? Fail(ERROR_ALREADY_EXISTS) : FailFromErrno(*host);
    win32internal::ForgetAttributes(*host);
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR name) {
    const auto host = MapPath(name);
    struct stat st;
    if (!host) return FALSE;
    if (stat(host->c_str(), &st) != 0) return FailFromErrno(*host);
    if (!S_ISDIR(st.st_mode)) return Fail(ERROR_DIRECTORY);
    if (rmdir(host->c_str()) != 0) return FailFromErrno(*host);
    // Uses the status taken before rmdir, because the path can no longer be looked up.
    win32internal::ForgetAttributes(st);
    return TRUE;
}

BOOL DeleteFileA(LPCSTR name) {
    const auto host = MapPath(name);
    struct stat st;
    if (!host) return FALSE;
    if (stat(host->c_str(), &st) != 0) return FailFromErrno(*host);
    if (S_ISDIR(st.st_mode) || win32internal::IsReadOnlyFile(st)) return Fail(ERROR_ACCESS_DENIED);
    // The host would unlink a file that is still open, so the sharing rules have to be asked
    // first.
    if (win32internal::RefusesDeletion(st)) return Fail(ERROR_SHARING_VIOLATION);
    if (unlink(host->c_str()) != 0) return FailFromErrno(*host);
    win32internal::ForgetAttributes(st);
    return TRUE;
}

BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists) {
    const auto from = MapPath(existing);
    // Without a source path the target isn't mapped and stays empty, so the one test of to covers
    // both names.
    const auto to = from ? MapPath(target) : std::nullopt;
    struct stat fromStat, toStat;
    if (!to) return FALSE;
    if (stat(from->c_str(), &fromStat) != 0) return FailFromErrno(*from);
    if (S_ISDIR(fromStat.st_mode)) return Fail(ERROR_ACCESS_DENIED);
    if (stat(to->c_str(), &toStat) == 0) {
        if (failIfExists) return Fail(ERROR_FILE_EXISTS);
        // copyFile truncates its target on opening, so a file copied onto itself would be emptied
        // before it was read.
        if (sameFile(fromStat, toStat)) return Fail(ERROR_SHARING_VIOLATION);
        if (S_ISDIR(toStat.st_mode) || win32internal::IsReadOnlyFile(toStat))
            return Fail(ERROR_ACCESS_DENIED);
    }
    return copyFile(*from, fromStat, *to);
}

BOOL MoveFileA(LPCSTR existing, LPCSTR target) {
    using win32internal::PathUse;
    const auto from = MapPath(existing);
    const auto toExisting = from ? MapPath(target) : std::nullopt;
    // The target is mapped twice: toExisting is used to find a file already there, toAsWritten is
    // the path that rename or the copy creates.
    const auto toAsWritten = toExisting ? MapPath(target, PathUse::kNewName) : std::nullopt;
    struct stat fromStat, toStat;
    if (!toAsWritten) return FALSE;
    // lstat looks at a link itself rather than at its target, which is also what rename moves.
    if (lstat(from->c_str(), &fromStat) != 0) return FailFromErrno(*from);
    // A rename that changes only the case of the name finds the source as its target.
    if (lstat(toExisting->c_str(), &toStat) == 0 && !sameFile(fromStat, toStat))
        return Fail(ERROR_ALREADY_EXISTS);
    if (rename(from->c_str(), toAsWritten->c_str()) == 0) return TRUE;
    if (errno != EXDEV) return FailFromErrno(*toAsWritten);
    // Across drives only a file moves, as a copy.
    if (S_ISDIR(fromStat.st_mode)) return Fail(ERROR_NOT_SAME_DEVICE);
    // The source is unlinked only once the copy has succeeded, so a failed copy leaves it in
    // place.
    if (!copyFile(*from, fromStat, *toAsWritten)) return FALSE;
    unlink(from->c_str());
    win32internal::ForgetAttributes(fromStat);
    return TRUE;
}
}
