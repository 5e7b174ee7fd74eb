/*
 * Cuts parts out of a path by its text alone, without asking the disk. Views mark the part in the
 * caller's text, a null path counting as empty, and CopyPart makes the one copy.
 */
#include "base/files/path_parts.h"

#include <string_view>

#include "base/files/path_forms.h"
#include "base/strings/bounded_copy.h"

namespace {

char* CopyPart(std::string_view part, char* lpszDest, int nSize) {
    CopySpan(lpszDest, part.data(), part.size(), nSize);
    return lpszDest;
}

std::string_view FileNameOf(std::string_view path) {
    const int nSep = LastSeparatorOf(path.data(), path.size());
    // Without a separator nSep is -1, so the name starts at 0.
    return path.substr(static_cast<size_t>(nSep + 1));
}

}  // namespace

char* GetFolderPart(const char* lpszPath, char* lpszDest, int nSize) {
    const std::string_view path = lpszPath ? lpszPath : "";
    // The empty path is set apart because size() - 1 would wrap round.
    const int nSep = path.empty() ? -1 : LastSeparatorOf(path.data(), path.size() - 1);
    return CopyPart(path.substr(0, static_cast<size_t>(nSep + 1)), lpszDest, nSize);
}

char* FileNamePart(const char* lpszPath, char* lpszDest, int nSize) {
    return CopyPart(FileNameOf(lpszPath ? lpszPath : ""), lpszDest, nSize);
}

char* FileTitlePart(const char* lpszPath, char* lpszDest, int nSize) {
    const std::string_view name = FileNameOf(lpszPath ? lpszPath : "");
    // Without a dot rfind gives npos, and substr then takes the whole name; ".abc" has an empty
    // title.
    return CopyPart(name.substr(0, name.rfind('.')), lpszDest, nSize);
}

char* ExtensionPart(const char* lpszPath, char* lpszDest, int nSize) {
    const std::string_view name = FileNameOf(lpszPath ? lpszPath : "");
    const size_t nDot = name.rfind('.');
    return CopyPart(nDot == std::string_view::npos ? "" : name.substr(nDot + 1), lpszDest, nSize);
}
