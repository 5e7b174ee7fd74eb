/*
 * Builds length-prefixed strings, variants and safe arrays on the C heap. A string pointer
 * addresses the text itself, with the byte count just before it. A variant owns the string, array
 * or interface reference it holds unless VT_BYREF is set, and clearing or copying one hands the
 * work to the string and array functions. An array keeps its bounds in the header block and its
 * elements in a second block, and a lock count blocks its destruction while the data is in use.
 */
#include "win32/oleauto.h"

#include "win32/com.h"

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
    // Zeroed memory supplies the terminator, which the count leaves out, and blank text when no
    // source is given. With a two-byte OLECHAR, a length of 3 takes 4 + 6 + 2 bytes and stores 6.
    auto* prefix = static_cast<DWORD*>(calloc(1, sizeof(DWORD) + bytes + sizeof(OLECHAR)));
    if (prefix == nullptr) return nullptr;
    *prefix = static_cast<DWORD>(bytes);
    BSTR string = reinterpret_cast<BSTR>(prefix + 1);
    if (text != nullptr) memcpy(string, text, bytes);
    return string;
}

INT SysReAllocStringLen(BSTR* string, const OLECHAR* text, UINT length) {
    // The new string is made before the old one is freed, so text may point into the old string,
    // and a failed allocation leaves *string as it was.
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

BSTR SysAllocString(const OLECHAR* text) {
    // Null stays null, while an empty text still gets an allocated string of length 0.
    if (text == nullptr) return nullptr;
    UINT length = 0;
    while (text[length] != 0) ++length;
    return SysAllocStringLen(text, length);
}

}  // extern "C"

// --- Variants ---------------------------------------------------------------------------------

namespace {

// A result of 0 makes SafeArrayCreate refuse the type, so elements are plain bytes that need no
// release when an array is freed or copied.
size_t ElementSize(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
        case VT_UI1:
            return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL:
            return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_ERROR:
            return 4;
        default:
            return 0;  // texts, interfaces and variants are not kept in arrays here
    }
}

// Bounds of 2 and 3 elements give 6; one empty dimension makes the total 0.
size_t ElementCount(const SAFEARRAY* array) {
    size_t count = 1;
    for (USHORT d = 0; d < array->cDims; ++d) count *= array->rgsabound[d].cElements;
    return count;
}

}  // namespace

extern "C" {

void VariantInit(VARIANT* variant) {
    memset(variant, 0, sizeof *variant);
}

HRESULT VariantClear(VARIANT* variant) {
    if (variant == nullptr) return E_INVALIDARG;
    // A VT_BYREF variant only points at a value held elsewhere, so it is emptied without freeing
    // anything.
    if (!(variant->vt & VT_BYREF)) {
        if (variant->vt & VT_ARRAY) {
            // A locked array stops the clear before the variant is emptied, so it still holds its
            // array.
            if (const HRESULT hr = SafeArrayDestroy(variant->parray); hr < 0) return hr;
        } else if (variant->vt == VT_BSTR) {
            SysFreeString(variant->bstrVal);
        } else if ((variant->vt == VT_DISPATCH || variant->vt == VT_UNKNOWN) && variant->punkVal) {
            variant->punkVal->Release();
        }
    }
    VariantInit(variant);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
    if (target == nullptr || source == nullptr) return E_INVALIDARG;
    if (target == source) return S_OK;
    // The bitwise copy is enough for plain values and VT_BYREF; owned contents are duplicated
    // below. Working on a local leaves the target untouched when that fails.
    VARIANT copy = *source;
    if (!(source->vt & VT_BYREF)) {
        if (source->vt & VT_ARRAY) {
            if (const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray); hr < 0) return hr;
        } else if (source->vt == VT_BSTR && source->bstrVal) {
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
        } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->punkVal) {
            source->punkVal->AddRef();
        }
    }
    // The target is released only after the source's contents are copied or referenced, since both
    // may hold the same interface and this Release could otherwise be the last.
    VariantClear(target);
    *target = copy;
    return S_OK;
}

// --- Safe arrays ------------------------------------------------------------------------------

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds) {
    const size_t elementSize = ElementSize(vt);
    if (elementSize == 0 || dims == 0 || bounds == nullptr) return nullptr;
    const size_t header = sizeof(SAFEARRAY) + (dims - 1) * sizeof(SAFEARRAYBOUND);
    auto* array = static_cast<SAFEARRAY*>(calloc(1, header));
    if (array == nullptr) return nullptr;
    array->cDims = static_cast<USHORT>(dims);
    array->cbElements = static_cast<ULONG>(elementSize);
    // The array's first dimension is the last one given, as the system keeps them.
    for (UINT d = 0; d < dims; ++d) array->rgsabound[d] = bounds[dims - 1 - d];
    // The extra element keeps the request above zero bytes for an empty array, so a null result
    // means failure and not an array without elements.
    array->pvData = calloc(ElementCount(array) + 1, elementSize);
    if (array->pvData == nullptr) {
        free(array);
        return nullptr;
    }
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements) {
    SAFEARRAYBOUND bound = {elements, lowerBound};
    return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (array == nullptr) return S_OK;
    if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
    free(array->pvData);
    free(array);
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy) {
    if (copy == nullptr) return E_INVALIDARG;
    *copy = nullptr;
    if (source == nullptr) return S_OK;
    const size_t header = sizeof(SAFEARRAY) + (source->cDims - 1) * sizeof(SAFEARRAYBOUND);
    auto* made = static_cast<SAFEARRAY*>(malloc(header));
    if (made == nullptr) return E_OUTOFMEMORY;
    memcpy(made, source, header);
    // The header copy brought the source's locks along; left in place they would keep
    // SafeArrayDestroy from freeing the copy.
    made->cLocks = 0;
    const size_t bytes = ElementCount(source) * source->cbElements;
    made->pvData = malloc(bytes + source->cbElements);
    if (made->pvData == nullptr) {
        free(made);
        return E_OUTOFMEMORY;
    }
    memcpy(made->pvData, source->pvData, bytes);
    *copy = made;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
    if (array == nullptr || data == nullptr) return E_INVALIDARG;
    ++array->cLocks;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
    if (array == nullptr) return E_INVALIDARG;
    if (array->cLocks == 0) return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array) {
    return array ? array->cDims : 0;
}

UINT SafeArrayGetElemsize(SAFEARRAY* array) {
    return array ? array->cbElements : 0;
}

// Dimensions are counted from 1, in the order they were given.
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound) {
    if (array == nullptr || bound == nullptr) return E_INVALIDARG;
    // Bounds are stored in reverse, so with 3 dimensions dim 1 reads index 2; dim 0 would read
    // past the last bound.
    if (dim == 0 || dim > array->cDims) return DISP_E_BADINDEX;
    *bound = array->rgsabound[array->cDims - dim].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound) {
    if (array == nullptr || bound == nullptr) return E_INVALIDARG;
    if (dim == 0 || dim > array->cDims) return DISP_E_BADINDEX;
    // The upper bound is inclusive: lower bound 0 with 3 elements gives 2, and with no elements
    // gives -1.
    const SAFEARRAYBOUND& b = array->rgsabound[array->cDims - dim];
    *bound = b.lLbound + static_cast<LONG>(b.cElements) - 1;
    return S_OK;
}

}  // extern "C"
