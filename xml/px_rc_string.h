// A CRcString exchanged with one attribute of a property-exchange section.
#pragma once

#include "base/strings/rc_string.h"

class CPXSection;

// The attribute lpszName ("VALUE" when NULL) with the empty text as its default, through a
// 4,096-byte buffer, so at most 4,095 bytes load. Always 1.
BOOL SerializeElements(CRcString* pString, CPXSection& section, const char* lpszName);
