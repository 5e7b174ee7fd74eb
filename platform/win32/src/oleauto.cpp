#include "win32/oleauto.h"

#include <cstdlib>
#include <cstring>

namespace {

// The byte count in front of the text.
DWORD* PrefixOf(BSTR string) {
    return reinterpret_cast<DWORD*>(string) - 1;
}

}  // namespace

extern "C" {

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    const size_t bytes = static_cast<size_t>(length) * sizeof(OLECHAR);
    auto* prefix = static_cast<DWORD*>(calloc(1, sizeof(DWORD) + bytes + sizeof(OLECHAR)));
    if (prefix == nullptr) return nullptr;
    *prefix = static_cast<DWORD>(bytes);
    BSTR string = reinterpret_cast<BSTR>(prefix + 1);
    if (text != nullptr) memcpy(string, text, bytes);
    return string;
}

INT SysReAllocStringLen(BSTR* string, const OLECHAR* text, UINT length) {
    BSTR replacement = SysAllocStringLen(text, length);
    if (replacement == nullptr) return FALSE;
    SysFreeString(*string);
    *string = replacement;
    return TRUE;
}

void SysFreeString(BSTR string) {
    if (string != nullptr) free(PrefixOf(string));
}

UINT SysStringLen(BSTR string) {
    return string != nullptr ? *PrefixOf(string) / sizeof(OLECHAR) : 0;
}
}
