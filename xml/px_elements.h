// SerializeElement: one container element exchanged with the attribute lpszName ("VALUE" when
// NULL) of a section, with 0 (or the empty text) as the default. Loading reads into a copy
// and assigns it. Always 1.
#pragma once

#include "windows.h"
#include "xml/px_rc_string.h"
#include "xml/px_exchange.h"

namespace element_exchange_detail {

inline const char* AttributeName(const char* lpszName) {
    return lpszName ? lpszName : "VALUE";
}

template <PxKind K, class T>
BOOL Exchange(T* pElement, CPXSection& section, const char* lpszName) {
    using Stored = typename PxValueText<K>::Type;
    Stored value = section.IsLoading() ? Stored{} : static_cast<Stored>(*pElement);
    PxExchange<K>(section, AttributeName(lpszName), &value, Stored{});
    if (section.IsLoading()) *pElement = static_cast<T>(value);
    return TRUE;
}

}  // namespace element_exchange_detail

// 32-bit long and unsigned long are int and DWORD on this platform, so PX_Int and PX_DWord
// serve them.
#define QV_ELEMENT_EXCHANGE(type, kind)                                                       \
    inline BOOL SerializeElement(type* pElement, CPXSection& section, const char* lpszName) { \
        return element_exchange_detail::Exchange<PxKind::kind>(pElement, section, lpszName);  \
    }

QV_ELEMENT_EXCHANGE(signed char, Char)
QV_ELEMENT_EXCHANGE(BYTE, Byte)
QV_ELEMENT_EXCHANGE(short, Short)
QV_ELEMENT_EXCHANGE(WORD, Word)
QV_ELEMENT_EXCHANGE(int, Int)
QV_ELEMENT_EXCHANGE(DWORD, DWord)
QV_ELEMENT_EXCHANGE(LONGLONG, Int64)
QV_ELEMENT_EXCHANGE(ULONGLONG, UInt64)

#undef QV_ELEMENT_EXCHANGE

template <class T>
BOOL SerializeElement(T** ppElement, CPXSection& section, const char* lpszName) {
    void* pValue =
        section.IsLoading() ? nullptr : const_cast<void*>(static_cast<const void*>(*ppElement));
    PX_Pointer(section, element_exchange_detail::AttributeName(lpszName), &pValue, nullptr);
    if (section.IsLoading()) *ppElement = static_cast<T*>(pValue);
    return TRUE;
}

inline BOOL SerializeElement(CRcString* pElement, CPXSection& section, const char* lpszName) {
    return SerializeElements(pElement, section, lpszName);
}
