// A heap block of bytes and its size, owned by the buffer; no capacity beyond the size.
// Failures are reported only through the results.
#pragma once

#include "windows.h"

class CClibByteBuffer {
public:
    CClibByteBuffer() : m_pData(nullptr), m_nSize(0) {}
    ~CClibByteBuffer() { Free(); }
    CClibByteBuffer(const CClibByteBuffer&) = delete;
    CClibByteBuffer& operator=(const CClibByteBuffer&) = delete;

    BYTE* GetData() const { return m_pData; }
    DWORD GetSize() const { return m_nSize; }

    // For an empty buffer: a block of nSize bytes (none for 0). 0 when it cannot be had.
    BOOL Alloc(DWORD nSize);
    // nSize above 0; the contents are kept up to the smaller size. On failure nothing changes.
    BOOL Realloc(DWORD nSize);
    void Free();

private:
    BYTE* m_pData;
    DWORD m_nSize;
};
