// Shell-style matching of a whole text: "*" any run of bytes (also none), "?" one byte,
// anything else itself, case-sensitive. A null pattern and "*" match every text.
#pragma once

int WildcardMatch(const char* lpszText, const char* lpszPattern);

// As WildcardMatch, with a "." appended to a name that has none (the whole at most 259
// bytes), so "*.*" and "*." both match "README".
int WildcardMatchFileName(const char* lpszName, const char* lpszPattern);
