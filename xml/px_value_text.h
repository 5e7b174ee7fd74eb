// How each exchanged value type reads from and writes to its attribute text. The PX_ members
// and the typed section families all go through these, so a type has one text form only.
#pragma once

#include <cstring>
#include <type_traits>
#include <ctime>

#include "windows.h"
#include "base/formatting/hex_bytes.h"

enum class PxKind {
    Char,
    Byte,
    Short,
    UShort,
    Int,
    UInt,
    Long,
    ULong,
    Int64,
    UInt64,
    LongPtr,
    IntPtr,
    UIntPtr,
    Word,
    DWord,
    Pointer,
    Bool,
    Float,
    Double,
    Time,
    Colour,
    HotKey,
    Hex128,
    Rect,
    Point,
    Size,
};

// Room for a value's text: longer texts are cut to 259 bytes, when read as when written.
constexpr int kPXTextSize = 260;

// Per kind: the variable type, Parse (text, never null, to value) and Format (value to
// text in a buffer of kPXTextSize, returning it).
template <PxKind K>
struct PxValueText;

#define QV_PX_VALUE_TEXT(kind, type)                                  \
    template <>                                                       \
    struct PxValueText<PxKind::kind> {                                \
        using Type = type;                                            \
        static Type Parse(const char* lpszText);                      \
        static const char* Format(const Type& value, char* lpszDest); \
    }

QV_PX_VALUE_TEXT(Char, signed char);
QV_PX_VALUE_TEXT(Byte, BYTE);
QV_PX_VALUE_TEXT(Short, short);
QV_PX_VALUE_TEXT(UShort, unsigned short);
QV_PX_VALUE_TEXT(Int, int);
QV_PX_VALUE_TEXT(UInt, UINT);
QV_PX_VALUE_TEXT(Long, LONG);
QV_PX_VALUE_TEXT(ULong, ULONG);
QV_PX_VALUE_TEXT(Int64, LONGLONG);
QV_PX_VALUE_TEXT(UInt64, ULONGLONG);
QV_PX_VALUE_TEXT(LongPtr, LONG_PTR);
QV_PX_VALUE_TEXT(IntPtr, INT_PTR);
QV_PX_VALUE_TEXT(UIntPtr, UINT_PTR);
QV_PX_VALUE_TEXT(Word, WORD);
QV_PX_VALUE_TEXT(DWord, DWORD);
QV_PX_VALUE_TEXT(Pointer, void*);
QV_PX_VALUE_TEXT(Bool, BOOL);
QV_PX_VALUE_TEXT(Float, float);
QV_PX_VALUE_TEXT(Double, double);
QV_PX_VALUE_TEXT(Time, time_t);
QV_PX_VALUE_TEXT(Colour, COLORREF);
QV_PX_VALUE_TEXT(HotKey, WORD);
QV_PX_VALUE_TEXT(Hex128, Bytes16);
QV_PX_VALUE_TEXT(Rect, RECT);
QV_PX_VALUE_TEXT(Point, POINT);
QV_PX_VALUE_TEXT(Size, SIZE);

#undef QV_PX_VALUE_TEXT

template <PxKind K>
using PxType = typename PxValueText<K>::Type;

// The equality that decides whether a stored value is its default: numbers by value (floating
// point by its own ==), the structured values byte by byte.
template <class T>
bool PxValuesEqual(const T& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T> || std::is_pointer_v<T>) {
        return a == b;
    } else {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}
