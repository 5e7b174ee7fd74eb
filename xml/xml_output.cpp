/*
 * Appends bytes to a bounded buffer: capacity 10, position 8 and count 5 copy 2 and leave 13.
 */
#include "xml/xml_output.h"

#include <algorithm>
#include <cstring>

void AppendOutput(char* lpBuffer, int nCapacity, int* pnPosition, const char* pBytes, int nCount) {
    if (lpBuffer) {
        const int nFits = std::min(nCount, nCapacity - *pnPosition);
        if (nFits > 0) memcpy(lpBuffer + *pnPosition, pBytes, nFits);
    }
    *pnPosition += nCount;
}
