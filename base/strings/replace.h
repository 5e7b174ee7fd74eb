// Replacing every occurrence of a text. An inserted text is never searched again. A null new
// text counts as empty; an empty text, an empty old text, an old text longer than the text and
// an old text equal to the new one change nothing.
#pragma once

// In a buffer of nSize bytes. Returns 0 when a replacement would not fit (the replacements
// made before it stay), else 1.
int ReplaceAllInPlace(char* lpszText, int nSize, const char* lpszOld, const char* lpszNew);

// A new text on the heap, which the caller frees with free(); null when memory runs out
// (reported through ClibVerify).
char* ReplaceAllDup(const char* lpszText, const char* lpszOld, const char* lpszNew);

// Every byte chFrom becomes chTo; returns the position of the terminator.
char* ReplaceCharInText(char* lpszText, char chFrom, char chTo);
