// COM strings: the characters follow a 32-bit byte count, so that the length travels with them.
// The rest of the family lives with the system wide strings (oleauto.cpp).
#include "windows.h"

extern "C" {

BSTR SysAllocString(LPCOLESTR text) {
    if (!text) return nullptr;
    UINT length = 0;
    while (text[length]) ++length;
    return SysAllocStringLen(text, length);
}

}  // extern "C"
