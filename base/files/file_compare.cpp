/*
 * Compares two files by reading both into memory first; a file that does not open counts as
 * missing, so two that cannot be opened compare as the same.
 */
#include "base/files/file_compare.h"

#include <cstdio>
#include <cstring>

#include "base/containers/array.h"

namespace {

// False when the file does not open.
bool ReadWholeFile(const char* lpszPath, CClibArray<BYTE>& bytes) {
    FILE* pFile = lpszPath ? fopen(lpszPath, "rb") : nullptr;
    if (pFile == nullptr) return false;
    BYTE buffer[4096];
    size_t nRead;
    while ((nRead = fread(buffer, 1, sizeof buffer, pFile)) > 0) {
        bytes.Append(buffer, static_cast<int>(nRead));
    }
    fclose(pFile);
    return true;
}

// The sizes decide first, so memcmp never runs past the shorter array, and two empty arrays are
// equal without their data pointers being used.
bool SameBytes(const CClibArray<BYTE>& bytes1, const CClibArray<BYTE>& bytes2) {
    return bytes1.GetSize() == bytes2.GetSize() &&
           (bytes1.GetSize() == 0 ||
            memcmp(bytes1.GetData(), bytes2.GetData(), bytes1.GetSize()) == 0);
}

}  // namespace

int CompareFiles(const char* lpszPath1, const char* lpszPath2, int* pnSame) {
    CClibArray<BYTE> bytes1(0), bytes2(0);
    const bool bExists1 = ReadWholeFile(lpszPath1, bytes1);
    const bool bExists2 = ReadWholeFile(lpszPath2, bytes2);
    if (pnSame) *pnSame = bExists1 == bExists2 && SameBytes(bytes1, bytes2);
    return 1;
}
