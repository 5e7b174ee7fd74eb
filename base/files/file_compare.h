// Comparing two files byte for byte.
#pragma once

// Reads both files whole. *pnSame becomes 1 when both are missing or both hold the same bytes,
// 0 when one is missing or they differ. Returns 1.
int CompareFiles(const char* lpszPath1, const char* lpszPath2, int* pnSame);
