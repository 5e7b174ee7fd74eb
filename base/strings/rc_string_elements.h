// How the container templates construct, copy, compare and hash CRcString elements.
#pragma once

#include "base/strings/rc_string.h"

void ConstructElements(CRcString* pElements, int nCount);  // each empty
void DestructElements(CRcString* pElements, int nCount);
void CopyElements(CRcString* pDest, const CRcString* pSrc, int nCount);
void CopyElements(CRcString* pDest, const char* const* ppszSrc, int nCount);

// 1 when the two texts are byte-equal; a NULL text compares as the empty one.
BOOL CompareElements(const CRcString* pElement1, const CRcString* pElement2);
BOOL CompareElements(const CRcString* pElement1, const char* const* ppszElement2);

// h = h * 33 + each byte taken as signed, in 32-bit unsigned arithmetic, shifted right by
// (nShift & 31). A NULL key hashes as the empty text.
UINT HashKey(const char* lpszKey, UINT nShift);
// The same hash of the nLength bytes at pchKey.
UINT HashKey(const char* pchKey, size_t nLength, UINT nShift);
