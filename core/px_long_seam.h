// Seam: PX_Long of the XML library's typed exchange, which is not built yet. The loaders'
// exchanges only load, so it reads the value as CPXSection::ReadLong does; replace the call
// by PX_Long once the library has it, then this file goes.
#pragma once

#include "xml/px_section.h"

inline int ExchangeLong(CPXSection& section, const char* lpszName, LONG* plValue, LONG lDefault) {
    return section.ReadLong(lpszName, plValue, lDefault);
}
