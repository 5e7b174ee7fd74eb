/*
 * Manages one malloc block, changing the size only together with the pointer.
 */
#include "base/containers/byte_buffer.h"

#include <cstdlib>

BOOL CClibByteBuffer::Alloc(DWORD nSize) {
    m_pData = nullptr;
    m_nSize = 0;
    if (nSize == 0) return TRUE;
    m_pData = static_cast<BYTE*>(std::malloc(nSize));
    if (m_pData == nullptr) return FALSE;
    m_nSize = nSize;
    return TRUE;
}

BOOL CClibByteBuffer::Realloc(DWORD nSize) {
    // Kept in a local because a failed realloc leaves the old block valid and still owned.
    auto* pData = static_cast<BYTE*>(std::realloc(m_pData, nSize));
    if (pData == nullptr) return FALSE;
    m_pData = pData;
    m_nSize = nSize;
    return TRUE;
}

void CClibByteBuffer::Free() {
    std::free(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
}
