// An estimate of the longest text a printf format can give with its arguments, generous enough
// to size a buffer before printing: integers and pointers count at least 32, floating-point
// values in e, g and a forms at least 128, "%f" the value printed with six extra decimals, texts
// their length (6 for NULL) within the width and precision, and each '#' 2 more. The
// arguments are read as the format says, with "I64" marking 64-bit integers; a conversion the
// estimate does not know counts 0, so callers still check what the print needed.
#pragma once

#include <cstdarg>

int EstimateFormattedLength(const char* pszFormat, va_list argList);
