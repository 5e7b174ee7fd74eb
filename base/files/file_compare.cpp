#include "base/files/file_compare.h"

#include <cstdio>
#include <vector>

namespace {

// Seam: the library's byte array (CClibArray of BYTE) takes this place once it is built.
using FileByteArray = std::vector<unsigned char>;

// False when the file does not open.
bool ReadWholeFile(const char* lpszPath, FileByteArray* pBytes) {
    FILE* pFile = lpszPath ? fopen(lpszPath, "rb") : nullptr;
    if (pFile == nullptr) return false;
    unsigned char buffer[4096];
    size_t nRead;
    while ((nRead = fread(buffer, 1, sizeof buffer, pFile)) > 0) {
        pBytes->insert(pBytes->end(), buffer, buffer + nRead);
    }
    fclose(pFile);
    return true;
}

}  // namespace

int CompareFiles(const char* lpszPath1, const char* lpszPath2, int* pnSame) {
    FileByteArray bytes1, bytes2;
    const bool bExists1 = ReadWholeFile(lpszPath1, &bytes1);
    const bool bExists2 = ReadWholeFile(lpszPath2, &bytes2);
    if (pnSame) *pnSame = bExists1 == bExists2 && bytes1 == bytes2;
    return 1;
}
