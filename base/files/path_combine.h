// Resolving a relative path, or a URL, against a base, as a browser or the shell would.
#pragma once

// The relative path, cleaned (CleanPathText), resolved against the base unless it is rooted
// by itself (a URL, a \\server path, a drive, or in "/" style a leading separator), with "."
// segments dropped and each ".." taking away the segment before it ("..." two). The result uses
// "\" with nBackslashStyle 1 or when either text has a drive, "/" otherwise and in URLs.
// Written into lpszDest (nSize bytes, cut), which is returned: as far as it was built when an
// intermediate text would pass 259 bytes, an empty static text when lpszDest is null. Null
// texts count as empty.
char* CombinePath(int nBackslashStyle, const char* lpszBase, const char* lpszRelative,
                  char* lpszDest, int nSize);
char* CombinePathBackslash(const char* lpszBase, const char* lpszRelative, char* lpszDest,
                           int nSize);
