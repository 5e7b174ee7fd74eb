/*
 * Exchanges a text attribute in the direction the section works in, weighing it against the
 * default when storing.
 */
#include "xml/px_exchange.h"

#include <cstring>

int PX_String(CPXSection& section, const char* lpszName, char* lpBuffer, int nSize,
              const char* lpszDefault) {
    if (section.IsLoading()) return section.Read(lpszName, lpBuffer, nSize, lpszDefault);
    const char* lpszText = lpBuffer ? lpBuffer : "";
    if (section.UseDefaultMarking()) {
        // The section may supply its own default in place of the caller's.
        const char* lpszEffective = section.GetDefault(lpszName, lpszDefault ? lpszDefault : "");
        if (std::strcmp(lpszText, lpszEffective) == 0) return section.WriteDefault(lpszName);
    }
    return section.Write(lpszName, lpszText);
}
