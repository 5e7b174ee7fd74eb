// COM strings: the characters follow a 32-bit byte count, so that the length travels with them.
#include <cstdlib>
#include <cstring>

#include "windows.h"

namespace {

UINT32* header(BSTR text) {
    return reinterpret_cast<UINT32*>(text) - 1;
}

}  // namespace

extern "C" {

BSTR SysAllocStringLen(LPCOLESTR text, UINT length) {
    const size_t bytes = static_cast<size_t>(length) * sizeof(OLECHAR);
    auto* block = static_cast<UINT32*>(std::malloc(sizeof(UINT32) + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    *block = static_cast<UINT32>(bytes);
    BSTR chars = reinterpret_cast<BSTR>(block + 1);
    if (text)
        std::memcpy(chars, text, bytes);
    else
        std::memset(chars, 0, bytes);
    chars[length] = 0;
    return chars;
}

BSTR SysAllocString(LPCOLESTR text) {
    if (!text) return nullptr;
    UINT length = 0;
    while (text[length]) ++length;
    return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text) {
    if (text) std::free(header(text));
}

UINT SysStringLen(BSTR text) {
    return text ? *header(text) / sizeof(OLECHAR) : 0;
}

}  // extern "C"
