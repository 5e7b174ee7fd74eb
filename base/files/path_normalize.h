// Tidying path texts in place. nSize is the size of the buffer that holds the path.
#pragma once

// Trims blanks and tabs, removes one pair of enclosing double quotes (trimming again), and
// removes the blanks on both sides of each of / \ : ? " ; | < >. Returns the path.
char* CleanPathText(char* lpszPath);
// Trims, removes blanks and tabs beside each separator and ":", collapses runs of separators
// and of ":" (a leading pair of separators, as in \\server, stays) and writes "\" for every
// separator: "C: / a//b" gives C:\a\b, "a b\c" keeps its inner blank. Returns the path.
char* NormalizePath(char* lpszPath, int nSize);
// NormalizePath, then a "\" appended when the path is not empty, does not end in a separator
// and the buffer has room.
char* NormalizeFolderPath(char* lpszPath, int nSize);
// Cuts the path after its last separator that stands before the final byte (C:\a\b\ gives
// C:\a\), then NormalizeFolderPath; a path without such a separator is only normalised.
char* ParentFolder(char* lpszPath, int nSize);
