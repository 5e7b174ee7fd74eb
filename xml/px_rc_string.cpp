#include "xml/px_rc_string.h"

#include "xml/px_exchange.h"

BOOL SerializeElements(CRcString* pString, CPXSection& section, const char* lpszName) {
    const char* lpszAttribute = lpszName ? lpszName : "VALUE";
    if (section.IsStoring()) {
        // Storing only reads the buffer, so the whole text goes out uncut.
        char* pText = const_cast<char*>(static_cast<const char*>(*pString));
        PX_String(section, lpszAttribute, pText, pString->GetLength() + 1, "");
        return TRUE;
    }
    constexpr int kBufferSize = 4096;
    char szText[kBufferSize];
    PX_String(section, lpszAttribute, szText, kBufferSize, "");
    *pString = szText;
    return TRUE;
}
