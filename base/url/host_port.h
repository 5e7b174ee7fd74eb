// Texts of a host, ":" and a port ("example.com:8080", "[2001:db8::1]:443"). A host in
// brackets is an IPv6 literal, whose own colons do not separate; the switch bKeepBrackets
// decides whether the brackets belong to the host found. An empty host or port counts as none.
#pragma once

// Finds the parts of the first nLength bytes of lpszText (negative: up to the terminator)
// without copying, after leading blanks. Absent parts are null with length 0; an unclosed
// bracket gives no parts at all.
void LocateHostPort(const char* lpszText, int nLength, const char** ppHost, int* pnHostLength,
                    const char** ppPort, int* pnPortLength, int bKeepBrackets);

// Terminates the parts inside the text itself and trims their blanks; an absent part is null.
void SplitHostPortInPlace(char* lpszText, char** ppHost, char** ppPort, int bKeepBrackets);

// Copies the trimmed parts of the first 2047 bytes of the text, each cut to its buffer's size
// - 1; an absent part gives the empty text, a null buffer is skipped.
void SplitHostPortCopy(const char* lpszText, char* lpszHost, int nHostSize, char* lpszPort,
                       int nPortSize, int bKeepBrackets);
