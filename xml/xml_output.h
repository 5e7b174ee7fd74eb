// The writer's output: bytes appended to a caller-sized buffer while the position counts the
// whole length, so that one routine both measures (null buffer) and writes.
#pragma once

// Copies what fits of nCount bytes to lpBuffer + *pnPosition (nothing for a null buffer) and
// adds nCount to *pnPosition.
void AppendOutput(char* lpBuffer, int nCapacity, int* pnPosition, const char* pBytes, int nCount);
