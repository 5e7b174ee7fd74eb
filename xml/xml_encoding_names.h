// The names of text encodings in an XML declaration's "encoding" attribute, and the code pages
// they stand for. Reading knows more names than writing uses.
#pragma once

#include "windows.h"

// The code page an "encoding" value names (case ignored), or 0 for a name the library does
// not know.
UINT CodePageOfEncodingName(const char* lpszName);

// The name the writer puts in the declaration for a file code page; "" for any other.
const char* EncodingNameOfCodePage(UINT nCodePage);
