/*
 * Builds the user's identifier and the folder texts once, in the constructor of a single object
 * that the free functions share. The setters replace only texts; the disk is touched when
 * EnsureFolders runs. The base name is kept outside the object, so that it can be set before the
 * constructor reads it.
 */
#include "base/files/user_folders.h"

#include "windows.h"
#include "base/encodings/base64.h"
#include "base/files/folder_tree.h"
#include "base/formatting/append_format.h"
#include "base/formatting/bounded_printf.h"
#include "base/strings/bounded_copy.h"

namespace {

// The root folder's default, kept as Base64 (it reads C:\zrb\).
constexpr char kRootFolderDefault[] = "QzpcenJiXA==";

char g_szFoldersBaseName[kUserFolderSize];

// "S-1-<authority>-<sub-authority>-..." of the current user, or the empty text.
void FormatUserSid(char* lpszDest, int nSize) {
    // Emptied first, so that each early return leaves the empty text.
    CopyText(lpszDest, "", nSize);
    char szUser[kUserFolderSize] = {};
    DWORD dwUserSize = kUserFolderSize;
    if (!GetUserNameA(szUser, &dwUserSize)) return;
    // Aligned for DWORD because the sub-authorities are read in place as DWORDs.
    alignas(DWORD) BYTE sid[kUserFolderSize];
    char szDomain[kUserFolderSize];
    DWORD dwSidSize = sizeof sid;
    DWORD dwDomainSize = kUserFolderSize;
    SID_NAME_USE use;
    // The domain name is not used afterwards, but the call wants a buffer for it.
    if (!LookupAccountNameA(nullptr, szUser, sid, &dwSidSize, szDomain, &dwDomainSize, &use)) {
        return;
    }
    // The revision is written as 1 whatever the identifier holds.
    BoundedPrintf(lpszDest, nSize, "S-%lu-%lu", ULONG{1},
                  ULONG{GetSidIdentifierAuthority(sid)->Value[5]});
    // An ordinary account has five sub-authorities: 21, three numbers of the machine or domain,
    // and the account's own, such as 1001.
    const int nSubAuthorities = *GetSidSubAuthorityCount(sid);
    for (int i = 0; i < nSubAuthorities; ++i) {
        AppendFormat(lpszDest, nSize, "-%lu", ULONG{*GetSidSubAuthority(sid, i)});
    }
}

// The all-users profile folder, then the base name, each followed by a backslash.
void FormatBaseFolder(char* lpszDest, int nSize) {
    // An unset variable may leave the buffer untouched, so it must be empty beforehand for the
    // test below to notice.
    CopyText(lpszDest, "", nSize);
    GetEnvironmentVariableA("ALLUSERSPROFILE", lpszDest, static_cast<DWORD>(nSize));
    if (lpszDest[0] == '\0')
        GetEnvironmentVariableA("AppData", lpszDest, static_cast<DWORD>(nSize));
    // With C:\ProgramData and the base name abc this gives C:\ProgramData\abc\, and the shared
    // folder becomes C:\ProgramData\abc\.shared\.
    AppendText(lpszDest, "\\", nSize);
    if (g_szFoldersBaseName[0] != '\0') {
        AppendText(lpszDest, g_szFoldersBaseName, nSize);
        AppendText(lpszDest, "\\", nSize);
    }
}

// The first call runs the constructor; a base name set later changes what GetFoldersBaseName
// returns but not the folders.
CUserFolders& Folders() {
    static CUserFolders folders;
    return folders;
}

}  // namespace

CUserFolders::CUserFolders() {
    FormatUserSid(m_szUserSid, kUserFolderSize);
    Base64Decode(kRootFolderDefault, m_szRootFolder, kUserFolderSize);
    CopyText(m_szExtraFolder, "", kUserFolderSize);
    char szBase[kUserFolderSize];
    FormatBaseFolder(szBase, kUserFolderSize);
    CopyText(m_szSharedFolder, szBase, kUserFolderSize);
    AppendText(m_szSharedFolder, ".shared\\", kUserFolderSize);
    CopyText(m_szUsersFolder, szBase, kUserFolderSize);
    AppendText(m_szUsersFolder, ".users\\", kUserFolderSize);
}

CUserFolders::~CUserFolders() = default;

// No backslash is added here or in the other setters, so the caller must pass the folder with its
// trailing one.
void CUserFolders::SetRootFolder(const char* lpszFolder) {
    CopyText(m_szRootFolder, lpszFolder, kUserFolderSize);
}

void CUserFolders::SetExtraFolder(const char* lpszFolder) {
    CopyText(m_szExtraFolder, lpszFolder, kUserFolderSize);
}

void CUserFolders::SetSharedFolder(const char* lpszFolder) {
    CopyText(m_szSharedFolder, lpszFolder, kUserFolderSize);
}

void CUserFolders::SetUsersFolder(const char* lpszFolder) {
    CopyText(m_szUsersFolder, lpszFolder, kUserFolderSize);
}

// The root folder is not among those created here.
void CUserFolders::EnsureFolders() const {
    if (m_szExtraFolder[0] != '\0') CreateFolderPath(m_szExtraFolder);
    CreateFolderPath(m_szSharedFolder);
    // The attributes are read first so that the others survive when the hidden bit is added. The
    // failure value has every bit set and must not be written back.
    const DWORD dwAttributes = GetFileAttributesA(m_szSharedFolder);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES) {
        SetFileAttributesA(m_szSharedFolder, dwAttributes | FILE_ATTRIBUTE_HIDDEN);
    }
    CreateFolderPath(m_szUsersFolder);
}

// The pointers these getters return lead into the shared object, so a later setter changes the
// text behind a pointer already handed out.
const char* GetUserSidText() {
    return Folders().GetUserSidText();
}
const char* GetRootFolder() {
    return Folders().GetRootFolder();
}
const char* GetExtraFolder() {
    return Folders().GetExtraFolder();
}
const char* GetSharedFolder() {
    return Folders().GetSharedFolder();
}
const char* GetUsersFolder() {
    return Folders().GetUsersFolder();
}
void SetRootFolder(const char* lpszFolder) {
    Folders().SetRootFolder(lpszFolder);
}
void SetExtraFolder(const char* lpszFolder) {
    Folders().SetExtraFolder(lpszFolder);
}
void SetSharedFolder(const char* lpszFolder) {
    Folders().SetSharedFolder(lpszFolder);
}
void SetUsersFolder(const char* lpszFolder) {
    Folders().SetUsersFolder(lpszFolder);
}
void EnsureUserFolders() {
    Folders().EnsureFolders();
}

void SetFoldersBaseName(const char* lpszName) {
    CopyText(g_szFoldersBaseName, lpszName, kUserFolderSize);
}

const char* GetFoldersBaseName() {
    return g_szFoldersBaseName;
}
