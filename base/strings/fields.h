// The n-th field of a record whose fields are separated by a byte or a text: the module's most
// called routines. Fields count from 1 (0 and below count as 1) and are not trimmed. The
// scan is byte by byte: a GBK trail byte equal to the separator splits there. A missing, empty
// or cut field is not reported: the destination just holds what there is.
#pragma once

// Copies field nField of lpszSrc into lpszDest (nSize bytes with the terminator), cut to
// nSize - 1 bytes; the empty text when the field is missing or empty. Returns lpszDest.
char* GetFieldByChar(const char* lpszSrc, char* lpszDest, int nSize, int nField, char chSep);

// The same with a separator text; occurrences do not overlap ("aaab" by "aa" has the fields
// "" and "ab"), and an empty separator gives the empty text for every field.
char* GetFieldByString(const char* lpszSrc, char* lpszDest, int nSize, int nField,
                       const char* lpszSep);
