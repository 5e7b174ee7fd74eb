/*
 * Reads and writes INI settings by loading the whole file when it is needed, with no cache between
 * calls. Reads treat a file that cannot be opened as an empty document, so the caller gets the
 * default or an empty list. Writes change the loaded document in memory, then rewrite the file in
 * full if the document reports a change. File names go through the Windows path mapping first.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "file_attributes.h"
#include "ini_document.h"
#include "path_mapping.h"
#include "windows_folders.h"

namespace {

using win32internal::IniDocument;

std::optional<std::string> profileHostPath(LPCSTR fileName) {
    if (!fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    // A bare name such as "app.ini" goes in the Windows folder; ".\app.ini" and "C:app.ini" are
    // taken as paths.
    const bool hasFolder = std::strpbrk(fileName, "\\/:") != nullptr;
    const std::string path =
        hasFolder ? fileName : std::string(win32internal::kWindowsFolder) + "\\" + fileName;
    return win32internal::MapPath(path.c_str());
}

// The document of the file; nothing, with ERROR_FILE_NOT_FOUND, when it cannot be read.
std::optional<IniDocument> readDocument(const std::optional<std::string>& hostPath) {
    if (!hostPath) return std::nullopt;
    std::ifstream in(*hostPath, std::ios::binary);
    if (!in) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    // Clears any earlier error, so ERROR_MORE_DATA after a read reports truncation in this call.
    SetLastError(ERROR_SUCCESS);
    return IniDocument(std::string(std::istreambuf_iterator<char>(in), {}));
}

BOOL writeDocument(const std::string& hostPath, const IniDocument& document) {
    struct stat st;
    if (stat(hostPath.c_str(), &st) == 0 && win32internal::IsReadOnlyFile(st)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return win32internal::FailFromErrno(hostPath);
    const std::string bytes = document.Bytes();
    const bool written =
        write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // Saved first because close can change errno.
    const int error = errno;
    close(fd);
    if (!written) {
        SetLastError(win32internal::ErrorFromErrno(error, hostPath));
        return FALSE;
    }
    return TRUE;
}

DWORD copyValue(const std::string& value, LPSTR buffer, DWORD size) {
    // Needs a size of at least 1, or size - 1 would wrap; GetPrivateProfileStringA ensures it.
    // "hello" with size 4 gives "hel" and returns 3.
    const size_t length = std::min<size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    if (length < value.size()) SetLastError(ERROR_MORE_DATA);
    return static_cast<DWORD>(length);
}

DWORD copyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    std::string list;
    // Each name ends in a zero and one more closes the list: "a" and "b" give 4 bytes plus the
    // final zero, and 4 is returned.
    for (const std::string& name : names) list += name + '\0';
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size > 1) buffer[1] = '\0';
        return static_cast<DWORD>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    // A cut list still ends in two zeros, so a reader can find its end: "a" and "b" with size 4
    // keep only "a", and 2 is returned.
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = buffer[size - 1] = '\0';
    SetLastError(ERROR_MORE_DATA);
    return size - 2;
}

std::string withoutTrailingBlanks(LPCSTR text) {
    std::string value = text ? text : "";
    // An all-blank text becomes empty, as npos + 1 is 0.
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

}  // namespace

extern "C" {

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    if (!buffer || size == 0) return 0;
    const auto file = readDocument(profileHostPath(fileName));
    if (!section && !file) {
        buffer[0] = '\0';  // a missing file lists no sections, closed by one terminator
        return 0;
    }
    const IniDocument document = file.value_or(IniDocument());
    if (!section) return copyList(document.SectionNames(), buffer, size);
    if (!key) return copyList(document.KeyNames(section), buffer, size);
    const auto value = document.Value(section, key);
    // Only the default loses its trailing spaces here; a stored value is copied as the document
    // returns it.
    return copyValue(value ? *value : withoutTrailingBlanks(defaultValue), buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (!section || !key) return static_cast<UINT>(defaultValue);
    const auto value =
        readDocument(profileHostPath(fileName)).value_or(IniDocument()).Value(section, key);
    if (!value || value->empty()) return static_cast<UINT>(defaultValue);
    // strtol stops at the first character that is not part of a number: "12abc" gives 12, and
    // "abc" gives 0, not the default.
    return static_cast<UINT>(std::strtol(value->c_str(), nullptr, 10));
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section) {
        // All three null asks Windows to flush its cache, and answers FALSE; there is none here.
        if (key || value) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto hostPath = profileHostPath(fileName);
    if (!hostPath) return FALSE;
    IniDocument document = readDocument(hostPath).value_or(IniDocument());
    // A null key removes the whole section, and a null value removes the key. When the document
    // reports no change, the file is left alone and the call still succeeds.
    const bool changed = !key     ? document.RemoveSection(section)
                         : !value ? document.RemoveKey(section, key)
                                  : document.SetValue(section, key, value);
    return changed ? writeDocument(*hostPath, document) : TRUE;
}
}
