/*
 * Moves a file's bytes in blocks of at most 64 KB through a handle that closes itself on every
 * return. A write that fails midway leaves the file cut short, since opening it has already
 * emptied it.
 */
#include "base/files/whole_file.h"

#include "windows.h"

namespace {

// Sole owner of a handle; a copy would close it twice. CreateFileA reports failure as
// INVALID_HANDLE_VALUE, not null.
class CFileHandle {
public:
    explicit CFileHandle(HANDLE handle) : m_handle(handle) {}
    ~CFileHandle() {
        if (IsOpen()) CloseHandle(m_handle);
    }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD kChunk = 1 << 16;

}  // namespace

bool ReadWholeFile(const char* lpszPath, std::string& bytes) {
    bytes.clear();
    CFileHandle file(CreateFileA(lpszPath, GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return false;
    const DWORD size = GetFileSize(file.Get(), nullptr);
    // The size only reserves memory, so failing to get it does no harm.
    if (size != INVALID_FILE_SIZE) bytes.reserve(size);
    // Read to the end rather than to the size seen at opening: a writer may share the file.
    char chunk[kChunk];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.Get(), chunk, kChunk, &read, nullptr)) {
            bytes.clear();
            return false;
        }
        // A successful read of no bytes marks the end of the file.
        if (read == 0) return true;
        bytes.append(chunk, read);
    }
}

bool WriteWholeFile(const char* lpszPath, const void* pBytes, size_t nLength) {
    CFileHandle file(CreateFileA(lpszPath, GENERIC_WRITE, kShareAll, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return false;
    const char* next = static_cast<const char*>(pBytes);
    while (nLength > 0) {
        const DWORD part = nLength > kChunk ? kChunk : static_cast<DWORD>(nLength);
        DWORD written = 0;
        // WriteFile may take fewer bytes than offered, so the loop advances by what was written;
        // no progress counts as failure.
        if (!WriteFile(file.Get(), next, part, &written, nullptr) || written == 0) return false;
        next += written;
        nLength -= written;
    }
    return true;
}
