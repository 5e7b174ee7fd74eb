/*
 * Scales an integer through a 64-bit product, returning -1 for a zero denominator or an overflow.
 */
#include <cstdint>
#include <cstdlib>

#include "windows.h"

extern "C" {

int MulDiv(int value, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const int64_t product = static_cast<int64_t>(value) * numerator;
    // Rounds halves away from zero: 5 * 3 / 2 gives (15 + 1) / 2 = 8.
    const int64_t magnitude =
        (std::llabs(product) + std::llabs(denominator) / 2) / std::llabs(denominator);
    const int64_t result = (product < 0) != (denominator < 0) ? -magnitude : magnitude;
    if (result > INT32_MAX || result < -INT32_MAX) return -1;
    return static_cast<int>(result);
}
}
