// Small arithmetic on setting values: fixed-point scaling, rounding, divisors and multiples.
#pragma once

// sign(value) * integer part of (|value| * 10^nDecimals + 0.5): halves go away from zero.
int FloatToScaledInt(float fValue, int nDecimals);
int DoubleToScaledInt(double dValue, int nDecimals);
// nValue / 10^nDecimals.
float ScaledIntToFloat(int nValue, int nDecimals);
double ScaledIntToDouble(int nValue, int nDecimals);

// floor(value * 10^nDecimals + 0.5) / 10^nDecimals: halves go up.
double RoundTo(double dValue, int nDecimals);

// 1 when either argument is below 2, else Euclid's greatest common divisor.
int Gcd(int a, int b);
// a * b / Gcd(a, b) in 32-bit arithmetic (the product wraps); 0 for an argument of 0.
int Lcm(int a, int b);
// Folded from the first value; 1 for no values, the value itself for one.
int GcdOfArray(const int* pValues, int nCount);
int LcmOfArray(const int* pValues, int nCount);
