#include "base/files/folder_tree.h"

#include <cstring>
#include <string>
#include <vector>

#include "windows.h"
#include "base/files/path_forms.h"
#include "base/files/path_normalize.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/replace.h"

namespace {

struct FolderEntry {
    std::string name;
    bool bFolder;
};

// What a search finds, read whole before anything is changed in the folder. Names that
// begin with "." (".", ".." and hidden-style names) are left out.
std::vector<FolderEntry> ListEntries(const std::string& pattern) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA found;
    HANDLE hFind = FindFirstFileA(pattern.c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE) return entries;
    do {
        if (found.cFileName[0] == '.') continue;
        entries.push_back(
            {found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(hFind, &found));
    FindClose(hFind);
    return entries;
}

std::string AsFolder(const std::string& path) {
    return path.empty() || IsPathSeparator(path.back()) ? path : path + "\\";
}

void ClearReadOnly(const std::string& path) {
    const DWORD dwAttributes = GetFileAttributesA(path.c_str());
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY)) {
        SetFileAttributesA(path.c_str(), dwAttributes & ~FILE_ATTRIBUTE_READONLY);
    }
}

void CopyOneFile(const std::string& source, const std::string& dest, int bFailIfExists,
                 int bClearReadOnly) {
    if (CopyFileA(source.c_str(), dest.c_str(), bFailIfExists) && bClearReadOnly) {
        ClearReadOnly(dest);
    }
}

// Paths below the starting folders are built whole, never cut at 259 bytes, so a deep entry
// can never name some other file. Subfolders take the pattern from its first wildcard on.
void CopyMatching(const std::string& sourcePattern, const std::string& sourceFolder,
                  const char* lpszSubPattern, const std::string& destFolder, int bFailIfExists,
                  int bClearReadOnly) {
    for (const FolderEntry& entry : ListEntries(sourcePattern)) {
        const std::string source = sourceFolder + entry.name;
        const std::string dest = destFolder + entry.name;
        if (entry.bFolder) {
            CreateDirectoryA(dest.c_str(), nullptr);
            CopyMatching(source + "\\" + lpszSubPattern, source + "\\", lpszSubPattern, dest + "\\",
                         bFailIfExists, bClearReadOnly);
        } else {
            CopyOneFile(source, dest, bFailIfExists, bClearReadOnly);
        }
    }
}

void DeleteContents(const std::string& folder) {
    for (const FolderEntry& entry : ListEntries(folder + "*.*")) {
        const std::string path = folder + entry.name;
        if (entry.bFolder) {
            DeleteContents(path + "\\");
            RemoveDirectoryA(path.c_str());
        } else {
            DeleteFileA(path.c_str());
        }
    }
}

std::string ParentFolderOf(const char* lpszPath) {
    char szFolder[kPathSize];
    CopyText(szFolder, lpszPath, kPathSize);
    return ParentFolder(szFolder, kPathSize);
}

}  // namespace

void CreateFolderPath(const char* lpszPath) {
    // Windows takes both separators; "\" keeps a path rooted on the current drive in that form.
    char szPath[kPathSize + 1];  // room for the final separator
    CopyText(szPath, lpszPath, kPathSize);
    ReplaceCharInText(szPath, '/', '\\');
    const size_t nLength = strlen(szPath);
    if (nLength == 0 || szPath[nLength - 1] != '\\') strcat(szPath, "\\");

    for (char* pSep = strchr(szPath, '\\'); pSep != nullptr; pSep = strchr(pSep + 1, '\\')) {
        if (pSep == szPath || pSep[-1] == ':' || pSep[-1] == '\\') continue;
        *pSep = '\0';
        CreateDirectoryA(szPath, nullptr);
        *pSep = '\\';
    }
}

void DeleteMatchingFiles(const char* lpszFolder, const char* lpszPattern) {
    const std::string folder = lpszFolder ? lpszFolder : "";
    for (const FolderEntry& entry : ListEntries(folder + (lpszPattern ? lpszPattern : ""))) {
        if (!entry.bFolder) DeleteFileA((folder + entry.name).c_str());
    }
}

void DeleteFolderContents(const char* lpszFolder, int bProtectRoot) {
    // No folder at all would empty the current directory.
    if (lpszFolder == nullptr || *lpszFolder == '\0') return;
    const std::string folder = lpszFolder;
    const bool bDriveRoot = folder.size() >= 2 && folder[folder.size() - 2] == ':';
    if (bProtectRoot && bDriveRoot) return;
    DeleteContents(folder);
}

void CopyFiles(const char* lpszSource, const char* lpszDest, int bFailIfExists,
               int bClearReadOnly) {
    if (lpszSource == nullptr || lpszDest == nullptr) return;
    CreateFolderPath(ParentFolderOf(lpszDest).c_str());
    const char* pWildcard = strpbrk(lpszSource, "*?");
    if (pWildcard == nullptr) {
        CopyOneFile(lpszSource, lpszDest, bFailIfExists, bClearReadOnly);
        return;
    }
    const std::string sourceFolder = ParentFolderOf(lpszSource);
    CreateFolderPath(sourceFolder.c_str());
    // The destination folder itself, not only its parent: copies into it would fail otherwise.
    const std::string destFolder = AsFolder(lpszDest);
    CreateFolderPath(destFolder.c_str());
    CopyMatching(lpszSource, sourceFolder, pWildcard, destFolder, bFailIfExists, bClearReadOnly);
}
