/*
 * Converts 16-bit values between host and network byte order; one swap serves both directions,
 * 0x0050 becoming 0x5000 and back.
 */
#include "windows.h"

namespace {

USHORT SwapOnLittleEndian(USHORT value) {
    if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) return __builtin_bswap16(value);
    return value;
}

}  // namespace

extern "C" {

USHORT htons(USHORT hostShort) {
    return SwapOnLittleEndian(hostShort);
}

USHORT ntohs(USHORT netShort) {
    return SwapOnLittleEndian(netShort);
}
}
