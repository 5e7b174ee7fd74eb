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

// --- Variants and safe arrays -----------------------------------------------------------------
// The kinds the module and the stand-in's browser pass: integers, texts, booleans, interfaces,
// one-dimensional byte arrays, and references to them.
struct IUnknown;
struct IDispatch;

typedef unsigned short VARTYPE;
typedef short VARIANT_BOOL;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_INT = 22,
    VT_UINT = 23,
    VT_INT_PTR = 37,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

typedef struct tagSAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
} SAFEARRAYBOUND;

typedef struct tagSAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    PVOID pvData;
    SAFEARRAYBOUND rgsabound[1];
} SAFEARRAY;

struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        LONG* plVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        tagVARIANT* pvarVal;
        PVOID byref;
    };
};
typedef tagVARIANT VARIANT;
typedef VARIANT VARIANTARG;
typedef VARIANT* LPVARIANT;

#define V_VT(v) ((v)->vt)
#define V_BSTR(v) ((v)->bstrVal)
#define V_I4(v) ((v)->lVal)
#define V_BOOL(v) ((v)->boolVal)
#define V_DISPATCH(v) ((v)->pdispVal)
#define V_UNKNOWN(v) ((v)->punkVal)
#define V_ARRAY(v) ((v)->parray)
#define V_VARIANTREF(v) ((v)->pvarVal)

#define DISP_E_MEMBERNOTFOUND ((HRESULT)0x80020003L)
#define DISP_E_TYPEMISMATCH ((HRESULT)0x80020005L)
#define DISP_E_UNKNOWNNAME ((HRESULT)0x80020006L)
#define DISP_E_EXCEPTION ((HRESULT)0x80020009L)
#define DISP_E_BADVARTYPE ((HRESULT)0x80020008L)
#define DISP_E_BADPARAMCOUNT ((HRESULT)0x8002000EL)
#define DISP_E_BADINDEX ((HRESULT)0x8002000BL)
#define DISP_E_ARRAYISLOCKED ((HRESULT)0x8002000DL)

extern "C" {
WIN32_API BSTR SysAllocString(const OLECHAR* text);  // null text gives null

WIN32_API void VariantInit(VARIANT* variant);
// Frees what the variant owns (its text, array, or the interface's reference) and empties it.
// A reference (VT_BYREF) owns nothing.
WIN32_API HRESULT VariantClear(VARIANT* variant);
// A deep copy: texts and arrays are copied, interfaces gain a reference.
WIN32_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source);

// Arrays of fixed-size elements of the numeric kinds (VT_UI1, VT_I2, VT_I4, ...).
WIN32_API SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, SAFEARRAYBOUND* bounds);
WIN32_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements);
WIN32_API HRESULT SafeArrayDestroy(SAFEARRAY* array);  // DISP_E_ARRAYISLOCKED while accessed
WIN32_API HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);
WIN32_API HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
WIN32_API HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
WIN32_API UINT SafeArrayGetDim(SAFEARRAY* array);
WIN32_API UINT SafeArrayGetElemsize(SAFEARRAY* array);
WIN32_API HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound);
WIN32_API HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound);
}
