/*
 * Scales a value by a power of ten, drops the fraction and scales back. AdjustByRatio rounds only
 * the change, not the sum, so finer digits of the base survive.
 */
#include "base/formatting/decimal_rounding.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kRatioThreshold = 0.00001;

double PowerOfTen(int nDigits) {
    return pow(10.0, nDigits);
}

}  // namespace

double RoundToDigits(double dValue, int nDigits) {
    const double dScale = PowerOfTen(nDigits);
    // Symmetric, so that moving a value down by a ratio is as exact as moving it up.
    const double dRounded = static_cast<int32_t>(fabs(dValue) * dScale + 0.5) / dScale;
    return dValue < 0 ? -dRounded : dRounded;
}

double FloorTo(double dValue, int nDigits) {
    const double dScale = PowerOfTen(nDigits);
    return floor(dValue * dScale) / dScale;
}

double CeilTo(double dValue, int nDigits) {
    const double dScale = PowerOfTen(nDigits);
    return ceil(dValue * dScale) / dScale;
}

double AdjustByRatio(double dBase, double dRatio, int nDigits) {
    // The comparison alone sets the direction: base 200 with ratio -0.1 gives 200 - 20 = 180.
    const double dSign = dRatio > kRatioThreshold ? 1.0 : -1.0;
    return dBase + RoundToDigits(dSign * fabs(dRatio) * dBase, nDigits);
}
