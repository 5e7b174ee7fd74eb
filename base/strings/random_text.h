// A text of random letters and digits for names and markers. The generator is the run-time
// library's rand(), reseeded from the tick count at every call, so two calls within one tick
// give the same text: never use it for a password, key or any other secret.
#pragma once

// Writes nCount characters of [0-9A-Za-z] and the terminator into lpszDest (nCount + 1
// bytes); a count of 0 or below gives the empty text. Returns nCount.
int RandomText(char* lpszDest, int nCount);
