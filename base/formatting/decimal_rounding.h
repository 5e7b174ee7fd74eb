// Rounding a value to a number of decimal digits in double arithmetic.
#pragma once

// Half away from zero through the 32-bit integer part of |value| * 10^digits + 0.5, so only
// values whose scaled form fits 32 bits round; -1.6 gives -2 as 1.6 gives 2.
double RoundToDigits(double dValue, int nDigits);
double FloorTo(double dValue, int nDigits);
double CeilTo(double dValue, int nDigits);
// The base moved by |ratio| * base, rounded to the digits: up when the ratio is above 0.00001,
// down otherwise.
double AdjustByRatio(double dBase, double dRatio, int nDigits);
