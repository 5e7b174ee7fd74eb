/*
 * Does fixed-point scaling, rounding, and divisors and multiples. The double-to-int conversions
 * pass through IntegerPart, which limits the result, and the array functions fold the pairwise
 * ones from left to right. Lcm relies on Gcd returning at least 1.
 */
#include "base/formatting/number_math.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

double PowerOfTen(int nDecimals) {
    static const double kSmallPowers[] = {1, 10, 100, 1000};
    // Other exponents go to pow, including negative ones: -2 scales by 0.01.
    if (nDecimals >= 0 && nDecimals < 4) return kSmallPowers[nDecimals];
    return std::pow(10.0, nDecimals);
}

// The integer part, held to the int range (a cast of a value beyond it has no defined result).
int IntegerPart(double dValue) {
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    // The negated comparison is also true for NaN, which is therefore caught here before the cast.
    if (!(dValue < kMax)) return std::isnan(dValue) ? 0 : std::numeric_limits<int>::max();
    if (!(dValue > kMin)) return std::numeric_limits<int>::min();
    return static_cast<int>(dValue);
}

}  // namespace

int DoubleToScaledInt(double dValue, int nDecimals) {
    // The magnitude lies between 0 and the largest int, so negating it cannot overflow. -2.5 with
    // 0 decimals becomes 3 and then -3.
    const int nMagnitude = IntegerPart(std::fabs(dValue) * PowerOfTen(nDecimals) + 0.5);
    return dValue < 0 ? -nMagnitude : nMagnitude;
}

int FloatToScaledInt(float fValue, int nDecimals) {
    return DoubleToScaledInt(fValue, nDecimals);
}

double ScaledIntToDouble(int nValue, int nDecimals) {
    return nValue / PowerOfTen(nDecimals);
}

float ScaledIntToFloat(int nValue, int nDecimals) {
    return static_cast<float>(ScaledIntToDouble(nValue, nDecimals));
}

double RoundTo(double dValue, int nDecimals) {
    const double p = PowerOfTen(nDecimals);
    // Unlike the scaled-int form, -2.5 with 0 decimals gives floor(-2.0) = -2.
    return std::floor(dValue * p + 0.5) / p;
}

int Gcd(int a, int b) {
    if (a < 2 || b < 2) return 1;
    // For 12 and 18 the pair goes (18, 12), (12, 6), (6, 0), and the result is 6.
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

int Lcm(int a, int b) {
    // Multiplying as unsigned makes the wrap well defined, where a signed overflow would not be.
    // Lcm(4, 6) is 24 / 2 = 12.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    return product / Gcd(a, b);
}

int GcdOfArray(const int* pValues, int nCount) {
    if (nCount < 1) return 1;
    int nResult = pValues[0];
    // Once the result is 1 no further value can change it, so the loop stops early.
    for (int i = 1; i < nCount && nResult != 1; ++i) nResult = Gcd(nResult, pValues[i]);
    return nResult;
}

int LcmOfArray(const int* pValues, int nCount) {
    if (nCount < 1) return 1;
    int nResult = pValues[0];
    for (int i = 1; i < nCount; ++i) nResult = Lcm(nResult, pValues[i]);
    return nResult;
}
