// Where the data of the current Windows user and of all users belong. One process-wide object
// holds the user's security identifier as text and the folders, each ending in a backslash:
// a root folder (the log file's home), an optional extra folder, and a shared and a users
// folder under the all-users profile (ALLUSERSPROFILE, else AppData, then the folders base
// name when one is set). The getters and setters below construct it on first use; it lives
// until the module is unloaded. Its first use is expected on one thread.
#pragma once

constexpr int kUserFolderSize = 260;  // each text at most 259 bytes

class CUserFolders {
public:
    CUserFolders();
    virtual ~CUserFolders();
    CUserFolders(const CUserFolders&) = delete;
    CUserFolders& operator=(const CUserFolders&) = delete;

    const char* GetUserSidText() const { return m_szUserSid; }
    const char* GetRootFolder() const { return m_szRootFolder; }
    const char* GetExtraFolder() const { return m_szExtraFolder; }
    const char* GetSharedFolder() const { return m_szSharedFolder; }
    const char* GetUsersFolder() const { return m_szUsersFolder; }
    // A null or empty text empties the folder.
    void SetRootFolder(const char* lpszFolder);
    void SetExtraFolder(const char* lpszFolder);
    void SetSharedFolder(const char* lpszFolder);
    void SetUsersFolder(const char* lpszFolder);
    // Creates the extra folder (when set), the shared folder, hidden, and the users folder,
    // each with its missing parents; failures pass unnoticed.
    void EnsureFolders() const;

private:
    char m_szUserSid[kUserFolderSize];  // S-1-5-21-...-1001; empty when the account is unknown
    char m_szRootFolder[kUserFolderSize];
    char m_szExtraFolder[kUserFolderSize];
    char m_szSharedFolder[kUserFolderSize];
    char m_szUsersFolder[kUserFolderSize];
};

// The process-wide object's fields.
const char* GetUserSidText();
const char* GetRootFolder();
const char* GetExtraFolder();
const char* GetSharedFolder();
const char* GetUsersFolder();
void SetRootFolder(const char* lpszFolder);
void SetExtraFolder(const char* lpszFolder);
void SetSharedFolder(const char* lpszFolder);
void SetUsersFolder(const char* lpszFolder);
void EnsureUserFolders();

// The name of a folder of this program's own under the all-users profile. It is read when the
// folders are constructed, so it must be set before their first use. A null or empty text
// empties it. Neither call constructs the folders.
void SetFoldersBaseName(const char* lpszName);
const char* GetFoldersBaseName();
