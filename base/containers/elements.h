// How the array and the list construct, destroy, copy and compare their elements. Plain
// numbers and pointers are zero when constructed; strings use their own element helpers
// (rc_string_elements.h), which overload these templates.
//
// Elements are relocated bytewise (realloc, memmove): plain values trivially, and a CRcString
// because it is a single pointer to its shared buffer, which does not care where it lives.
#pragma once

#include <cstring>
#include <type_traits>

#include "windows.h"
#include "base/strings/rc_string_elements.h"

static_assert(sizeof(CRcString) == sizeof(char*), "CRcString must stay bytewise relocatable");

template <class TYPE>
void ConstructElements(TYPE* pElements, int nCount) {
    static_assert(std::is_trivially_copyable_v<TYPE>);
    memset(static_cast<void*>(pElements), 0, static_cast<size_t>(nCount) * sizeof(TYPE));
}

// A plain value holds nothing to release; its slot is zeroed again when next constructed.
template <class TYPE>
void DestructElements(TYPE* /*pElements*/, int /*nCount*/) {
    static_assert(std::is_trivially_copyable_v<TYPE>);
}

template <class TYPE>
void CopyElements(TYPE* pDest, const TYPE* pSrc, int nCount) {
    static_assert(std::is_trivially_copyable_v<TYPE>);
    // An empty array has no block: nothing may reach memmove with its null pointer.
    if (nCount <= 0) return;
    memmove(static_cast<void*>(pDest), pSrc, static_cast<size_t>(nCount) * sizeof(TYPE));
}

template <class TYPE>
BOOL CompareElements(const TYPE* pElement1, const TYPE* pElement2) {
    static_assert(std::is_trivially_copyable_v<TYPE>);
    return *pElement1 == *pElement2;
}
