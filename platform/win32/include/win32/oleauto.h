// System wide strings (BSTR): UTF-16 text after a 32-bit byte count, always terminated, owned
// by whoever the system hands them to.
#pragma once

#include "win32/types.h"

typedef WCHAR OLECHAR;
typedef OLECHAR* BSTR;
typedef const OLECHAR* LPCOLESTR;

extern "C" {
// Copies length units of text when text is not null (else leaves them zeroed); null when
// memory runs out.
WIN32_API BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// Replaces *string by a new one as SysAllocStringLen makes it; text may lie inside *string.
// FALSE, leaving *string alone, when memory runs out.
WIN32_API INT SysReAllocStringLen(BSTR* string, const OLECHAR* text, UINT length);
WIN32_API void SysFreeString(BSTR string);  // null is ignored
WIN32_API UINT SysStringLen(BSTR string);   // units; 0 for null
}
