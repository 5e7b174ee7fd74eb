// Looking up a value by name in a list of "name<sep>value" items. Items and names are read
// into 260-byte buffers, so both are cut to 259 bytes before they are compared or split. The
// search stops at the first empty item. A name is trimmed of blanks and tabs and compared with
// the key (which is not trimmed) with ASCII case ignored.
#pragma once

// Items separated by the byte chItemSep; the value is field 2 of the item by chNameSep, not
// trimmed, cut to nSize - 1 bytes. The empty text when no item matches. A null destination or
// a size below 1 is reported through ClibVerify and nothing is written. Returns lpszDest.
char* GetKeyValueByChar(const char* lpszSrc, char* lpszDest, int nSize, const char* lpszKey,
                        char chItemSep, char chNameSep);

// Items separated by the text lpszItemSep. With bWholeRest zero the value is as above; with it
// set the value is everything after the item's first chNameSep (further separators included),
// cut to nSize - 1 bytes, then trimmed of blanks and tabs.
char* GetKeyValueByString(const char* lpszSrc, char* lpszDest, int nSize, const char* lpszKey,
                          const char* lpszItemSep, char chNameSep, int bWholeRest);
