// The parts of a path text: folder, file name, title and extension. Each copies its part into
// a buffer of nSize bytes, cut to nSize - 1, and returns the buffer.
#pragma once

// The path up to and including its last separator that stands before the final byte, so a
// trailing separator does not count: C:\a\b.txt and C:\a\b\ give C:\a\; b.txt and abc\ give
// the empty text.
char* GetFolderPart(const char* lpszPath, char* lpszDest, int nSize);
// What follows the last separator (the whole path when there is none).
char* FileNamePart(const char* lpszPath, char* lpszDest, int nSize);
// The file name up to its last ".": a.tar.gz gives a.tar.
char* FileTitlePart(const char* lpszPath, char* lpszDest, int nSize);
// What follows the last "." of the file name, without the dot; empty when it has none.
char* ExtensionPart(const char* lpszPath, char* lpszDest, int nSize);
