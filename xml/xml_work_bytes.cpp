/*
 * Each Allocate drops the earlier contents first, so a failed call leaves size 0 and Data() on the
 * inline bytes.
 */
#include "xml/xml_work_bytes.h"

#include <cstring>
#include <new>

bool CXmlWorkBytes::Allocate(int nSize) {
    m_heap.reset();
    m_pData = m_inline;
    m_nSize = 0;
    if (nSize < 0) return false;
    if (nSize < kInlineSize) {
        // Inline bytes past nSize keep what they held.
        memset(m_inline, 0, nSize);
    } else {
        m_heap.reset(new (std::nothrow) char[nSize]());
        if (!m_heap) return false;
        m_pData = m_heap.get();
    }
    m_nSize = nSize;
    return true;
}
