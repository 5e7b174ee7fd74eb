// A file named by a Windows path read or written in one piece, shared with other readers and
// writers as the host's own files are.
#pragma once

#include <cstddef>
#include <string>

// The file's bytes; false when it cannot be opened or a read fails (bytes is then empty).
bool ReadWholeFile(const char* lpszPath, std::string& bytes);
// Creates or truncates the file and writes the bytes; false when it cannot be opened or not
// every byte was written.
bool WriteWholeFile(const char* lpszPath, const void* pBytes, size_t nLength);
