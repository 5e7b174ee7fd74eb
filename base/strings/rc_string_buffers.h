// The buffers behind CRcString: the allocation table, the four block pools and the shared
// empty string.
//
// The pools come into being on the first allocation of 512 characters or fewer. They give their
// chunks back at process end (or when the module is unloaded), but only once the last pooled
// buffer is gone, so a static string destroyed after them still has its pool to return to.
#pragma once

#include <cstddef>

#include "base/strings/rc_string.h"

// The characters a buffer for nLength characters can hold: 0 for the shared empty string, 64,
// 128, 256 or 512 for a pooled buffer, else nLength.
int RcAllocLength(int nLength);

// A new buffer for nLength (above 0) characters: count 1, length nLength, terminated there.
// NULL, after a report, when memory runs out.
CRcStringData* RcAllocData(int nLength);
void RcFreeData(CRcStringData* pData);

// A buffer that one string alone holds (count 1, or locked), grown to room for nLength
// characters, above its allocated length, keeping its text: count 1 and the allocated length
// RcAllocLength(nLength). Past the pools a buffer keeps hidden room behind that length and
// grows into it, the room doubling when it runs out, so a string built piece by piece copies
// each byte a bounded number of times. The buffer may move; NULL, after a report, and the buffer
// unchanged when memory runs out.
CRcStringData* RcGrowData(CRcStringData* pData, int nLength);
// Gives back the hidden room of a buffer one string alone holds; it may move.
CRcStringData* RcReleaseSpareRoom(CRcStringData* pData);

// The shared empty string: count -1, length 0, allocated length 0. Never freed, never written;
// inline, as every string operation asks whether it holds it.
struct CRcEmptyString {
    CRcStringData header;
    char chNul;
};
extern CRcEmptyString g_rcEmptyString;
inline CRcStringData* RcEmptyData() {
    return &g_rcEmptyString.header;
}
