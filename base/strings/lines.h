// Line-level edits of CR LF texts.
#pragma once

// Deletes every line that begins with lpszPrefix, with its "\r\n" (to the end of the text
// when none follows). A line begins at the start of the text or after "\r\n"; a lone LF does
// not start one. An empty prefix deletes nothing. Returns the text.
char* RemoveLinesStartingWith(char* lpszText, const char* lpszPrefix);

// Every LF not preceded by CR becomes CR LF, in place in a buffer of nSize bytes. Returns 1;
// a result that would not fit in nSize - 1 bytes is refused with 0 and the text unchanged.
int LfToCrLf(char* lpszBuffer, int nSize);
