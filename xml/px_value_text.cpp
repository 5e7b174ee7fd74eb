#include "xml/px_value_text.h"

#include <cstdint>
#include <cstdlib>

#include "base/formatting/bounded_printf.h"
#include "base/formatting/colour_text.h"
#include "base/formatting/geometry_text.h"
#include "base/formatting/hot_key_text.h"
#include "base/formatting/number_parse.h"
#include "base/formatting/number_text.h"
#include "base/strings/ascii.h"
#include "base/time/date_time_parse.h"
#include "base/time/time_text.h"

namespace {

const char* SignedText(long long nValue, char* lpszDest) {
    BoundedPrintf(lpszDest, kPXTextSize, "%lld", nValue);
    return lpszDest;
}

const char* UnsignedText(unsigned long long nValue, char* lpszDest) {
    BoundedPrintf(lpszDest, kPXTextSize, "%llu", nValue);
    return lpszDest;
}

// ParseInt saturates decimal texts at 2^31 - 1, which would not read back what "%u" wrote
// from there up; the decimal form is read at full width and cut to 32 bits instead.
UINT ParseUnsigned32(const char* lpszText) {
    const char* p = lpszText;
    while (IsBlankOrTab(*p)) ++p;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return static_cast<UINT>(ParseInt(p));
    return static_cast<UINT>(std::strtoll(p, nullptr, 10));
}

}  // namespace

#define QV_PX_DEFINE(kind, parse, format)                                                    \
    PxValueText<PxKind::kind>::Type PxValueText<PxKind::kind>::Parse(const char* lpszText) { \
        return static_cast<Type>(parse);                                                     \
    }                                                                                        \
    const char* PxValueText<PxKind::kind>::Format(const Type& value, char* lpszDest) {       \
        format;                                                                              \
    }

QV_PX_DEFINE(Char, ParseLong(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(Byte, ParseInt(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(Short, ParseLong(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(UShort, ParseInt(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(Int, ParseLong(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(UInt, ParseUnsigned32(lpszText), return UnsignedText(value, lpszDest))
QV_PX_DEFINE(Long, ParseLong(lpszText), return SignedText(value, lpszDest))
// Written with its sign bit as a sign, so 2^31 and up appear negative and read back as the
// same bits.
QV_PX_DEFINE(ULong, ParseInt(lpszText), return SignedText(static_cast<LONG>(value), lpszDest))
QV_PX_DEFINE(Int64, ParseInt64(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(UInt64, ParseUInt64(lpszText), return UnsignedText(value, lpszDest))
// Written as unsigned 64 bits; read the same way so a negative value comes back unchanged.
QV_PX_DEFINE(LongPtr, ParseUInt64(lpszText),
             return UnsignedText(static_cast<ULONG_PTR>(value), lpszDest))
QV_PX_DEFINE(IntPtr, ParseInt64(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(UIntPtr, ParseUInt64(lpszText), return UnsignedText(value, lpszDest))
QV_PX_DEFINE(Word, ParseInt(lpszText), return SignedText(value, lpszDest))
QV_PX_DEFINE(DWord, ParseUnsigned32(lpszText), return UnsignedText(value, lpszDest))
// Written as zero-padded upper-case hexadecimal digits and read as hexadecimal, so a pointer
// survives a store and a load within one run.
QV_PX_DEFINE(Pointer,
             reinterpret_cast<void*>(static_cast<UINT_PTR>(std::strtoull(lpszText, nullptr, 16))),
             BoundedPrintf(lpszDest, kPXTextSize, "%0*I64X", int(2 * sizeof(void*)),
                           uint64_t{reinterpret_cast<uintptr_t>(value)});
             return lpszDest)
QV_PX_DEFINE(Bool, ParseBool(lpszText), return BoolText(value, lpszDest, kPXTextSize))
QV_PX_DEFINE(Float, std::atof(lpszText), BoundedPrintf(lpszDest, kPXTextSize, "%f", double(value));
             return lpszDest)
QV_PX_DEFINE(Double, std::atof(lpszText), BoundedPrintf(lpszDest, kPXTextSize, "%f", value);
             return lpszDest)
QV_PX_DEFINE(Time, ParseDateTime(lpszText),
             return DateTimeText(static_cast<Time32>(value), lpszDest, kPXTextSize))
QV_PX_DEFINE(Colour, ParseColour(lpszText), return ColourText(value, lpszDest, kPXTextSize))
QV_PX_DEFINE(HotKey, ParseHotKey(lpszText), return HotKeyText(value, lpszDest, kPXTextSize))
QV_PX_DEFINE(Hex128, ParseHex128(lpszText), return Hex128Text(value, lpszDest, kPXTextSize))
QV_PX_DEFINE(Rect, ParseRect(lpszText), return RectText(value, lpszDest, kPXTextSize))
QV_PX_DEFINE(Point, ParsePoint(lpszText), return PointText(value, lpszDest, kPXTextSize))
QV_PX_DEFINE(Size, ParseSize(lpszText), return SizeText(value, lpszDest, kPXTextSize))

#undef QV_PX_DEFINE
