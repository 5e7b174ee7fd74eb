// The writer's output: bytes appended to a caller-sized buffer while the position counts the
// whole length, so that one routine both measures (null buffer) and writes.
#pragma once

#include <cstring>

// Copies what fits of nCount bytes to lpBuffer + *pnPosition (nothing for a null buffer) and
// adds nCount to *pnPosition. Inline: the writer calls it for every piece of every line.
inline void AppendOutput(char* lpBuffer, int nCapacity, int* pnPosition, const char* pBytes,
                         int nCount) {
    if (lpBuffer) {
        const int nRoom = nCapacity - *pnPosition;
        // A whole piece copies its own count, which for markup is known where it is inlined.
        if (nCount <= nRoom) {
            if (nCount > 0) memcpy(lpBuffer + *pnPosition, pBytes, nCount);
        } else if (nRoom > 0) {
            memcpy(lpBuffer + *pnPosition, pBytes, nRoom);
        }
    }
    *pnPosition += nCount;
}
