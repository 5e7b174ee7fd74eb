// The PX_ members: one call per variable that reads it from its attribute while the exchange
// loads and writes it while it stores, with the section's default rules both ways.
// Loading returns 1 when the value was found (else the variable holds the default); storing
// returns the result of the attribute write or removal.
#pragma once

#include "windows.h"
#include "xml/px_section.h"
#include "xml/px_value_text.h"

template <PxKind K>
int PxExchange(CPXSection& section, const char* lpszName, PxType<K>* pValue,
               PxType<K> defaultValue) {
    if (section.IsLoading()) return section.Read<K>(lpszName, pValue, defaultValue);
    const PxType<K> effectiveDefault = section.GetDefault<K>(lpszName, defaultValue);
    if (section.UseDefaultMarking() && PxValuesEqual(*pValue, effectiveDefault)) {
        return section.WriteDefault(lpszName);
    }
    return section.Write<K>(lpszName, *pValue);
}

#define QV_PX_MEMBER(kind)                                                                        \
    inline int PX_##kind(CPXSection& section, const char* lpszName, PxType<PxKind::kind>* pValue, \
                         PxType<PxKind::kind> defaultValue) {                                     \
        return PxExchange<PxKind::kind>(section, lpszName, pValue, defaultValue);                 \
    }

QV_PX_MEMBER(Char)
QV_PX_MEMBER(Byte)
QV_PX_MEMBER(Short)
QV_PX_MEMBER(UShort)
QV_PX_MEMBER(Int)
QV_PX_MEMBER(UInt)
QV_PX_MEMBER(Long)
QV_PX_MEMBER(ULong)
QV_PX_MEMBER(Int64)
QV_PX_MEMBER(UInt64)
QV_PX_MEMBER(LongPtr)
QV_PX_MEMBER(IntPtr)
QV_PX_MEMBER(UIntPtr)
QV_PX_MEMBER(Word)
QV_PX_MEMBER(DWord)
QV_PX_MEMBER(Pointer)
QV_PX_MEMBER(Bool)
QV_PX_MEMBER(Float)
QV_PX_MEMBER(Double)
QV_PX_MEMBER(Time)
QV_PX_MEMBER(Colour)
QV_PX_MEMBER(HotKey)
QV_PX_MEMBER(Hex128)
QV_PX_MEMBER(Rect)
QV_PX_MEMBER(Point)
QV_PX_MEMBER(Size)

#undef QV_PX_MEMBER

// A text in the caller's buffer, cut to nSize - 1 bytes when loaded; a NULL default is "".
int PX_String(CPXSection& section, const char* lpszName, char* lpBuffer, int nSize,
              const char* lpszDefault);
