// The "<?xml" declaration at the head of an XML text, read before the text is parsed so that
// the reader knows which encoding to convert from.
#pragma once

#include "windows.h"

// Reads the declaration's "version" into *pfVersion (1.0 when absent) and returns the code
// page its "encoding" names, 0 when there is no declaration or no known encoding. Only
// double-quoted values are read; the scan ends at the first pair it cannot read.
UINT ReadXmlDeclaration(const char* lpszText, float* pfVersion);
