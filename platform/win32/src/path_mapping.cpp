/*
 * Turns Windows paths into host paths in two steps. Parsing makes the path absolute against the
 * current directory, purely as text; mapping then swaps the drive for its host folder and looks up
 * the segments on disk, ignoring ASCII case. Drive roots and the current directory are shared
 * state behind one mutex, which is not held during disk access. A drive needs a root before its
 * paths can be mapped. Failures are reported through the last error, with host errors translated
 * to Windows codes.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "ansi_text.h"
#include "path_mapping.h"
#include "text_buffer.h"
#include "win32sim/files.h"
#include "win32sim/win32sim.h"

namespace {

using win32internal::CharLengthAt;
using win32internal::PathUse;
using win32internal::WindowsPath;

struct PathState {
    std::mutex lock;
    std::map<char, std::string> driveRoots;
    WindowsPath currentDirectory{'C', {}, {}};
};

PathState& state() {
    // Created on first use, so static initializers can reach it in any order, and never deleted,
    // so it outlasts static destruction.
    static auto* s = new PathState;
    return *s;
}

// The comma expression registers the hook during static initialization and gives the constant its
// value. A reset forgets the drive roots and returns to C:\.
const bool resetRegistered = (win32sim::AddResetHook([] {
                                  std::lock_guard<std::mutex> g(state().lock);
                                  state().driveRoots.clear();
                                  state().currentDirectory = WindowsPath{'C', {}, {}};
                              }),
                              true);

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isValidSegment(std::string_view segment, bool wildcardsAllowed) {
    for (size_t i = 0; i < segment.size(); i += CharLengthAt(segment, i)) {
        // The second byte of a two-byte character can equal an ASCII one such as | or a backslash,
        // so these characters are skipped whole.
        if (CharLengthAt(segment, i) == 2) continue;
        const unsigned char c = static_cast<unsigned char>(segment[i]);
        if (c < 0x20 || std::strchr("<>:\"|", c)) return false;
        if ((c == '*' || c == '?') && !wildcardsAllowed) return false;
    }
    return true;
}

std::vector<std::string> splitSegments(std::string_view text) {
    // Starting with one part gives n + 1 parts for n separators: "\a\\b" splits into "", "a", "",
    // "b". ParseWindowsPath passes over the empty ones.
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) {
        if (CharLengthAt(text, i) == 1 && isSeparator(text[i]))
            parts.emplace_back();
        else
            parts.back().append(text.substr(i, CharLengthAt(text, i)));
    }
    return parts;
}

// Windows drops the dots and spaces that end a path's last segment ("trail." is "trail"), and
// one dot that ends any other segment. "." and ".." keep their meaning.
void trimAsWindows(std::string& segment, bool last) {
    if (segment == "." || segment == "..") return;
    if (last) {
        // When the segment holds nothing but dots and spaces, npos + 1 is 0 and all of it goes, so
        // a final "..." becomes empty and is ignored.
        segment.erase(segment.find_last_not_of(". ") + 1);
    } else if (segment.size() >= 2 && segment.back() == '.' && segment[segment.size() - 2] != '.') {
        segment.pop_back();
    }
}

bool exists(const std::string& hostPath) {
    struct stat st;
    return lstat(hostPath.c_str(), &st) == 0;
}

// The entry of the folder that the segment names: itself when it exists, else the first (in
// byte order) that differs only in ASCII case, else the segment as given (a name to create).
std::string resolveSegment(const std::string& folder, const std::string& segment) {
    if (exists(folder + "/" + segment)) return segment;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return segment;
    std::string best;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        // Keeping the smallest name makes the choice independent of readdir's order: for "readme",
        // "README" wins over "Readme".
        if (win32internal::EqualsIgnoreAsciiCase(name, segment) && (best.empty() || name < best))
            best = name;
    }
    return best.empty() ? segment : best;
}

std::string parentOf(const std::string& hostPath) {
    const size_t slash = hostPath.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
}

}  // namespace

namespace win32internal {

std::string WindowsPath::Text() const {
    if (!drive) return hostPath;
    std::string text{drive, ':', '\\'};
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i) text += '\\';
        text += segments[i];
    }
    return text;
}

std::optional<WindowsPath> ParseWindowsPath(const char* path, PathUse use) {
    if (!path || !*path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    const std::string_view text = path;
    // The limit leaves room for the terminator and applies to the path as given, before the
    // current directory is joined on.
    if (text.size() >= MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return std::nullopt;
    }
    // One leading slash marks a host path, taken as is. Two fall through to the network path test,
    // and a leading backslash means the root of the current drive.
    if (text[0] == '/' && (text.size() == 1 || text[1] != '/'))
        return WindowsPath{0, {}, std::string(text)};

    WindowsPath full;
    std::string_view rest = text;
    {
        std::lock_guard<std::mutex> g(state().lock);
        const WindowsPath& current = state().currentDirectory;
        const bool hasDrive =
            text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
        if (hasDrive) {
            full.drive = upperAscii(text[0]);
            rest = text.substr(2);
            // With C:\work current, "C:a" becomes C:\work\a, while "D:a" starts at the root of D,
            // since one current directory is kept for all drives.
            if (!(rest.size() && isSeparator(rest[0])) && full.drive == current.drive)
                full.segments = current.segments;
        } else if (isSeparator(text[0])) {
            if (text.size() > 1 && isSeparator(text[1])) {  // a network path
                SetLastError(ERROR_PATH_NOT_FOUND);
                return std::nullopt;
            }
            full.drive = current.drive;
        } else {
            full.drive = current.drive;
            full.segments = current.segments;
        }
    }
    std::vector<std::string> parts = splitSegments(rest);
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string& part = parts[i];
        // Trimming comes before the tests below because it can leave a segment empty. Patterns are
        // exempt, so "*." keeps its dot.
        if (use != PathUse::kPattern) trimAsWindows(part, i + 1 == parts.size());
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root there is nothing to remove, so C:\..\a is C:\a.
            if (!full.segments.empty()) full.segments.pop_back();
            continue;
        }
        if (!isValidSegment(part, use == PathUse::kPattern && i + 1 == parts.size())) {
            SetLastError(ERROR_INVALID_NAME);
            return std::nullopt;
        }
        full.segments.push_back(part);
    }
    return full;
}

std::optional<std::string> MapPath(const WindowsPath& path, PathUse use) {
    if (!path.drive) return path.hostPath;
    std::string host;
    {
        std::lock_guard<std::mutex> g(state().lock);
        auto it = state().driveRoots.find(path.drive);
        if (it == state().driveRoots.end()) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return std::nullopt;
        }
        host = it->second;
    }
    if (path.segments.empty()) return host;
    // Drops a root's final slash so that the loop does not double it; "/" itself stays and is
    // handled there.
    if (host.size() > 1 && host.back() == '/') host.pop_back();
    for (size_t i = 0; i < path.segments.size(); ++i) {
        // A new name must not be replaced by an existing match: renaming "a" to "A" would
        // otherwise map back to "a".
        const bool keepAsWritten = use != PathUse::kName && i + 1 == path.segments.size();
        const std::string& segment = path.segments[i];
        // Each segment is looked up in the host folder found so far: with root /data,
        // C:\DOCS\New.txt becomes /data/docs/New.txt when only docs exists.
        host +=
            (host == "/" ? "" : "/") + (keepAsWritten ? segment : resolveSegment(host, segment));
    }
    return host;
}

std::optional<std::string> MapPath(const char* path, PathUse use) {
    const auto parsed = ParseWindowsPath(path, use);
    return parsed ? MapPath(*parsed, use) : std::nullopt;
}

DWORD ErrorFromErrno(int error, const std::string& hostPath) {
    switch (error) {
        case ENOENT:
            // ENOENT does not tell a missing file from a missing folder, but the Windows codes do,
            // so the parent is checked.
            return exists(parentOf(hostPath)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return ERROR_ACCESS_DENIED;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case ENOTEMPTY:
            return ERROR_DIR_NOT_EMPTY;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case EXDEV:
            return ERROR_NOT_SAME_DEVICE;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        default:
            return ERROR_GEN_FAILURE;
    }
}

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Must be called before anything else can change errno.
BOOL FailFromErrno(const std::string& hostPath) {
    return Fail(ErrorFromErrno(errno, hostPath));
}

}  // namespace win32internal

namespace win32sim {

void SetDriveRoot(char drive, const std::string& hostFolder) {
    std::lock_guard<std::mutex> g(state().lock);
    // An empty folder removes the drive, after which MapPath fails for it.
    if (hostFolder.empty())
        state().driveRoots.erase(upperAscii(drive));
    else
        state().driveRoots[upperAscii(drive)] = hostFolder;
}

std::string HostPath(const std::string& windowsPath) {
    return win32internal::MapPath(windowsPath.c_str()).value_or("");
}

}  // namespace win32sim

extern "C" {

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    std::string text;
    {
        std::lock_guard<std::mutex> g(state().lock);
        text = state().currentDirectory.Text();
    }
    return win32text::CopyOrSizeNeeded(text, buffer, size);
}

BOOL SetCurrentDirectoryA(LPCSTR name) {
    auto path = win32internal::ParseWindowsPath(name);
    if (!path) return FALSE;
    if (!path->drive) {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    const auto host = win32internal::MapPath(*path);
    if (!host) return FALSE;
    struct stat st;
    // Unlike the lstat in exists, stat follows links, so a link to a folder is accepted.
    if (stat(host->c_str(), &st) != 0) return win32internal::FailFromErrno(*host);
    if (!S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return FALSE;
    }
    // The mutex is not recursive, and ParseWindowsPath and MapPath lock it themselves, so it is
    // taken only after both have returned.
    std::lock_guard<std::mutex> g(state().lock);
    state().currentDirectory = *path;
    return TRUE;
}
}
