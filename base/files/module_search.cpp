/*
 * Finds the folder of a module and loads libraries with their own folder on PATH.
 * LoadLibraryFromFolder cuts the folder from the file name, appends it to PATH unless it is
 * listed, and leaves the load and any error text to LoadLibraryReport. AddFolderToPath makes the
 * same kind of change without loading. Both change the environment of the whole process, so the
 * added folder stays in effect for later loads.
 */
#include "base/files/module_search.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/debug/clib_verify.h"
#include "base/files/path_combine.h"
#include "base/files/path_forms.h"
#include "base/formatting/bounded_printf.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/replace.h"
#include "base/strings/split_in_place.h"
#include "base/strings/text_search.h"

namespace {

constexpr char kPathVariable[] = "PATH";
constexpr int kPathListSize = 4096;
constexpr int kMaxPathListEntries = 1024;

// The whole of PATH, however long.
std::string ReadPathVariable() {
    // With no buffer the call returns the size needed, terminator included.
    const DWORD dwNeeded = GetEnvironmentVariableA(kPathVariable, nullptr, 0);
    if (dwNeeded == 0) return "";
    std::string value(dwNeeded, '\0');
    const DWORD dwLength = GetEnvironmentVariableA(kPathVariable, value.data(), dwNeeded);
    // On success the second call returns the length without the terminator, so this cuts the spare
    // byte. A length not below dwNeeded means that the value did not fit.
    value.resize(dwLength < dwNeeded ? dwLength : 0);
    return value;
}

// The folder text occurs in PATH followed by ";" or by its end.
bool PathListHolds(const std::string& pathList, const std::string& folder) {
    // For "C:\bin" in "C:\bin2;C:\bin" the hit at 0 is followed by "2" and fails; the search goes
    // on from 1 and accepts the hit at 8, which ends the list.
    for (size_t nPos = pathList.find(folder); nPos != std::string::npos;
         nPos = pathList.find(folder, nPos + 1)) {
        const size_t nEnd = nPos + folder.size();
        if (nEnd == pathList.size() || pathList[nEnd] == ';') return true;
    }
    return false;
}

bool PathEntriesName(char* lpszPathList, const char* lpszFolder) {
    char* ppEntries[kMaxPathListEntries];
    const int nEntries = SplitString(lpszPathList, ';', 0, ppEntries, kMaxPathListEntries);
    return FindNameIndex(lpszFolder, ppEntries, nEntries) >= 0;
}

}  // namespace

char* GetModuleFolder(HMODULE hModule, char* lpszDest, int nSize) {
    static char szStaticFolder[kPathSize];
    if (lpszDest == nullptr) {
        // Shared by the calls that pass null: the next one overwrites the folder, so a caller that
        // keeps it passes its own buffer.
        lpszDest = szStaticFolder;
        nSize = kPathSize;
    }
    char szFile[kPathSize] = {};
    GetModuleFileNameA(hModule, szFile, kPathSize);
    const int nSep = LastSeparatorOf(szFile, strlen(szFile));
    // Keeps the separator: "C:\app\x.dll" has its last one at 6 and is cut at 7, leaving
    // "C:\app\". An index of -1 cuts at 0 and gives an empty folder.
    szFile[nSep + 1] = '\0';
    ReplaceCharInText(szFile, '/', '\\');
    CopyText(lpszDest, szFile, nSize);
    return lpszDest;
}

char* ResolveModulePath(const char* lpszRelative, char* lpszDest, int nSize) {
    char szFolder[kPathSize];
    return CombinePathBackslash(GetModuleFolder(nullptr, szFolder, kPathSize), lpszRelative,
                                lpszDest, nSize);
}

HMODULE LoadLibraryReport(const char* lpszFile, char* lpszMessage, int nSize) {
    HMODULE hModule = LoadLibraryA(lpszFile);
    if (hModule == nullptr && lpszMessage != nullptr) {
        // The error code is read while the arguments are built, before the formatting itself could
        // change it.
        BoundedPrintf(lpszMessage, nSize, "LoadLibrary(%s) failed(%d)", lpszFile,
                      static_cast<int>(GetLastError()));
    }
    return hModule;
}

HMODULE LoadLibraryFromFolder(const char* lpszFile, char* lpszMessage, int nSize) {
    const std::string file = lpszFile ? lpszFile : "";
    const int nSep = LastSeparatorOf(file.c_str(), file.size());
    // A bare file name brings no folder to add, so PATH stays as it is.
    if (nSep < 0) return LoadLibraryReport(lpszFile, lpszMessage, nSize);
    const std::string folder = file.substr(0, static_cast<size_t>(nSep));
    const std::string pathList = ReadPathVariable();
    if (PathListHolds(pathList, folder)) return LoadLibraryReport(lpszFile, lpszMessage, nSize);

    // One byte for the ";" and one for the terminator: a PATH of 20 bytes and a folder of 6 need
    // 28.
    const size_t nNewSize = pathList.size() + 1 + folder.size() + 1;
    char* pszPathEnv = static_cast<char*>(malloc(nNewSize));
    if (pszPathEnv == nullptr) {
        // The load below is still tried, with PATH unchanged.
        ClibVerify("", 0, "pszPathEnv != NULL");
    } else {
        BoundedPrintf(pszPathEnv, static_cast<int>(nNewSize), "%s;%s", pathList.c_str(),
                      folder.c_str());
        SetEnvironmentVariableA(kPathVariable, pszPathEnv);
        free(pszPathEnv);
    }
    return LoadLibraryReport(lpszFile, lpszMessage, nSize);
}

void AddFolderToPath(const char* lpszFolder) {
    if (lpszFolder == nullptr) return;
    char szPathList[kPathListSize] = {};
    const DWORD dwLength = GetEnvironmentVariableA(kPathVariable, szPathList, kPathListSize);
    // A PATH too long to read whole is left as it is rather than replaced by a part of it.
    if (dwLength >= static_cast<DWORD>(kPathListSize)) return;

    char szEntries[kPathListSize];
    // The split works on a writable buffer, so it gets a copy; szPathList must stay whole for the
    // append below.
    CopyText(szEntries, szPathList, kPathListSize);
    if (PathEntriesName(szEntries, lpszFolder)) return;
    AppendText(szPathList, ";", kPathListSize);
    AppendText(szPathList, lpszFolder, kPathListSize);
    SetEnvironmentVariableA(kPathVariable, szPathList);
}
