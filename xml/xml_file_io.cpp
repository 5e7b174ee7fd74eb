/*
 * Moves whole files between disk and memory. The reader leaves closing to its smart pointer, while
 * the writer closes by hand because the result of fclose counts.
 */
#include "xml/xml_file_io.h"

#include <climits>
#include <cstdio>

#include "base/files/file_status.h"

namespace {

struct FileCloser {
    void operator()(FILE* pFile) const { fclose(pFile); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool ReadWholeFile(const char* lpszPath, CXmlWorkBytes& bytes, int* pnRead) {
    *pnRead = 0;
    FilePtr file(lpszPath ? fopen(lpszPath, "rb") : nullptr);
    if (!file) return false;
    const long nLength = FileLength(_fileno(file.get()));
    if (nLength < 0 || nLength > INT_MAX) return false;
    if (!bytes.Allocate(static_cast<int>(nLength))) return false;
    *pnRead = static_cast<int>(fread(bytes.Data(), 1, bytes.Size(), file.get()));
    return true;
}

bool WriteWholeFile(const char* lpszPath, std::initializer_list<std::span<const char>> parts) {
    FILE* pFile = lpszPath ? fopen(lpszPath, "wb") : nullptr;
    if (!pFile) return false;
    bool bWritten = true;
    // After the first short write the remaining parts are skipped.
    for (const std::span<const char>& part : parts)
        bWritten = bWritten && fwrite(part.data(), 1, part.size(), pFile) == part.size();
    // fclose comes first so that the file is closed even after a failed write; it also flushes
    // buffered bytes, so a full disk may show only here.
    return fclose(pFile) == 0 && bWritten;
}
