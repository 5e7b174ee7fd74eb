// Substrings by position. A count of -1, or one that reaches past the end, takes everything to
// the end; nothing to take (another count of 0 or below, a start at or past the end) gives the
// empty text. A negative start counts as 0.
#pragma once

char* MidCopy(const char* lpszText, int nStart, int nCount, char* lpszDest);
char* LeftCopy(const char* lpszText, int nCount, char* lpszDest);
// From the larger of 0 and length - nCount.
char* RightCopy(const char* lpszText, int nCount, char* lpszDest);

// The same selections moved to the front of the text itself.
char* MidInPlace(char* lpszText, int nStart, int nCount);
char* LeftInPlace(char* lpszText, int nCount);
char* RightInPlace(char* lpszText, int nCount);

// nSize - 1 characters: the text right-aligned after zero digits, or its first nSize - 1
// characters when it is longer.
char* ZeroPadLeft(char* lpszDest, const char* lpszText, int nSize);
